// What the Moon flight model records for the mission report: the events of a whole flight at the
// times and heights of the physics, each way a flight ends, the speeds of a crash, and samples on
// the same grid of simulated time whatever the ticks measure.
#include "SteppedFlight.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace {

// Flies the model without a window, tick by tick, and compares its record with the state the model
// shows at the same moment. A test brings a flight to some point with keys, ticks or values set by
// hand, then reads the newest event or the samples. Expected times come from counted ticks or
// flown milliseconds. Altitudes need care: the model counts kilometres up to the orbit and metres
// in the landing, while the record holds metres throughout.
constexpr double TickS = 0.03;

std::vector<TFlightEventKind> KindsOf(const TFlightRecord& Record) {
  std::vector<TFlightEventKind> Kinds;
  for (const TFlightEvent& Event : Record.Events) {
    Kinds.push_back(Event.Kind);
  }
  return Kinds;
}

// Needs a record with at least one event, since back() on an empty vector is undefined. The
// callers copy the result, because later ticks and keys add events to the same vector.
const TFlightEvent& LastEvent(const TSteppedFlight& Flight) {
  return Flight.Model.Record().Events.back();
}

// The release makes the next tap a new press, so three taps in a row switch the landing mode three
// times.
void TapM(TSteppedFlight& Flight) {
  Flight.Press(vkM);
  Flight.Release(vkM);
}

TEST(Record, EventsOfAWholeFlightComeAtTheTimesAndHeightsOfThePhysics) {
  TSteppedFlight Flight;
  Flight.Press(vkSpace);
  // The first sample is taken by the key press itself: no tick has run yet, and the stage is
  // already the launch.
  const TFlightSample Pad = Flight.Model.Record().Samples.front();
  EXPECT_EQ(Pad.TimeS, 0);
  EXPECT_EQ(Pad.AltitudeM, 0);
  EXPECT_EQ(Pad.Stage, fsLaunch);

  // TickUntil returns the number of ticks it flew. The test adds these up, so Ticks * TickS stays
  // the expected time of the newest event.
  int Ticks = Flight.TickUntil([&] { return Flight.Model.Stage() != fsLaunch; }, 1000);
  Flight.Release(vkSpace);
  ASSERT_EQ(Flight.Model.Stage(), fsOrbit);
  const TFlightEvent OrbitStart = LastEvent(Flight);
  EXPECT_EQ(OrbitStart.Kind, ekOrbitStart);
  EXPECT_NEAR(OrbitStart.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(OrbitStart.AltitudeM, 96000);
  EXPECT_EQ(OrbitStart.VerticalSpeedMPerS, -160);

  // The values are altitude, vertical speed, horizontal position, horizontal speed and fuel. At
  // 100 km with a slow climb the orbit is captured without a key being held.
  Flight.Model.SetFlightValues({100, 0.012, 0, 0, 90});
  Ticks += Flight.TickUntil([&] { return Flight.Model.OrbitCaptured(); }, 200);
  const TFlightEvent Captured = LastEvent(Flight);
  EXPECT_EQ(Captured.Kind, ekOrbitCaptured);
  EXPECT_NEAR(Captured.TimeS, Ticks * TickS, 1e-9);
  EXPECT_DOUBLE_EQ(Captured.AltitudeM, Flight.Model.Altitude() * 1000);

  Ticks += Flight.TickUntil([&] { return Flight.Model.Stage() == fsLanding; }, 100);
  // One tick into the landing the height is taken from a descent under way. The tick is counted by
  // hand to keep the total right.
  Flight.Tick();
  ++Ticks;
  const double Height = Flight.Model.Altitude();
  // Taps take no simulated time, so all three switches carry the time of the last tick. An odd
  // number of them leaves the autopilot on, which then flies the rest down.
  TapM(Flight);
  TapM(Flight);
  TapM(Flight);
  const TFlightEvent Switched = LastEvent(Flight);
  EXPECT_EQ(Switched.Kind, ekLandingModeAutomatic);
  EXPECT_NEAR(Switched.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(Switched.AltitudeM, Height) << "the landing counts metres";

  Ticks += Flight.TickUntil([&] { return Flight.Model.Stage() != fsLanding; }, 10000);
  ASSERT_EQ(Flight.Model.Stage(), fsLanded);
  const TFlightEvent Touchdown = LastEvent(Flight);
  const TFlightValues End = Flight.Model.FlightValues();
  EXPECT_EQ(Touchdown.Kind, ekTouchdown);
  EXPECT_NEAR(Touchdown.TimeS, Ticks * TickS, 1e-9);
  EXPECT_EQ(Touchdown.AltitudeM, 0);
  // In the landing the model counts sinking as positive, so the sign turns in the record. The
  // sideways speed keeps its sign.
  EXPECT_EQ(Touchdown.VerticalSpeedMPerS, -End.VerticalSpeed) << "upwards positive";
  EXPECT_EQ(Touchdown.SidewaysSpeedMPerS, End.HorizontalSpeed);
  EXPECT_LT(Touchdown.VerticalSpeedMPerS, 0);

  const TFlightRecord Record = Flight.Model.Outcome().Record;
  // The full order is compared, so an extra event fails the test as surely as a missing one. The
  // launch adds no event of its own.
  EXPECT_EQ(KindsOf(Record),
            (std::vector<TFlightEventKind>{ekOrbitStart, ekOrbitCaptured, ekLandingModeAutomatic,
                                           ekLandingModeManual, ekLandingModeAutomatic, ekTouchdown}));
  EXPECT_NEAR(Record.Samples.back().TimeS, Ticks * TickS, 0.1);
  EXPECT_EQ(Record.Samples.back().Stage, fsLanded);
}

struct TRecordedEndCase {
  const char* Name;
  std::function<void(TSteppedFlight&)> Fly; // from the pad until the flight ends
  TFlightEventKind Kind;
  // A lost orbit also ends in fsCrashed; this flag tells it apart from the other two ends.
  bool OrbitFailed;
  // 1000 for the ascent and the orbit, which count kilometres, and 1 for the landing, which counts
  // metres.
  double MetresPerUnit; // of the altitude where the flight ended
};

class RecordedEndTest : public ::testing::TestWithParam<TRecordedEndCase> {};

TEST_P(RecordedEndTest, TheEndIsMarkedWithTheLastStateAndRStartsAFreshRecord) {
  const TRecordedEndCase& Case = GetParam();
  TSteppedFlight Flight;
  Case.Fly(Flight);
  ASSERT_EQ(Flight.Model.Stage(), fsCrashed);
  ASSERT_EQ(Flight.Model.OrbitFailed(), Case.OrbitFailed);
  const TFlightRecord& Record = Flight.Model.Record();
  const TFlightEvent End = Record.Events.back();
  EXPECT_EQ(End.Kind, Case.Kind);
  // The end comes when all the ticks have flown.
  EXPECT_NEAR(End.TimeS, Flight.FlownMs / 1000.0, 1e-9);
  EXPECT_DOUBLE_EQ(End.AltitudeM, Flight.Model.Altitude() * Case.MetresPerUnit);
  // With the next check this puts the last sample less than one grid step of 0.1 s before the end,
  // and never after it.
  EXPECT_LE(Record.Samples.back().TimeS, End.TimeS) << "samples go up to the end";
  EXPECT_GT(Record.Samples.back().TimeS, End.TimeS - 0.1);

  Flight.Press(vkR);
  EXPECT_TRUE(Flight.Model.Outcome().Record.Samples.empty());
  EXPECT_TRUE(Flight.Model.Outcome().Record.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RecordedEndTest,
    ::testing::Values(TRecordedEndCase{"FallBackOnTheAscent",
                                       [](TSteppedFlight& Flight) {
                                         // One percent of fuel is soon burnt, so the rocket falls
                                         // back although space stays held.
                                         Flight.Model.SetStartFuel(1);
                                         Flight.Press(vkSpace);
                                         Flight.TickUntil([&] { return Flight.Model.Stage() != fsLaunch; },
                                                          2000);
                                       },
                                       ekCrash, false, 1000},
                      TRecordedEndCase{"OrbitLost",
                                       [](TSteppedFlight& Flight) {
                                         Flight.FlyToOrbit();
                                         Flight.Press(vkDown);
                                         Flight.TickUntil([&] { return Flight.Model.Stage() != fsOrbit; },
                                                          2000);
                                       },
                                       ekOrbitLost, true, 1000},
                      TRecordedEndCase{"FreeFallOntoTheMoon",
                                       [](TSteppedFlight& Flight) {
                                         Flight.Model.StartLanding();
                                         // Steering sideways does not brake the fall, so the
                                         // landing ends in a crash.
                                         Flight.Press(vkRight);
                                         Flight.TickUntil([&] { return Flight.Model.Stage() != fsLanding; },
                                                          5000);
                                       },
                                       ekCrash, false, 1}),
    [](const ::testing::TestParamInfo<TRecordedEndCase>& Info) { return Info.param.Name; });

TEST(Record, CrashSpeedsAreTheTouchdownSpeeds) {
  TSteppedFlight Flight;
  Flight.Model.StartLanding();
  Flight.Model.SetFlightValues({0, 20, 30, -12.5, 40});
  // A tick of no length judges the touchdown at altitude 0 before gravity can change the speeds,
  // which allows the exact comparisons below.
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
  // 30 * 80 ms is 2.4 s as well. Most grid times fall between two of these ticks: 0.1 s lies
  // between 0.08 s and 0.16 s, so its altitude has to be interpolated.
  for (int I = 0; I < 30; ++I) {
    Coarse.Tick(80);
  }
  const std::vector<TFlightSample>& FineSamples = Fine.Model.Record().Samples;
  const std::vector<TFlightSample>& CoarseSamples = Coarse.Model.Record().Samples;
  // From 0 to 2.4 s in steps of 0.1 s, both ends included, makes 25.
  ASSERT_EQ(FineSamples.size(), 25u);
  ASSERT_EQ(CoarseSamples.size(), FineSamples.size());
  for (std::size_t I = 0; I < FineSamples.size(); ++I) {
    EXPECT_NEAR(FineSamples[I].TimeS, 0.1 * static_cast<double>(I), 1e-9) << I;
    EXPECT_EQ(CoarseSamples[I].TimeS, FineSamples[I].TimeS) << I;
    // Semi-implicit Euler climbs a * t * dt / 2 above the true curve (a = 14.8 km/s^2 of net
    // thrust), and a straight line between two steps may add up to a * dt^2 / 8.
    const double Time = FineSamples[I].TimeS;
    // 0.07 is the difference of the two steps, 0.08 - 0.01. At 2.4 s the coarse flight is expected
    // 14800 * 2.4 * 0.07 / 2, about 1243 m, higher. The tolerance of 15 covers the straight line,
    // 14800 * 0.08 * 0.08 / 8, about 12 m.
    EXPECT_NEAR(CoarseSamples[I].AltitudeM - FineSamples[I].AltitudeM, 14800 * Time * 0.07 / 2, 15) << I;
    EXPECT_EQ(CoarseSamples[I].Stage, FineSamples[I].Stage) << I;
  }
  EXPECT_GT(FineSamples.back().AltitudeM, 40000) << "about 42 km after 2.4 s of thrust";
}

} // namespace
