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

TMessage Kilometres(double Km, const TNumberFormat& Numbers) {
  return Figure("%.0f", Km, Numbers);
}

TMessage MetresPerSecond(double KmPerS, const TNumberFormat& Numbers) {
  return Figure("%.0f", KmPerS * 1000, Numbers);
}

// What a tap costs, for the hints that ask for one.
TMessage FuelNote() {
  //: The end of an orbit hint: what holding UP or DOWN costs; %1 is a percentage of a full tank.
  return Message(ORBIVANE_TR("OrbitGuide", "%1% FUEL/SEC WHILE HELD"),
                 {Figure("%.2f", OrbitFuelUseRate, FixedNumberFormat)});
}

TMessage OnCourseHint(double Distance) {
  if (std::abs(Distance) <= OrbitCaptureTolerance) {
    //: The Moon flight's hint bar, one line of at most about 90 characters; "|" separates its parts.
    return Message(ORBIVANE_TR("OrbitGuide", "NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE"));
  }
  const TMessage Target = Figure("%.0f", OrbitTargetAltitude);
  if (Distance > 0) {
    //: The Moon flight's hint bar, at most about 90 characters; %1 is the target altitude in km.
    return Message(ORBIVANE_TR("OrbitGuide", "ON COURSE  |  RELEASE KEYS AND COAST UP TO %1 KM"), {Target});
  }
  //: The Moon flight's hint bar, at most about 90 characters; %1 is the target altitude in km.
  return Message(ORBIVANE_TR("OrbitGuide", "ON COURSE  |  RELEASE KEYS AND COAST DOWN TO %1 KM"), {Target});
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

TMessage OrbitHint(const TOrbitState& Orbit) {
  if (InLockWindow(Orbit.Altitude, Orbit.RadialSpeed)) {
    //: The Moon flight's hint bar, one line of at most about 90 characters; "|" separates its parts.
    return Message(
        ORBIVANE_TR("OrbitGuide", "HOLD STEADY  |  INSIDE THE LOCK WINDOW  |  KEEP THE KEYS RELEASED"));
  }
  const double Distance = OrbitTargetAltitude - Orbit.Altitude;
  const double Heading = Orbit.RadialSpeed + Orbit.Push * HintReactionS;
  const double Wanted = GlideRadialSpeed(Orbit.Altitude);
  if (Heading < Wanted - GlideTolerance) {
    //: The Moon flight's hint bar, at most about 90 characters; %1 is what a held key costs.
    return Distance > 0
               ? Message(ORBIVANE_TR("OrbitGuide", "BELOW TARGET  |  TAP UP TO RAISE ORBIT  |  %1"),
                         {FuelNote()})
               //: The Moon flight's hint bar, at most about 90 characters; %1 is what a held key costs.
               : Message(ORBIVANE_TR("OrbitGuide", "FALLING  |  TAP UP TO SLOW  |  %1"), {FuelNote()});
  }
  if (Heading > Wanted + GlideTolerance) {
    //: The Moon flight's hint bar, at most about 90 characters; %1 is what a held key costs.
    return Distance < 0
               ? Message(ORBIVANE_TR("OrbitGuide", "ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT  |  %1"),
                         {FuelNote()})
               //: The Moon flight's hint bar, at most about 90 characters; %1 is what a held key costs.
               : Message(ORBIVANE_TR("OrbitGuide", "CLIMBING  |  TAP DOWN TO SLOW  |  %1"), {FuelNote()});
  }
  return OnCourseHint(Distance);
}

TMessage LockWindowText(const TNumberFormat& Numbers) {
  //: In the orbit's status panel (8 points, about 40 characters at most) and said by screen readers:
  //: %1 the tolerance and %2 the target altitude in km, %3 the highest radial speed in m/s.
  return Message(ORBIVANE_TR("OrbitGuide", "LOCK: within %1 km of %2 km and under %3 m/s"),
                 {Kilometres(OrbitCaptureTolerance, Numbers), Kilometres(OrbitTargetAltitude, Numbers),
                  MetresPerSecond(OrbitCaptureSpeed, Numbers)});
}

TMessage LockGapText(double Altitude, double RadialSpeed, const TNumberFormat& Numbers) {
  const bool Far = std::abs(Altitude - OrbitTargetAltitude) > OrbitCaptureTolerance;
  const bool Fast = std::abs(RadialSpeed) > OrbitCaptureSpeed;
  if (Far && Fast) {
    //: Why the orbit lock does not count, after "NOT COUNTING:" (8 points, about 30 characters at most):
    //: %1 the tolerance in km, %2 the highest radial speed in m/s.
    return Message(ORBIVANE_TR("OrbitGuide", "NOT WITHIN %1 km, OVER %2 m/s"),
                   {Kilometres(OrbitCaptureTolerance, Numbers), MetresPerSecond(OrbitCaptureSpeed, Numbers)});
  }
  if (Far) {
    //: Why the orbit lock does not count, after "NOT COUNTING:"; %1 is the tolerance in km.
    return Message(ORBIVANE_TR("OrbitGuide", "NOT WITHIN %1 km"),
                   {Kilometres(OrbitCaptureTolerance, Numbers)});
  }
  if (Fast) {
    //: Why the orbit lock does not count, after "NOT COUNTING:"; %1 is the highest radial speed in m/s.
    return Message(ORBIVANE_TR("OrbitGuide", "OVER %1 m/s"), {MetresPerSecond(OrbitCaptureSpeed, Numbers)});
  }
  return {};
}
