// The launch's rules: the countdown's steps, booster separation, and how the animation steps the
// flight. The flight, its window and its texts take them from here.
#pragma once

// The countdown runs from CountdownStartSeconds to 0, a step every CountdownStepMs: white, orange
// from CountdownOrangeFrom, red from CountdownRedFrom. Then "LIFTOFF!" flashes on and off in
// LiftoffFlashSteps steps of LiftoffFlashIntervalMs before the flight starts.
inline constexpr int CountdownStartSeconds = 10;
inline constexpr int CountdownStepMs = 1000;
inline constexpr int CountdownOrangeFrom = 6;
inline constexpr int CountdownRedFrom = 3;
inline constexpr int LiftoffFlashIntervalMs = 250;
inline constexpr int LiftoffFlashSteps = 8;

// The boosters separate at this altitude; the core stage then climbs at a steady acceleration
// (m/s²), on the way to orbit.
inline constexpr double ThrusterJettisonAltitudeFeet = 100000;
inline constexpr double CoreStageAcceleration = 6;

// The animation ticks every 16 ms; a tick flies the time it measured, but never more than 0.05 s,
// so a stall slows the flight down instead of making it jump.
inline constexpr int AnimationIntervalMs = 16;
inline constexpr double MaxStepSeconds = 0.05;
// Fast-forward flies every tick this many times over, each step as long as at normal speed.
inline constexpr int FastForwardFactor = 4;
