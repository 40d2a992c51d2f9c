// What the launch window shows of its flight: the captions, the telemetry and fuel readings, the
// countdown's text and colour, and the scene in words. Plain C++: each is a function of the flight
// and the number format, and each text a message template the window translates.
#pragma once

#include "LaunchFlight_u.h"
#include "Message_u.h"
#include "NumberFormat_u.h"

#include <cstdint>

// A colour packs red in its lowest byte, green in the next and blue in the third.
using TColor = uint32_t;
constexpr TColor RGBColor(int Red, int Green, int Blue) {
  return static_cast<TColor>(Red) | (static_cast<TColor>(Green) << 8) | (static_cast<TColor>(Blue) << 16);
}
constexpr int RedOf(TColor Color) {
  return static_cast<int>(Color & 0xFF);
}
constexpr int GreenOf(TColor Color) {
  return static_cast<int>((Color >> 8) & 0xFF);
}
constexpr int BlueOf(TColor Color) {
  return static_cast<int>((Color >> 16) & 0xFF);
}

// The figures the telemetry labels read.
struct TTelemetryFigures {
  double AltitudeM = 0;
  double VelocityMPerS = 0;
  double AccelerationMPerS2 = 0;
  bool HasParameters = false;
  double MassKg = 0;
  double ThrustN = 0;
};

// The texts of the telemetry labels in the given number format.
struct TTelemetryTexts {
  TMessage Altitude;
  TMessage Velocity;
  TMessage Acceleration;
  TMessage Help; // empty when no design is loaded
};
TTelemetryTexts TelemetryTexts(const TTelemetryFigures& Figures, const TNumberFormat& Fmt);
TTelemetryTexts Telemetry(const TLaunchFlight& Flight, const TNumberFormat& Fmt);
TMessage FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum, const TNumberFormat& Fmt);
// The help line: the design's figures, or how lift-off works while no design is loaded.
TMessage HelpText(const TLaunchFlight& Flight, const TNumberFormat& Fmt);
TMessage FuelLabel(const TLaunchFlight& Flight, const TNumberFormat& Fmt);

TMessage StatusText(const TLaunchFlight& Flight);
// Start, Pause while flying, Resume while paused, each with the letter Alt presses it with after "&".
TMessage StartCaption(const TLaunchFlight& Flight);
// The seconds left, then "LIFTOFF!"; white, orange near the end, red at the last seconds.
TMessage CountdownText(const TLaunchFlight& Flight);
TColor CountdownColor(const TLaunchFlight& Flight);

// The scene in words, for screen readers: status, countdown, altitude, speed and fuel.
TMessage SceneDescription(const TLaunchFlight& Flight, const TNumberFormat& Fmt);
