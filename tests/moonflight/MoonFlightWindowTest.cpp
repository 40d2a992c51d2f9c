// The window around the flight: keys, closing, the outcome, the start fuel and the pictures.
#include "KeyHold_u.h"
#include "MissionPlan_u.h"
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Drives the flight window in two ways: through Qt key events, which pass through its handling of
// repeats, and through direct key calls and ticks on a fake clock that the test moves on. Checks
// then read the flight inside the window, its visibility and result, its paints and its timer. The
// modal tests open the window as the program does and wait for an outcome that arrives only at
// closing. Others remove or damage pictures in a temporary program folder and compare the error
// text. A press that follows a release counts as a new one only after the clock has moved on by
// the repeat interval.
void SendKey(QWidget* Window, QEvent::Type Type, int QtKey, bool AutoRepeat = false) {
  QKeyEvent Event(Type, QtKey, Qt::NoModifier, QString(), AutoRepeat);
  QApplication::sendEvent(Window, &Event);
}

void PressKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyPress, QtKey);
}

void ReleaseKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyRelease, QtKey);
}

// What a held key looks like on X11 between two ticks: a release and a press, both auto-repeated.
void RepeatKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyRelease, QtKey, true);
  SendKey(Window, QEvent::KeyPress, QtKey, true);
}

// Hidden windows count too, so equal numbers before and after a test show that none was left
// behind.
qsizetype TopLevelWindows() {
  return QApplication::topLevelWidgets().size();
}

// Flies the modal window from the help box to a landing with the autopilot, as a player would.
void FlyToLandingAndConfirm(TForm1* Form, uint32_t& Now) {
  // The clock moves before the tick. Now is the caller's variable, the same one the window's
  // counter reads, so it has to be captured by reference.
  const auto Tick = [&] {
    Now += 30;
    Form->GameTick();
  };
  PressKey(Form, Qt::Key_Space);
  // The limit of 1000 ticks ends the loop when the flight never leaves the stage; the caller's
  // check of the stage then fails instead of the test hanging.
  for (int I = 0; I < 1000 && Form->Flight().Stage() == fsLaunch; ++I) {
    Tick();
  }
  ReleaseKey(Form, Qt::Key_Space);
  // Tap UP and DOWN towards a gentle approach of 100 km.
  for (int I = 0; I < 5000 && Form->Flight().Stage() == fsOrbit; ++I) {
    // The wanted climb is proportional to the distance from 100 km but held within 0.015. At 96
    // km, 4 * 0.05 gives 0.2, which is cut to 0.015; the limit stops acting within 0.3 km of the
    // target.
    const double Wanted = std::clamp((100 - Form->Flight().Altitude()) * 0.05, -0.015, 0.015);
    const double Speed = Form->Flight().FlightValues().VerticalSpeed;
    const auto Hold = [Form](int Key, bool Down) { Down ? Form->FormKeyDown(Key) : Form->FormKeyUp(Key); };
    // The band of 0.004 on each side of the wanted speed leaves both keys up when the speed is
    // close enough. UP and DOWN can never be held together, since the two conditions exclude each
    // other.
    Hold(vkUp, Speed < Wanted - 0.004);
    Hold(vkDown, Speed > Wanted + 0.004);
    Tick();
  }
  // A landing starts in manual mode, so a single press hands it to the autopilot.
  PressKey(Form, Qt::Key_M);
  ReleaseKey(Form, Qt::Key_M);
  for (int I = 0; I < 10000 && Form->Flight().Stage() == fsLanding; ++I) {
    Tick();
  }
}

} // namespace

struct TStartFuelCase {
  double Percent;
  double StartFuel;
};

class StartFuelTest : public ::testing::TestWithParam<TStartFuelCase> {};

TEST_P(StartFuelTest, IsClampedToOneToOneHundredAndResetsTheMission) {
  const TStartFuelCase Case = GetParam();
  TMoonFlight Flight;
  // Starting from the orbit gives the reset something to undo: stage, altitude and used fuel must
  // all go back.
  BringTo(Flight, fsOrbit);
  Flight->SetStartFuel(Case.Percent);
  EXPECT_EQ(Flight->Flight().StartFuel(), Case.StartFuel);
  EXPECT_EQ(Flight->Flight().Fuel(), Case.StartFuel);
  EXPECT_EQ(Flight->Flight().Stage(), fsReady);
  EXPECT_EQ(Flight->Flight().Altitude(), 0);
}

// Not-a-number is the awkward input. It compares false with both limits, so a plain clamp would
// pass it through unchanged; here it must end at 1 like the values that are too small.
INSTANTIATE_TEST_SUITE_P(Percents, StartFuelTest,
                         ::testing::Values(TStartFuelCase{0, 1}, TStartFuelCase{-5, 1},
                                           TStartFuelCase{std::numeric_limits<double>::quiet_NaN(), 1},
                                           TStartFuelCase{1, 1}, TStartFuelCase{37.5, 37.5},
                                           TStartFuelCase{100, 100}, TStartFuelCase{250, 100}));

// Both Enter keys share code 13. A key the flight does not use, such as B or Tab, gives 0.
TEST(Keys, VirtualKeyCodesOfTheFlightKeys) {
  const std::vector<std::pair<int, int>> Codes = {
      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
      {Qt::Key_Left, 37},   {Qt::Key_Up, 38},    {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
      {Qt::Key_A, 65},      {Qt::Key_D, 68},     {Qt::Key_M, 77},      {Qt::Key_P, 80},
      {Qt::Key_R, 82},      {Qt::Key_B, 0},      {Qt::Key_Tab, 0}};
  for (const auto& [QtKey, Code] : Codes) {
    EXPECT_EQ(VirtualKeyOf(QtKey), Code) << "Qt key " << QtKey;
  }
}

struct TKeyCase {
  TFlightStage Stage;
  int QtKey;
  bool Closes;
  // Read only where Closes is true; the 0 in the other rows has no meaning.
  int Result;
  TFlightStage StageAfter;
};

class KeyTest : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyTest, EnterEscAndRActOnlyWhereTheyShould) {
  const TKeyCase Case = GetParam();
  TMoonFlight Flight;
  // Comes before BringTo, because setting the start fuel resets the mission. With 60 instead of a
  // full tank, a reset to the wrong amount would show.
  Flight->SetStartFuel(60);
  BringTo(Flight, Case.Stage);
  Flight->show();
  // -1 is neither Accepted nor Rejected, so a result that is still -1 proves that the key did not
  // close the dialog.
  Flight->setResult(-1);
  PressKey(&Flight.Form(), Case.QtKey);

  EXPECT_EQ(Flight->isVisible(), !Case.Closes);
  EXPECT_EQ(Flight->result(), Case.Closes ? Case.Result : -1);
  EXPECT_EQ(Flight->Flight().Stage(), Case.StageAfter);
  if (Case.StageAfter == fsReady) {
    EXPECT_EQ(Flight->Flight().Fuel(), 60);
    EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
  }
}

// Enter closes the window only after the end, with Accepted. Escape closes it with Rejected on the
// pad and after the end, but not at once in flight. R works only after the end and leads back to
// the pad.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(TKeyCase{fsReady, Qt::Key_Return, false, 0, fsReady},
                      TKeyCase{fsLaunch, Qt::Key_Return, false, 0, fsLaunch},
                      TKeyCase{fsLanding, Qt::Key_Return, false, 0, fsLanding},
                      TKeyCase{fsLanded, Qt::Key_Return, true, QDialog::Accepted, fsLanded},
                      TKeyCase{fsCrashed, Qt::Key_Enter, true, QDialog::Accepted, fsCrashed},
                      TKeyCase{fsReady, Qt::Key_Escape, true, QDialog::Rejected, fsReady},
                      TKeyCase{fsOrbit, Qt::Key_Escape, false, 0, fsOrbit},
                      TKeyCase{fsLanded, Qt::Key_Escape, true, QDialog::Rejected, fsLanded},
                      TKeyCase{fsLanded, Qt::Key_R, false, 0, fsReady},
                      TKeyCase{fsCrashed, Qt::Key_R, false, 0, fsReady},
                      TKeyCase{fsLaunch, Qt::Key_R, false, 0, fsLaunch},
                      TKeyCase{fsLanding, Qt::Key_R, false, 0, fsLanding}));

TEST(Keys, EnterOnThePadStartsTheMissionAfresh) {
  TMoonFlight Flight;
  Flight->SetStartFuel(60);
  // Values that a fresh mission does not have, so that the checks below can tell a reset from a
  // key that did nothing.
  Flight->SetFlightValues({5, 1, 2, 3, 10});
  PressKey(&Flight.Form(), Qt::Key_Return);
  EXPECT_EQ(Flight->Flight().Fuel(), 60);
  EXPECT_EQ(Flight->Flight().Altitude(), 0);
  EXPECT_EQ(Flight->Flight().FlightValues().HorizontalPosition, -300);
}

// Counts the paints the window receives.
class TPaintCounter : public QObject {
public:
  int Paints = 0;

protected:
  bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
    Paints += Event->type() == QEvent::Paint ? 1 : 0;
    // False lets the event go on to the window, which paints as usual while it is being counted.
    return false;
  }
};

// Idle stages cost nothing: the ticks go on but repaint only where something moves or a key was
// pressed.
TEST(Repaints, OnlyWhereSomethingMovesOrAKeyWasPressed) {
  const struct {
    TFlightStage Stage;
    // Stands for two expectations at once: ticks repaint the window, and its own timer runs.
    bool Moves;
  } Cases[] = {{fsReady, false},  {fsLaunch, true},  {fsOrbit, true},
               {fsLanding, true}, {fsLanded, false}, {fsCrashed, false}};
  for (const auto& Case : Cases) {
    TMoonFlight Flight;
    BringTo(Flight, Case.Stage);
    ASSERT_EQ(Flight->Flight().Stage(), Case.Stage);
    Flight->show();
    // Delivers the paints caused by showing the window before the counter is installed, so they
    // are not taken for paints of a tick.
    QCoreApplication::processEvents();
    TPaintCounter Counter;
    Flight->installEventFilter(&Counter);
    for (int I = 0; I < 5; ++I) {
      Flight.Tick();
      // A repaint request is only queued, so the events must be processed after each tick for the
      // counter to see it.
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(Counter.Paints > 0, Case.Moves) << Flight->Flight().StageName();
    EXPECT_EQ(TimerRuns(Flight.Form(), "Timer"), Case.Moves) << Flight->Flight().StageName();
    Counter.Paints = 0;
    // M changes nothing outside the landing, yet the press must still bring a paint in every
    // stage.
    PressKey(&Flight.Form(), Qt::Key_M);
    QCoreApplication::processEvents();
    EXPECT_GT(Counter.Paints, 0) << Flight->Flight().StageName();
    Flight->removeEventFilter(&Counter);
  }
}

TEST(Timer, RunsWhileTheFlightMovesAndStopsInAPauseAndAtTheEnd) {
  TMoonFlight Flight;
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "on the pad";
  Flight.Press(vkSpace);
  EXPECT_TRUE(TimerRuns(Flight.Form(), "Timer")) << "the ascent";
  Flight.Press(vkP);
  Flight.Release(vkP);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "paused";
  // Five seconds pass on the clock while the flight is paused. If the resumed flight caught up on
  // them, the upper bound below would be broken.
  Flight.Tick(5000);
  const double Held = Flight->Flight().Altitude();
  Flight.Press(vkP);
  EXPECT_TRUE(TimerRuns(Flight.Form(), "Timer")) << "resumed";
  // Pausing lets go of the held keys, so space has to be pressed again before the engine fires.
  Flight.Press(vkSpace);
  Flight.Tick();
  EXPECT_GT(Flight->Flight().Altitude(), Held);
  EXPECT_LT(Flight->Flight().Altitude(), Held + 0.5) << "the resumed flight does not fly the pause";
  Flight->StartLanding();
  // Altitude 0 with a sinking speed of 3 counts as a soft touchdown. The tick of no length that
  // follows lets the flight notice it without moving any further.
  Flight->SetFlightValues({0, 3, 0, 0, 40});
  Flight.Tick(0);
  ASSERT_EQ(Flight->Flight().Stage(), fsLanded);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "landed";
  Flight.Press(vkR);
  EXPECT_FALSE(TimerRuns(Flight.Form(), "Timer")) << "back on the pad";
}

TEST(Keys, MSwitchesTheLandingModeOncePerPress) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanding);
  QWidget* Window = &Flight.Form();
  PressKey(Window, Qt::Key_M);
  EXPECT_EQ(Flight->Flight().LandingMode(), lmAutomatic);
  EXPECT_EQ(Flight->Flight().StageName(), "AUTO LANDING");
  for (int I = 0; I < 5; ++I) {
    // The release and the press come at the same clock time, so the pair must be taken for one
    // held key. If each pair counted as a press, the mode would flip on every round.
    RepeatKey(Window, Qt::Key_M);
    EXPECT_EQ(Flight->Flight().LandingMode(), lmAutomatic) << "auto-repeat " << I;
  }
  ReleaseKey(Window, Qt::Key_M);
  Flight.Now += KeyRepeatIntervalMs(); // a press of its own, not the second half of a repeat
  PressKey(Window, Qt::Key_M);
  EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
  EXPECT_EQ(Flight->Flight().StageName(), "MANUAL LANDING");
}

TEST(Keys, MOutsideTheLandingChangesNothingAndEveryLandingStartsManual) {
  TMoonFlight Flight;
  for (const TFlightStage Stage : {fsReady, fsLaunch}) {
    BringTo(Flight, Stage);
    Flight.Press(vkM);
    Flight.Release(vkM);
    EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
  }
  Flight->StartLanding();
  Flight.Press(vkM);
  ASSERT_EQ(Flight->Flight().LandingMode(), lmAutomatic);
  // Starting a second landing while the autopilot is on shows that the mode is set back, not
  // merely manual by default.
  Flight->StartLanding();
  EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
}

// X11 repeats a held key as a release and a press, which Qt marks as repeats only some of the
// time; a tick may fall between the two halves.
class HeldKeyRepeats : public ::testing::TestWithParam<bool> {};

TEST_P(HeldKeyRepeats, AreOneHoldToTheFlightAndCostNoFrame) {
  const bool MarkedAsRepeat = GetParam();
  // One flight gets the repeats as Qt events and the other a single direct press. Equal ticks on
  // both must give equal flights if the repeats are seen as one hold.
  TMoonFlight Repeated;
  TMoonFlight Held;
  Repeated->show();
  QCoreApplication::processEvents();
  TPaintCounter Counter;
  Repeated->installEventFilter(&Counter);
  // Posted events alone, so that the window's own timer cannot paint in between.
  PressKey(&Repeated.Form(), Qt::Key_Space);
  Held.Press(vkSpace);
  for (int I = 0; I < 20; ++I) {
    SendKey(&Repeated.Form(), QEvent::KeyRelease, Qt::Key_Space, MarkedAsRepeat);
    // The tick falls between the release and the press, the moment at which a release taken at its
    // word would stop the engine.
    Repeated.Tick();
    Held.Tick();
    QCoreApplication::sendPostedEvents();
    // Remembered after the tick's own paint has been delivered, so any increase below comes from
    // the press alone.
    const int PaintsBeforeThePress = Counter.Paints;
    SendKey(&Repeated.Form(), QEvent::KeyPress, Qt::Key_Space, MarkedAsRepeat);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Counter.Paints, PaintsBeforeThePress) << "a repeated press repaints";
    Repeated.Tick();
    Held.Tick();
    QCoreApplication::sendPostedEvents();
  }
  EXPECT_EQ(Repeated->Flight().Fuel(), Held->Flight().Fuel());
  EXPECT_EQ(Repeated->Flight().Altitude(), Held->Flight().Altitude());
  // Guards the two comparisons above: they would also hold if neither engine had fired.
  EXPECT_LT(Repeated->Flight().Fuel(), 100);
  // 20 rounds of two ticks make 40 paints at most, and one more is allowed for the first press.
  EXPECT_LE(Counter.Paints, 40 + 1) << "more frames than ticks";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyRepeats, ::testing::Values(true, false),
                         [](const auto& Info) { return Info.param ? "MarkedAsRepeats" : "Unmarked"; });

// A release with no press after it lets go of the key once the repeat interval has passed.
TEST(Keys, AReleaseLetsGoWithinTheRepeatInterval) {
  TMoonFlight Flight;
  PressKey(&Flight.Form(), Qt::Key_Space);
  // The condition never holds, so exactly five ticks are flown with the engine on.
  Flight.TickUntil([] { return false; }, 5);
  ASSERT_LT(Flight->Flight().Fuel(), 100);
  // This release is not marked as a repeat, but it could be the first half of one. The window
  // therefore keeps the engine on until the interval is over.
  ReleaseKey(&Flight.Form(), Qt::Key_Space);
  const uint32_t ReleasedAt = Flight.Now;
  uint32_t LastBurnAt = ReleasedAt;
  for (int I = 0; I < 10; ++I) {
    const double FuelBefore = Flight->Flight().Fuel();
    Flight.Tick();
    // Moves on with each tick that used fuel and so ends at the time of the last burn.
    LastBurnAt = Flight->Flight().Fuel() < FuelBefore ? Flight.Now : LastBurnAt;
  }
  // The extra 30 ms is one tick, since the end of the interval can be noticed only at the next
  // tick.
  EXPECT_LE(LastBurnAt - ReleasedAt, KeyRepeatIntervalMs() + 30) << "the engine fires on after the release";
  // The flight must still be in the ascent; a reset or a crash would also have stopped the fuel
  // from falling.
  EXPECT_EQ(Flight->Flight().Stage(), fsLaunch);
}

TEST(Keys, LeavingTheWindowLetsGoOfTheHeldKeys) {
  TMoonFlight Flight;
  Flight.Press(vkSpace);
  Flight.Tick();
  ASSERT_LT(Flight->Flight().Fuel(), 100);
  // The window was never shown, so it is not active. Together with the event below this looks to
  // the window like losing the focus.
  ASSERT_FALSE(Flight->isActiveWindow());
  QEvent Deactivated(QEvent::ActivationChange);
  QApplication::sendEvent(&Flight.Form(), &Deactivated);
  const double FuelWhenLeft = Flight->Flight().Fuel();
  Flight.Tick();
  EXPECT_EQ(Flight->Flight().Fuel(), FuelWhenLeft) << "the engine goes on firing";
}

TEST(Keys, ArrowsAndLettersSteerAlike) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanding);
  PressKey(&Flight.Form(), Qt::Key_D);
  Flight.Tick();
  const double Right = Flight->Flight().FlightValues().HorizontalSpeed;
  EXPECT_GT(Right, 0);
  ReleaseKey(&Flight.Form(), Qt::Key_D);
  PressKey(&Flight.Form(), Qt::Key_Left);
  Flight.Tick();
  // One tick to the left need not turn the direction round, so the speed is only required to drop
  // below its earlier value.
  EXPECT_LT(Flight->Flight().FlightValues().HorizontalSpeed, Right);
}

struct THandlerCase {
  const char* Name;
  bool ByKey; // ENTER on the pad resets the mission, which reads the clock; else the window's own timer
};

class HandlerErrorTest : public ::testing::TestWithParam<THandlerCase> {};

TEST_P(HandlerErrorTest, AnErrorInAHandlerIsReportedAndTheFlightGoesOn) {
  TMoonFlight Flight;
  bool ClockFails = false;
  Flight->SetMillisecondCounter([&] {
    if (ClockFails) {
      // Cleared before the throw, so the clock fails once and later readings work again. Otherwise
      // the flight could not go on after the report.
      ClockFails = false;
      throw std::runtime_error("The mission clock stopped.");
    }
    return Flight.Now;
  });
  if (!GetParam().ByKey) {
    Flight.Press(vkSpace); // the timer runs while the flight moves
  }
  // Set after the press above, because a key press reads the clock too and would use up the single
  // failure.
  ClockFails = true;
  QString Reported;
  QEventLoop Loop;
  // Arranged before the error is provoked, since the message box blocks its caller until it is
  // closed. If no box appears, Reported stays empty and the check below fails.
  AnswerNextModal([&](QWidget* Modal) {
    if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
      Reported = Box->text();
    }
    Modal->close();
    Loop.quit();
  });
  if (GetParam().ByKey) {
    PressKey(&Flight.Form(), Qt::Key_Return);
  } else {
    // A fallback that ends the wait after five seconds if the timer never reports anything. In the
    // key case no loop is needed, as the error arises inside PressKey.
    QTimer::singleShot(5000, &Loop, &QEventLoop::quit);
    Loop.exec();
  }
  EXPECT_EQ(Reported.toStdString(), "The mission clock stopped.");
  Flight.Press(vkSpace);
  Flight.Tick();
  EXPECT_EQ(Flight->Flight().Stage(), fsLaunch);
  EXPECT_GT(Flight->Flight().Altitude(), 0);
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerErrorTest,
                         ::testing::Values(THandlerCase{"Key", true}, THandlerCase{"Timer", false}),
                         [](const ::testing::TestParamInfo<THandlerCase>& Info) { return Info.param.Name; });

TEST(Outcome, IsReadFromTheStageWhateverClosedTheWindow) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanded);
  Flight->show();
  // Closes without Enter, so nothing has confirmed the landing; the outcome must still say that it
  // took place.
  Flight->close();
  EXPECT_FALSE(Flight->isVisible());
  const TMoonOutcome Outcome = Flight->Outcome();
  EXPECT_TRUE(Outcome.Flown);
  EXPECT_TRUE(Outcome.Landed);
  EXPECT_EQ(Outcome.FuelLeft, 40);
}

struct TModalCase {
  const char* Name;
  TFlightStage CloseIn;
  int CloseKey; // 0: the window's close box
  TMoonOutcome Expected;
};

class ModalCloseTest : public ::testing::TestWithParam<TModalCase> {};

TEST_P(ModalCloseTest, ShowOrbivaneMissionTellsTheStateAtClosing) {
  const TModalCase Case = GetParam();
  TMoonFolder Folder;
  // The call returns while the window is still open. The outcome stays empty until closing fills
  // it in.
  const TOpenedMission Opened(ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_1_1.png", 42));
  TForm1* Form = Opened.Form;
  ASSERT_EQ(QApplication::activeModalWidget(), Form);
  // The clock outlives every key, since a key reads it too.
  uint32_t Now = 0;
  if (Case.CloseIn == fsCrashed) {
    Form->SetMillisecondCounter([&Now] { return Now; });
    Form->FormKeyDown(vkSpace);
    // Space is let go before the first tick, so the engine burns nothing. The flight has started
    // and falls back at once, which is why the crash cases still expect 42 percent of fuel.
    Form->FormKeyUp(vkSpace);
    for (int I = 0; I < 200 && Form->Flight().Stage() == fsLaunch; ++I) {
      Now += 30;
      Form->GameTick();
    }
  }
  ASSERT_EQ(Form->Flight().Stage(), Case.CloseIn);
  EXPECT_FALSE(Opened.Outcome->has_value()) << "nothing is told while the window is open";
  if (Case.CloseKey == 0) {
    // Takes the same way as the close box of the window, without any key.
    Form->close();
  } else {
    PressKey(Form, Case.CloseKey);
  }
  ASSERT_TRUE(Opened.Outcome->has_value()) << "the window told nothing as it closed";
  const TMoonOutcome Outcome = Opened.Outcome->value();
  EXPECT_EQ(Outcome.Flown, Case.Expected.Flown);
  EXPECT_EQ(Outcome.Landed, Case.Expected.Landed);
  EXPECT_EQ(Outcome.FuelLeft, Case.Expected.FuelLeft);
  EXPECT_TRUE(Opened.Gone());
}

INSTANTIATE_TEST_SUITE_P(
    Closings, ModalCloseTest,
    ::testing::Values(TModalCase{"EscOnThePad", fsReady, Qt::Key_Escape, {false, false, 42}},
                      TModalCase{"CloseBoxOnThePad", fsReady, 0, {false, false, 42}},
                      TModalCase{"EnterAfterACrash", fsCrashed, Qt::Key_Return, {true, false, 42}},
                      TModalCase{"CloseBoxAfterACrash", fsCrashed, 0, {true, false, 42}}),
    [](const ::testing::TestParamInfo<TModalCase>& Info) { return Info.param.Name; });

TEST(ShowOrbivaneMission, FliesWindowModalFromTheHelpBoxToALandingAndTellsTheOutcome) {
  TMoonFolder Folder;
  QWidget Owner;
  Owner.show();
  // Counted after the owner is shown, so the owner is in both counts and only the flight window
  // could make a difference.
  const int WindowsBefore = static_cast<int>(TopLevelWindows());
  const TOpenedMission Opened(ShowOrbivaneMissionFrom(Folder.ProgramFolder(), &Owner, "Rocket_1_1.png", 80));
  TForm1* Form = Opened.Form;
  ASSERT_EQ(QApplication::activeModalWidget(), Form);
  EXPECT_EQ(Form->objectName(), QStringLiteral("MissionForm"));
  EXPECT_EQ(Form->windowModality(), Qt::WindowModal);
  EXPECT_EQ(Form->parentWidget(), &Owner) << "the flight blocks the window it was started from";
  ASSERT_EQ(Form->Flight().Stage(), fsReady);
  ASSERT_EQ(Form->Flight().Fuel(), 80);
  // 0xFFFFF000 is 4096 below the wrap, so the counter starts again from 0 during the 137th tick of
  // 30 ms. Time differences have to come out right across that point.
  uint32_t Now = 0xFFFFF000u; // the flight crosses a wrap of the counter
  Form->SetMillisecondCounter([&Now] { return Now; });
  FlyToLandingAndConfirm(Form, Now);
  ASSERT_EQ(Form->Flight().Stage(), fsLanded);
  // Read before Enter closes the window, because the form must not be used once it is gone.
  const double FuelAtClose = Form->Flight().Fuel();
  PressKey(Form, Qt::Key_Return);
  ASSERT_TRUE(Opened.Outcome->has_value());
  const TMoonOutcome Outcome = Opened.Outcome->value();
  EXPECT_TRUE(Outcome.Flown);
  EXPECT_TRUE(Outcome.Landed);
  EXPECT_EQ(Outcome.FuelLeft, FuelAtClose);
  // Ascent, orbit and landing together must take less than 20 of the 80 percent. This also shows
  // that the outcome holds the remaining fuel and not the start fuel.
  EXPECT_GT(Outcome.FuelLeft, 60);
  EXPECT_LT(Outcome.FuelLeft, 80);
  EXPECT_TRUE(Opened.Gone());
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

struct TLookupCase {
  std::vector<std::string> FoldersWithBackground; // relative to the temporary root
  std::string Expected;                           // relative to the temporary root; "" for none
};

class PictureFolderTest : public ::testing::TestWithParam<TLookupCase> {};

// The program lives in <root>/games/bin/ and was started in <root>/work/.
TEST_P(PictureFolderTest, FirstFolderHoldingTheBackgroundWins) {
  const TLookupCase Case = GetParam();
  QTemporaryDir Root;
  const std::string RootPath = Root.path().toStdString() + "/";
  const std::string Program = RootPath + "games/bin/";
  const std::string Working = RootPath + "work/";
  for (const std::string& Folder : Case.FoldersWithBackground) {
    const QString Path = QString::fromStdString(RootPath + Folder);
    QDir().mkpath(Path);
    // An empty file is enough: the search asks whether the picture is there and does not read it.
    QFile File(Path + "background.png");
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  }
  const std::string Found = MoonPictureFolderIn(Program, Working);
  EXPECT_EQ(Found, Case.Expected.empty() ? "" : RootPath + Case.Expected);
}

// The rows take away the best folder step by step to show the order of the search. In the row with
// Assets/ and work/Assets/ the picture exists, but in folders that are not searched, so the result
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PictureFolderTest,
    ::testing::Values(
        TLookupCase{{"games/bin/Assets/MoonMission/", "games/bin/Assets/", "Assets/MoonMission/"},
                    "games/bin/Assets/MoonMission/"},
        TLookupCase{{"games/bin/Assets/", "Assets/MoonMission/", "work/Assets/MoonMission/"},
                    "games/bin/Assets/"},
        TLookupCase{{"Assets/MoonMission/", "work/Assets/MoonMission/"}, "Assets/MoonMission/"},
        TLookupCase{{"work/Assets/MoonMission/", "games/share/orbivane/Assets/MoonMission/"},
                    "work/Assets/MoonMission/"},
        TLookupCase{{"games/bin/Win32/Debug/Assets/MoonMission/", "work/Assets/MoonMission/"},
                    "games/bin/Win32/Debug/Assets/MoonMission/"},
        TLookupCase{{"games/share/orbivane/Assets/MoonMission/"}, "games/share/orbivane/Assets/MoonMission/"},
        TLookupCase{{"Assets/", "work/Assets/"}, ""}, TLookupCase{{}, ""}));

// Compares the list itself. These folders need not exist, as nothing is opened here.
TEST(PictureFolders, TodaysThreeComeFirstThenThePartFileFoldersWithTheInstalledDataLast) {
  const std::vector<std::string> Folders = MoonPictureFolders("/opt/games/bin/", "/home/pupil/");
  EXPECT_EQ(Folders,
            (std::vector<std::string>{
                "/opt/games/bin/Assets/MoonMission/", "/opt/games/bin/Assets/", "/opt/Assets/MoonMission/",
                "/opt/games/bin/Win32/Debug/Assets/MoonMission/", "/home/pupil/Assets/MoonMission/",
                InstalledDataFolder("/opt/games/bin/") + "Assets/MoonMission/"}));
}

struct TMissingPictureCase {
  std::string Picture;
  bool InEveryFolder; // the message names every folder searched, not just the one chosen
};

class MissingPictureTest : public ::testing::TestWithParam<TMissingPictureCase> {};

TEST_P(MissingPictureTest, EachMissingPictureStopsTheWindowNamingTheFileAndTheFoldersSearched) {
  const TMissingPictureCase Case = GetParam();
  TMoonFolder Folder;
  Folder.Remove("Assets/MoonMission/" + Case.Picture);
  std::string Folders = Folder.PictureFolder();
  // The background decides which folder is chosen. Without it no folder qualifies, so the message
  // lists them all in the order of the search; for another picture a folder has been chosen and is
  // named alone.
  if (Case.InEveryFolder) {
    const std::string Program = Folder.ProgramFolder();
    Folders = Program + "Assets/MoonMission/, " + Program + "Assets/, " + Folder.Root() +
              "Assets/MoonMission/, " + Program + "Win32/Debug/Assets/MoonMission/, " +
              InstalledDataFolder(Program) + "Assets/MoonMission/";
  }
  const std::string Message = "Game images were not found: " + Case.Picture + " is not in " + Folders + ".";
  const qsizetype WindowsBefore = TopLevelWindows();
  try {
    // The constructor has to throw. Reaching the next line means that it accepted the incomplete
    // folder.
    TForm1 Form(nullptr, Folder.ProgramFolder());
    ADD_FAILURE() << "the window was built without " << Case.Picture;
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), Message);
  }
  try {
    // The same error must reach the caller of the whole mission, with the same text as from the
    // constructor.
    ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_1_1.png", 100);
    ADD_FAILURE() << "the flight ran without " << Case.Picture;
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), Message);
  }
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPictureTest,
                         ::testing::Values(TMissingPictureCase{"rocket.png", false},
                                           TMissingPictureCase{"earth.png", false},
                                           TMissingPictureCase{"moon.png", false},
                                           TMissingPictureCase{"flag.png", false},
                                           TMissingPictureCase{"background.png", true}));

TEST(MissingPicture, APictureThatCannotBeReadIsNamedWithWhatIsWrong) {
  const std::pair<bool, const char*> Cases[] = {
      {false, "moon.png cannot be read (it is damaged or cut short)."},
      {true, "moon.png is a folder, not a file."},
  };
  for (const auto& [Folder, Says] : Cases) {
    TMoonFolder Copy;
    const std::string Moon = Copy.PictureFolder() + "moon.png";
    // The good picture goes first, since a folder cannot be created under the name of an existing
    // file.
    std::filesystem::remove(Moon);
    if (Folder) {
      std::filesystem::create_directory(Moon);
    } else {
      // Starts with the PNG signature but holds no image data, so the file looks like a picture
      // and fails on reading. Binary mode keeps the line ends in the signature as they are. The
      // temporary stream closes the file before the window opens it.
      std::ofstream(Moon, std::ios::binary) << "\x89PNG\r\n\x1a\n cut short";
    }
    try {
      TForm1 Form(nullptr, Copy.ProgramFolder());
      ADD_FAILURE() << "the window was built without a usable moon.png";
    } catch (const std::runtime_error& Error) {
      EXPECT_EQ(std::string(Error.what()), "Game images were not found: " + Copy.PictureFolder() + Says);
    }
  }
}

TEST(PictureFolders, TheFlightFindsItsPicturesInTheFolderItWasStartedIn) {
  TMoonFolder Elsewhere;
  TMoonFolder Started;
  Elsewhere.Remove("Assets/MoonMission/background.png");
  // The program's own folder lacks the background, and the third argument is the folder the
  // program was started in. Without that fallback the constructor would throw.
  TForm1 Form(nullptr, Elsewhere.ProgramFolder(), Started.ProgramFolder());
  EXPECT_EQ(Form.Flight().Stage(), fsReady);
}

struct TRocketCase {
  std::string Name; // "@" stands for the program folder
  bool Found;
};

class RocketImageTest : public ::testing::TestWithParam<TRocketCase> {};

TEST_P(RocketImageTest, RocketIsFoundByPathOrByBareNameInBaseModels) {
  const TRocketCase Case = GetParam();
  TMoonFlight Flight;
  std::string Name = Case.Name;
  // The test for an empty name comes first, because front() on an empty string is undefined. The
  // empty name goes on unchanged as a case of its own.
  if (!Name.empty() && Name.front() == '@') {
    Name = Flight.Folder.ProgramFolder() + Name.substr(1);
  }
  if (Case.Found) {
    Flight->SetRocketImage(Name);
    // Starts the ascent, so that the pixel read below lies on the rocket.
    Flight.Press(vkSpace);
    EXPECT_EQ(RgbAt(Flight.Paint(), 500, 501), "220,220,120") << "the hull picture replaces rocket.png";
  } else {
    try {
      Flight->SetRocketImage(Name);
      ADD_FAILURE() << "no error for " << Name;
    } catch (const std::runtime_error& Error) {
      EXPECT_EQ(std::string(Error.what()), "Selected rocket image was not found: " + Name);
    }
    // The failed call must not have touched the picture in use; the grey of rocket.png shows that
    // it is still there.
    Flight.Press(vkSpace);
    EXPECT_EQ(RgbAt(Flight.Paint(), 500, 501), "200,200,200") << "the old rocket stays";
  }
}

// The third name has a folder in front and is accepted by its file name alone. The picture in the
// fifth row does not exist, and neither does one for an empty name.
INSTANTIATE_TEST_SUITE_P(Names, RocketImageTest,
                         ::testing::Values(TRocketCase{"Rocket_1_1.png", true},
                                           TRocketCase{"@Assets/Base_Models/Rocket_1_1.png", true},
                                           TRocketCase{"elsewhere/Rocket_1_1.png", true},
                                           TRocketCase{"Rocket_9_9.png", false},
                                           TRocketCase{"@Assets/MoonMission/nothing.png", false},
                                           TRocketCase{"", false}));

TEST(MissingPicture, AMissingRocketStopsShowOrbivaneMissionAndLeavesNoWindow) {
  TMoonFolder Folder;
  // The error concerns the rocket, not the window's own pictures, so a form may already exist when
  // it is raised. The count afterwards shows that it does not stay.
  const qsizetype WindowsBefore = TopLevelWindows();
  try {
    ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_9_9.png", 100);
    ADD_FAILURE() << "the flight ran without its rocket";
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), "Selected rocket image was not found: Rocket_9_9.png");
  }
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

TEST(ShowOrbivaneMission, FindsTheShippedPicturesNextToTheProgram) {
  // Starts with the opposite of what is expected, so the checks pass only if closing the window
  // really called back. The callback holds a reference, so this variable has to outlive the
  // window.
  TMoonOutcome Outcome{true, true, 0};
  FlyOrbivaneMission(nullptr, "Rocket_2_2.png", 55,
                     [&Outcome](const TMoonOutcome& Ended) { Outcome = Ended; });
  // FlyOrbivaneMission hands back no form, so the open window is found as the active modal one.
  auto* Form = qobject_cast<TForm1*>(QApplication::activeModalWidget());
  ASSERT_NE(Form, nullptr);
  PressKey(Form, Qt::Key_Escape);
  EXPECT_FALSE(Outcome.Flown);
  EXPECT_FALSE(Outcome.Landed);
  EXPECT_EQ(Outcome.FuelLeft, 55);
  // Deferred deletions wait for an event loop, and none runs here. Delivering them by hand removes
  // the closed window before the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TPauseCase {
  const char* Name;
  TFlightStage Stage;
  int HeldKey; // 0: none
  bool Autopilot;
};

class PauseTest : public ::testing::TestWithParam<TPauseCase> {};

// Two flights fly alike; one of them pauses while its clock runs on, by ticks and by a jump.
TEST_P(PauseTest, WhilePausedTheClockMovesNothingAndTheFlightGoesOnFromWhereItWas) {
  const TPauseCase Case = GetParam();
  TMoonFlight Paused;
  TMoonFlight Reference;
  // Brings both flights to the same state by the same steps, so that any later difference comes
  // from the pause.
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

  PressKey(&Paused.Form(), Qt::Key_P);
  ReleaseKey(&Paused.Form(), Qt::Key_P);
  ASSERT_TRUE(Paused->Flight().Paused());
  const TFlightValues AtPause = Paused->Flight().FlightValues();
  const double TimeAtPause = Paused->Flight().FlightTime();
  // Remembered because a paused flight must not go on recording either, even if its values stand
  // still.
  const std::size_t SamplesAtPause = Paused->Flight().Record().Samples.size();
  for (int I = 0; I < 200; ++I) {
    Paused.Tick();
  }
  Paused.Now += 10000; // the timer stalled: no tick for ten seconds
  Paused.Tick();
  const TFlightValues WhilePaused = Paused->Flight().FlightValues();
  // Compared exactly, since a single tick flown during the pause would already change the values
  // of a moving flight.
  EXPECT_EQ(WhilePaused.Altitude, AtPause.Altitude);
  EXPECT_EQ(WhilePaused.VerticalSpeed, AtPause.VerticalSpeed);
  EXPECT_EQ(WhilePaused.HorizontalPosition, AtPause.HorizontalPosition);
  EXPECT_EQ(WhilePaused.Fuel, AtPause.Fuel);
  EXPECT_EQ(Paused->Flight().FlightTime(), TimeAtPause);
  EXPECT_EQ(Paused->Flight().Record().Samples.size(), SamplesAtPause);
  EXPECT_EQ(Paused->Flight().Stage(), Case.Stage);

  Paused.Now += 5000; // and a while before P
  PressKey(&Paused.Form(), Qt::Key_P);
  ReleaseKey(&Paused.Form(), Qt::Key_P);
  EXPECT_FALSE(Paused->Flight().Paused());
  if (Case.HeldKey != 0) {
    Paused.Press(Case.HeldKey); // pausing let go of the keys
  }
  // Both flights have now flown 30 ticks, ten before the pause and twenty after it. The paused
  // clock is more than 20 s ahead, and none of that may appear in the values, the flight time or
  // the number of samples.
  for (int I = 0; I < 20; ++I) {
    Paused.Tick();
    Reference.Tick();
  }
  const TFlightValues After = Paused->Flight().FlightValues();
  const TFlightValues Expected = Reference->Flight().FlightValues();
  EXPECT_EQ(After.Altitude, Expected.Altitude);
  EXPECT_EQ(After.VerticalSpeed, Expected.VerticalSpeed);
  EXPECT_EQ(After.HorizontalPosition, Expected.HorizontalPosition);
  EXPECT_EQ(After.HorizontalSpeed, Expected.HorizontalSpeed);
  EXPECT_EQ(After.Fuel, Expected.Fuel);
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
  // The window was never shown and is therefore inactive, so the event is taken as leaving it.
  QApplication::sendEvent(&Flight.Form(), &Deactivated);
  ASSERT_TRUE(Flight->Flight().Paused());
  const double Altitude = Flight->Flight().Altitude();
  // Engine, steering, landing mode and Enter are each tried with a tick after them, so a key that
  // resumed the flight would show in the altitude.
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
    // P toggles the pause, so a repeat taken for a new press would resume the flight.
    RepeatKey(&Flight.Form(), Qt::Key_P);
    EXPECT_TRUE(Flight->Flight().Paused()) << "auto-repeat " << I;
  }
  TMoonFlight Pad;
  // Nothing moves on the pad or after the landing, so P must leave both as they are.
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
    // Moves the clock past the repeat interval. Otherwise the second Escape would pass for a
    // repeat of the first and the window would stay open.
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
  // 33 ticks of 30 ms reach 990 ms, just short of a second. The description must still be the one
  // from the pad, although the rocket is already climbing.
  for (int I = 0; I < 33; ++I) { // 990 ms
    Flight.Tick();
    EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), OnThePad) << I;
  }
  // These 10 ms complete the 1000 ms, and the text may change exactly now.
  Flight.Tick(10);
  const std::string Climbing = Flight->Flight().StatusText();
  EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), Climbing);
  // rfind with position 0 looks at the start of the text alone, so this is a check of the prefix;
  // the altitude after it is left open.
  EXPECT_EQ(Climbing.rfind("Flight status: ASCENT, altitude ", 0), 0u) << Climbing;
  // The altitude has changed again after this tick, but the next second has only begun, so the old
  // text stays.
  Flight.Tick();
  EXPECT_EQ(Scene->text(QAccessible::Description).toStdString(), Climbing) << "held for a second";
}
