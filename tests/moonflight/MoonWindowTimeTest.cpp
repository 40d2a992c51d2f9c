// The Moon flight window over time: repaints only where something moves, the timer, the pause,
// and the scene's description for screen readers.
#include "KeyHold_u.h"
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Idle stages cost nothing: the ticks go on but repaint only where something moves or a key changed
// the picture; a key that changes nothing repaints nothing.
TEST(Repaints, OnlyWhereSomethingMovesOrAKeyChangedThePicture) {
  const struct {
    TFlightStage Stage;
    bool Moves;
    Qt::Key Shown; // a key that changes the picture in this stage
  } Cases[] = {{fsReady, false, Qt::Key_Space}, {fsLaunch, true, Qt::Key_P},  {fsOrbit, true, Qt::Key_P},
               {fsLanding, true, Qt::Key_M},    {fsLanded, false, Qt::Key_R}, {fsCrashed, false, Qt::Key_R}};
  for (const auto& Case : Cases) {
    TMoonFlight Flight;
    BringTo(Flight, Case.Stage);
    ASSERT_EQ(Flight->Flight().Stage(), Case.Stage);
    Flight->show();
    QCoreApplication::processEvents();
    TPaintCounter Counter;
    Flight->installEventFilter(&Counter);
    for (int I = 0; I < 5; ++I) {
      Flight.Tick();
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(Counter.Paints > 0, Case.Moves) << EnglishText(Flight->Flight().StageName());
    EXPECT_EQ(TimerRuns(Flight.Form(), "Timer"), Case.Moves) << EnglishText(Flight->Flight().StageName());
    Counter.Paints = 0;
    PressKey(&Flight.Form(), Case.Shown);
    QCoreApplication::processEvents();
    EXPECT_GT(Counter.Paints, 0) << EnglishText(Flight->Flight().StageName());
    Flight->removeEventFilter(&Counter);
  }
  TMoonFlight OnThePad;
  OnThePad->show();
  QCoreApplication::processEvents();
  TPaintCounter Counter;
  OnThePad->installEventFilter(&Counter);
  PressKey(&OnThePad.Form(), Qt::Key_M);
  QCoreApplication::processEvents();
  EXPECT_EQ(Counter.Paints, 0) << "the landing mode's key on the pad";
  OnThePad->removeEventFilter(&Counter);
}

// A tick repaints only the places of the window that changed, and the X server is sent only those: the
// window on the screen, built up from those pieces, is at every frame the window painted whole. The
// orbit moves the altitude by hand, so that the track changes its radius too; the least window shows
// the scene zoomed out, where a changed place covers fractions of the window's pixels.
struct TRepaintCase {
  const char* Name;
  TFlightStage Stage;
  int Key;
  // Kilometres the orbit climbs each frame.
  double Climb;
  bool Least;
};

void PrintTo(const TRepaintCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class RepaintTest : public ::testing::TestWithParam<TRepaintCase> {};

TEST_P(RepaintTest, TheScreenBuiltFromChangedPlacesIsTheWholeWindow) {
  const TRepaintCase& Case = GetParam();
  TMoonFlight Flight;
  if (Case.Least) {
    Flight->resize(LeastSceneWindow());
  }
  BringTo(Flight, Case.Stage);
  Flight->show();
  QCoreApplication::processEvents();
  // The frames come from the test's ticks alone: one from the window's own timer between a paint and
  // the pictures compared would leave the screen a frame behind.
  const QSignalBlocker NoOwnTicks(Flight.Form().findChild<QTimer*>(QStringLiteral("Timer")));
  TPaintCounter Counter;
  Flight->installEventFilter(&Counter);
  Flight.Press(Case.Key);
  const QRegion Window(Flight->rect());
  for (int Frame = 0; Frame < 24; ++Frame) {
    if (Case.Climb != 0) {
      Flight->SetFlightValues({100 + Case.Climb * (Frame - 12), Case.Climb, 0, 0, 81});
    }
    Counter.Painted = {};
    Flight.Tick();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Counter.Painted.isEmpty()) << "frame " << Frame;
    EXPECT_NE(Counter.Painted, Window) << "frame " << Frame << " repainted the whole window";
    // The window's backing store: what it has been sent to the screen.
    const auto* Store = dynamic_cast<const QImage*>(Flight->backingStore()->paintDevice());
    ASSERT_NE(Store, nullptr);
    const QImage Screen = Store->convertToFormat(QImage::Format_RGB32);
    const QImage Whole = Flight->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(Screen == Whole) << "frame " << Frame << ": the screen differs from the window painted whole";
  }
  Flight->removeEventFilter(&Counter);
}

INSTANTIATE_TEST_SUITE_P(Flights, RepaintTest,
                         ::testing::Values(TRepaintCase{"LaunchClimbing", fsLaunch, vkSpace, 0, false},
                                           TRepaintCase{"OrbitClimbing", fsOrbit, vkUp, 0.4, false},
                                           TRepaintCase{"OrbitSinkingZoomedOut", fsOrbit, vkDown, -0.4, true},
                                           TRepaintCase{"LandingDrifting", fsLanding, vkD, 0, false},
                                           TRepaintCase{"LandingDriftingZoomedOut", fsLanding, vkA, 0, true}),
                         [](const ::testing::TestParamInfo<TRepaintCase>& Info) { return Info.param.Name; });

TEST(Timer, RunsWhileTheFlightMovesAndStopsInAPauseAndAtTheEnd) {
  TMoonFlight Flight;
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "on the pad";
  Flight.Press(vkSpace);
  EXPECT_TRUE(TimerRuns(Flight.Form(), "Timer")) << "the ascent";
  Flight.Press(vkP);
  Flight.Release(vkP);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "paused";
  Flight.Tick(5000);
  const double Held = Flight->Flight().Altitude();
  Flight.Press(vkP);
  EXPECT_TRUE(TimerRuns(Flight.Form(), "Timer")) << "resumed";
  Flight.Press(vkSpace);
  Flight.Tick();
  EXPECT_GT(Flight->Flight().Altitude(), Held);
  EXPECT_LT(Flight->Flight().Altitude(), Held + 0.5) << "the resumed flight does not fly the pause";
  Flight->StartLanding();
  Flight->SetFlightValues({0, 3, 0, 0, 40});
  Flight.Tick(0);
  ASSERT_EQ(Flight->Flight().Stage(), fsLanded);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "landed";
  Flight.Press(vkR);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "back on the pad";
}

struct TPauseCase {
  const char* Name;
  TFlightStage Stage;
  int HeldKey; // 0: none
  bool Autopilot;
};

class PauseTest : public ::testing::TestWithParam<TPauseCase> {
protected:
  static void PressAndReleaseP(TMoonFlight& Flight) {
    PressKey(&Flight.Form(), Qt::Key_P);
    ReleaseKey(&Flight.Form(), Qt::Key_P);
  }

  static void ExpectSameValues(const TFlightValues& Seen, const TFlightValues& Expected) {
    EXPECT_EQ(Seen.Altitude, Expected.Altitude);
    EXPECT_EQ(Seen.VerticalSpeed, Expected.VerticalSpeed);
    EXPECT_EQ(Seen.HorizontalPosition, Expected.HorizontalPosition);
    EXPECT_EQ(Seen.HorizontalSpeed, Expected.HorizontalSpeed);
    EXPECT_EQ(Seen.Fuel, Expected.Fuel);
  }
};

// Two flights fly alike; one of them pauses while its clock runs on, by ticks and by a jump.
TEST_P(PauseTest, WhilePausedTheClockMovesNothingAndTheFlightGoesOnFromWhereItWas) {
  const TPauseCase Case = GetParam();
  TMoonFlight Paused;
  TMoonFlight Reference;
  const auto Fly = [&Case](TMoonFlight& Flight) {
    BringTo(Flight, Case.Stage);
    if (Case.Autopilot) {
      Flight.Press(vkM);
      Flight.Release(vkM);
    }
    if (Case.HeldKey != 0) {
      Flight.Press(Case.HeldKey);
    }
  };
  Fly(Paused);
  Fly(Reference);
  for (int I = 0; I < 10; ++I) {
    Paused.Tick();
    Reference.Tick();
  }

  PressAndReleaseP(Paused);
  ASSERT_TRUE(Paused->Flight().Paused());
  const TFlightValues AtPause = Paused->Flight().FlightValues();
  const double TimeAtPause = Paused->Flight().FlightTime();
  const std::size_t SamplesAtPause = Paused->Flight().Record().Samples.size();
  for (int I = 0; I < 200; ++I) {
    Paused.Tick();
  }
  Paused.Now += 10000; // the timer stalled: no tick for ten seconds
  Paused.Tick();
  ExpectSameValues(Paused->Flight().FlightValues(), AtPause);
  EXPECT_EQ(Paused->Flight().FlightTime(), TimeAtPause);
  EXPECT_EQ(Paused->Flight().Record().Samples.size(), SamplesAtPause);
  EXPECT_EQ(Paused->Flight().Stage(), Case.Stage);

  Paused.Now += 5000; // and a while before P
  PressAndReleaseP(Paused);
  EXPECT_FALSE(Paused->Flight().Paused());
  if (Case.HeldKey != 0) {
    Paused.Press(Case.HeldKey); // pausing let go of the keys
  }
  for (int I = 0; I < 20; ++I) {
    Paused.Tick();
    Reference.Tick();
  }
  ExpectSameValues(Paused->Flight().FlightValues(), Reference->Flight().FlightValues());
  EXPECT_EQ(Paused->Flight().FlightTime(), Reference->Flight().FlightTime());
  EXPECT_EQ(Paused->Flight().Record().Samples.size(), Reference->Flight().Record().Samples.size());
}

INSTANTIATE_TEST_SUITE_P(Stages, PauseTest,
                         ::testing::Values(TPauseCase{"Ascent", fsLaunch, vkSpace, false},
                                           TPauseCase{"Orbit", fsOrbit, vkUp, false},
                                           TPauseCase{"ManualLanding", fsLanding, vkSpace, false},
                                           TPauseCase{"Autopilot", fsLanding, 0, true}),
                         [](const ::testing::TestParamInfo<TPauseCase>& Info) { return Info.param.Name; });

TEST(Pause, LeavingTheWindowPausesAndOnlyPResumes) {
  TMoonFlight Flight;
  BringTo(Flight, fsOrbit);
  QEvent Deactivated(QEvent::ActivationChange);
  QApplication::sendEvent(&Flight.Form(), &Deactivated);
  ASSERT_TRUE(Flight->Flight().Paused());
  const double Altitude = Flight->Flight().Altitude();
  for (const int Key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_M, Qt::Key_Return}) {
    PressKey(&Flight.Form(), Key);
    ReleaseKey(&Flight.Form(), Key);
    Flight.Tick();
  }
  EXPECT_TRUE(Flight->Flight().Paused()) << "only P resumes";
  EXPECT_EQ(Flight->Flight().Altitude(), Altitude);
  PressKey(&Flight.Form(), Qt::Key_P);
  Flight.Tick();
  EXPECT_FALSE(Flight->Flight().Paused());
  EXPECT_NE(Flight->Flight().Altitude(), Altitude);
}

TEST(Pause, AHeldPPausesOnceAndThePadAndTheEndDoNotPause) {
  TMoonFlight Flight;
  BringTo(Flight, fsLaunch);
  PressKey(&Flight.Form(), Qt::Key_P);
  for (int I = 0; I < 5; ++I) {
    RepeatKey(&Flight.Form(), Qt::Key_P);
    EXPECT_TRUE(Flight->Flight().Paused()) << "auto-repeat " << I;
  }
  TMoonFlight Pad;
  PressKey(&Pad.Form(), Qt::Key_P);
  EXPECT_FALSE(Pad->Flight().Paused());
  TMoonFlight Landed;
  BringTo(Landed, fsLanded);
  PressKey(&Landed.Form(), Qt::Key_P);
  EXPECT_FALSE(Landed->Flight().Paused());
}

// In flight ESC asks first (the flight stands still meanwhile); a second ESC leaves, paused or not.
TEST(Pause, EscTwiceLeavesAFlightPausedOrNot) {
  for (const bool PausedFirst : {false, true}) {
    TMoonFlight Flight;
    BringTo(Flight, fsLaunch);
    Flight->show();
    if (PausedFirst) {
      PressKey(&Flight.Form(), Qt::Key_P);
    }
    PressKey(&Flight.Form(), Qt::Key_Escape);
    EXPECT_TRUE(Flight->isVisible()) << "one ESC left the flight";
    EXPECT_TRUE(Flight->Flight().LeaveAsked());
    ReleaseKey(&Flight.Form(), Qt::Key_Escape);
    Flight.Now += KeyRepeatIntervalMs();
    PressKey(&Flight.Form(), Qt::Key_Escape);
    EXPECT_FALSE(Flight->isVisible());
    EXPECT_EQ(Flight->result(), QDialog::Rejected);
  }
}

TEST(Accessibility, ThePaintedSceneIsNamedAndDescribesTheStateAtMostOnceASecond) {
  TMoonFlight Flight;
  QAccessibleInterface* Scene = QAccessible::queryAccessibleInterface(&Flight.Form());
  ASSERT_NE(Scene, nullptr);
  EXPECT_EQ(Scene->text(QAccessible::Name).toStdString(), "Moon flight mission control");
  const std::string OnThePad = "Flight status: READY FOR LAUNCH, altitude 0 km, fuel 100 %";
  EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), OnThePad);

  Flight.Press(vkSpace);
  for (int I = 0; I < 33; ++I) { // 990 ms
    Flight.Tick();
    EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), OnThePad) << I;
  }
  Flight.Tick(10);
  const std::string Climbing = EnglishText(Flight->Flight().StatusText());
  EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), Climbing);
  EXPECT_EQ(Climbing.rfind("Flight status: ASCENT, altitude ", 0), 0u) << Climbing;
  Flight.Tick();
  EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), Climbing) << "held for a second";
}

// The window measures each tick on its 32-bit millisecond counter: across a wrap of the counter too,
// and never more than the longest step.
struct TTimeStepCase {
  uint32_t StartCounter;
  uint32_t ElapsedMs;
  uint32_t EquivalentMs;
};

class TimeStepTest : public ::testing::TestWithParam<TTimeStepCase> {};

TEST_P(TimeStepTest, ElapsedTimeWrapsWithTheCounterAndIsCapped) {
  const TTimeStepCase Case = GetParam();
  TMoonFlight Measured;
  Measured.Now = Case.StartCounter;
  Measured->SetMillisecondCounter([&Measured] { return Measured.Now; });
  TMoonFlight Reference;
  for (TMoonFlight* Flight : {&Measured, &Reference}) {
    Flight->Press(vkSpace);
    Flight->Press(vkRight);
  }
  Measured.Tick(Case.ElapsedMs);
  Reference.Tick(Case.EquivalentMs);

  EXPECT_EQ(Measured->Flight().Altitude(), Reference->Flight().Altitude());
  EXPECT_EQ(Measured->Flight().Fuel(), Reference->Flight().Fuel());
  EXPECT_EQ(Measured->Flight().Angle(), Reference->Flight().Angle());
  EXPECT_GT(Measured->Flight().Altitude(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counters, TimeStepTest,
                         ::testing::Values(TTimeStepCase{0xFFFFFFF0u, 30, 30},
                                           TTimeStepCase{0xFFFFFFFFu, 1, 1}, TTimeStepCase{1000, 80, 80},
                                           TTimeStepCase{1000, 81, 80},
                                           TTimeStepCase{0xFFFFFF00u, 5000, 80}));

} // namespace
