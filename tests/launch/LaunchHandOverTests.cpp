// The launch window's visit: the pictures a design hands it, and the hand-over to the Moon or back
// to the design.
#include "LaunchFixture.h"

#include <QFile>
#include <QProgressBar>

#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// A power of two, so the step has no rounding error in binary and 32 of them add up to exactly one
// second.
constexpr double Step32 = 1.0 / 32;

struct TPictureCase {
  const char* Name;
  const char* RocketFile;
  const char* ThrusterFile;
  const char* Message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TPictureCase. Without it a failure would print the raw bytes of the struct, which are just
// pointers.
void PrintTo(const TPictureCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// The result becomes the end of the test's full name, as in
// MissingAndBroken/PictureTest.AFailedLoadLeavesTheFlightAndPicturesAsTheyWere/MissingHull.
// GoogleTest accepts letters, digits and underscores here, and two cases must not share a name.
std::string PictureCaseName(const ::testing::TestParamInfo<TPictureCase>& Info) {
  return Info.param.Name;
}

// LaunchTest already brings in ::testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PictureTest : public LaunchTest, public ::testing::WithParamInterface<TPictureCase> {};

TEST_P(PictureTest, AFailedLoadLeavesTheFlightAndPicturesAsTheyWere) {
  // This file exists but does not decode, which is what the UndecodableBooster case needs. The
  // other two cases name Nope.png, which is not created here.
  QFile Broken(Folder.filePath(QStringLiteral("Assets/Thrusters/Broken.png")));
  ASSERT_TRUE(Broken.open(QIODevice::WriteOnly));
  Broken.write("not a picture at all");
  Broken.close();
  Prepare(1000, 20000, 40, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() > 50; });
  const double Altitude = Launch->Flight().Altitude();
  const int Gauge = ProgressBar(*Launch, "TankBar").value();
  // QImage::copy makes a deep copy, so Before keeps the pixels of this moment whatever buffer the
  // later frame is drawn into.
  const QImage Before = Launch->ComposeSceneFrame().copy();

  try {
    // The new values differ from the running flight on purpose. Had they been taken over, the tank
    // maximum would be 10 instead of 40 and the acceleration 90000 / 2000 - 9.81 = 35.19 instead
    // of 10.19.
    Launch->PrepareLaunch({2000, 90000, 10, 2}, GetParam().RocketFile, GetParam().ThrusterFile);
    FAIL() << "PrepareLaunch accepted a missing or broken picture";
  } catch (const std::runtime_error& Error) {
    EXPECT_STREQ(Error.what(), GetParam().Message);
  }
  EXPECT_EQ(Launch->Flight().Altitude(), Altitude);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Gauge);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 40);
  EXPECT_EQ(Launch->Flight().Acceleration(), 20000.0 / 1000 - 9.81);
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(Launch->ComposeSceneFrame(), Before);
}

// The two booster cases name a hull other than the missing one, so the failure comes from the
// booster alone. A window that had already swapped in the new hull would then be caught by the
// frame comparison.
INSTANTIATE_TEST_SUITE_P(
    MissingAndBroken, PictureTest,
    ::testing::Values(
        TPictureCase{
            "MissingHull", "Nope.png", "Booster.png",
            "Rocket image file not found: Assets/Base_Models/Nope.png. Keep the Assets folder next to "
            "the program."},
        TPictureCase{
            "MissingBooster", "OtherHull.png", "Nope.png",
            "Rocket image file not found: Assets/Thrusters/Nope.png. Keep the Assets folder next to the "
            "program."},
        TPictureCase{"UndecodableBooster", "OtherHull.png", "Broken.png",
                     "Rocket image file could not be read: Assets/Thrusters/Broken.png. Reinstall the Assets "
                     "folder next to the program."}),
    PictureCaseName);

// A plain TEST with its own window, so the picture lookup is the one TfrmLaunch is constructed
// with. The flight must stay without parameters and the countdown unstarted, because the load
// fails on a first hand-over.
TEST(LaunchPictures, TheDefaultLookupNamesTheRelativePathOfAMissingPicture) {
  TfrmLaunch Launch;
  try {
    Launch.PrepareLaunch({1000, 20000, 10, 1}, "No_Such_Rocket.png", "Thrust_1_1.png");
    FAIL() << "a missing picture was accepted";
  } catch (const std::runtime_error& Error) {
    EXPECT_STREQ(Error.what(), "Rocket image file not found: Assets/Base_Models/No_Such_Rocket.png. Keep the "
                               "Assets folder next to the program.");
  }
  EXPECT_FALSE(Launch.Flight().HasParameters());
  EXPECT_FALSE(TimerRuns(Launch, "CountdownTimer"));
}

class HandOverTest : public LaunchTest {
protected:
  // The connections need the window, so the base class must have created Launch by the time this
  // body runs; creating it in SetUp would be too late. GoogleTest builds a new fixture for each
  // test, so the counts start at zero.
  HandOverTest() {
    QObject::connect(Launch.get(), &TfrmLaunch::OnContinue, Launch.get(),
                     [this](TfrmLaunch* Sender) { Record(Sender, Continues); });
    QObject::connect(Launch.get(), &TfrmLaunch::OnBackToDesign, Launch.get(),
                     [this](TfrmLaunch* Sender) { Record(Sender, Backs); });
  }

  // Runs inside the emission, so it sees the window as a listener would: both timers must have
  // stopped before the signal goes out, not merely by the time the click returns.
  void Record(TfrmLaunch* Sender, int& Count) {
    ++Count;
    HiddenAtSignal = !Sender->isVisible();
    EXPECT_EQ(Sender, Launch.get());
    EXPECT_FALSE(TimerRuns(*Sender, "AnimationTimer"));
    EXPECT_FALSE(TimerRuns(*Sender, "CountdownTimer"));
  }

  // Thrust over mass gives 40000 / 1000 - 9.81 = 30.19 upwards. The tank and the burn rate are
  // zero, and the flight still reaches separation.
  void Visit() {
    Prepare(1000, 40000, 0, 0);
    Launch->show();
  }

  int Continues = 0;
  int Backs = 0;
  // Starts as false, so the check after Continue also fails if no signal arrived.
  bool HiddenAtSignal = false;
};

TEST_F(HandOverTest, ContinueIsOfferedOnlyFromSeparationAndEndsTheVisitWithOneSignal) {
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  Visit();
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  EXPECT_TRUE(IsShown(*Launch, "ContinueButton"));
  Launch->ContinueClick();
  EXPECT_EQ(Continues, 1);
  EXPECT_EQ(Backs, 0);
  EXPECT_TRUE(HiddenAtSignal);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_TRUE(Launch->Flight().ThrustersDetached()); // the flight state is left as it was
}

TEST_F(HandOverTest, BackDuringTheCountdownStopsItAndSignalsOnce) {
  Visit();
  Launch->CountdownTimerTimer();
  Launch->BackClick();
  EXPECT_EQ(Backs, 1);
  EXPECT_EQ(Continues, 0);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  // One timer step took the text from 10 to 9. Back stops the countdown where it is and does not
  // reset it.
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "9");
}

TEST_F(HandOverTest, TheCloseCommandBehavesAsTheBackButton) {
  Visit();
  FinishCountdown();
  // One step puts the rocket in flight, so closing has a running animation to stop rather than a
  // countdown.
  Tick(Step32);
  EXPECT_TRUE(Launch->close());
  EXPECT_EQ(Backs, 1);
  EXPECT_EQ(Continues, 0);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
}

TEST_F(HandOverTest, WithNobodyListeningTheWindowStillStopsAndHides) {
  // Null receiver and slot act as wildcards, so this also drops the fixture's own connections and
  // Record is no longer called.
  QObject::disconnect(Launch.get(), &TfrmLaunch::OnContinue, nullptr, nullptr);
  QObject::disconnect(Launch.get(), &TfrmLaunch::OnBackToDesign, nullptr, nullptr);
  Visit();
  Launch->BackClick();
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  // The same window is used again after Back, this time to leave through Continue.
  Visit();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  Launch->ContinueClick();
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
}

TEST_F(HandOverTest, ASecondVisitReloadsPicturesRefillsTheNewTankAndCountsDownAgain) {
  Visit();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  Launch->BackClick();
  // Called directly because Prepare is not given picture names. The tank goes from 0 in the first
  // visit to 75, so a bar that kept its old range would show here.
  Launch->PrepareLaunch({1000, 40000, 75, 1}, "OtherHull.png", "Booster.png");
  Launch->show();
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 75);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 75);
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  // This point lies on the hull while the rocket stands on the ground, so its colour tells which
  // picture is loaded.
  EXPECT_EQ(Launch->ComposeSceneFrame().pixelColor(450, 250), OtherHullColor);
  EXPECT_EQ(Backs, 1);
}

// What the design window does: hand over, show, count down, fly to separation, continue.
TEST_F(HandOverTest, AWholeVisitFromHandOverToTheMoon) {
  Visit();
  int CountSteps = 0;
  // The handler is called by hand and no event loop runs in between, so CountSteps is the exact
  // number of steps. The limit of 100 ends the loop if the timer never stops.
  while (TimerRuns(*Launch, "CountdownTimer") && CountSteps < 100) {
    Launch->CountdownTimerTimer();
    ++CountSteps;
  }
  EXPECT_EQ(CountSteps, 18);
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  FlyUntil([this] { return IsShown(*Launch, "ContinueButton"); }, 0.016);
  // An assertion that ends the test, so that Continue is not clicked while its button is hidden.
  ASSERT_TRUE(IsShown(*Launch, "ContinueButton"));
  Launch->ContinueClick();
  EXPECT_EQ(Continues, 1);
  EXPECT_EQ(Backs, 0);
}

} // namespace
