// The flight recorder: what the launch and the Moon flight did, on a fixed grid of simulated time,
// for the plots of the mission report. Pure standard C++; no user-interface code.
#pragma once

#include <cstddef>
#include <vector>

enum TFlightEventKind {
  ekLiftOff,
  ekEngineCutOff,
  ekFallBack,
  ekBoosterSeparation, // launch
  ekOrbitStart,
  ekOrbitCaptured,
  ekOrbitLost, // Moon orbit
  ekLandingModeAutomatic,
  ekLandingModeManual,
  ekTouchdown,
  ekCrash // Moon landing
};

struct TFlightSample {
  double TimeS = 0;              // simulated seconds since the flight's start (launch: since the
                                 // countdown's end; Moon: since the first step of the ascent)
  double AltitudeM = 0;          // metres above the pad / the Moon's surface
  double VerticalSpeedMPerS = 0; // metres per second, positive upwards
  double Fuel = 0;               // launch: whole US gallons as the gauge shows; Moon: percent
  int Stage = 0;                 // launch: 0 pad, 1 climbing, 2 after booster separation;
                                 // Moon: static_cast<int>(TFlightStage)
};

struct TFlightEvent {
  TFlightEventKind Kind = ekLiftOff;
  double TimeS = 0;
  double AltitudeM = 0;
  double VerticalSpeedMPerS = 0;
  double SidewaysSpeedMPerS = 0; // touchdown/crash: sideways speed; otherwise 0
};

// A Moon landing that reached the ground: the figures the touchdown limits judge, and who flew.
struct TTouchdown {
  bool Reached = false;
  double DescentMPerS = 0; // downwards, positive
  double SidewaysMPerS = 0;
  double PadDistanceM = 0; // from the pad's centre, either side
  bool Autopilot = false;
};

struct TFlightRecord {
  std::vector<TFlightSample> Samples; // at a fixed step of simulated time, oldest first
  std::vector<TFlightEvent> Events;   // in the order they happened
  TTouchdown Touchdown;               // Moon flight only
};

class TFlightRecorder {
public:
  // What one record may hold at most: its samples and events together stay within this many
  // bytes however long the flight lasts.
  static constexpr std::size_t BudgetBytes = 1'000'000;
  static constexpr std::size_t MaxEvents = 1024;
  // Odd, so that halving keeps the first and the last sample.
  static constexpr std::size_t MaxSamples =
      ((BudgetBytes - MaxEvents * sizeof(TFlightEvent)) / sizeof(TFlightSample) - 1) / 2 * 2 + 1;

  explicit TFlightRecorder(double StepS = 0.1);
  void Clear();
  // The state after each physics step (any step length). The recorder keeps samples on the
  // fixed grid 0, StepS, 2*StepS, ... crossed since the last call (interpolating between the
  // previous and this state), so ticks of 10 ms and 80 ms give samples at the same times.
  // Memory stays bounded: a long flight keeps every other sample and goes on at twice the step.
  void Sample(const TFlightSample& State);
  void Mark(const TFlightEvent& Event);
  void SetTouchdown(const TTouchdown& Touchdown) { FRecord.Touchdown = Touchdown; }
  const TFlightRecord& Record() const;
  // The grid step now in use: StepS, doubled at each thinning.
  double CurrentStepS() const { return FStepS * FStride; }

private:
  void AddGridSample(const TFlightSample& Next, double GridTimeS);
  void Append(const TFlightSample& Sample);
  void ThinOut();
  void MakeRoomForEvent();

  double FStepS;
  TFlightRecord FRecord;
  TFlightSample FPrevious;
  bool FHasPrevious = false;
  // Grid positions counted in whole steps; kept as doubles so that no time, however odd, can
  // overflow an integer conversion.
  double FNextTick = 0;
  double FStride = 1;
};
