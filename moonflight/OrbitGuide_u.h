// How the orbit hint leads a pupil into the lock window. Below the target the hint asks for a climb
// rate that shrinks with the distance to the target (a glide path), above it for the same rate
// downwards, and inside the lock window for nothing at all. A pupil lets go of a key a reaction time
// after the hint says so, and the rocket keeps speeding up meanwhile; the hint therefore judges the
// speed the rocket will have once a held key comes up, so that following it late still arrives.
#pragma once

#include "Message_u.h"
#include "NumberFormat_u.h"

// The orbit as the hint sees it: km, km/s outwards, and the push (km/s^2) the keys give now.
struct TOrbitState {
  double Altitude = 0;
  double RadialSpeed = 0;
  double Push = 0;
};

// A typical pupil's reaction time, which the hint allows for.
inline constexpr double HintReactionS = 0.8;

// The radial speed the glide path wants at Altitude: outwards below the target, inwards above it.
double GlideRadialSpeed(double Altitude);
bool InLockWindow(double Altitude, double RadialSpeed);
// The orbit hint of an orbit not yet captured, with neither both keys held.
TMessage OrbitHint(const TOrbitState& Orbit);
// The lock window in words, for the status panel, its figures in Numbers: a window passes the format
// it read once, as asking the system costs more than laying out the frame.
TMessage LockWindowText(const TNumberFormat& Numbers = UserNumberFormat());
// Why the lock count stands at 0 (an empty message while it counts).
TMessage LockGapText(double Altitude, double RadialSpeed, const TNumberFormat& Numbers = UserNumberFormat());
