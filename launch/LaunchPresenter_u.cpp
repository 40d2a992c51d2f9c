#include "LaunchPresenter_u.h"

#include <algorithm>

namespace {

const char* const DefaultHelpText =
    "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.";

constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

} // namespace

TTelemetryTexts TelemetryTexts(const TTelemetryFigures& Figures, const TNumberFormat& Fmt) {
  TTelemetryTexts Texts;
  Texts.Altitude = "Distance up: " + FormatFloat("#,##0.00", Figures.AltitudeM * MetersToFeet, Fmt) + " ft";
  Texts.Velocity = "Speed: " + FormatFloat("#,##0.00", Figures.VelocityMPerS, Fmt) + " m/s";
  Texts.Acceleration = "Net accel: " + FormatFloat("#,##0.00", Figures.AccelerationMPerS2, Fmt) + " m/s^2";
  if (Figures.HasParameters) {
    const double WeightN = Figures.MassKg * Gravity;
    Texts.Help = "Mass " + FormatFloat("#,##0", Figures.MassKg / 1000, Fmt) + " t  |  Thrust " +
                 FormatFloat("#,##0", Figures.ThrustN / 1000, Fmt) + " kN  |  Weight " +
                 FormatFloat("#,##0", WeightN / 1000, Fmt) + " kN  |  T/W " +
                 FormatFloat("0.00", Figures.ThrustN / std::max(WeightN, 1.0), Fmt) +
                 "  |  Boosters separate at " + FormatFloat("#,##0", ThrusterJettisonAltitudeFeet, Fmt) +
                 " ft";
  }
  return Texts;
}

TTelemetryTexts Telemetry(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  return TelemetryTexts({Flight.Altitude(), Flight.Velocity(), Flight.Acceleration(), Flight.HasParameters(),
                         Flight.Mass(), Flight.Thrust()},
                        Fmt);
}

std::string FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum,
                     const TNumberFormat& Fmt) {
  if (FuelCapacityGallons <= 0) {
    return "Fuel: not loaded";
  }
  return "Fuel: " + FormatFloat("#,##0", GaugePosition, Fmt) + " / " +
         FormatFloat("#,##0", GaugeMaximum, Fmt) + " US gal";
}

std::string HelpText(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  return Flight.HasParameters() ? Telemetry(Flight, Fmt).Help : DefaultHelpText;
}

std::string FuelLabel(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  return FuelText(Flight.FuelCapacityGallons(), Flight.Gauge().Position, Flight.Gauge().Maximum, Fmt);
}

std::string StatusText(const TLaunchFlight& Flight) {
  switch (Flight.Status()) {
  case TLaunchStatus::Ready:
    return "Flight: ready";
  case TLaunchStatus::Paused:
    return "Flight: paused";
  case TLaunchStatus::Ascending:
    return "Flight: ascending";
  case TLaunchStatus::NoLiftoff:
    return "No liftoff: thrust too low";
  case TLaunchStatus::EngineCutOff:
    return "Engine cut-off: out of fuel";
  case TLaunchStatus::Lost:
    return "MISSION LOST: the rocket fell back";
  case TLaunchStatus::BoostersSeparated:
    return "Booster separation: on the way to orbit";
  }
  return {};
}

std::string StartCaption(const TLaunchFlight& Flight) {
  if (Flight.FlightRunning()) {
    return "Pause";
  }
  return Flight.Paused() ? "Resume" : "Start";
}

std::string CountdownText(const TLaunchFlight& Flight) {
  return Flight.LiftoffFlashing() ? "LIFTOFF!" : std::to_string(Flight.Countdown());
}

TColor CountdownColor(const TLaunchFlight& Flight) {
  if (Flight.LiftoffFlashing() || Flight.Countdown() <= CountdownRedFrom) {
    return Red;
  }
  return Flight.Countdown() > CountdownOrangeFrom ? White : Orange;
}

std::string SceneDescription(const TLaunchFlight& Flight, const TNumberFormat& Fmt) {
  const std::string FlightPrefix = "Flight: ";
  const std::string Status = StatusText(Flight);
  std::string Text =
      "Flight status: " + (Status.starts_with(FlightPrefix) ? Status.substr(FlightPrefix.size()) : Status);
  if (Flight.CountdownActive()) {
    Text += ", countdown " + CountdownText(Flight);
  }
  Text += ", altitude " + FormatFloat("#,##0", Flight.Altitude() * MetersToFeet, Fmt) + " ft, speed " +
          FormatFloat("#,##0", Flight.Velocity(), Fmt) + " m/s, fuel ";
  Text += Flight.FuelCapacityGallons() > 0 ? FormatFloat("#,##0", Flight.Gauge().Position, Fmt) + " gal"
                                           : "not loaded";
  if (Flight.FastForward()) {
    Text += ", fast-forward x" + std::to_string(FastForwardFactor);
  }
  return Text;
}
