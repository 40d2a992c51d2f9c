// The launch window flown by a test through its clock, with no keys, as a player who only waits.
#pragma once

#include "Clock_u.h"
#include "Launch_u.h"

// Counts the launch window down and flies it with exact 50 ms steps of a fake clock until Done.
class TLaunchPilot {
public:
  explicit TLaunchPilot(TfrmLaunch& Launch) : FLaunch(Launch) {
    FLaunch.SetStopwatchClock([this]() { return FNow; });
  }
  // The launch window outlives the pilot and reads its clock on the next visit too.
  ~TLaunchPilot() { FLaunch.SetStopwatchClock(SteadySeconds); }
  TLaunchPilot(const TLaunchPilot&) = delete;
  TLaunchPilot& operator=(const TLaunchPilot&) = delete;
  void CountDown() {
    for (int Tick = 0; Tick < 18 && !FLaunch.Flight().FlightRunning(); ++Tick) {
      FLaunch.CountdownTimerTimer();
    }
  }
  template <typename TDone> bool FlyUntil(TDone Done, int MaxSteps = 20000) {
    for (int Step = 0; Step < MaxSteps && !Done(); ++Step) {
      FNow += 0.05;
      FLaunch.AnimationTimerTimer();
    }
    return Done();
  }

private:
  TfrmLaunch& FLaunch;
  double FNow = 100;
};
