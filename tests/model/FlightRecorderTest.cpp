/*
 * Feeds a flight recorder made-up states and checks the record it builds: samples on an even time
 * grid, whatever the rhythm of the states, and a list of events. ClimbAt gives the state for a
 * time, Fly strings such states into a flight, and the checks work out the same straight lines
 * again at each sample's time. The later tests push the record to its limits, where samples are
 * thinned and repeated mode switches give way while the storage stays within a million bytes.
 */
#include "FlightRecorder_u.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double StepS = 0.1;

// A made-up climb whose height and speed grow in straight lines, so that interpolation between
// physics steps gives the exact values at any grid time; the fuel gauge drops a whole gallon a second.
TFlightSample ClimbAt(double TimeS) {
  TFlightSample S;
  S.TimeS = TimeS;
  S.AltitudeM = 30 * TimeS;
  S.VerticalSpeedMPerS = 2 * TimeS;
  S.Fuel = 5000 - std::floor(TimeS);
  S.Stage = TimeS < 60 ? 1 : 2;
  return S;
}

// Feeds the recorder the climb the way a timer would: states after steps of TickMs, with the time
// summed up step by step as the flight models do.
TFlightRecorder Fly(double DurationS, int TickMs) {
  TFlightRecorder Recorder(StepS);
  double TimeS = 0;
  Recorder.Sample(ClimbAt(TimeS));
  // The last step may pass DurationS by up to one tick. Even with 80 ms ticks a 20 s flight ends
  // before 20.1 s, so this adds no sample to the 0.1 s grid.
  while (TimeS < DurationS) {
    TimeS += TickMs / 1000.0;
    Recorder.Sample(ClimbAt(TimeS));
  }
  return Recorder;
}

// What the record really occupies: the vectors' reserved storage, not just the elements in use.
std::size_t Footprint(const TFlightRecord& R) {
  return sizeof(R) + R.Samples.capacity() * sizeof(TFlightSample) +
         R.Events.capacity() * sizeof(TFlightEvent);
}

// Each time is compared with its index, so a gap, a double or slowly gathered rounding error shows
// up. A failed ASSERT leaves only this helper, and the calling test runs on.
void ExpectEvenGridFromZero(const TFlightRecord& R, double GridStepS) {
  ASSERT_FALSE(R.Samples.empty());
  for (std::size_t I = 0; I < R.Samples.size(); ++I)
    ASSERT_NEAR(R.Samples[I].TimeS, static_cast<double>(I) * GridStepS, 1e-9) << "sample " << I;
}

class TickLength : public testing::TestWithParam<int> {};

TEST_P(TickLength, GivesSamplesAtTheSameSimulatedTimesAndValues) {
  const TFlightRecord Reference = Fly(20, 10).Record();
  const TFlightRecord R = Fly(20, GetParam()).Record();
  ASSERT_EQ(R.Samples.size(), Reference.Samples.size());
  ASSERT_EQ(R.Samples.size(), 201u);
  ExpectEvenGridFromZero(R, StepS);
  for (std::size_t I = 0; I < R.Samples.size(); ++I) {
    EXPECT_EQ(R.Samples[I].TimeS, Reference.Samples[I].TimeS) << I;
    EXPECT_NEAR(R.Samples[I].AltitudeM, 30 * R.Samples[I].TimeS, 1e-6) << I;
    EXPECT_NEAR(R.Samples[I].VerticalSpeedMPerS, 2 * R.Samples[I].TimeS, 1e-6) << I;
  }
}

// Ticks of 16, 30 and 80 ms do not divide the 100 ms grid step, so many grid times fall between
// two states and have to be interpolated.
INSTANTIATE_TEST_SUITE_P(FlightRecorder, TickLength, testing::Values(10, 16, 30, 50, 80));

// With 80 ms ticks the states around 1 s lie at 0.96 s and 1.04 s, with 5000 and 4999 gallons. A
// straight line between them would give 4999.5 at 1.0 s, which no whole gauge can show.
TEST(FlightRecorder, KeepsTheGaugesWholeBetweenSteps) {
  const TFlightRecord R = Fly(70, 80).Record();
  for (const TFlightSample& S : R.Samples) {
    EXPECT_EQ(S.Fuel, std::floor(S.Fuel)) << S.TimeS;
    // Held from the last step at or before the sample, never ahead of the gauge.
    EXPECT_GE(S.Fuel, 5000 - std::floor(S.TimeS + 1e-9)) << S.TimeS;
  }
  // The sample at 60.0 s is left out, as the summed step times may land a hair to either side of
  // the stage change.
  EXPECT_EQ(R.Samples[599].Stage, 1); // 59.9 s
  EXPECT_EQ(R.Samples[601].Stage, 2); // 60.1 s
}

// 0.25 s is not a grid time, so it gets no sample and only serves as the left end for
// interpolation. At 0.4 s the height is 30 * 0.4 = 12 m.
TEST(FlightRecorder, FirstStateAfterTimeZeroStartsOnTheNextGridTime) {
  TFlightRecorder Recorder(StepS);
  Recorder.Sample(ClimbAt(0.25));
  Recorder.Sample(ClimbAt(0.45));
  const TFlightRecord& R = Recorder.Record();
  ASSERT_EQ(R.Samples.size(), 2u);
  EXPECT_NEAR(R.Samples[0].TimeS, 0.3, 1e-12);
  EXPECT_NEAR(R.Samples[1].TimeS, 0.4, 1e-12);
  EXPECT_NEAR(R.Samples[1].AltitudeM, 12, 1e-9);
}

// A dropped state must not move the recorder's clock: had the broken one at 2 s done so, the state
// at 1.2 s would count as running back. The grid from 0 to 1.2 s makes 13 samples.
TEST(FlightRecorder, IgnoresNonsenseStates) {
  TFlightRecorder Recorder(StepS);
  Recorder.Sample(ClimbAt(0));
  Recorder.Sample(ClimbAt(1));
  TFlightSample Broken = ClimbAt(2);
  Broken.AltitudeM = std::numeric_limits<double>::quiet_NaN();
  Recorder.Sample(Broken);
  Recorder.Sample(ClimbAt(0.5)); // time running back
  Broken = ClimbAt(std::numeric_limits<double>::infinity());
  Recorder.Sample(Broken);
  Recorder.Sample(ClimbAt(1.2));
  const TFlightRecord& R = Recorder.Record();
  ASSERT_EQ(R.Samples.size(), 13u);
  for (const TFlightSample& S : R.Samples)
    EXPECT_NEAR(S.AltitudeM, 30 * S.TimeS, 1e-6) << S.TimeS;
}

TEST(FlightRecorder, ThirtyMinuteFlightStaysWithinOneMegabyteAtFullStep) {
  TFlightRecorder Recorder(StepS);
  double TimeS = 0;
  Recorder.Sample(ClimbAt(0));
  for (int Tick = 1; TimeS < 1800; ++Tick) {
    TimeS = Tick * 0.016;
    Recorder.Sample(ClimbAt(TimeS));
    if (Tick % 1000 == 0)
      Recorder.Mark({ekLandingModeManual, TimeS, 0, 0, 0});
  }
  const TFlightRecord& R = Recorder.Record();
  EXPECT_LE(Footprint(R), 1'000'000u);
  ExpectEvenGridFromZero(R, StepS);
  EXPECT_NEAR(R.Samples.back().TimeS, 1800, StepS);
}

TEST(FlightRecorder, LongFlightIsThinnedEvenlyKeepingFirstAndLast) {
  TFlightRecorder Recorder(StepS);
  const double DurationS = 4 * 3600;
  double TimeS = 0;
  Recorder.Sample(ClimbAt(0));
  for (int Tick = 1; TimeS < DurationS; ++Tick) {
    TimeS = Tick * 0.03;
    Recorder.Sample(ClimbAt(TimeS));
    EXPECT_LE(Footprint(Recorder.Record()), 1'000'000u);
    // One failure ends the test; otherwise a breach could be reported again on each of some
    // 480,000 ticks.
    if (HasFailure())
      return;
  }
  const TFlightRecord& R = Recorder.Record();
  const double GridStepS = Recorder.CurrentStepS();
  EXPECT_GT(GridStepS, StepS);
  // Each thinning halves a full record, so a long flight ends up between half the limit and the
  // limit.
  EXPECT_LT(R.Samples.size(), TFlightRecorder::MaxSamples);
  EXPECT_GT(R.Samples.size(), TFlightRecorder::MaxSamples / 2);
  ExpectEvenGridFromZero(R, GridStepS);
  EXPECT_EQ(R.Samples.front().TimeS, 0);
  EXPECT_GT(R.Samples.back().TimeS, TimeS - GridStepS);
  for (const TFlightSample& S : R.Samples)
    ASSERT_NEAR(S.AltitudeM, 30 * S.TimeS, 1e-6) << S.TimeS;
}

// A few states fill the record, as the recorder interpolates across the long gap. Keeping every
// second sample leaves (Max + 1) / 2, and the last survives because Max is odd: of five samples,
// numbers 0, 2 and 4 stay. The next grid time is then 0.2 s on, so the state 0.15 s past the full
// record adds nothing.
TEST(FlightRecorder, ThinningKeepsTheLastSampleAndGoesOnAtTwiceTheStep) {
  TFlightRecorder Recorder(StepS);
  const std::size_t Max = TFlightRecorder::MaxSamples;
  const double FullS = static_cast<double>(Max - 1) * StepS; // the sample that fills the record
  for (double T : {0.0, FullS - StepS, FullS, FullS + 0.15, FullS + 0.2}) {
    Recorder.Sample(ClimbAt(T));
    if (T == FullS) {
      const TFlightRecord& R = Recorder.Record();
      ASSERT_EQ(R.Samples.size(), (Max + 1) / 2);
      EXPECT_NEAR(R.Samples.back().TimeS, FullS, 1e-6);
      EXPECT_DOUBLE_EQ(Recorder.CurrentStepS(), 2 * StepS);
    }
  }
  const TFlightRecord& R = Recorder.Record();
  ASSERT_EQ(R.Samples.size(), (Max + 1) / 2 + 1);
  EXPECT_NEAR(R.Samples.back().TimeS, FullS + 0.2, 1e-6);
  ExpectEvenGridFromZero(R, 2 * StepS);
}

TEST(FlightRecorder, KeepsEventsInOrder) {
  TFlightRecorder Recorder(StepS);
  const TFlightEvent Events[] = {{ekLiftOff, 0, 0, 0, 0},
                                 {ekEngineCutOff, 50, 20000, 300, 0},
                                 {ekBoosterSeparation, 80, 30480, 150, 0},
                                 {ekTouchdown, 400, 0, -4.5, 1.5}};
  for (const TFlightEvent& E : Events)
    Recorder.Mark(E);
  const TFlightRecord& R = Recorder.Record();
  ASSERT_EQ(R.Events.size(), 4u);
  for (std::size_t I = 0; I < 4; ++I) {
    EXPECT_EQ(R.Events[I].Kind, Events[I].Kind);
    EXPECT_EQ(R.Events[I].TimeS, Events[I].TimeS);
    EXPECT_EQ(R.Events[I].AltitudeM, Events[I].AltitudeM);
  }
  EXPECT_EQ(R.Events[3].VerticalSpeedMPerS, -4.5);
  EXPECT_EQ(R.Events[3].SidewaysSpeedMPerS, 1.5);
}

// The switches run from 20 s to 69.99 s. When room runs out, older switches have to go, while the
// first event, the newest switch and the crash after it stay.
TEST(FlightRecorder, EndlessModeSwitchesNeverPushOutTheMilestones) {
  TFlightRecorder Recorder(StepS);
  Recorder.Mark({ekOrbitCaptured, 10, 100000, 0, 0});
  for (int I = 0; I < 5000; ++I)
    Recorder.Mark({I % 2 ? ekLandingModeManual : ekLandingModeAutomatic, 20 + I * 0.01, 0, 0, 0});
  Recorder.Mark({ekCrash, 90, 0, -20, 3});
  const TFlightRecord& R = Recorder.Record();
  EXPECT_LE(R.Events.size(), TFlightRecorder::MaxEvents);
  EXPECT_LE(Footprint(R), 1'000'000u);
  EXPECT_EQ(R.Events.front().Kind, ekOrbitCaptured);
  EXPECT_EQ(R.Events.back().Kind, ekCrash);
  EXPECT_EQ(R.Events[R.Events.size() - 2].TimeS, 20 + 4999 * 0.01); // the latest switch is kept
}

// Clear has to reset the clock too: the old flight ended at about 5 s, and a new state at 0 s
// would otherwise be ignored as running back.
TEST(FlightRecorder, ClearStartsANewFlight) {
  TFlightRecorder Recorder = Fly(5, 16);
  Recorder.Mark({ekLiftOff, 0, 0, 0, 0});
  Recorder.Clear();
  EXPECT_TRUE(Recorder.Record().Samples.empty());
  EXPECT_TRUE(Recorder.Record().Events.empty());
  Recorder.Sample(ClimbAt(0));
  Recorder.Sample(ClimbAt(0.1));
  ASSERT_EQ(Recorder.Record().Samples.size(), 2u);
  ExpectEvenGridFromZero(Recorder.Record(), StepS);
}

} // namespace
