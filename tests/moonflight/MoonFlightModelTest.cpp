// The flight model alone, without a window: one step's exact numbers per stage, the time step's
// limits, what each key asks of the window, the captions and outcome of each stage, and the start fuel.
#include "MissionReport_u.h"
#include "MoonFlightModel_u.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Below the 0.08 s limit on a step, so a step of one Tick is taken in full.
constexpr double Tick = 0.03;

// Brings the flight into Stage the way play gets there, or as close as a test needs: the end
// stages touch down on the pad gently or at 20 m/s.
TMoonFlightModel FlightIn(TFlightStage Stage) {
  TMoonFlightModel Flight;
  switch (Stage) {
  case fsReady:
    break;
  case fsLaunch:
    // Space is still held when the flight is handed back, so a test that starts in the ascent
    // already has its engine burning; the orbit case releases the key again.
    Flight.KeyDown(vkSpace);
    break;
  case fsOrbit:
    Flight.KeyDown(vkSpace);
    // Climbs on the held key until the model itself changes stage. The limit of 1000 ticks, 30 s
    // of flight, keeps a failed ascent from looping forever; the stage check at the end then
    // reports it.
    for (int I = 0; I < 1000 && Flight.Stage() == fsLaunch; ++I) {
      Flight.Step(Tick);
    }
    Flight.KeyUp(vkSpace);
    break;
  case fsLanding:
    Flight.StartLanding();
    break;
  case fsLanded:
  case fsCrashed:
    Flight.StartLanding();
    // The values are altitude, vertical speed, position, horizontal speed and fuel; in the landing
    // a positive vertical speed points down. At altitude 0 over the pad, a step of 0 s moves
    // nothing but lets the model judge the touchdown: 3 m/s lands, 20 m/s crashes.
    Flight.SetFlightValues({0, Stage == fsLanded ? 3.0 : 20.0, 0, 0, 40});
    Flight.Step(0);
    break;
  }
  EXPECT_EQ(Flight.Stage(), Stage);
  return Flight;
}

} // namespace

// The expected values repeat the model's order of updates: tilt first, then speed from the new
// tilt, then position from the new speed. One tick at 0.9 rad/s tilts by 0.027; thrust 20 less
// gravity 5.2 then gives a climb speed of about 0.444 and an altitude of about 0.0133. The engine
// burns 1% of fuel a second.
TEST(OneStep, AscentClimbsOnThrustMinusGravityAlongTheTilt) {
  TMoonFlightModel Flight = FlightIn(fsLaunch);
  Flight.KeyDown(vkRight);
  Flight.Step(Tick);
  const double Angle = 0.9 * Tick;
  EXPECT_DOUBLE_EQ(Flight.Angle(), Angle);
  const double Climb = (std::cos(Angle) * 20 - 5.2) * Tick;
  EXPECT_DOUBLE_EQ(Flight.VerticalSpeed(), Climb);
  EXPECT_DOUBLE_EQ(Flight.Altitude(), Climb * Tick) << "the position moves with the new speed";
  EXPECT_DOUBLE_EQ(Flight.HorizontalSpeed(), std::sin(Angle) * 20 * Tick);
  EXPECT_DOUBLE_EQ(Flight.Fuel(), 100 - Tick);
}

TEST(OneStep, OrbitTurnsAndUpPushesOutwardsAgainstTheDisturbanceAndDamping) {
  TMoonFlightModel Flight = FlightIn(fsOrbit);
  const double Fuel = Flight.Fuel();
  Flight.KeyDown(vkUp);
  Flight.Step(Tick);
  const double Angle = -std::numbers::pi / 2 + 0.34 * Tick;
  EXPECT_DOUBLE_EQ(Flight.OrbitAngle(), Angle);
  // The orbit starts at 96 km, drifting inwards at 0.16. The damping term 0.12 x 0.16 is positive
  // because it opposes that inward speed, and the disturbance uses the angle already advanced by
  // this step. The sum is about 0.2336, so one tick slows the drift to about -0.153.
  const double Radial = -0.16 + Tick * (0.012 * std::sin(1.7 * Angle) + 0.22 + 0.12 * 0.16);
  EXPECT_DOUBLE_EQ(Flight.VerticalSpeed(), Radial);
  EXPECT_DOUBLE_EQ(Flight.Altitude(), 96 + Radial * Tick);
  EXPECT_DOUBLE_EQ(Flight.Fuel(), Fuel - 0.25 * Tick);
}

TEST(OneStep, AutopilotFromTheLandingStartSteersAtFullSideThrustAndLetsItFall) {
  TMoonFlightModel Flight = FlightIn(fsLanding);
  Flight.KeyDown(vkM);
  ASSERT_EQ(Flight.LandingMode(), lmAutomatic);
  Flight.Step(Tick);
  EXPECT_FALSE(Flight.LandingThrusting()) << "far above the 30 m/s of the descent, no braking";
  // Side acceleration 4.5 and lunar gravity 1.62 each act for one tick. The altitude falls by the
  // speed already raised in this step, hence Tick twice; with braking off, just the side thrust
  // burns fuel, at 0.25% a second.
  EXPECT_DOUBLE_EQ(Flight.HorizontalSpeed(), 4.5 * Tick);
  EXPECT_DOUBLE_EQ(Flight.VerticalSpeed(), 1.62 * Tick);
  EXPECT_DOUBLE_EQ(Flight.Altitude(), 1200 - 1.62 * Tick * Tick);
  EXPECT_DOUBLE_EQ(Flight.Fuel(), 100 - Tick * 0.25);
}

TEST(OneStep, AutopilotLandsOnThePadWithAboutSixPercentOfTheTank) {
  TMoonFlightModel Flight = FlightIn(fsLanding);
  Flight.KeyDown(vkM);
  // At most 300 s of simulated flight, so an autopilot that hovers without coming down ends the
  // loop and fails the stage check.
  for (int I = 0; I < 10000 && Flight.Stage() == fsLanding; ++I) {
    Flight.Step(Tick);
  }
  EXPECT_EQ(Flight.Stage(), fsLanded);
  EXPECT_NEAR(Flight.Fuel(), 93.83, 0.01);
  EXPECT_LE(std::abs(Flight.HorizontalPosition()), 1);
}

struct TElapsedCase {
  const char* Name;
  double ElapsedS;
  double StepS; // the step the flight really takes
};

class ElapsedTimeTest : public ::testing::TestWithParam<TElapsedCase> {};

// Two identical flights take one step each, one with the measured time and one with the time it
// should count as. Both run the same arithmetic, so exact equality is the right check; a NaN in
// the state would fail it, since NaN equals nothing.
TEST_P(ElapsedTimeTest, TheStepIsCappedAndNothingButTimeMovesTheFlight) {
  const TElapsedCase Case = GetParam();
  TMoonFlightModel Measured = FlightIn(fsLaunch);
  TMoonFlightModel Reference = FlightIn(fsLaunch);
  for (TMoonFlightModel* Flight : {&Measured, &Reference}) {
    Flight->KeyDown(vkRight);
  }
  Measured.Step(Case.ElapsedS);
  Reference.Step(Case.StepS);
  EXPECT_EQ(Measured.FlightValues().Altitude, Reference.FlightValues().Altitude);
  EXPECT_EQ(Measured.Fuel(), Reference.Fuel());
  EXPECT_EQ(Measured.Angle(), Reference.Angle());
  EXPECT_TRUE(std::isfinite(Measured.Altitude()));
}

// Above 0.08 s, infinity included, the step is cut to 0.08; negative time and NaN count as 0, so a
// clock that jumps back neither rewinds the flight nor spoils its values. The name generator
// supplies the test's suffix, which gtest wants unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Steps, ElapsedTimeTest,
    ::testing::Values(TElapsedCase{"Tick", 0.03, 0.03}, TElapsedCase{"Limit", 0.08, 0.08},
                      TElapsedCase{"JustOver", 0.081, 0.08}, TElapsedCase{"Stall", 5, 0.08},
                      TElapsedCase{"Endless", std::numeric_limits<double>::infinity(), 0.08},
                      TElapsedCase{"Backwards", -1, 0},
                      TElapsedCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const ::testing::TestParamInfo<TElapsedCase>& Info) { return Info.param.Name; });

struct TKeyCase {
  const char* Name;
  TFlightStage Stage;
  int Key;
  TKeyResponse Response;
  TFlightStage StageAfter;
};

class KeyResponseTest : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyResponseTest, KeysChangeTheStageOrAskTheWindowToCloseOrRestartItsClock) {
  const TKeyCase Case = GetParam();
  TMoonFlightModel Flight = FlightIn(Case.Stage);
  EXPECT_EQ(Flight.KeyDown(Case.Key), Case.Response);
  EXPECT_EQ(Flight.Stage(), Case.StageAfter);
}

// A key's meaning depends on the stage. After the end ENTER accepts the result, ESC rejects it and
// R goes back to the pad; in flight ENTER and R change nothing here, and ESC gives krNone because
// it opens the leave question instead of closing. ENTER on the pad restarts the clock without
// launching; SPACE launches.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyResponseTest,
    ::testing::Values(TKeyCase{"EnterOnThePad", fsReady, vkReturn, krRestartClock, fsReady},
                      TKeyCase{"EnterInFlight", fsOrbit, vkReturn, krNone, fsOrbit},
                      TKeyCase{"EnterAfterLanding", fsLanded, vkReturn, krCloseAccepted, fsLanded},
                      TKeyCase{"EnterAfterACrash", fsCrashed, vkReturn, krCloseAccepted, fsCrashed},
                      TKeyCase{"EscOnThePad", fsReady, vkEscape, krCloseRejected, fsReady},
                      TKeyCase{"EscInTheLanding", fsLanding, vkEscape, krNone, fsLanding},
                      TKeyCase{"EscAfterLanding", fsLanded, vkEscape, krCloseRejected, fsLanded},
                      TKeyCase{"RAfterLanding", fsLanded, vkR, krRestartClock, fsReady},
                      TKeyCase{"RAfterACrash", fsCrashed, vkR, krRestartClock, fsReady},
                      TKeyCase{"RInFlight", fsLaunch, vkR, krNone, fsLaunch},
                      TKeyCase{"SpaceOnThePad", fsReady, vkSpace, krNone, fsLaunch},
                      TKeyCase{"AnotherKey", fsLanding, 'B', krNone, fsLanding}),
    [](const ::testing::TestParamInfo<TKeyCase>& Info) { return Info.param.Name; });

struct TLeaveCase {
  const char* Name;
  TFlightStage Stage;
  bool PausedFirst;
  int Answer;
  TKeyResponse Response;
  bool HeldAfter; // the flight still stands still after the answer
};

class LeaveQuestionTest : public ::testing::TestWithParam<TLeaveCase> {};

// ESC in flight holds the flight and asks; the answer leaves, or flies on as before the question.
TEST_P(LeaveQuestionTest, EscAsksAndTheNextKeyAnswers) {
  const TLeaveCase Case = GetParam();
  TMoonFlightModel Flight = FlightIn(Case.Stage);
  Flight.KeyDown(vkUp);
  if (Case.PausedFirst) {
    Flight.KeyDown(vkP);
    Flight.KeyUp(vkP);
  }
  EXPECT_EQ(Flight.KeyDown(vkEscape), krNone);
  EXPECT_TRUE(Flight.LeaveAsked());
  EXPECT_NE(EnglishText(Flight.StatusText()).find("ESC or ENTER leaves"), std::string::npos)
      << EnglishText(Flight.StatusText());
  // Taken after ESC, this snapshot must survive a whole tick; the same tick does change the values
  // once the flight goes on, as the last check shows.
  const TFlightValues Asked = Flight.FlightValues();
  Flight.Step(Tick);
  EXPECT_EQ(Flight.FlightValues(), Asked) << "the flight moved while the question stood";
  EXPECT_EQ(Flight.KeyDown(Case.Answer), Case.Response);
  EXPECT_EQ(Flight.Stage(), Case.Stage) << "an answer changed the stage";
  // An answer that leaves keeps the question open, so the flight stays held while the window
  // closes; the other answers in the table withdraw it.
  EXPECT_EQ(Flight.LeaveAsked(), Case.Response == krCloseRejected);
  const TFlightValues Answered = Flight.FlightValues();
  Flight.Step(Tick);
  EXPECT_EQ(Flight.FlightValues() == Answered, Case.HeldAfter);
}

// krRestartClock goes with the answers after which the flight moves again. A paused flight that is
// not left gives krNone, since it stays at rest until P resumes it.
INSTANTIATE_TEST_SUITE_P(
    Answers, LeaveQuestionTest,
    ::testing::Values(TLeaveCase{"EscAgainLeavesTheOrbit", fsOrbit, false, vkEscape, krCloseRejected, true},
                      TLeaveCase{"EnterLeavesTheAscent", fsLaunch, false, vkReturn, krCloseRejected, true},
                      TLeaveCase{"AnyOtherKeyFliesOn", fsOrbit, false, vkM, krRestartClock, false},
                      TLeaveCase{"SpaceFliesTheLandingOn", fsLanding, false, vkSpace, krRestartClock, false},
                      TLeaveCase{"APausedFlightStaysPaused", fsOrbit, true, 'B', krNone, true},
                      TLeaveCase{"APausedFlightCanBeLeft", fsLanding, true, vkEscape, krCloseRejected, true}),
    [](const ::testing::TestParamInfo<TLeaveCase>& Info) { return Info.param.Name; });

struct TStageCase {
  TFlightStage Stage;
  const char* Caption;
  bool Flown;
  bool Landed;
};

class StageTest : public ::testing::TestWithParam<TStageCase> {};

// A crash counts as flown but not landed, and a flight still under way as neither, so an outcome
// read too early cannot earn landing points.
TEST_P(StageTest, CaptionAndOutcomeFollowTheStage) {
  const TStageCase Case = GetParam();
  const TMoonFlightModel Flight = FlightIn(Case.Stage);
  EXPECT_EQ(EnglishText(Flight.StageName()), Case.Caption);
  const TMoonOutcome Outcome = Flight.Outcome();
  EXPECT_EQ(Outcome.Flown, Case.Flown);
  EXPECT_EQ(Outcome.Landed, Case.Landed);
  EXPECT_EQ(Outcome.FuelLeft, Flight.Fuel());
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTest,
                         ::testing::Values(TStageCase{fsReady, "READY FOR LAUNCH", false, false},
                                           TStageCase{fsLaunch, "ASCENT", false, false},
                                           TStageCase{fsOrbit, "STABILIZE ORBIT", false, false},
                                           TStageCase{fsLanding, "MANUAL LANDING", false, false},
                                           TStageCase{fsLanded, "MISSION COMPLETE", true, true},
                                           TStageCase{fsCrashed, "MISSION LOST", true, false}));

struct TStatusCase {
  const char* Name;
  TFlightStage Stage;
  TFlightValues Values;
  bool Paused;
  std::string Text;
};

class StatusTextTest : public ::testing::TestWithParam<TStatusCase> {};

TEST_P(StatusTextTest, OneSentenceWithTheStageHeightAndFuel) {
  const TStatusCase& Case = GetParam();
  TMoonFlightModel Flight = FlightIn(Case.Stage);
  // No step follows, so the stage from FlightIn stays and the text is built from exactly these
  // numbers.
  Flight.SetFlightValues(Case.Values);
  if (Case.Paused) {
    Flight.Pause();
  }
  EXPECT_EQ(EnglishText(Flight.StatusText()), Case.Text);
}

// Figures are rounded to whole numbers: 99.6 gives 100 % and -3.4 gives -3 km. Ascent and orbit
// read in km, the landing in m. At 96.2 km the orbit is 3.8 km away from 100, outside the 2 km
// band, so the lock does not count; at 101 km without speed it does.
INSTANTIATE_TEST_SUITE_P(
    States, StatusTextTest,
    ::testing::Values(TStatusCase{"Orbit",
                                  fsOrbit,
                                  {96.2, 0, 0, 0, 95.4},
                                  false,
                                  "Flight status: STABILIZE ORBIT, altitude 96 km, fuel 95 %, LOCK: within 2 "
                                  "km of 100 km and under "
                                  "25 m/s, not counting: NOT WITHIN 2 km"},
                      TStatusCase{"AscentBelowThePad",
                                  fsLaunch,
                                  {-3.4, 0, 0, 0, 99.6},
                                  false,
                                  "Flight status: ASCENT, altitude -3 km, fuel 100 %"},
                      TStatusCase{"Landing",
                                  fsLanding,
                                  {1200, 0, -300, 0, 41},
                                  false,
                                  "Flight status: MANUAL LANDING, altitude 1200 m, fuel 41 %"},
                      TStatusCase{"Landed",
                                  fsLanded,
                                  {0, 3, 0, 0, 40},
                                  false,
                                  "Flight status: MISSION COMPLETE, altitude 0 m, fuel 40 %"},
                      TStatusCase{"Paused",
                                  fsOrbit,
                                  {101, 0, 0, 0, 80},
                                  true,
                                  "Flight status: STABILIZE ORBIT, altitude 101 km, fuel 80 %, LOCK: within "
                                  "2 km of 100 km and under "
                                  "25 m/s, lock counting, paused: press P to resume"}),
    [](const ::testing::TestParamInfo<TStatusCase>& Info) { return Info.param.Name; });

struct TTouchdownCase {
  const char* Name;
  TFlightValues Before; // a moment above the ground
  bool Autopilot;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TTouchdownCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TTouchdownCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class TouchdownRecordTest : public ::testing::TestWithParam<TTouchdownCase> {};

// The record keeps what the report needs to tell a touchdown: how fast down and sideways, how far
// from the pad, who flew; and the stage follows the same limits the report quotes.
TEST_P(TouchdownRecordTest, RecordCarriesTheTouchdownAsJudged) {
  const TTouchdownCase& Case = GetParam();
  TMoonFlightModel Flight = FlightIn(fsLanding);
  EXPECT_FALSE(Flight.Record().Touchdown.Reached);
  if (Case.Autopilot) {
    Flight.KeyDown(vkM);
  }
  // The cases start so low that one tick reaches the ground: 4.1 m/s x 0.03 s = 0.123 m, more than
  // the 0.05 m left. A case that stayed in the air would stop at the stage assertion, before its
  // record is read.
  Flight.SetFlightValues(Case.Before);
  Flight.Step(Tick);
  ASSERT_TRUE(Flight.Stage() == fsLanded || Flight.Stage() == fsCrashed);
  const TTouchdown Touchdown = Flight.Record().Touchdown;
  EXPECT_TRUE(Touchdown.Reached);
  EXPECT_EQ(Touchdown.Autopilot, Case.Autopilot);
  EXPECT_DOUBLE_EQ(Touchdown.DescentMPerS, Flight.VerticalSpeed());
  EXPECT_DOUBLE_EQ(Touchdown.SidewaysMPerS, Flight.HorizontalSpeed());
  EXPECT_DOUBLE_EQ(Touchdown.PadDistanceM, std::abs(Flight.HorizontalPosition()));
  // One tick of gravity adds at most 1.62 x 0.03 = 0.05 m/s, well within the 0.2 allowed, and at 1
  // m/s sideways the position moves by just 0.03 m.
  EXPECT_NEAR(Touchdown.DescentMPerS, Case.Before.VerticalSpeed, 0.2);
  EXPECT_NEAR(Touchdown.PadDistanceM, std::abs(Case.Before.HorizontalPosition), 1);
  // Three judgements must agree: the stage, IsSafeLanding on the record, and the list of broken
  // limits, which is empty exactly when the flight landed. The table names no expected stage, so
  // this agreement is what each row tests.
  EXPECT_EQ(Flight.Stage() == fsLanded, IsSafeLanding(Touchdown));
  EXPECT_EQ(Flight.Outcome().Record.Touchdown.PadDistanceM, Touchdown.PadDistanceM);
  const std::vector<TMessage> Broken = BrokenLandingLimits(Touchdown);
  EXPECT_EQ(Broken.empty(), Flight.Stage() == fsLanded);
  for (const TMessage& Limit : Broken) {
    EXPECT_NE(EnglishText(Flight.StatusText()).find(EnglishText(Limit)), std::string::npos)
        << "a screen reader hears why it crashed, as the report tells it: "
        << EnglishText(Flight.StatusText());
  }
  Flight.KeyDown(vkR);
  EXPECT_FALSE(Flight.Record().Touchdown.Reached) << "a new run forgets the old touchdown";
}

INSTANTIATE_TEST_SUITE_P(Touchdowns, TouchdownRecordTest,
                         ::testing::Values(TTouchdownCase{"GentleOnThePad", {0.05, 4.1, 10, 1, 50}, false},
                                           TTouchdownCase{"TooHard", {0.3, 15.7, -5, 0, 50}, false},
                                           TTouchdownCase{"OffThePadLeft", {0.05, 3, -300, 0, 50}, false},
                                           TTouchdownCase{"AutopilotOnThePad", {0.02, 1.5, 0.5, 0, 50}, true},
                                           TTouchdownCase{"AutopilotOutOfFuel", {0.5, 25, 0, 0, 0}, true}),
                         [](const ::testing::TestParamInfo<TTouchdownCase>& Info) {
                           return std::string(Info.param.Name);
                         });

struct TStartFuelCase {
  double Percent;
  double StartFuel;
};

class StartFuelTest : public ::testing::TestWithParam<TStartFuelCase> {};

// The call is made in orbit, so it also shows that a new start fuel drops the running flight and
// puts it back on the pad with that much in the tank.
TEST_P(StartFuelTest, IsClampedToOneToOneHundredAndResetsTheMission) {
  const TStartFuelCase Case = GetParam();
  TMoonFlightModel Flight = FlightIn(fsOrbit);
  Flight.SetStartFuel(Case.Percent);
  EXPECT_EQ(Flight.StartFuel(), Case.StartFuel);
  EXPECT_EQ(Flight.Fuel(), Case.StartFuel);
  EXPECT_EQ(Flight.Stage(), fsReady);
  EXPECT_EQ(Flight.Altitude(), 0);
}

// NaN ends at the lower limit like 0 and -5, so a start fuel that is no number still gives a tank
// of 1%; 37.5 passes through unrounded.
INSTANTIATE_TEST_SUITE_P(Percents, StartFuelTest,
                         ::testing::Values(TStartFuelCase{0, 1}, TStartFuelCase{-5, 1},
                                           TStartFuelCase{std::numeric_limits<double>::quiet_NaN(), 1},
                                           TStartFuelCase{1, 1}, TStartFuelCase{37.5, 37.5},
                                           TStartFuelCase{100, 100}, TStartFuelCase{250, 100}));
