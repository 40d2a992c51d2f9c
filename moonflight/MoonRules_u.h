// The Moon flight's rules, named once: the physics obeys them and every hint, text and drawing that
// shows one takes it from here. Plain C++ without Qt.
#pragma once

#include "LandingRules_u.h"

// The orbit, in kilometres above the Moon and kilometres per second outwards.
inline constexpr double OrbitTargetAltitude = 100;
inline constexpr double OrbitSafeMinimum = 60;
inline constexpr double OrbitSafeMaximum = 140;
// The lock window: this close to the target and this slow, held without a break for the hold time.
inline constexpr double OrbitCaptureTolerance = 2;
inline constexpr double OrbitCaptureSpeed = 0.025;
inline constexpr double OrbitCaptureHoldS = 3.0;
// From the capture to the start of the landing.
inline constexpr double OrbitLockDelayS = 1.5;
// What UP or DOWN alone does to the radial speed, and how fast the speed dies away by itself.
inline constexpr double OrbitPushAcceleration = 0.22;
inline constexpr double OrbitDampingPerS = 0.12;

// The landing, in metres and metres per second.
inline constexpr double MoonGravity = 1.62;
inline constexpr double LandingThrustAcceleration = 4.5;

// Fuel in percent of a full tank per second of engine.
inline constexpr double LaunchFuelUseRate = 1.0;
inline constexpr double OrbitFuelUseRate = 0.25;
inline constexpr double LandingFuelUseRate = 0.25;

// The ascent enters the orbit at this altitude, and crashes below the floor.
inline constexpr double AscentOrbitEntryAltitude = 125;
// LEFT or RIGHT tilts the rocket at this rate, in radians per second, up to the limit either way.
inline constexpr double AscentTiltRate = 0.9;
inline constexpr double AscentTiltLimit = 0.65;
inline constexpr double AscentCrashAltitude = -8;

// The landing starts this high and this far to the pad's left, in metres; the touchdown limits are
// the model's, since the mission report quotes them.
inline constexpr double LandingStartAltitudeM = 1200;
inline constexpr double LandingStartOffsetM = -300;

// A step of the flight is at most this long, so that a stalled timer never jumps the rocket.
inline constexpr double MaxTimeStep = 0.08;
