#include "LaunchPresenter_u.h"

#include <algorithm>

namespace {

constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

TMessage Whole(double Value, const TNumberFormat& Fmt) {
  return Verbatim(FormatFloat("#,##0", Value, Fmt));
}

TMessage Hundredths(double Value, const TNumberFormat& Fmt) {
  return Verbatim(FormatFloat("#,##0.00", Value, Fmt));
}

// The state after "Flight:" in the status line and after "Flight status:" in the description; the
// states that end a flight are a sentence of their own.
TMessage FlightState(TLaunchStatus Status) {
  switch (Status) {
  case TLaunchStatus::Ready:
    //: The launch's state, after "Flight:".
    return Message(ORBIVANE_TR("LaunchPresenter", "ready"));
  case TLaunchStatus::Paused:
    //: The launch's state, after "Flight:".
    return Message(ORBIVANE_TR("LaunchPresenter", "paused"));
  case TLaunchStatus::Ascending:
    //: The launch's state, after "Flight:".
    return Message(ORBIVANE_TR("LaunchPresenter", "ascending"));
  case TLaunchStatus::NoLiftoff:
    return Message(ORBIVANE_TR("LaunchPresenter", "No liftoff: thrust too low"));
  case TLaunchStatus::EngineCutOff:
    return Message(ORBIVANE_TR("LaunchPresenter", "Engine cut-off: out of fuel"));
  case TLaunchStatus::Lost:
    return Message(ORBIVANE_TR("LaunchPresenter", "MISSION LOST: the rocket fell back"));
  case TLaunchStatus::BoostersSeparated:
    return Message(ORBIVANE_TR("LaunchPresenter", "Booster separation: on the way to orbit"));
  }
  return {};
}

bool IsRunningState(TLaunchStatus Status) {
  return Status == TLaunchStatus::Ready || Status == TLaunchStatus::Paused ||
         Status == TLaunchStatus::Ascending;
}

// The optional parts of the scene's description, each with its leading comma, or nothing.
TMessage CountdownClause(const TLaunchFlight& Flight) {
  if (!Flight.CountdownActive()) {
    return Verbatim("");
  }
  //: Part of the launch scene's description for screen readers; %1 is the seconds left or "LIFTOFF!".
  return Message(ORBIVANE_TR("LaunchPresenter", ", countdown %1"), {CountdownText(Flight)});
}

TMessage FastForwardClause(const TLaunchFlight& Flight) {
  if (!Flight.FastForward()) {
    return Verbatim("");
  }
  //: Part of the launch scene's description for screen readers; %1 is how many times faster.
  return Message(ORBIVANE_TR("LaunchPresenter", ", fast-forward x%1"), {Figure(FastForwardFactor)});
}

TMessage DescribedFuel(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  if (Flight.FuelCapacityGallons() <= 0) {
    //: The fuel in the launch scene's description for screen readers.
    return Message(ORBIVANE_TR("LaunchPresenter", "not loaded"));
  }
  //: The fuel in the launch scene's description for screen readers; gal is US gallons.
  return Message(ORBIVANE_TR("LaunchPresenter", "%1 gal"), {Whole(Flight.Gauge().Position, Fmt)});
}

} // namespace

TTelemetryTexts TelemetryTexts(const TTelemetryFigures& Figures, const TNumberFormat& Fmt) {
  TTelemetryTexts Texts;
  //: A reading in the launch panel; %1 is the altitude in feet (ft). Keep it short.
  Texts.Altitude = Message(ORBIVANE_TR("LaunchPresenter", "Distance up: %1 ft"),
                           {Hundredths(Figures.AltitudeM * MetersToFeet, Fmt)});
  //: A reading in the launch panel; %1 is the speed in metres per second. Keep it short.
  Texts.Velocity =
      Message(ORBIVANE_TR("LaunchPresenter", "Speed: %1 m/s"), {Hundredths(Figures.VelocityMPerS, Fmt)});
  //: A reading in the launch panel: the acceleration that thrust minus weight gives, in m/s². Keep it short.
  Texts.Acceleration = Message(ORBIVANE_TR("LaunchPresenter", "Net accel: %1 m/s^2"),
                               {Hundredths(Figures.AccelerationMPerS2, Fmt)});
  if (Figures.HasParameters) {
    const double WeightN = Figures.MassKg * Gravity;
    //: The launch panel's help line, one line of about 100 characters: %1 mass in tonnes, %2 thrust
    //: and %3 weight in kilonewtons, %4 thrust-to-weight, %5 the booster separation altitude in feet.
    Texts.Help = Message(
        ORBIVANE_TR("LaunchPresenter",
                    "Mass %1 t  |  Thrust %2 kN  |  Weight %3 kN  |  T/W %4  |  Boosters separate at %5 ft"),
        {Whole(Figures.MassKg / 1000, Fmt), Whole(Figures.ThrustN / 1000, Fmt), Whole(WeightN / 1000, Fmt),
         Verbatim(FormatFloat("0.00", Figures.ThrustN / std::max(WeightN, 1.0), Fmt)),
         Whole(ThrusterJettisonAltitudeFeet, Fmt)});
  }
  return Texts;
}

TTelemetryTexts Telemetry(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  return TelemetryTexts({Flight.Altitude(), Flight.Velocity(), Flight.Acceleration(), Flight.HasParameters(),
                         Flight.Mass(), Flight.Thrust()},
                        Fmt);
}

TMessage FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum, const TNumberFormat& Fmt) {
  if (FuelCapacityGallons <= 0) {
    //: Over the fuel gauge, at most as wide as the gauge (about 30 characters).
    return Message(ORBIVANE_TR("LaunchPresenter", "Fuel: not loaded"));
  }
  //: Over the fuel gauge, at most as wide as the gauge: %1 gallons left of %2 (US gallons).
  return Message(ORBIVANE_TR("LaunchPresenter", "Fuel: %1 / %2 US gal"),
                 {Whole(GaugePosition, Fmt), Whole(GaugeMaximum, Fmt)});
}

TMessage HelpText(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  if (Flight.HasParameters()) {
    return Telemetry(Flight, Fmt).Help;
  }
  //: The launch panel's help line before a design is loaded, one line of about 100 characters.
  return Message(ORBIVANE_TR("LaunchPresenter",
                             "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model."));
}

TMessage FuelLabel(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  return FuelText(Flight.FuelCapacityGallons(), Flight.Gauge().Position, Flight.Gauge().Maximum, Fmt);
}

TMessage StatusText(const TLaunchFlight& Flight) {
  const TMessage State = FlightState(Flight.Status());
  if (!IsRunningState(Flight.Status())) {
    return State;
  }
  //: The launch's status beside the title; %1 is ready, paused or ascending.
  return Message(ORBIVANE_TR("LaunchPresenter", "Flight: %1"), {State});
}

TMessage StartCaption(const TLaunchFlight& Flight) {
  if (Flight.FlightRunning()) {
    //: A button of 88 pixels; & marks the Alt letter, which must differ from Reset's and Back's.
    return Message(ORBIVANE_TR("LaunchPresenter", "&Pause"));
  }
  if (Flight.Paused()) {
    //: A button of 88 pixels; & marks the Alt letter, which must differ from Reset's and Back's.
    return Message(ORBIVANE_TR("LaunchPresenter", "Res&ume"));
  }
  //: A button of 88 pixels; & marks the Alt letter, which must differ from Reset's and Back's.
  return Message(ORBIVANE_TR("LaunchPresenter", "&Start"));
}

TMessage CountdownText(const TLaunchFlight& Flight) {
  if (Flight.LiftoffFlashing()) {
    //: Large, in the middle of the launch scene, when the countdown reaches zero; keep it short.
    return Message(ORBIVANE_TR("LaunchPresenter", "LIFTOFF!"));
  }
  return Figure(Flight.Countdown());
}

TColor CountdownColor(const TLaunchFlight& Flight) {
  if (Flight.LiftoffFlashing() || Flight.Countdown() <= CountdownRedFrom) {
    return Red;
  }
  return Flight.Countdown() > CountdownOrangeFrom ? White : Orange;
}

TMessage SceneDescription(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  //: The launch scene described for screen readers: %1 the state, %2 the countdown part or nothing,
  //: %3 the altitude in feet, %4 the speed, %5 the fuel, %6 the fast-forward part or nothing.
  return Message(
      ORBIVANE_TR("LaunchPresenter", "Flight status: %1%2, altitude %3 ft, speed %4 m/s, fuel %5%6"),
      {FlightState(Flight.Status()), CountdownClause(Flight), Whole(Flight.Altitude() * MetersToFeet, Fmt),
       Whole(Flight.Velocity(), Fmt), DescribedFuel(Flight, Fmt), FastForwardClause(Flight)});
}
