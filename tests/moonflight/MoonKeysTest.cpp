// The Moon flight window's keys: what Enter, Esc, R and M do in each stage, and held keys as one
// hold whatever the window system repeats.
#include "KeyHold_u.h"
#include "MoonTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Return and keypad Enter share code 13, so the flight cannot tell them apart. Keys the flight has
// no use for, here B and Tab, must give 0.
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

// One key pressed in one stage. Result counts only where Closes is true; the rows that keep the
// window open carry a 0 that is not compared.
struct TKeyCase {
  TFlightStage Stage;
  int QtKey;
  bool Closes;
  int Result;
  TFlightStage StageAfter;
};

class KeyTest : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyTest, EnterEscAndRActOnlyWhereTheyShould) {
  const TKeyCase Case = GetParam();
  TMoonFlight Flight;
  Flight->SetStartFuel(60);
  BringTo(Flight, Case.Stage);
  Flight->show();
  // -1 is neither Accepted (1) nor Rejected (0), so a key that leaves the result alone can be told
  // from one that closes with Rejected.
  Flight->setResult(-1);
  PressKey(&Flight.Form(), Case.QtKey);

  EXPECT_EQ(Flight->isVisible(), !Case.Closes);
  EXPECT_EQ(Flight->result(), Case.Closes ? Case.Result : -1);
  EXPECT_EQ(Flight->Flight().Stage(), Case.StageAfter);
  // A flight on the pad must have its start fuel and manual mode again: R after a landing has to
  // bring back the 60 set above, not what the flight left over.
  if (Case.StageAfter == fsReady) {
    EXPECT_EQ(Flight->Flight().Fuel(), 60);
    EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
  }
}

// Enter accepts only after a landing or a crash, and R starts over only from those two. Esc
// rejects on the pad and after a landing but does nothing in orbit.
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
  // None of these five values is 60, 0 or -300, so the checks below can hold only if Enter resets
  // the flight. The stage alone would not show it, being fsReady before and after.
  Flight->SetFlightValues({5, 1, 2, 3, 10});
  PressKey(&Flight.Form(), Qt::Key_Return);
  EXPECT_EQ(Flight->Flight().Fuel(), 60);
  EXPECT_EQ(Flight->Flight().Altitude(), 0);
  EXPECT_EQ(Flight->Flight().FlightValues().HorizontalPosition, -300);
}

TEST(Keys, MSwitchesTheLandingModeOncePerPress) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanding);
  QWidget* Window = &Flight.Form();
  PressKey(Window, Qt::Key_M);
  EXPECT_EQ(Flight->Flight().LandingMode(), lmAutomatic);
  EXPECT_EQ(EnglishText(Flight->Flight().StageName()), "AUTO LANDING");
  // The mode is checked after each repeat, as a repeat that switched it would be hidden again by
  // the next one.
  for (int I = 0; I < 5; ++I) {
    RepeatKey(Window, Qt::Key_M);
    EXPECT_EQ(Flight->Flight().LandingMode(), lmAutomatic) << "auto-repeat " << I;
  }
  ReleaseKey(Window, Qt::Key_M);
  Flight.Now += KeyRepeatIntervalMs(); // a press of its own, not the second half of a repeat
  PressKey(Window, Qt::Key_M);
  EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
  EXPECT_EQ(EnglishText(Flight->Flight().StageName()), "MANUAL LANDING");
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
  // Without automatic mode here, the last check would pass even if StartLanding left the mode
  // alone.
  ASSERT_EQ(Flight->Flight().LandingMode(), lmAutomatic);
  Flight->StartLanding();
  EXPECT_EQ(Flight->Flight().LandingMode(), lmManual);
}

// X11 repeats a held key as a release and a press, which Qt marks as repeats only some of the
// time; a tick may fall between the two halves.
class HeldKeyRepeats : public ::testing::TestWithParam<bool> {};

// Two flights take the same ticks: one gets a release and a press each round, the other a single
// press. Equal fuel and altitude at the end show that the repeats never interrupted the hold.
TEST_P(HeldKeyRepeats, AreOneHoldToTheFlightAndCostNoFrame) {
  const bool MarkedAsRepeat = GetParam();
  TMoonFlight Repeated;
  TMoonFlight Held;
  Repeated->show();
  // Lets the paints caused by showing the window happen before the counter is installed.
  QCoreApplication::processEvents();
  TPaintCounter Counter;
  Repeated->installEventFilter(&Counter);
  // Posted events alone, so that the window's own timer cannot paint in between.
  PressKey(&Repeated.Form(), Qt::Key_Space);
  Held.Press(vkSpace);
  for (int I = 0; I < 20; ++I) {
    SendKey(&Repeated.Form(), QEvent::KeyRelease, Qt::Key_Space, MarkedAsRepeat);
    // This tick falls between release and press. If the release counted at once, the engine would
    // miss every second tick and the fuel would differ.
    Repeated.Tick();
    Held.Tick();
    QCoreApplication::sendPostedEvents();
    // The tick's own paint has been delivered by now, so a higher count after the press can come
    // only from the press.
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
  // Rules out two flights that agree because neither engine fired.
  EXPECT_LT(Repeated->Flight().Fuel(), 100);
  // 20 rounds of two ticks make 40, with one paint to spare for the press before the loop.
  EXPECT_LE(Counter.Paints, 40 + 1) << "more frames than ticks";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyRepeats, ::testing::Values(true, false),
                         [](const auto& Info) { return Info.param ? "MarkedAsRepeats" : "Unmarked"; });

// A release with no press after it lets go of the key once the repeat interval has passed.
TEST(Keys, AReleaseLetsGoWithinTheRepeatInterval) {
  TMoonFlight Flight;
  PressKey(&Flight.Form(), Qt::Key_Space);
  // The condition is never true, so this runs to its limit of 5 with the key down.
  Flight.TickUntil([] { return false; }, 5);
  ASSERT_LT(Flight->Flight().Fuel(), 100);
  ReleaseKey(&Flight.Form(), Qt::Key_Space);
  const uint32_t ReleasedAt = Flight.Now;
  // Starts at the release, so an engine that stops at once gives a difference of 0. The loop moves
  // it to the latest tick in which fuel fell. The ten ticks must span more than the interval plus
  // 30 ms, or a burn past the limit would go unseen.
  uint32_t LastBurnAt = ReleasedAt;
  for (int I = 0; I < 10; ++I) {
    const double FuelBefore = Flight->Flight().Fuel();
    Flight.Tick();
    LastBurnAt = Flight->Flight().Fuel() < FuelBefore ? Flight.Now : LastBurnAt;
  }
  EXPECT_LE(LastBurnAt - ReleasedAt, KeyRepeatIntervalMs() + 30) << "the engine fires on after the release";
  // In another stage the engine could be quiet for a reason other than the release.
  EXPECT_EQ(Flight->Flight().Stage(), fsLaunch);
}

TEST(Keys, LeavingTheWindowLetsGoOfTheHeldKeys) {
  TMoonFlight Flight;
  Flight.Press(vkSpace);
  Flight.Tick();
  ASSERT_LT(Flight->Flight().Fuel(), 100);
  // Qt sends ActivationChange both on gaining and on losing activation, so the window has to be
  // inactive for the event to mean leaving.
  ASSERT_FALSE(Flight->isActiveWindow());
  QEvent Deactivated(QEvent::ActivationChange);
  QApplication::sendEvent(&Flight.Form(), &Deactivated);
  const double FuelWhenLeft = Flight->Flight().Fuel();
  // The very next tick must burn nothing, with no repeat interval to wait out as after a release.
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
  // Compared with the speed D gave, not with zero: one tick of Left need only slow the drift, not
  // turn it round.
  EXPECT_LT(Flight->Flight().FlightValues().HorizontalSpeed, Right);
}

} // namespace
