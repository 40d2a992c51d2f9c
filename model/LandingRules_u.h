// What makes a touchdown on the Moon a landing. The Moon flight judges by these and the mission
// report's advice quotes them; they live in the model so that the report can.
#pragma once

// Downward speed at touchdown, from 0 up to this, in metres per second.
inline constexpr double MaxTouchdownSpeedMPerS = 7;
// Sideways speed at touchdown, either way, in metres per second.
inline constexpr double MaxTouchdownSidewaysSpeedMPerS = 22;
// Distance from the pad's centre at touchdown, either side, in metres.
inline constexpr double MaxTouchdownPadDistanceM = 75;
