// What makes a touchdown on the Moon a landing. The Moon flight judges by these and the mission
// report's advice quotes them; they live in the model so that the report can.
#pragma once

#include "FlightRecorder_u.h"

#include <cmath>

// Downward speed at touchdown, from 0 up to this, in metres per second.
inline constexpr double MaxTouchdownSpeedMPerS = 7;
// Sideways speed at touchdown, either way, in metres per second.
inline constexpr double MaxTouchdownSidewaysSpeedMPerS = 22;
// Distance from the pad's centre at touchdown, either side, in metres.
inline constexpr double MaxTouchdownPadDistanceM = 75;

// Each limit a touchdown broke. Written so that a NaN figure, which compares false, breaks it.
inline bool DescentTooFast(const TTouchdown& Touchdown) {
  return !(Touchdown.DescentMPerS >= 0 && Touchdown.DescentMPerS <= MaxTouchdownSpeedMPerS);
}
inline bool SidewaysTooFast(const TTouchdown& Touchdown) {
  return !(std::abs(Touchdown.SidewaysMPerS) <= MaxTouchdownSidewaysSpeedMPerS);
}
inline bool OffThePad(const TTouchdown& Touchdown) {
  return !(Touchdown.PadDistanceM <= MaxTouchdownPadDistanceM);
}
inline bool IsSafeLanding(const TTouchdown& Touchdown) {
  return !DescentTooFast(Touchdown) && !SidewaysTooFast(Touchdown) && !OffThePad(Touchdown);
}
