// A launch flight and its scenery without a window, as the window drives them.
#pragma once

#include "LaunchFlight_u.h"
#include "LaunchScenery_u.h"

inline constexpr double Step32 = 1.0 / 32;

// A flight and its scenery on a scene of the window's design size, its countdown run to the end.
struct TFlownModel {
  TFlownModel(double Mass, double Thrust, double CapacityGal, double RateGalPerS) : Scenery(20240611) {
    Flight.SetSceneHeight(542);
    Scenery.SetSize(900, 542);
    Scenery.Create();
    Flight.Prepare(Mass, Thrust, CapacityGal, RateGalPerS);
    Scenery.Scatter();
    while (Flight.CountdownActive()) {
      Flight.CountdownStep();
    }
  }

  void Tick(double StepS) { Scenery.Follow(Flight.Tick(StepS)); }

  // Flies whole ticks of StepS until Done holds, or gives up after 200,000; returns the ticks flown.
  template <typename TDone> int FlyUntil(TDone Done, double StepS = Step32) {
    int Ticks = 0;
    for (; !Done() && Ticks < 200000; ++Ticks) {
      Tick(StepS);
    }
    return Ticks;
  }

  TLaunchFlight Flight;
  TLaunchScenery Scenery;
};
