// The launch's flight model on its own, without a window: the physics of the climb step by step.
#include "LaunchModelFixture.h"
#include "LaunchPresenter_u.h"

#include "MissionPlan_u.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double Step64 = 1.0 / 64;

TEST(LaunchFlightModel, TheCountdownTakesEighteenStepsAndThenTheFlightRuns) {
  TFlownModel Model(1000, 20000, 10, 1);
  EXPECT_TRUE(Model.Flight.FlightRunning());
  EXPECT_FALSE(Model.Flight.CountdownVisible());
  EXPECT_EQ(Model.Flight.CountdownStarts(), 1);
  EXPECT_EQ(Model.Flight.FlightStarts(), 1);
  EXPECT_EQ(EnglishText(StartCaption(Model.Flight)), "&Pause");
  EXPECT_EQ(EnglishText(StatusText(Model.Flight)), "Flight: ascending");
  EXPECT_EQ(Model.Flight.FlightTime(), 0);
}

// Under constant net acceleration every step lands exactly on 0.5 x A x T^2, whatever the step.
TEST(LaunchFlightModel, TheClimbFollowsThrustMinusWeightExactlyStepByStep) {
  struct TCase {
    const char* Name;
    double StepS;
    double FlownStepS; // what one tick of StepS flies
  };
  const std::vector<TCase> Cases = {
      {"ticks of 1/32 s", Step32, Step32},
      {"ticks of no measured time fly one timer interval", 0, 0.016},
      {"a stall flies only the cap", 3.0, 0.05},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFlownModel Model(1000, 20000, 0, 0);
    const double A = 20000.0 / 1000 - Gravity;
    for (int Tick = 1; Tick <= 40; ++Tick) {
      Model.Tick(Case.StepS);
      const double T = Tick * Case.FlownStepS;
      ASSERT_NEAR(Model.Flight.Altitude(), 0.5 * A * T * T, 1e-9) << "tick " << Tick;
      ASSERT_NEAR(Model.Flight.Velocity(), A * T, 1e-9);
      ASSERT_NEAR(Model.Flight.FlightTime(), T, 1e-12);
    }
  }
}

// The gauge is the fuel store in whole gallons; the remainder carries the fraction of a gallon, and
// whole gallons leave the gauge one at a time as it passes 1. The engine is cut in the tick that
// empties the gauge, which still flies under thrust.
TEST(LaunchFlightModel, WholeGallonsLeaveTheGaugeAndTheEngineIsCutWhenItIsEmpty) {
  struct TRow {
    int Tick;
    int Gauge;
    double Remainder;
  };
  const struct {
    const char* Name;
    double Tank, Rate, StepS;
    std::vector<TRow> Rows; // the last is the tick of the cut-off
  } Cases[] = {
      {"1.25 gal a tick of 1/32 s", 3, 40, Step32, {{1, 2, 0.25}, {2, 1, 0.5}, {3, 0, 0}}},
      {"0.0390625 gal a tick of 1/64 s",
       2,
       2.5,
       Step64,
       {{1, 2, 0.0390625}, {25, 2, 0.9765625}, {26, 1, 0.015625}, {51, 1, 0.9921875}, {52, 0, 0}}},
      {"a gallon a tick of 1/32 s", 1, 32, Step32, {{1, 0, 0}}},
  };
  const double Climbing = 40000.0 / 1000 - Gravity;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFlownModel Model(1000, 40000, Case.Tank, Case.Rate);
    int Done = 0;
    for (const TRow& Row : Case.Rows) {
      SCOPED_TRACE("tick " + std::to_string(Row.Tick));
      while (Done < Row.Tick) {
        EXPECT_EQ(Model.Flight.Acceleration(), Climbing);
        Model.Tick(Case.StepS);
        ++Done;
      }
      EXPECT_EQ(Model.Flight.Gauge().Position, Row.Gauge);
      EXPECT_EQ(Model.Flight.FuelConsumptionRemainder(), Row.Remainder);
    }
    EXPECT_EQ(Model.Flight.Acceleration(), -Gravity);
    EXPECT_NEAR(Model.Flight.Velocity(), Climbing * Done * Case.StepS, 1e-9);
    EXPECT_EQ(EnglishText(StatusText(Model.Flight)), "Engine cut-off: out of fuel");
    const std::string Tank = std::to_string(static_cast<int>(Case.Tank));
    EXPECT_EQ(EnglishText(FuelLabel(Model.Flight, TNumberFormat{})), "Fuel: 0 / " + Tank + " US gal");
    Model.Tick(Case.StepS);
    EXPECT_EQ(Model.Flight.Gauge().Position, 0);
    EXPECT_EQ(Model.Flight.FuelConsumptionRemainder(), 0);
  }
}

// Separation happens in the first step that ends at or above 100,000 ft, and from then on the
// core stage accelerates at 6 m/s^2 while the tank is no longer drawn down.
TEST(LaunchFlightModel, BoostersSeparateInTheFirstStepAt100000FeetAndTheTankStaysAsItWas) {
  TFlownModel Model(1000, 40000, 1000000, 10);
  const double A = 40000.0 / 1000 - Gravity;
  const double SeparationM = ThrusterJettisonAltitudeFeet / MetersToFeet;
  const int Ticks = static_cast<int>(std::ceil(std::sqrt(2 * SeparationM / A) / Step32));
  for (int Tick = 1; Tick < Ticks; ++Tick) {
    Model.Tick(Step32);
  }
  EXPECT_FALSE(Model.Flight.ThrustersDetached());
  Model.Tick(Step32);
  ASSERT_TRUE(Model.Flight.ThrustersDetached());
  EXPECT_GE(Model.Flight.Altitude(), SeparationM);
  EXPECT_NEAR(Model.Flight.FlightTime(), Ticks * Step32, 1e-9);
  EXPECT_EQ(Model.Flight.Acceleration(), CoreStageAcceleration);
  EXPECT_TRUE(Model.Flight.OrbitReached());
  const int Gauge = Model.Flight.Gauge().Position;
  EXPECT_LT(Gauge, 1000000);
  const double Speed = Model.Flight.Velocity();
  Model.Tick(Step32);
  EXPECT_EQ(Model.Flight.Gauge().Position, Gauge);
  EXPECT_NEAR(Model.Flight.Velocity(), Speed + CoreStageAcceleration * Step32, 1e-9);
}

// Fast-forward takes the same capped steps as normal speed, four of them a tick.
TEST(LaunchFlightModel, FastForwardFliesFourCappedStepsATick) {
  TFlownModel Model(1000, 20000, 0, 0);
  Model.Flight.SetFastForward(true);
  Model.Tick(3.0);
  const double A = 20000.0 / 1000 - Gravity;
  EXPECT_NEAR(Model.Flight.FlightTime(), 0.2, 1e-12);
  EXPECT_NEAR(Model.Flight.Altitude(), 0.5 * A * 0.2 * 0.2, 1e-9);
  Model.Flight.SetFastForward(false);
  Model.Tick(Step32);
  EXPECT_NEAR(Model.Flight.FlightTime(), 0.2 + Step32, 1e-12);
}

TEST(LaunchFlightModel, APauseIsNotFlownAndResumeCountsANewStart) {
  TFlownModel Model(1000, 20000, 0, 0);
  Model.Tick(Step32);
  Model.Flight.PressStart();
  EXPECT_FALSE(Model.Flight.FlightRunning());
  EXPECT_EQ(EnglishText(StatusText(Model.Flight)), "Flight: paused");
  EXPECT_EQ(EnglishText(StartCaption(Model.Flight)), "Res&ume");
  const double Altitude = Model.Flight.Altitude();
  Model.Tick(Step32); // a stray tick while paused
  EXPECT_EQ(Model.Flight.Altitude(), Altitude);
  EXPECT_EQ(Model.Flight.FlightTime(), Step32);
  Model.Flight.PressStart();
  EXPECT_TRUE(Model.Flight.FlightRunning());
  EXPECT_EQ(Model.Flight.FlightStarts(), 2);
}

TEST(LaunchFlightModel, ResetDuringTheCountdownCountsANewCountdownAndStartIsIgnoredMeanwhile) {
  TLaunchFlight Flight;
  Flight.Prepare(1000, 20000, 10, 1);
  Flight.CountdownStep();
  Flight.PressStart();
  EXPECT_FALSE(Flight.FlightRunning());
  Flight.Restart();
  EXPECT_EQ(Flight.CountdownStarts(), 2);
  EXPECT_EQ(EnglishText(CountdownText(Flight)), "10");
  EXPECT_EQ(Flight.CountdownIntervalMs(), 1000);
  EXPECT_EQ(Flight.Gauge().Position, 10);
  Flight.ResetFlight();
  EXPECT_FALSE(Flight.CountdownActive());
  EXPECT_FALSE(Flight.HasParameters());
  EXPECT_EQ(EnglishText(HelpText(Flight, TNumberFormat{})),
            "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.");
}

// Fast-forward flies each tick four times over, in steps as long as at normal speed: the climb
// reaches separation at the same simulated time, height, speed and fuel in a quarter of the ticks.
TEST(LaunchFlightModel, FastForwardReachesSeparationAsTheNormalClimbDoesInAQuarterOfTheTicks) {
  TFlownModel Fast(120000, 2400000, 3000, 12);
  TFlownModel Normal(120000, 2400000, 3000, 12);
  Fast.Flight.SetFastForward(true);
  const int FastTicks = Fast.FlyUntil([&Fast] { return Fast.Flight.ThrustersDetached(); }, Step64);
  const int NormalTicks = Normal.FlyUntil([&Normal] { return Normal.Flight.ThrustersDetached(); }, Step64);
  ASSERT_TRUE(Fast.Flight.ThrustersDetached());
  EXPECT_EQ(FastTicks, (NormalTicks + 3) / 4);
  const TFlightEvent& FastSeparation = Fast.Flight.Record().Events.back();
  const TFlightEvent& NormalSeparation = Normal.Flight.Record().Events.back();
  ASSERT_EQ(FastSeparation.Kind, ekBoosterSeparation);
  ASSERT_EQ(NormalSeparation.Kind, ekBoosterSeparation);
  EXPECT_EQ(FastSeparation.TimeS, NormalSeparation.TimeS);
  EXPECT_EQ(FastSeparation.AltitudeM, NormalSeparation.AltitudeM);
  EXPECT_EQ(FastSeparation.VerticalSpeedMPerS, NormalSeparation.VerticalSpeedMPerS);
  EXPECT_EQ(Fast.Flight.Gauge().Position, Normal.Flight.Gauge().Position); // no fuel burns after separation
  EXPECT_LT(Fast.Flight.Gauge().Position, 3000);
}

TEST(LaunchFlightModel, GaugeMaximumIsTheCapacityRoundedUpWithinTheIntegerRange) {
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<double, int>> Cases = {
      {0, 0},         {0.4, 1},       {1, 1},   {1.0001, 2},
      {3000, 3000},   {-5, 0},        {NaN, 0}, {2147483646.5, INT_MAX},
      {3e9, INT_MAX}, {Inf, INT_MAX},
  };
  for (const auto& [Capacity, Maximum] : Cases) {
    EXPECT_EQ(GaugeMaximumFor(Capacity), Maximum) << "capacity " << Capacity;
  }
}

// ---- Figures the launch can fly, and long flights ------------------------------------------------

TEST(LaunchFlightModel, FliesOnlyFiguresThatStayFiniteAndReadable) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  const std::string Mass = "The rocket's launch mass must be above 0 kg.";
  const std::string Heavy = "The rocket's launch mass must be at most a billion tonnes.";
  const std::string Thrust =
      "The rocket's thrust must be at least 0 N and at most a million times its weight.";
  const std::string Fuel = "The rocket's fuel tank and fuel consumption rate must not be below 0.";
  const struct {
    double Mass, Thrust, Tank, Rate;
    std::string Problem;
  } Cases[] = {
      {120000, 2400000, 30000, 6, ""},
      {1000, 0, 0, 0, ""},                                               // never lifts off
      {MaxLaunchMassKg, 2 * MaxLaunchMassKg * Gravity, 1, 1, ""},        // the heaviest
      {1000, MaxLaunchThrustToWeight * 1000 * Gravity, 1e12, 1e300, ""}, // the strongest, a huge tank
      {1e-300, 0, 0, 0, ""},
      {0, 20000, 10, 1, Mass},
      {-1, 20000, 10, 1, Mass},
      {NaN, 20000, 10, 1, Mass},
      {Inf, 20000, 10, 1, Heavy},
      {1e300, 20000, 10, 1, Heavy},
      {1000, Inf, 10, 1, Thrust},
      {1000, NaN, 10, 1, Thrust},
      {1000, -1, 10, 1, Thrust},
      {1000, 1e306, 10, 1, Thrust},
      {1e-300, 20000, 10, 1, Thrust}, // a huge thrust for its weight
      {1000, 20000, Inf, Inf, ""},    // a full gauge, emptied in the first step
      {1000, 20000, NaN, 1, Fuel},
      {1000, 20000, -1, 1, Fuel},
      {1000, 20000, 10, NaN, Fuel},
      {1000, 20000, 10, -1, Fuel},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(EnglishText(LaunchFiguresProblem(Case.Mass, Case.Thrust, Case.Tank, Case.Rate)), Case.Problem)
        << Case.Mass << " kg, " << Case.Thrust << " N, " << Case.Tank << " gal, " << Case.Rate << " gal/s";
  }
}

// The design window hands the launch the evaluation's mass and thrust, the hull's tank and the
// boosters' rate together: whatever the part files hold, a design the board calls GO can be flown.
TEST(LaunchFlightModel, EveryDesignTheBoardCallsGoCanBeFlown) {
  const TPartSpec Hull{"Medium Hull", 42000, 40, 520000, 0, 0, 120};
  const TPartSpec Booster{"Twin-Chamber Booster", 21000, 0, 0, 1150000, 1000, 25};
  std::vector<std::pair<TPartSpec, TPartSpec>> Designs = {{Hull, Booster}};
  for (const double Huge : {1e-311, 1e12, 1e300, 1e306, 1e308, 1.7e308}) {
    for (double TPartSpec::*Figure : {&TPartSpec::MassKg, &TPartSpec::ThrustN, &TPartSpec::BurnGalPerS}) {
      TPartSpec Odd = Booster;
      Odd.*Figure = Huge;
      Designs.emplace_back(Hull, Odd);
    }
    for (double TPartSpec::*Figure : {&TPartSpec::MassKg, &TPartSpec::FuelGal}) {
      TPartSpec Odd = Hull;
      Odd.*Figure = Huge;
      Designs.emplace_back(Odd, Booster);
    }
  }
  int Go = 0;
  for (const auto& [Ship, Thruster] : Designs) {
    for (const int Boosters : {2, 4}) {
      const TPlanResult R = EvaluatePlan(GetMission(1), Ship, Thruster, Boosters);
      if (R.Ready) {
        ++Go;
        EXPECT_EQ(EnglishText(LaunchFiguresProblem(R.LaunchMassKg, R.ThrustN, Ship.FuelGal,
                                                   Boosters * Thruster.BurnGalPerS)),
                  "")
            << Boosters << " x " << Thruster.MassKg << " kg, " << Thruster.ThrustN << " N, "
            << Thruster.BurnGalPerS << " gal/s on " << Ship.MassKg << " kg, " << Ship.FuelGal << " gal";
      }
    }
  }
  EXPECT_GT(Go, 5) << "the designs the board calls GO are what this test is about";
}

// Hours after separation a step moves the stars further than the scene is high; they wrap all the
// same. At the strongest thrust the launch flies, the rocket is that fast from its second step on.
TEST(LaunchFlightModel, StarsStayWithinTheSceneHoweverFarAStepMovesThem) {
  const struct {
    const char* Name;
    double Mass, Thrust;
    int Ticks;
  } Cases[] = {
      {"the strongest rocket, 100 s", 1000, MaxLaunchThrustToWeight * 1000 * Gravity, 2000},
      {"a classic rocket, 12 hours", 120000, 2400000, 12 * 72000},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFlownModel Model(Case.Mass, Case.Thrust, 0, 0);
    auto Before = Model.Scenery.Stars();
    int Moves = 0;
    for (int Tick = 0; Tick < Case.Ticks; ++Tick) {
      Model.Tick(MaxStepSeconds);
      for (size_t I = 0; I < Before.size(); ++I) {
        const double Y = Model.Scenery.Stars()[I].Y;
        ASSERT_TRUE(Y >= 0 && Y <= 542) << "star " << I << " at " << Y << " after tick " << Tick;
        Moves += Y != Before[I].Y ? 1 : 0;
      }
      Before = Model.Scenery.Stars();
    }
    ASSERT_GT(Model.Flight.Velocity() * MaxStepSeconds * ScenePixelsPerMeter * 0.35, 542)
        << "the case this test is about";
    EXPECT_GT(Moves, Case.Ticks / 2);
  }
}

TEST(LaunchFlightModel, SeparatedBoostersFallOutOfTheSceneAndAreNoLongerMoved) {
  TFlownModel Model(1000, 30000, 0, 0);
  Model.FlyUntil([&] { return Model.Flight.ThrustersDetached(); });
  EXPECT_FALSE(Model.Flight.ThrustersOutOfScene());
  Model.FlyUntil([&] { return Model.Flight.ThrustersOutOfScene(); });
  ASSERT_TRUE(Model.Flight.ThrustersOutOfScene());
  // Twice the scene's height and the booster's: far below the scene whatever its layout.
  EXPECT_GT(Model.Flight.ThrusterDriftY(), 2 * (542 + ThrusterSpriteHeight));
  EXPECT_LT(Model.Flight.ThrusterDriftY(), 2 * (542 + ThrusterSpriteHeight) + 50);
  const double DriftX = Model.Flight.ThrusterDriftX();
  const double DriftY = Model.Flight.ThrusterDriftY();
  for (int Tick = 0; Tick < 72000; ++Tick) { // an hour
    Model.Tick(MaxStepSeconds);
  }
  EXPECT_EQ(Model.Flight.ThrusterDriftX(), DriftX);
  EXPECT_EQ(Model.Flight.ThrusterDriftY(), DriftY);
  // A taller scene has room for them again: they fall on until they are out of it too.
  Model.Flight.SetSceneHeight(2000);
  EXPECT_FALSE(Model.Flight.ThrustersOutOfScene());
  Model.Tick(Step32);
  EXPECT_GT(Model.Flight.ThrusterDriftX(), DriftX);
  EXPECT_GT(Model.Flight.ThrusterDriftY(), DriftY);
}

// Clouds scroll only between 1,500 and 12,000 m and come back above the top edge once they pass
// 60 px below the scene; stars scroll always and wrap around the scene's height.
TEST(LaunchFlightModel, CloudsAndStarsScrollWithTheClimbAndComeBackFromTheTop) {
  TFlownModel Model(1000, 30000, 0, 0);
  const int W = 900;
  const int H = 542;
  const auto Scales = [&Model] {
    std::vector<double> Result;
    for (const TCloud& Cloud : Model.Scenery.Clouds()) {
      Result.push_back(Cloud.Scale);
    }
    return Result;
  };
  const std::vector<double> CloudScales = Scales();
  auto Clouds = Model.Scenery.Clouds();
  auto Stars = Model.Scenery.Stars();
  int Respawns = 0;
  bool StarsMovedBelowClouds = false;
  while (Model.Flight.Altitude() < 13000) {
    const double Before = Model.Flight.Altitude();
    Model.Tick(1.0 / 16);
    const double After = Model.Flight.Altitude();
    const double SceneDelta = (After - Before) * 0.15;
    for (size_t I = 0; I < Clouds.size(); ++I) {
      const TCloud& Cloud = Model.Scenery.Clouds()[I];
      if (After < 1500 || After >= 12000) {
        ASSERT_EQ(Cloud.Y, Clouds[I].Y) << "cloud " << I << " moved at " << After << " m";
        ASSERT_EQ(Cloud.X, Clouds[I].X);
      } else if (Clouds[I].Y + SceneDelta > H + 60) {
        ++Respawns;
        ASSERT_EQ(Cloud.Y, std::floor(Cloud.Y));
        ASSERT_LE(Cloud.Y, -80);
        ASSERT_GE(Cloud.Y, -259);
        ASSERT_GE(Cloud.X, 0);
        ASSERT_LT(Cloud.X, W);
      } else {
        ASSERT_DOUBLE_EQ(Cloud.Y, Clouds[I].Y + SceneDelta);
        ASSERT_EQ(Cloud.X, Clouds[I].X);
      }
    }
    for (size_t I = 0; I < Stars.size(); ++I) {
      const double Moved = Stars[I].Y + SceneDelta * 0.35;
      const double Expected = Moved > H ? Moved - H : Moved;
      ASSERT_DOUBLE_EQ(Model.Scenery.Stars()[I].Y, Expected) << "star " << I << " at " << After << " m";
      StarsMovedBelowClouds =
          StarsMovedBelowClouds || (After < 1500 && Model.Scenery.Stars()[I].Y != Stars[I].Y);
    }
    Clouds = Model.Scenery.Clouds();
    Stars = Model.Scenery.Stars();
  }
  EXPECT_GE(Respawns, 10) << "every cloud passes the bottom edge during a climb of 10,500 m";
  EXPECT_TRUE(StarsMovedBelowClouds);
  EXPECT_EQ(Scales(), CloudScales);
}

} // namespace
