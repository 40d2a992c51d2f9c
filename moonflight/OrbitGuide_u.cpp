#include "OrbitGuide_u.h"

#include "MoonRules_u.h"
#include "NumberFormat_u.h"

#include <algorithm>
#include <cmath>

namespace {

// Coasting on the glide path, the orbit's own damping brings the rocket to rest this far short of
// the target: halfway into the lock window.
constexpr double GlideRestShort = OrbitCaptureTolerance / 2;
// The glide path's climb rate far from the target.
constexpr double GlideMaxSpeed = 0.5;
// How far off the glide path the rocket may be before the hint asks for a key: wide enough that a
// late finger does not make the hint flip from one key to the other.
constexpr double GlideTolerance = 0.06;

const std::string FuelNote = "  |  0.25% FUEL/SEC WHILE HELD";

std::string Kilometres(double Km) {
  return Format("%.0f km", {Km});
}

std::string MetresPerSecond(double KmPerS) {
  return Format("%.0f m/s", {KmPerS * 1000});
}

std::string OnCourseHint(double Distance) {
  if (std::abs(Distance) <= OrbitCaptureTolerance) {
    return "NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE";
  }
  const std::string Way = Distance > 0 ? "UP" : "DOWN";
  return "ON COURSE  |  RELEASE KEYS AND COAST " + Way + " TO " + Format("%.0f KM", {OrbitTargetAltitude});
}

} // namespace

double GlideRadialSpeed(double Altitude) {
  const double Distance = OrbitTargetAltitude - Altitude;
  const double Speed =
      std::clamp(OrbitDampingPerS * (std::abs(Distance) - GlideRestShort), 0.0, GlideMaxSpeed);
  return Distance < 0 ? -Speed : Speed;
}

bool InLockWindow(double Altitude, double RadialSpeed) {
  return std::abs(Altitude - OrbitTargetAltitude) <= OrbitCaptureTolerance &&
         std::abs(RadialSpeed) <= OrbitCaptureSpeed;
}

std::string OrbitHint(const TOrbitState& Orbit) {
  if (InLockWindow(Orbit.Altitude, Orbit.RadialSpeed)) {
    return "HOLD STEADY  |  INSIDE THE LOCK WINDOW  |  KEEP THE KEYS RELEASED";
  }
  const double Distance = OrbitTargetAltitude - Orbit.Altitude;
  const double Heading = Orbit.RadialSpeed + Orbit.Push * HintReactionS;
  const double Wanted = GlideRadialSpeed(Orbit.Altitude);
  if (Heading < Wanted - GlideTolerance) {
    return (Distance > 0 ? "BELOW TARGET  |  TAP UP TO RAISE ORBIT" : "FALLING  |  TAP UP TO SLOW") +
           FuelNote;
  }
  if (Heading > Wanted + GlideTolerance) {
    return (Distance < 0 ? "ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT" : "CLIMBING  |  TAP DOWN TO SLOW") +
           FuelNote;
  }
  return OnCourseHint(Distance);
}

std::string LockWindowText() {
  return "LOCK: within " + Kilometres(OrbitCaptureTolerance) + " of " + Kilometres(OrbitTargetAltitude) +
         " and under " + MetresPerSecond(OrbitCaptureSpeed);
}

std::string LockGapText(double Altitude, double RadialSpeed) {
  const bool Far = std::abs(Altitude - OrbitTargetAltitude) > OrbitCaptureTolerance;
  const bool Fast = std::abs(RadialSpeed) > OrbitCaptureSpeed;
  const std::string FarText = "NOT WITHIN " + Kilometres(OrbitCaptureTolerance);
  const std::string FastText = "OVER " + MetresPerSecond(OrbitCaptureSpeed);
  if (Far && Fast) {
    return FarText + ", " + FastText;
  }
  return Far ? FarText : Fast ? FastText : "";
}
