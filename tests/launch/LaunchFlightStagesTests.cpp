// The launch's flight model through its stages, without a window: the countdown, tanks that are
// empty, endless or fractional, a rocket too weak to lift, the coast to separation, the loss and
// the way back to the pad.
#include "LaunchModelFixture.h"
#include "LaunchPresenter_u.h"

#include "MissionPlan_u.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

std::string Status(const TLaunchFlight& Flight) {
  return EnglishText(StatusText(Flight));
}

TEST(LaunchFlightStages, TheCountdownRunsTenToZeroThenFlashesLiftoffFourTimesAndStartsTheFlight) {
  TLaunchFlight Flight;
  Flight.Prepare(1000, 20000, 10, 1);
  EXPECT_EQ(EnglishText(CountdownText(Flight)), "10");
  EXPECT_EQ(CountdownColor(Flight), White);
  EXPECT_TRUE(Flight.CountdownVisible());
  EXPECT_EQ(Flight.CountdownIntervalMs(), 1000);

  struct TStep {
    const char* Text;
    TColor Color;
    bool Visible;
    int IntervalMs;
  };
  const std::vector<TStep> Steps = {
      {"9", White, true, 1000},      {"8", White, true, 1000},      {"7", White, true, 1000},
      {"6", Orange, true, 1000},     {"5", Orange, true, 1000},     {"4", Orange, true, 1000},
      {"3", Red, true, 1000},        {"2", Red, true, 1000},        {"1", Red, true, 1000},
      {"0", Red, true, 1000},        {"LIFTOFF!", Red, true, 250},  {"LIFTOFF!", Red, false, 250},
      {"LIFTOFF!", Red, true, 250},  {"LIFTOFF!", Red, false, 250}, {"LIFTOFF!", Red, true, 250},
      {"LIFTOFF!", Red, false, 250}, {"LIFTOFF!", Red, true, 250},
  };
  for (size_t I = 0; I < Steps.size(); ++I) {
    SCOPED_TRACE("countdown step " + std::to_string(I + 1));
    Flight.CountdownStep();
    EXPECT_EQ(EnglishText(CountdownText(Flight)), Steps[I].Text);
    EXPECT_EQ(CountdownColor(Flight), Steps[I].Color);
    EXPECT_EQ(Flight.CountdownVisible(), Steps[I].Visible);
    EXPECT_EQ(Flight.CountdownIntervalMs(), Steps[I].IntervalMs);
    EXPECT_TRUE(Flight.CountdownActive());
    EXPECT_FALSE(Flight.FlightRunning());
  }
  Flight.CountdownStep(); // 12.75 s: the eighth flash step
  EXPECT_FALSE(Flight.CountdownVisible());
  EXPECT_FALSE(Flight.CountdownActive());
  EXPECT_TRUE(Flight.FlightRunning());
  EXPECT_EQ(Status(Flight), "Flight: ascending");
  EXPECT_EQ(EnglishText(StartCaption(Flight)), "&Pause");
}

// Thrust equal to the weight burns fuel on the pad: the rocket, the clouds and the stars stay where
// they are, the engine is cut when the tank is empty, and the rocket is not lost for it.
TEST(LaunchFlightStages, ThrustEqualToWeightBurnsOnThePadUntilCutOff) {
  TFlownModel Model(1000, 9810, 2, 16); // half a gallon per 1/32 s
  EXPECT_EQ(Status(Model.Flight), "No liftoff: thrust too low");
  const auto Stars = Model.Scenery.Stars();
  const auto Clouds = Model.Scenery.Clouds();
  Model.FlyUntil([&Model] { return Model.Flight.Gauge().Position == 0; });
  EXPECT_EQ(Model.Flight.FlightTime(), 4 * Step32);
  EXPECT_EQ(Status(Model.Flight), "Engine cut-off: out of fuel");
  EXPECT_EQ(Model.Flight.Acceleration(), -Gravity);
  Model.Tick(Step32);
  EXPECT_EQ(Model.Flight.Altitude(), 0);
  EXPECT_EQ(Model.Flight.Velocity(), 0);
  EXPECT_FALSE(Model.Flight.FlightOver());
  for (size_t I = 0; I < Stars.size(); ++I) {
    EXPECT_EQ(Model.Scenery.Stars()[I].Y, Stars[I].Y) << "star " << I;
  }
  for (size_t I = 0; I < Clouds.size(); ++I) {
    EXPECT_EQ(Model.Scenery.Clouds()[I].Y, Clouds[I].Y) << "cloud " << I;
  }
}

// Tanks the gauge cannot show as it is: none, one never drawn from, a fraction of a gallon, and one
// larger than the gauge's range that the first step empties.
TEST(LaunchFlightStages, TanksOfNoneAFractionAndMoreThanTheGaugeHolds) {
  const struct {
    const char* Name;
    double Tank, Rate;
    int GaugeMaximum;
    bool CutOff; // within the first 1,000 ticks
    const char* FuelAtTheStart;
  } Cases[] = {
      {"no fuel loaded", 0, 5, 0, false, "Fuel: not loaded"},
      {"a burn rate of zero", 50, 0, 50, false, "Fuel: 50 / 50 US gal"},
      {"a fraction of a gallon", 0.4, 1, 1, true, "Fuel: 1 / 1 US gal"},
      {"more than the gauge holds, burnt at once", 1e12, 1e300, INT_MAX, true,
       "Fuel: 2,147,483,647 / 2,147,483,647 US gal"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFlownModel Model(1000, 40000, Case.Tank, Case.Rate);
    EXPECT_EQ(Model.Flight.Gauge().Maximum, Case.GaugeMaximum);
    EXPECT_EQ(Model.Flight.Gauge().Position, Case.GaugeMaximum);
    EXPECT_EQ(EnglishText(FuelLabel(Model.Flight, TNumberFormat{})), Case.FuelAtTheStart);
    Model.FlyUntil(
        [&Model] { return Model.Flight.Acceleration() < 0 || Model.Flight.FlightTime() >= 1000 * Step32; });
    EXPECT_EQ(Model.Flight.Acceleration() < 0, Case.CutOff);
    EXPECT_EQ(Status(Model.Flight), Case.CutOff ? "Engine cut-off: out of fuel" : "Flight: ascending");
    EXPECT_EQ(Model.Flight.Gauge().Position, Case.CutOff ? 0 : Case.GaugeMaximum);
    EXPECT_EQ(Model.Flight.FuelConsumptionRemainder(), 0);
    // Back on the pad the tank is full again.
    Model.Flight.Restart();
    EXPECT_EQ(Model.Flight.Gauge().Position, Case.GaugeMaximum);
    EXPECT_EQ(EnglishText(FuelLabel(Model.Flight, TNumberFormat{})), Case.FuelAtTheStart);
  }
}

TEST(LaunchFlightStages, WithNoFuelLoadedTheRocketClimbsToSeparationOnItsThrust) {
  TFlownModel Model(1000, 40000, 0, 5);
  Model.FlyUntil([&Model] { return Model.Flight.ThrustersDetached(); });
  ASSERT_TRUE(Model.Flight.ThrustersDetached());
  EXPECT_EQ(Status(Model.Flight), "Booster separation: on the way to orbit");
  EXPECT_EQ(Model.Flight.Gauge().Position, 0);
  EXPECT_EQ(EnglishText(FuelLabel(Model.Flight, TNumberFormat{})), "Fuel: not loaded");
}

// 40.19 m/s^2 for 20 s gives 803.8 m/s at 8,038 m: enough to coast past 30,480 m. The separation
// step already moves the boosters, which then drift sideways at a steady speed and fall faster
// and faster, while the core stage climbs on at its own acceleration.
TEST(LaunchFlightStages, ARocketCoastingThroughSeparationHeightSeparatesAndAccelerates) {
  TFlownModel Model(1000, 50000, 20, 1);
  Model.FlyUntil([&Model] { return Model.Flight.Acceleration() < 0; });
  EXPECT_EQ(Status(Model.Flight), "Engine cut-off: out of fuel");
  EXPECT_LT(Model.Flight.Altitude() * MetersToFeet, ThrusterJettisonAltitudeFeet);
  Model.FlyUntil([&Model] { return Model.Flight.ThrustersDetached(); });
  ASSERT_TRUE(Model.Flight.ThrustersDetached());
  EXPECT_GE(Model.Flight.Altitude() * MetersToFeet, ThrusterJettisonAltitudeFeet);
  EXPECT_TRUE(Model.Flight.OrbitReached());
  EXPECT_EQ(Model.Flight.Acceleration(), CoreStageAcceleration);
  EXPECT_EQ(Status(Model.Flight), "Booster separation: on the way to orbit");
  const double Speed = Model.Flight.Velocity();
  const double DriftX = Model.Flight.ThrusterDriftX();
  const double DriftY = Model.Flight.ThrusterDriftY();
  EXPECT_GT(DriftX, 0);
  EXPECT_GT(DriftY, 0);
  Model.Tick(Step32);
  EXPECT_DOUBLE_EQ(Model.Flight.Velocity(), Speed + CoreStageAcceleration * Step32);
  EXPECT_DOUBLE_EQ(Model.Flight.ThrusterDriftX(), 2 * DriftX);
  EXPECT_GT(Model.Flight.ThrusterDriftY() - DriftY, DriftY);
  EXPECT_EQ(Status(Model.Flight), "Booster separation: on the way to orbit");
}

// A rocket that falls back is lost once, at ground level; Start then puts it on the pad with a full
// tank and counts down again.
TEST(LaunchFlightStages, AFallingRocketIsLostOnceAtGroundLevelAndStartBeginsAgain) {
  TFlownModel Model(1000, 20000, 1, 1);
  Model.FlyUntil([&Model] { return Model.Flight.FlightOver(); });
  ASSERT_TRUE(Model.Flight.FlightOver());
  EXPECT_EQ(Model.Flight.Altitude(), 0);
  EXPECT_EQ(Model.Flight.Velocity(), 0);
  EXPECT_FALSE(Model.Flight.FlightRunning());
  EXPECT_EQ(Status(Model.Flight), "MISSION LOST: the rocket fell back");
  EXPECT_EQ(EnglishText(StartCaption(Model.Flight)), "&Start");
  const double LostAt = Model.Flight.FlightTime();
  Model.Tick(Step32); // a stray tick after the loss
  EXPECT_EQ(Model.Flight.Altitude(), 0);
  EXPECT_EQ(Model.Flight.FlightTime(), LostAt);
  EXPECT_EQ(Status(Model.Flight), "MISSION LOST: the rocket fell back");

  Model.Flight.PressStart();
  EXPECT_FALSE(Model.Flight.FlightOver());
  EXPECT_EQ(Model.Flight.Gauge().Position, 1);
  EXPECT_TRUE(Model.Flight.CountdownActive());
  EXPECT_EQ(EnglishText(CountdownText(Model.Flight)), "10");
  EXPECT_EQ(Status(Model.Flight), "Flight: ready");
  while (Model.Flight.CountdownActive()) {
    Model.Flight.CountdownStep();
  }
  Model.Tick(Step32);
  EXPECT_GT(Model.Flight.Altitude(), 0);
}

enum class TStage { Countdown, Ascent, Paused, Coasting, Separated, Lost };

void PrintTo(TStage Stage, std::ostream* Out) {
  const char* const Names[] = {"Countdown", "Ascent", "Paused", "Coasting", "Separated", "Lost"};
  *Out << Names[static_cast<int>(Stage)];
}

// The rocket of Figures flown to Stage: one strong enough to separate, or for Lost one that falls
// back.
TLaunchFigures FiguresFor(TStage Stage) {
  return Stage == TStage::Lost ? TLaunchFigures{1000, 20000, 1, 1} : TLaunchFigures{1000, 50000, 20, 1};
}

void Reach(TStage Stage, TLaunchFlight& Flight) {
  const TLaunchFigures F = FiguresFor(Stage);
  Flight.Prepare(F.Mass, F.Thrust, F.FuelCapacityGallons, F.FuelConsumptionGallonsPerSecond);
  Flight.CountdownStep();
  if (Stage == TStage::Countdown) {
    return;
  }
  while (Flight.CountdownActive()) {
    Flight.CountdownStep();
  }
  const auto FlyUntil = [&Flight](auto Done) {
    for (int Ticks = 0; !Done() && Ticks < 200000; ++Ticks) {
      Flight.Tick(Step32);
    }
  };
  switch (Stage) {
  case TStage::Ascent:
  case TStage::Paused:
    FlyUntil([&Flight] { return Flight.Altitude() > 100; });
    if (Stage == TStage::Paused) {
      Flight.PressStart();
    }
    break;
  case TStage::Coasting:
    FlyUntil([&Flight] { return Flight.Acceleration() < 0; });
    break;
  case TStage::Separated:
    FlyUntil([&Flight] { return Flight.ThrustersDetached(); });
    break;
  default:
    FlyUntil([&Flight] { return Flight.FlightOver(); });
    break;
  }
}

class LaunchReset : public ::testing::TestWithParam<TStage> {};

// Reset from any stage puts the rocket on the pad exactly as a fresh preparation of its figures
// does, with a full tank and a new countdown.
TEST_P(LaunchReset, PutsThePreparedRocketOnThePadAsAFreshPreparationDoes) {
  TLaunchFlight Flight;
  Reach(GetParam(), Flight);
  Flight.Restart();
  TLaunchFlight Fresh;
  const TLaunchFigures F = FiguresFor(GetParam());
  Fresh.Prepare(F.Mass, F.Thrust, F.FuelCapacityGallons, F.FuelConsumptionGallonsPerSecond);
  EXPECT_EQ(Flight.Altitude(), 0);
  EXPECT_EQ(Flight.Velocity(), 0);
  EXPECT_EQ(Flight.Acceleration(), Fresh.Acceleration());
  EXPECT_EQ(Flight.Gauge().Position, Fresh.Gauge().Maximum);
  EXPECT_EQ(Flight.FuelConsumptionRemainder(), 0);
  EXPECT_FALSE(Flight.ThrustersDetached());
  EXPECT_FALSE(Flight.OrbitReached());
  EXPECT_FALSE(Flight.FlightOver());
  EXPECT_FALSE(Flight.FlightRunning());
  EXPECT_EQ(Flight.ThrusterDriftX(), 0);
  EXPECT_EQ(Flight.ThrusterDriftY(), 0);
  EXPECT_TRUE(Flight.CountdownActive());
  EXPECT_TRUE(Flight.CountdownVisible());
  EXPECT_EQ(Flight.CountdownIntervalMs(), Fresh.CountdownIntervalMs());
  EXPECT_EQ(EnglishText(CountdownText(Flight)), EnglishText(CountdownText(Fresh)));
  EXPECT_EQ(Status(Flight), "Flight: ready");
  EXPECT_EQ(EnglishText(StartCaption(Flight)), "&Start");
  EXPECT_EQ(Flight.Record().Samples.size(), Fresh.Record().Samples.size());
  EXPECT_EQ(Flight.Record().Events.size(), Fresh.Record().Events.size());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, LaunchReset,
                         ::testing::Values(TStage::Countdown, TStage::Ascent, TStage::Paused,
                                           TStage::Coasting, TStage::Separated, TStage::Lost));

} // namespace
