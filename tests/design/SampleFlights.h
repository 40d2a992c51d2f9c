// Hand-made recorded flights for the report's tests: a launch with a cut-off and a separation,
// and a Moon flight through ascent, orbit and landing, recorded through the real recorder.
#pragma once

#include "FlightPlots_u.h"
#include "Unit1.h"

#include <algorithm>
#include <cmath>

// Speeds and times chosen so that the tests can tell where the traces pass.
struct TSampleLanding {
  double TouchdownMPerS = 2; // descent speed at touchdown
  bool Crash = false;
  bool Abandoned = false;     // the player left during the orbit
  double ApproachMPerS = 3.5; // steady descent speed below 1,000 m
};

inline TFlightSample State(double TimeS, double AltitudeM, double SpeedMPerS, double Fuel, int Stage) {
  return {TimeS, AltitudeM, SpeedMPerS, Fuel, Stage};
}

// A climb at 20 m/s^2 until the tank is dry at 50 s, a coast up to 100,000 ft and the core stage
// at 6 m/s^2 for 30 s after separation; 60 gallons a second from 3,000.
inline TFlightRecord SampleLaunch() {
  TFlightRecorder R;
  R.Mark({ekLiftOff, 0, 0, 0, 0});
  double H = 0, V = 0;
  bool CutOff = false, Separated = false;
  const double Dt = 0.016;
  for (int Tick = 0; Tick * Dt <= 110; ++Tick) {
    const double T = Tick * Dt;
    if (!CutOff && T >= 50) {
      CutOff = true;
      R.Mark({ekEngineCutOff, T, H, V, 0});
    }
    if (!Separated && H * 3.28084 >= 100000) {
      Separated = true;
      R.Mark({ekBoosterSeparation, T, H, V, 0});
    }
    const double Fuel = std::max(0.0, 3000 - std::floor(60 * T));
    R.Sample(State(T, H, V, Fuel, Separated ? 2 : 1));
    const double A = Separated ? 6 : CutOff ? -9.81 : 20;
    V += A * Dt;
    H += V * Dt;
  }
  return R.Record();
}

// Ascent for 10 s to 125 km, orbit from 96 km up to 100 km, capture at 40 s, landing from 1,200 m:
// speeding up to 3.5 m/s down by 1,000 m, steady to the ground, braking to the touchdown speed in
// the last 10 m.
inline TFlightRecord SampleMoon(const TSampleLanding& L = {}) {
  TFlightRecorder R;
  const double Dt = 0.03;
  double T = 0;
  for (; T < 10; T += Dt)
    R.Sample(State(T, 12500 * T, 12500, 100 - T, fsLaunch));
  R.Mark({ekOrbitStart, T, 96000, 0, 0});
  for (; T < 41.5; T += Dt) {
    if (L.Abandoned && T > 30)
      return R.Record();
    R.Sample(State(T, 96000 + std::min(4000.0, (T - 10) * 200), 0, 90 - (T - 10) * 0.2, fsOrbit));
  }
  R.Mark({ekOrbitCaptured, 40, 100000, 0, 0});
  R.Mark({ekLandingModeAutomatic, 45, 1100, -3, 0});
  double H = 1200, Down = 0;
  while (H > 0) {
    T += Dt;
    Down = H > 1000 ? std::min(L.ApproachMPerS, Down + 0.2)
           : H > 10 ? L.ApproachMPerS
                    : L.TouchdownMPerS + (L.ApproachMPerS - L.TouchdownMPerS) * H / 10;
    H = std::max(0.0, H - Down * Dt);
    R.Sample(State(T, H, -Down, std::max(0.0, 80 - (T - 41.5) * 0.1),
                   H > 0 ? fsLanding : (L.Crash ? fsCrashed : fsLanded)));
  }
  R.Mark({L.Crash ? ekCrash : ekTouchdown, T, 0, -L.TouchdownMPerS, 1.5});
  return R.Record();
}

inline TReportFlights SampleFlights(const TSampleLanding& L = {}) {
  return {SampleLaunch(), SampleMoon(L)};
}
