// The Moon flight window as the game opens it: errors in its handlers, the outcome it tells
// whatever closed it, and a whole window-modal flight.
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Flies the modal window from the help box to a landing with the autopilot, as a player would.
void FlyToLandingAndConfirm(TForm1* Form, uint32_t& Now) {
  // Moves the clock on before the frame, so Now must be the variable the form's millisecond
  // counter reads; otherwise each GameTick would see no time pass.
  const auto Tick = [&] {
    Now += 30;
    Form->GameTick();
  };
  // Space stays down for the whole ascent and is let go only after the loop. The bound of 1000
  // ticks, 30 seconds of flight time, turns a stuck stage into a failed assertion in the caller
  // instead of an endless loop.
  PressKey(Form, Qt::Key_Space);
  for (int I = 0; I < 1000 && Form->Flight().Stage() == fsLaunch; ++I) {
    Tick();
  }
  ReleaseKey(Form, Qt::Key_Space);
  // Tap UP and DOWN towards a gentle approach of 100 km.
  for (int I = 0; I < 5000 && Form->Flight().Stage() == fsOrbit; ++I) {
    // The wanted speed falls with the distance to 100 km and is capped: at 98 km, 2 * 0.05 = 0.1
    // is cut to 0.015, while at 99.9 km it is 0.005. The cap applies until the craft is within 0.3
    // km.
    const double Wanted = std::clamp((100 - Form->Flight().Altitude()) * 0.05, -0.015, 0.015);
    const double Speed = Form->Flight().FlightValues().VerticalSpeed;
    const auto Hold = [Form](int Key, bool Down) { Down ? Form->FormKeyDown(Key) : Form->FormKeyUp(Key); };
    // The gap of 0.004 either way keeps the two keys from being held together or flickering. With
    // 0.015 wanted, UP is held below 0.011 and DOWN above 0.019; between them both are released.
    Hold(vkUp, Speed < Wanted - 0.004);
    Hold(vkDown, Speed > Wanted + 0.004);
    Tick();
  }
  PressKey(Form, Qt::Key_M);
  ReleaseKey(Form, Qt::Key_M);
  for (int I = 0; I < 10000 && Form->Flight().Stage() == fsLanding; ++I) {
    Tick();
  }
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
      // Cleared before the throw, so just one read fails and the flight can go on afterwards.
      ClockFails = false;
      throw std::runtime_error("The mission clock stopped.");
    }
    return Flight.Now;
  });
  if (!GetParam().ByKey) {
    Flight.Press(vkSpace); // the timer runs while the flight moves
  }
  // Armed only now, so that the Space press above doesn't use up the error.
  ClockFails = true;
  QString Reported;
  QEventLoop Loop;
  // Has to be waiting before the error is provoked, because the key case raises it inside PressKey
  // below. There the loop never runs and quitting it does nothing.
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
    // Ends the wait after five seconds if no message comes; Reported is then still empty and the
    // comparison below fails.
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
  // Folder is declared first, so it is destroyed after Opened.
  const TOpenedMission Opened(ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_1_1.png", 42));
  TForm1* Form = Opened.Form;
  ASSERT_EQ(QApplication::activeModalWidget(), Form);
  // The clock outlives every key, since a key reads it too.
  uint32_t Now = 0;
  if (Case.CloseIn == fsCrashed) {
    Form->SetMillisecondCounter([&Now] { return Now; });
    // No tick runs between key down and key up, so the crash cases expect all 42 units of fuel to
    // be left.
    Form->FormKeyDown(vkSpace);
    Form->FormKeyUp(vkSpace);
    for (int I = 0; I < 200 && Form->Flight().Stage() == fsLaunch; ++I) {
      Now += 30;
      Form->GameTick();
    }
  }
  ASSERT_EQ(Form->Flight().Stage(), Case.CloseIn);
  EXPECT_FALSE(Opened.Outcome->has_value()) << "nothing is told while the window is open";
  if (Case.CloseKey == 0) {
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
  // Counted with Owner already shown, so the same count at the end means the flight left no window
  // behind.
  const int WindowsBefore = static_cast<int>(TopLevelWindows());
  const TOpenedMission Opened(ShowOrbivaneMissionFrom(Folder.ProgramFolder(), &Owner, "Rocket_1_1.png", 80));
  TForm1* Form = Opened.Form;
  ASSERT_EQ(QApplication::activeModalWidget(), Form);
  EXPECT_EQ(Form->objectName(), QStringLiteral("MissionForm"));
  EXPECT_EQ(Form->windowModality(), Qt::WindowModal);
  EXPECT_EQ(Form->parentWidget(), &Owner) << "the flight blocks the window it was started from";
  ASSERT_EQ(Form->Flight().Stage(), fsReady);
  ASSERT_EQ(Form->Flight().Fuel(), 80);
  // This is 4096 ms short of the wrap, so at 30 ms a tick the 137th tick takes Now round to 14.
  uint32_t Now = 0xFFFFF000u; // the flight crosses a wrap of the counter
  Form->SetMillisecondCounter([&Now] { return Now; });
  FlyToLandingAndConfirm(Form, Now);
  ASSERT_EQ(Form->Flight().Stage(), fsLanded);
  // Read before the key that closes the window, since Form is expected to be gone after it.
  const double FuelAtClose = Form->Flight().Fuel();
  PressKey(Form, Qt::Key_Return);
  ASSERT_TRUE(Opened.Outcome->has_value());
  const TMoonOutcome Outcome = Opened.Outcome->value();
  EXPECT_TRUE(Outcome.Flown);
  EXPECT_TRUE(Outcome.Landed);
  EXPECT_EQ(Outcome.FuelLeft, FuelAtClose);
  EXPECT_GT(Outcome.FuelLeft, 60);
  EXPECT_LT(Outcome.FuelLeft, 80);
  EXPECT_TRUE(Opened.Gone());
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

} // namespace
