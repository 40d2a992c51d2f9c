// The launch's flight record without a window: the events at the time and height the physics gives
// them, and samples on a fixed grid of simulated time whatever the ticks.
#include "LaunchModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<TFlightEventKind> Kinds(const TFlightRecord& Record) {
  std::vector<TFlightEventKind> Result;
  for (const TFlightEvent& Event : Record.Events) {
    Result.push_back(Event.Kind);
  }
  return Result;
}

// At a constant 30.19 m/s^2 separation comes in the first tick of 1/32 s whose end lies at or
// above 100,000 ft, and the record says so: at that time, that height and that speed.
TEST(LaunchFlightRecord, TheRecordedSeparationHappensAtTheTimeAndHeightOfThePhysics) {
  TFlownModel Model(1000, 40000, 0, 0);
  const double A = 40000.0 / 1000 - 9.81;
  const double SeparationM = ThrusterJettisonAltitudeFeet / MetersToFeet;
  const double Ticks = std::ceil(std::sqrt(2 * SeparationM / A) / Step32);
  const double T = Ticks * Step32;
  Model.FlyUntil([&] { return Model.Flight.ThrustersDetached(); });
  const TFlightRecord& Record = Model.Flight.Record();
  ASSERT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekLiftOff, ekBoosterSeparation}));
  EXPECT_EQ(Record.Events[0].TimeS, 0);
  EXPECT_EQ(Record.Events[0].AltitudeM, 0);
  const TFlightEvent& Separation = Record.Events[1];
  EXPECT_NEAR(Separation.TimeS, T, 1e-9);
  EXPECT_NEAR(Separation.AltitudeM, 0.5 * A * T * T, 1e-6);
  EXPECT_NEAR(Separation.VerticalSpeedMPerS, A * T, 1e-9);
  EXPECT_GE(Separation.AltitudeM, SeparationM);
  // Samples every 0.1 s from lift-off: on the pad, climbing, and after separation.
  Model.FlyUntil([&] { return Model.Flight.FlightTime() >= 50; });
  ASSERT_GT(Record.Samples.size(), 400u);
  for (size_t I = 0; I < Record.Samples.size(); ++I) {
    const TFlightSample& Sample = Record.Samples[I];
    ASSERT_NEAR(Sample.TimeS, 0.1 * static_cast<double>(I), 1e-9);
    const int Stage = Sample.TimeS < T - 1e-9 ? 1 : 2;
    ASSERT_EQ(Sample.Stage, Stage) << "at " << Sample.TimeS << " s";
    if (Stage == 1) {
      ASSERT_NEAR(Sample.AltitudeM, 0.5 * A * Sample.TimeS * Sample.TimeS, 0.01) << "at " << Sample.TimeS;
    }
  }
}

TEST(LaunchFlightRecord, ALostFlightRecordsCutOffAndFallBackAndAResetClearsTheRecord) {
  TFlownModel Model(1000, 20000, 1, 1);
  Model.FlyUntil([&] { return Model.Flight.FlightOver(); });
  const TFlightRecord& Record = Model.Flight.Record();
  ASSERT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekLiftOff, ekEngineCutOff, ekFallBack}));
  // One gallon at 1 gal/s burns in 1 s: the engine is cut at 1 s, at 0.5 x 10.19 m.
  EXPECT_EQ(Record.Events[1].TimeS, 1);
  EXPECT_NEAR(Record.Events[1].AltitudeM, 0.5 * 10.19, 1e-9);
  EXPECT_EQ(Record.Events[2].AltitudeM, 0);
  EXPECT_LT(Record.Events[2].VerticalSpeedMPerS, -10); // the speed at which it hit the ground
  EXPECT_EQ(Record.Samples.front().Fuel, 1);
  EXPECT_EQ(Record.Samples.back().Fuel, 0);
  Model.Flight.Restart();
  EXPECT_TRUE(Model.Flight.Record().Events.empty());
  EXPECT_TRUE(Model.Flight.Record().Samples.empty());
}

// A rocket too heavy for its thrust never lifts off: the record holds its burn on the pad only.
TEST(LaunchFlightRecord, ARocketThatCannotLiftRecordsNoLiftOff) {
  TFlownModel Model(1000, 9810, 1, 4);
  Model.FlyUntil([&] { return Model.Flight.FlightTime() >= 1; });
  const TFlightRecord& Record = Model.Flight.Record();
  EXPECT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekEngineCutOff}));
  for (const TFlightSample& Sample : Record.Samples) {
    EXPECT_EQ(Sample.AltitudeM, 0);
    EXPECT_EQ(Sample.Stage, 0);
  }
}

// Ticks of 80 ms each fly the capped 0.05 s; the record's grid does not care.
TEST(LaunchFlightRecord, TicksOf10And80MillisecondsGiveSamplesAtTheSameSimulatedTimes) {
  TFlownModel Fine(1000, 40000, 500, 3);
  TFlownModel Slow(1000, 40000, 500, 3);
  Fine.FlyUntil([&Fine] { return Fine.Flight.FlightTime() >= 20; }, 0.010);
  Slow.FlyUntil([&Slow] { return Slow.Flight.FlightTime() >= 20; }, 0.080);
  const std::vector<TFlightSample>& FineSamples = Fine.Flight.Record().Samples;
  const std::vector<TFlightSample>& Coarse = Slow.Flight.Record().Samples;
  ASSERT_EQ(FineSamples.size(), 201u);
  ASSERT_EQ(Coarse.size(), FineSamples.size());
  for (size_t I = 0; I < FineSamples.size(); ++I) {
    ASSERT_EQ(FineSamples[I].TimeS, Coarse[I].TimeS) << "sample " << I;
    ASSERT_NEAR(FineSamples[I].AltitudeM, Coarse[I].AltitudeM, 1e-6 * (1 + FineSamples[I].AltitudeM))
        << "sample " << I;
    ASSERT_NEAR(FineSamples[I].Fuel, Coarse[I].Fuel, 1) << "sample " << I;
  }
}

} // namespace
