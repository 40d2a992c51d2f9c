// The flight physics, stepped as the window steps the flight model: keys go to the model as they
// are pressed and let go, and each tick flies the milliseconds it measured.
#include "SteppedFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A flight in orbit, placed at Altitude km with radial speed VerticalSpeed km/s.
void PlaceInOrbit(TSteppedFlight& Flight, double Altitude, double VerticalSpeed) {
  // Reads the current values first so that the fuel and the other values stay as they were. The
  // stage is not changed, so the flight must already be in orbit.
  TFlightValues Values = Flight.Model.FlightValues();
  Values.Altitude = Altitude;
  Values.VerticalSpeed = VerticalSpeed;
  Flight.Model.SetFlightValues(Values);
}

// At the orbit's start the disturbance pulls inwards by about 27 m/s over three seconds; a slight
// climb at the start keeps the radial speed inside the 25 m/s of the capture window throughout.
constexpr double SteadyStart = 0.012;

// Also true after the capture, until the landing begins, so loops that wait for its opposite end
// with the landing or with a lost orbit.
bool InOrbit(TSteppedFlight& Flight) {
  return Flight.Model.Stage() == fsOrbit;
}

} // namespace

// FuelLeft is the fuel at the moment the ascent ends, whichever way it ends.
struct TAscentCase {
  double StartFuel;
  TFlightStage EndStage;
  double FuelLeft;
};

class AscentTest : public ::testing::TestWithParam<TAscentCase> {};

TEST_P(AscentTest, HoldingSpaceEndsInOrbitOrFallsBackAndCrashes) {
  const TAscentCase Case = GetParam();
  TSteppedFlight Flight;
  Flight.Model.SetStartFuel(Case.StartFuel);
  Flight.Press(vkSpace);
  ASSERT_EQ(Flight.Model.Stage(), fsLaunch);
  // Waits for any other stage instead of the expected one, so a wrong ending shows up in the check
  // below and not as a loop that runs to its limit.
  Flight.TickUntil([&] { return Flight.Model.Stage() != fsLaunch; }, 2000);

  EXPECT_EQ(Flight.Model.Stage(), Case.EndStage);
  // A fall back during the ascent is a crash but not a lost orbit; the flag must stay false in
  // both cases.
  EXPECT_FALSE(Flight.Model.OrbitFailed());
  EXPECT_NEAR(Flight.Model.Fuel(), Case.FuelLeft, 1e-9);
  if (Case.EndStage == fsOrbit) {
    // Exact comparison works here because the orbit starts with fixed values that do not depend on
    // how the ascent went. The angle of minus a quarter turn is the point straight above the Moon.
    EXPECT_EQ(Flight.Model.Altitude(), 96);
    EXPECT_EQ(Flight.Model.FlightValues().VerticalSpeed, -0.16);
    EXPECT_EQ(Flight.Model.OrbitAngle(), -std::numbers::pi / 2);
    EXPECT_FALSE(Flight.Model.OrbitCaptured());
  } else {
    // The launch is not over as soon as the rocket drops below its starting height; the crash
    // comes only when it is more than 8 units lower.
    EXPECT_LT(Flight.Model.Altitude(), -8);
  }
}

// 100 %: 137 ticks of thrust (4.11 s) reach 125; 1 %: the engine stops after one second.
INSTANTIATE_TEST_SUITE_P(StartFuels, AscentTest,
                         ::testing::Values(TAscentCase{100, fsOrbit, 100 - 137 * 0.03},
                                           TAscentCase{1, fsCrashed, 0}));

// A key of 0 stands for no key. Angle is the tilt after Ticks steps, negative to the left.
struct TSteeringCase {
  int LeftKey;
  int RightKey;
  int Ticks;
  double Angle;
};

class SteeringTest : public ::testing::TestWithParam<TSteeringCase> {};

// One tick of 30 ms tilts by 0.027, so 10 ticks give 0.27. Forty would give 1.08, but the tilt
// stops at 0.65.
TEST_P(SteeringTest, TiltFollowsTheHeldKeysWithinTheLimits) {
  const TSteeringCase Case = GetParam();
  TSteppedFlight Flight;
  // Steering needs a flight under way, and SPACE starts the launch.
  Flight.Press(vkSpace);
  for (const int Key : {Case.LeftKey, Case.RightKey}) {
    if (Key != 0) {
      Flight.Press(Key);
    }
  }
  for (int I = 0; I < Case.Ticks; ++I) {
    Flight.Tick();
  }
  EXPECT_NEAR(Flight.Model.Angle(), Case.Angle, 1e-12);
}

// The last case holds both keys in the middle of the range, where their steps cancel and the tilt
// stays at zero.
INSTANTIATE_TEST_SUITE_P(
    Keys, SteeringTest,
    ::testing::Values(TSteeringCase{vkLeft, 0, 10, -0.27}, TSteeringCase{vkA, 0, 10, -0.27},
                      TSteeringCase{0, vkRight, 10, 0.27}, TSteeringCase{0, vkD, 10, 0.27},
                      TSteeringCase{vkLeft, 0, 40, -0.65}, TSteeringCase{0, vkD, 40, 0.65},
                      TSteeringCase{vkLeft, vkRight, 10, 0}));

TEST(Steering, BothKeysAtTheLimitMoveTheTiltBackInside) {
  TSteppedFlight Flight;
  Flight.Press(vkSpace);
  Flight.Press(vkLeft);
  // 24 steps of 0.027 reach 0.648, so the next one arrives at the limit, well before the 100 ticks
  // allowed here.
  Flight.TickUntil([&] { return Flight.Model.Angle() <= -0.65; }, 100);
  Flight.Press(vkRight);
  Flight.Tick();
  // At the limit the two keys do not cancel. The left step is stopped at -0.65 and the right one
  // still counts, which leaves -0.623.
  EXPECT_NEAR(Flight.Model.Angle(), -0.65 + 0.027, 1e-12);
}

TEST(Orbit, UntouchedOrbitSettlesNearNinetyFourAndAHalfKilometres) {
  TSteppedFlight Flight;
  Flight.FlyToOrbit();
  ASSERT_TRUE(InOrbit(Flight));
  // The first minute lets the orbit settle and is not measured; only the second one has to stay
  // within the narrow range.
  for (int I = 0; I < 2000; ++I) { // one minute
    Flight.Tick();
  }
  // The starting values lie far outside the expected range, so the first tick replaces both.
  double Lowest = 1000;
  double Highest = 0;
  for (int I = 0; I < 2000; ++I) {
    Flight.Tick();
    Lowest = std::min(Lowest, Flight.Model.Altitude());
    Highest = std::max(Highest, Flight.Model.Altitude());
  }
  EXPECT_TRUE(InOrbit(Flight));
  EXPECT_FALSE(Flight.Model.OrbitCaptured());
  // The settled altitude lies below 97.5 km, which CaptureWindowTest shows to be outside the
  // window already. An orbit left alone therefore collects no stable time and is not captured.
  EXPECT_EQ(Flight.Model.OrbitStableTime(), 0);
  EXPECT_GT(Lowest, 94.4);
  EXPECT_LT(Highest, 94.6);
}

TEST(Orbit, ThreeSecondsInsideTheWindowCaptureAndLandingFollowsAfterOneAndAHalf) {
  TSteppedFlight Flight;
  Flight.FlyToOrbit();
  // Noted before the wait so that the landing can be compared with it: neither the wait nor SPACE
  // held in orbit may cost fuel.
  const double FuelInOrbit = Flight.Model.Fuel();
  PlaceInOrbit(Flight, 100, SteadyStart);

  const int TicksToCapture = Flight.TickUntil([&] { return Flight.Model.OrbitCaptured(); }, 300);
  EXPECT_GE(TicksToCapture, 100); // 3.0 s of 30 ms ticks, give or take the last tick's rounding
  EXPECT_LE(TicksToCapture, 101);
  EXPECT_EQ(EnglishText(Flight.Model.StageName()), "ORBIT CAPTURED");

  // SPACE is pressed while the orbit is locked and not let go, to see at the end that the held key
  // does not fire the brake when the landing starts.
  Flight.Press(vkSpace);
  const int TicksToLanding = Flight.TickUntil([&] { return !InOrbit(Flight); }, 300);
  // 1.5 s at 30 ms a tick are 50 ticks, and rounding may add one.
  EXPECT_GE(TicksToLanding, 50);
  EXPECT_LE(TicksToLanding, 51);
  EXPECT_EQ(Flight.Model.Stage(), fsLanding);
  EXPECT_EQ(Flight.Model.LandingMode(), lmManual);
  // The captured flag outlives the orbit and stays set during the landing.
  EXPECT_TRUE(Flight.Model.OrbitCaptured());
  const TFlightValues Landing = Flight.Model.FlightValues();
  EXPECT_EQ(Landing.Altitude, 1200);
  EXPECT_EQ(Landing.HorizontalPosition, -300);
  EXPECT_EQ(Landing.VerticalSpeed, 0);
  EXPECT_EQ(Landing.Fuel, FuelInOrbit);
  // Whether the engine burns is decided in a tick, so one has to run before the flag says anything
  // about the held key.
  Flight.Tick();
  EXPECT_FALSE(Flight.Model.LandingThrusting()) << "SPACE held in orbit is let go for the landing";
}

// A position outside the capture window, by altitude or by radial speed.
struct TWindowBreakCase {
  double Altitude;
  double VerticalSpeed;
};

class CaptureWindowTest : public ::testing::TestWithParam<TWindowBreakCase> {};

TEST_P(CaptureWindowTest, OneTickOutsideTheWindowStartsTheCountAgain) {
  const TWindowBreakCase Case = GetParam();
  TSteppedFlight Flight;
  Flight.FlyToOrbit();
  PlaceInOrbit(Flight, 100, SteadyStart);
  for (int I = 0; I < 90; ++I) { // 2.7 s
    Flight.Tick();
  }
  // Confirms that the count was nearly complete, otherwise its return to zero would show little.
  // Asking for 2.6 instead of 2.7 leaves room for the rounding of the sum.
  ASSERT_GT(Flight.Model.OrbitStableTime(), 2.6);

  PlaceInOrbit(Flight, Case.Altitude, Case.VerticalSpeed);
  Flight.Tick();
  EXPECT_EQ(Flight.Model.OrbitStableTime(), 0);

  // Back inside the window the count must start from nothing. 99 ticks make 2.97 s, still short of
  // 3; had the earlier 2.7 s been kept, the capture would have come after about ten ticks.
  PlaceInOrbit(Flight, 100, 0);
  for (int I = 0; I < 99; ++I) {
    Flight.Tick();
  }
  EXPECT_FALSE(Flight.Model.OrbitCaptured());
  // One long tick of 60 ms brings the count to 3.03 s, clearly past the 3 s, so the result does
  // not hang on rounding.
  Flight.Tick(60);
  EXPECT_TRUE(Flight.Model.OrbitCaptured());
}

// Each case breaks one condition only: the altitude 2.5 km to either side of 100, or the speed at
// 30 m/s in either direction, just over the 25 m/s allowed.
INSTANTIATE_TEST_SUITE_P(Breaks, CaptureWindowTest,
                         ::testing::Values(TWindowBreakCase{102.5, 0}, TWindowBreakCase{97.5, 0},
                                           TWindowBreakCase{100, 0.03}, TWindowBreakCase{100, -0.03}));

struct TBandCase {
  double Altitude;
  bool Lost;
};

class OrbitBandTest : public ::testing::TestWithParam<TBandCase> {};

// A tick of zero milliseconds moves nothing, so the band test sees the placed altitude exactly.
TEST_P(OrbitBandTest, LeavingSixtyToOneHundredFortyKilometresLosesTheMission) {
  // The limits themselves, 60 and 140 km, still belong to the band; a hundredth of a kilometre
  // beyond them loses the orbit.
  const TBandCase Case = GetParam();
  TSteppedFlight Flight;
  Flight.FlyToOrbit();
  PlaceInOrbit(Flight, Case.Altitude, 0);
  Flight.Tick(0);
  EXPECT_EQ(Flight.Model.Stage(), Case.Lost ? fsCrashed : fsOrbit);
  // The flag tells this crash from one on the ground, which ends in the same stage.
  EXPECT_EQ(Flight.Model.OrbitFailed(), Case.Lost);
}

INSTANTIATE_TEST_SUITE_P(Edges, OrbitBandTest,
                         ::testing::Values(TBandCase{60, false}, TBandCase{140, false},
                                           TBandCase{59.99, true}, TBandCase{140.01, true}));

TEST(OrbitBand, DriftingOutUnderThrustLosesTheMission) {
  TSteppedFlight Flight;
  Flight.FlyToOrbit();
  Flight.Press(vkDown);
  // The limit of 2000 ticks is one minute of flight; holding DOWN has to push the rocket out of
  // the band within it.
  Flight.TickUntil([&] { return !InOrbit(Flight); }, 2000);
  EXPECT_EQ(Flight.Model.Stage(), fsCrashed);
  EXPECT_TRUE(Flight.Model.OrbitFailed());
  EXPECT_LT(Flight.Model.Altitude(), 60);
}

// StartFuel is set after orbit is reached, so what the ascent burnt plays no part.
struct TRadialKeysCase {
  bool Up;
  bool Down;
  double StartFuel;
  double FuelUsed;
  int Direction; // sign of the altitude difference to an untouched orbit
};

class RadialKeysTest : public ::testing::TestWithParam<TRadialKeysCase> {};

TEST_P(RadialKeysTest, OneKeyPushesAndBurnsBothOrNeitherDoNothing) {
  const TRadialKeysCase Case = GetParam();
  TSteppedFlight Flight;
  TSteppedFlight Untouched;
  // Both flights get the same fuel and start from the same orbit. Stepped side by side they feel
  // the same disturbance, so the difference in altitude shows the effect of the keys alone.
  for (TSteppedFlight* Each : {&Flight, &Untouched}) {
    Each->FlyToOrbit();
    TFlightValues Values = Each->Model.FlightValues();
    Values.Fuel = Case.StartFuel;
    Each->Model.SetFlightValues(Values);
  }
  if (Case.Up) {
    Flight.Press(vkUp);
  }
  if (Case.Down) {
    Flight.Press(vkDown);
  }
  for (int I = 0; I < 20; ++I) { // 0.6 s
    Flight.Tick();
    Untouched.Tick();
  }
  // One key burns 0.25 % a second, so 20 ticks or 0.6 s cost 0.15 %. Both keys together cost
  // nothing.
  EXPECT_NEAR(Case.StartFuel - Flight.Model.Fuel(), Case.FuelUsed, 1e-9);
  const double Difference = Flight.Model.Altitude() - Untouched.Model.Altitude();
  if (Case.Direction == 0) {
    // Exact equality is meant: with no push, both flights go through the same calculations and
    // must end on the same number.
    EXPECT_EQ(Difference, 0);
  } else {
    // Multiplying by the direction turns a push downwards into a positive number, so one check
    // serves both keys.
    EXPECT_GT(Difference * Case.Direction, 0.01);
  }
}

// The last case holds UP with an empty tank: the key then neither moves the rocket nor takes the
// fuel below zero.
INSTANTIATE_TEST_SUITE_P(Keys, RadialKeysTest,
                         ::testing::Values(TRadialKeysCase{false, false, 50, 0, 0},
                                           TRadialKeysCase{true, true, 50, 0, 0},
                                           TRadialKeysCase{true, false, 50, 0.15, 1},
                                           TRadialKeysCase{false, true, 50, 0.15, -1},
                                           TRadialKeysCase{true, false, 0, 0, 0}));

// Vertical speed counts downwards as positive, so 3 is a gentle descent and a negative value means
// rising.
struct TTouchdownLimitCase {
  double HorizontalPosition;
  double HorizontalSpeed;
  double VerticalSpeed;
  TFlightStage Stage;
};

class TouchdownTest : public ::testing::TestWithParam<TTouchdownLimitCase> {};

// The lander is placed on the ground and a zero-length tick judges the touchdown with the exact
// speeds.
TEST_P(TouchdownTest, LimitsThemselvesLandAndAHundredthMoreCrashes) {
  const TTouchdownLimitCase Case = GetParam();
  TSteppedFlight Flight;
  // Goes straight to the landing; the ascent and the orbit have no influence on how a touchdown is
  // judged.
  Flight.Model.StartLanding();
  Flight.Model.SetFlightValues({0, Case.VerticalSpeed, Case.HorizontalPosition, Case.HorizontalSpeed, 50});
  Flight.Tick(0);
  EXPECT_EQ(Flight.Model.Stage(), Case.Stage);
  EXPECT_FALSE(Flight.Model.OrbitFailed());
  EXPECT_EQ(Flight.Model.Altitude(), 0);
}

// Each case takes one value to its limit or just past it and keeps the others harmless: 75 m from
// the pad's centre, 22 m/s sideways and 7 m/s downwards still land. A lander on the ground that is
// moving upwards, even at 0.01 m/s, counts as crashed.
INSTANTIATE_TEST_SUITE_P(
    Limits, TouchdownTest,
    ::testing::Values(TTouchdownLimitCase{75, 0, 3, fsLanded}, TTouchdownLimitCase{-75, 0, 3, fsLanded},
                      TTouchdownLimitCase{75.01, 0, 3, fsCrashed},
                      TTouchdownLimitCase{-75.01, 0, 3, fsCrashed}, TTouchdownLimitCase{0, 22, 3, fsLanded},
                      TTouchdownLimitCase{0, -22, 3, fsLanded}, TTouchdownLimitCase{0, 22.01, 3, fsCrashed},
                      TTouchdownLimitCase{0, -22.01, 3, fsCrashed}, TTouchdownLimitCase{0, 0, 7, fsLanded},
                      TTouchdownLimitCase{0, 0, 7.01, fsCrashed}, TTouchdownLimitCase{0, 0, 0, fsLanded},
                      TTouchdownLimitCase{0, 0, -0.01, fsCrashed}));

TEST(Touchdown, AboveTheGroundNothingIsJudged) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  // 500 m beside the pad would be a crash on the ground, so a flight that is still landing shows
  // that a height of a millimetre is enough to put off the judgement.
  Flight.Model.SetFlightValues({0.001, 0, 500, 0, 50});
  Flight.Tick(0);
  EXPECT_EQ(Flight.Model.Stage(), fsLanding);
}

TEST(ManualLanding, SpaceBrakesAndBurnsFuelSteeringWorksWithAnEmptyTank) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  Flight.Press(vkSpace);
  // Ten ticks are 0.3 s.
  for (int I = 0; I < 10; ++I) {
    Flight.Tick();
  }
  EXPECT_TRUE(Flight.Model.LandingThrusting());
  // Gravity adds 1.62 m/s each second and the brake takes away 4.5. After 0.3 s the speed is
  // -0.864, which means that the lander is rising.
  EXPECT_NEAR(Flight.Model.FlightValues().VerticalSpeed, (1.62 - 4.5) * 0.3, 1e-12);
  EXPECT_NEAR(Flight.Model.Fuel(), 100 - 0.25 * 0.3, 1e-12);

  // The tank is emptied while SPACE stays held, so the next tick shows what the key does without
  // fuel.
  Flight.Model.SetFlightValues({1000, 0, 0, 0, 0});
  Flight.Press(vkRight);
  Flight.Tick();
  EXPECT_FALSE(Flight.Model.LandingThrusting());
  EXPECT_NEAR(Flight.Model.FlightValues().VerticalSpeed, 1.62 * 0.03, 1e-12);
  // Steering adds 11 m/s each second, 0.33 in this tick, and damping then takes a little off. The
  // factor 0.985 applies per thirtieth of a second, hence the exponent 0.03 * 30 = 0.9 and a
  // result of about 0.326. Steering costs no fuel, which is why it works on an empty tank.
  EXPECT_NEAR(Flight.Model.FlightValues().HorizontalSpeed, 11 * 0.03 * std::pow(0.985, 0.9), 1e-12);
  EXPECT_EQ(Flight.Model.Fuel(), 0);
}

TEST(ManualLanding, FreeFallFromTheLandingStartCrashes) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  // A fall from 1200 m under 1.62 m/s² takes about 38 s and ends at more than 60 m/s, far above
  // the 7 allowed. The 5000 ticks give it 150 s.
  Flight.TickUntil([&] { return Flight.Model.Stage() != fsLanding; }, 5000);
  EXPECT_EQ(Flight.Model.Stage(), fsCrashed);
  EXPECT_FALSE(Flight.Model.OrbitFailed());
}

// LandingFuel is the fuel at the start of the descent, since the test skips the stages before it.
struct TAutopilotCase {
  double LandingFuel;
  TFlightStage Stage;
};

class AutopilotTest : public ::testing::TestWithParam<TAutopilotCase> {};

// The autopilot burns about 6.17 % on a full descent; 6.12 % is the least (to a hundredth) with
// which it still lands: with less the tank runs dry near the ground and it touches down above 7 m/s.
TEST_P(AutopilotTest, LandsOnThePadFromTheLandingStartWhileTheFuelLasts) {
  const TAutopilotCase Case = GetParam();
  TSteppedFlight Flight;
  Flight.Model.SetStartFuel(Case.LandingFuel);
  Flight.Model.StartLanding();
  Flight.Press(vkM);
  Flight.Release(vkM);
  // The landing begins in manual mode; without this check a key that had no effect would look like
  // a failure of the autopilot.
  ASSERT_EQ(Flight.Model.LandingMode(), lmAutomatic);
  Flight.TickUntil([&] { return Flight.Model.Stage() != fsLanding; }, 10000);

  EXPECT_EQ(Flight.Model.Stage(), Case.Stage);
  const TFlightValues End = Flight.Model.FlightValues();
  if (Case.Stage == fsLanded) {
    EXPECT_LE(std::abs(End.HorizontalPosition), 1) << "the autopilot steers onto the pad";
    EXPECT_LE(End.VerticalSpeed, 7);
  } else {
    // The crash has to come from the empty tank: too fast at the ground and nothing left to burn.
    // A crash for another reason, with fuel remaining, fails here.
    EXPECT_GT(End.VerticalSpeed, 7);
    EXPECT_EQ(End.Fuel, 0);
  }
}

// 6.12 and 6.11 enclose the least sufficient amount to a hundredth, so a small change in how the
// autopilot brakes can turn one of these cases over.
INSTANTIATE_TEST_SUITE_P(Fuels, AutopilotTest,
                         ::testing::Values(TAutopilotCase{100, fsLanded}, TAutopilotCase{6.12, fsLanded},
                                           TAutopilotCase{6.11, fsCrashed}, TAutopilotCase{1, fsCrashed}));

TEST(Autopilot, UsesAboutSixPercentOfAFullTank) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  Flight.Press(vkM);
  Flight.TickUntil([&] { return Flight.Model.Stage() != fsLanding; }, 10000);
  ASSERT_EQ(Flight.Model.Stage(), fsLanded);
  // 100 less the 6.17 % burnt on the descent leaves 93.83. The narrow tolerance also notices an
  // autopilot that still lands but uses more fuel.
  EXPECT_NEAR(Flight.Model.Fuel(), 93.83, 0.01);
}
