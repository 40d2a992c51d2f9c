/*
 * Reads a flight model and fills a TSoundInput from it, once for the launch and once for the Moon
 * flight. The phase is found first because the launch's pause and thrust depend on it. Fields that
 * a flight has no value for keep their defaults, so the launch leaves the orbit and landing fields
 * untouched. Nothing is kept between calls, and the models are only read.
 */
#include "FlightSound_u.h"

#include "MoonRules_u.h"

namespace {

// The core stage after separation burns more quietly than the boosters did.
constexpr double CoreStageThrust = 0.5;
constexpr double AscentThrust = 1;
constexpr double LandingThrust = 0.8;
constexpr double OrbitPushThrust = 0.4;

// The order of the checks decides: a countdown wins over a finished flight, and a finished flight
// wins over separation, so a rocket that is down is not reported as still flying.
TSoundPhase LaunchPhase(const TLaunchFlight& Flight) {
  if (!Flight.HasParameters()) {
    return spQuiet;
  }
  if (Flight.CountdownActive()) {
    return spCountdown;
  }
  if (Flight.FlightOver()) {
    return spFellBack;
  }
  return Flight.ThrustersDetached() ? spSeparated : spClimb;
}

TSoundPhase MoonPhase(TFlightStage Stage) {
  switch (Stage) {
  case fsReady:
    return spMoonReady;
  case fsLaunch:
    return spMoonAscent;
  case fsOrbit:
    return spOrbit;
  case fsLanding:
    return spLanding;
  case fsLanded:
    return spLanded;
  case fsCrashed:
    return spCrashed;
  }
  return spQuiet;
}

// The push in orbit is tested before the engine, so it sets the level whatever EngineFiring says.
// Landing burns sound a little softer than the ascent, 0.8 against 1.
double MoonThrust(const TMoonFlightModel& Flight) {
  if (Flight.OrbitPushing()) {
    return OrbitPushThrust;
  }
  if (!Flight.EngineFiring()) {
    return 0;
  }
  return Flight.Stage() == fsLanding ? LandingThrust : AscentThrust;
}

} // namespace

TSoundInput SoundInputOf(const TLaunchFlight& Flight) {
  TSoundInput Input;
  Input.Phase = LaunchPhase(Flight);
  // The launch's pause is derived: a climb or a separated flight that is not running counts as
  // paused. The three excluded phases are not running flights either, but they are not pauses.
  Input.Paused = Input.Phase != spQuiet && Input.Phase != spCountdown && Input.Phase != spFellBack &&
                 !Flight.FlightRunning();
  Input.Countdown = Flight.CountdownActive() ? Flight.Countdown() : -1;
  Input.AltitudeFeet = Flight.Altitude() * MetersToFeet;
  // A share of the climb: 0 on the ground, 1 at the jettison altitude, and above 1 beyond it.
  Input.Height = Input.AltitudeFeet / ThrusterJettisonAltitudeFeet;
  Input.SpeedMPerS = Flight.Velocity();
  if (Flight.EngineBurning()) {
    Input.Thrust = AscentThrust;
  } else if (Input.Phase == spSeparated && Flight.FlightRunning()) {
    Input.Thrust = CoreStageThrust;
  }
  // Thrust equal to the weight is also too low, since it leaves nothing to accelerate the rocket
  // upward.
  Input.ThrustTooLow = Flight.HasParameters() && Flight.Thrust() <= Flight.Mass() * Gravity;
  // The capacity check keeps a rocket without any fuel capacity from being reported as having run
  // dry.
  Input.EngineCutOff = Flight.FuelCapacityGallons() > 0 && !Flight.ThrustersDetached() &&
                       Flight.Gauge().Position <= Flight.Gauge().Minimum;
  Input.Fuel = Flight.Gauge().Position;
  return Input;
}

TSoundInput SoundInputOf(const TMoonFlightModel& Flight) {
  TSoundInput Input;
  Input.Phase = MoonPhase(Flight.Stage());
  Input.Paused = Flight.Paused();
  // The unit changes with the stage: the ascent gives a share of the way to orbit, the other
  // stages the model's altitude as it is. Heights from different phases must therefore not be
  // compared.
  Input.Height =
      Flight.Stage() == fsLaunch ? Flight.Altitude() / AscentOrbitEntryAltitude : Flight.Altitude();
  Input.VerticalSpeed = Flight.VerticalSpeed();
  Input.SideOffset = Flight.HorizontalPosition();
  Input.Tilt = Flight.Angle();
  Input.Thrust = MoonThrust(Flight);
  Input.OrbitHoldS = Flight.OrbitStableTime();
  Input.OrbitCaptured = Flight.OrbitCaptured();
  Input.OrbitLost = Flight.OrbitFailed();
  Input.AutoLanding = Flight.LandingMode() == lmAutomatic;
  Input.Fuel = Flight.Fuel();
  return Input;
}
