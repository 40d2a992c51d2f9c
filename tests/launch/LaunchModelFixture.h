// A launch flight and its scenery without a window, as the window drives them.
#pragma once

#include "Evaluation_u.h"
#include "LaunchFlight_u.h"
#include "LaunchScenery_u.h"
#include "ReviewRules_u.h"

#include <limits>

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

// The extremes of the figures the launch flies: no thrust, almost no mass, the heaviest and the
// strongest design it takes, and tanks from none to endless.
struct TExtremeFigures {
  const char* Name;
  double Mass, Thrust, Tank, Rate;
};
inline const TExtremeFigures ExtremeFigures[] = {
    {"no thrust", 1000, 0, 10, 1},
    {"a mass of almost nothing", 1e-300, 0, 0, 0},
    {"the heaviest", MaxLaunchMassKg, 2 * MaxLaunchMassKg* Gravity, 1, 1},
    {"the strongest, with a huge tank burnt at once", 1000, MaxLaunchThrustToWeight * 1000 * Gravity, 1e12,
     1e300},
    {"the strongest, with no tank", 1000, MaxLaunchThrustToWeight * 1000 * Gravity, 0, 0},
    {"an endless tank burnt at an endless rate", 1000, 40000, std::numeric_limits<double>::infinity(),
     std::numeric_limits<double>::infinity()},
};
