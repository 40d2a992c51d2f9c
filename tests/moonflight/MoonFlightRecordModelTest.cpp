// What the Moon flight model records for the mission report: the speeds of a crash, and samples
// on the same grid of simulated time whatever the ticks measure.
#include "SteppedFlight.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

TEST(Record, CrashSpeedsAreTheTouchdownSpeeds) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  Flight.Model.SetFlightValues({0, 20, 30, -12.5, 40});
  Flight.Tick(0);
  const TFlightEvent Crash = Flight.Model.Record().Events.back();
  EXPECT_EQ(Crash.Kind, ekCrash);
  EXPECT_EQ(Crash.VerticalSpeedMPerS, -20);
  EXPECT_EQ(Crash.SidewaysSpeedMPerS, -12.5);
}

TEST(Record, TicksOfTenAndEightyMillisecondsGiveSamplesAtTheSameTimes) {
  TSteppedFlight Fine;
  TSteppedFlight Coarse;
  for (TSteppedFlight* Flight : {&Fine, &Coarse}) {
    Flight->Press(vkSpace);
  }
  for (int I = 0; I < 240; ++I) { // 2.4 s
    Fine.Tick(10);
  }
  for (int I = 0; I < 30; ++I) {
    Coarse.Tick(80);
  }
  const std::vector<TFlightSample>& FineSamples = Fine.Model.Record().Samples;
  const std::vector<TFlightSample>& CoarseSamples = Coarse.Model.Record().Samples;
  ASSERT_EQ(FineSamples.size(), 25u);
  ASSERT_EQ(CoarseSamples.size(), FineSamples.size());
  for (std::size_t I = 0; I < FineSamples.size(); ++I) {
    EXPECT_NEAR(FineSamples[I].TimeS, 0.1 * static_cast<double>(I), 1e-9) << I;
    EXPECT_EQ(CoarseSamples[I].TimeS, FineSamples[I].TimeS) << I;
    // Semi-implicit Euler climbs a * t * dt / 2 above the true curve (a = 14.8 km/s^2 of net
    // thrust), and a straight line between two steps may add up to a * dt^2 / 8.
    const double Time = FineSamples[I].TimeS;
    EXPECT_NEAR(CoarseSamples[I].AltitudeM - FineSamples[I].AltitudeM, 14800 * Time * 0.07 / 2, 15) << I;
    EXPECT_EQ(CoarseSamples[I].Stage, FineSamples[I].Stage) << I;
  }
  EXPECT_GT(FineSamples.back().AltitudeM, 40000) << "about 42 km after 2.4 s of thrust";
}

} // namespace
