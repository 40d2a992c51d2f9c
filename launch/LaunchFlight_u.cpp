#include "LaunchFlight_u.h"

#include "MissionPlan_u.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char* const DefaultHelpText =
    "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.";

constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

} // namespace

// ---- Texts -----------------------------------------------------------------------------------

TTelemetryTexts TelemetryTexts(double AltitudeM, double VelocityMPerS, double AccelerationMPerS2,
                               bool HasParameters, double MassKg, double ThrustN, const TNumberFormat& Fmt) {
  TTelemetryTexts Texts;
  Texts.Altitude = "Distance up: " + FormatFloat("#,##0.00", AltitudeM * MetersToFeet, Fmt) + " ft";
  Texts.Velocity = "Speed: " + FormatFloat("#,##0.00", VelocityMPerS, Fmt) + " m/s";
  Texts.Acceleration = "Net accel: " + FormatFloat("#,##0.00", AccelerationMPerS2, Fmt) + " m/s^2";
  if (HasParameters) {
    const double WeightN = MassKg * Gravity;
    Texts.Help = "Mass " + FormatFloat("#,##0", MassKg / 1000, Fmt) + " t  |  Thrust " +
                 FormatFloat("#,##0", ThrustN / 1000, Fmt) + " kN  |  Weight " +
                 FormatFloat("#,##0", WeightN / 1000, Fmt) + " kN  |  T/W " +
                 FormatFloat("0.00", ThrustN / std::max(WeightN, 1.0), Fmt) + "  |  Boosters separate at " +
                 FormatFloat("#,##0", ThrusterJettisonAltitudeFeet, Fmt) + " ft";
  }
  return Texts;
}

std::string FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum,
                     const TNumberFormat& Fmt) {
  if (FuelCapacityGallons <= 0) {
    return "Fuel: not loaded";
  }
  return "Fuel: " + FormatFloat("#,##0", GaugePosition, Fmt) + " / " +
         FormatFloat("#,##0", GaugeMaximum, Fmt) + " US gal";
}

int GaugeMaximumFor(double FuelCapacityGallons) {
  if (!(FuelCapacityGallons > 0)) {
    return 0;
  }
  // The gauge counts in int; a larger tank shows as a full gauge of INT_MAX gallons.
  if (FuelCapacityGallons >= static_cast<double>(INT_MAX)) {
    return INT_MAX;
  }
  return static_cast<int>(std::ceil(FuelCapacityGallons));
}

std::string LaunchFiguresProblem(double Mass, double Thrust, double FuelCapacityGallons,
                                 double FuelConsumptionGallonsPerSecond) {
  if (!(Mass > 0)) {
    return "The rocket's launch mass must be above 0 kg.";
  }
  if (!(Mass <= MaxLaunchMassKg)) {
    return "The rocket's launch mass must be at most a billion tonnes.";
  }
  if (!(Thrust >= 0 && Thrust <= MaxLaunchThrustToWeight * Mass * Gravity)) {
    return "The rocket's thrust must be at least 0 N and at most a million times its weight.";
  }
  // A tank too large for the gauge shows as a full gauge, a rate too large for one step empties the
  // tank in that step: even infinite ones fly.
  if (!(FuelCapacityGallons >= 0 && FuelConsumptionGallonsPerSecond >= 0)) {
    return "The rocket's fuel tank and fuel consumption rate must not be below 0.";
  }
  return {};
}

TTelemetryTexts TLaunchFlight::Telemetry(const TNumberFormat& Fmt) const {
  return TelemetryTexts(FAltitude, FVelocity, FAcceleration, FHasParameters, FMass, FThrust, Fmt);
}

std::string TLaunchFlight::HelpText(const TNumberFormat& Fmt) const {
  return FHasParameters ? Telemetry(Fmt).Help : DefaultHelpText;
}

std::string TLaunchFlight::FuelLabel(const TNumberFormat& Fmt) const {
  return FuelText(FFuelCapacityGallons, FGauge.Position, FGauge.Maximum, Fmt);
}

std::string TLaunchFlight::SceneDescription(const TNumberFormat& Fmt) const {
  const std::string FlightPrefix = "Flight: ";
  const std::string Status =
      FStatusText.starts_with(FlightPrefix) ? FStatusText.substr(FlightPrefix.size()) : FStatusText;
  std::string Text = "Flight status: " + Status;
  if (FCountdownActive) {
    Text += ", countdown " + FCountdownText;
  }
  Text += ", altitude " + FormatFloat("#,##0", FAltitude * MetersToFeet, Fmt) + " ft, speed " +
          FormatFloat("#,##0", FVelocity, Fmt) + " m/s, fuel ";
  Text += FFuelCapacityGallons > 0 ? FormatFloat("#,##0", FGauge.Position, Fmt) + " gal" : "not loaded";
  if (FFastForward) {
    Text += ", fast-forward x" + std::to_string(FastForwardFactor);
  }
  return Text;
}

// ---- Set-up ----------------------------------------------------------------------------------

TLaunchFlight::TLaunchFlight(uint32_t Seed)
    : FStatusText("Flight: ready"), FStartCaption("Start"), FRandom(Seed) {}

void TLaunchFlight::SetSceneSize(int Width, int Height) {
  FSceneWidth = Width;
  FSceneHeight = Height;
}

void TLaunchFlight::Seed(uint32_t Seed) {
  FRandom.seed(Seed);
  CreateScenery();
}

void TLaunchFlight::CreateScenery() {
  const int W = SceneWidthAtLeastOne();
  const int H = SceneHeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
    Cloud.Scale = 0.65 + 0.9 * RandomReal();
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
    Star.Size = 1 + RandomInt(3);
  }
}

// Clouds and stars keep their sizes and are scattered anew over the scene.
void TLaunchFlight::ScatterScenery() {
  const int W = SceneWidthAtLeastOne();
  const int H = SceneHeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
  }
}

void TLaunchFlight::Prepare(double Mass, double Thrust, double FuelCapacityGallons,
                            double FuelConsumptionGallonsPerSecond) {
  FFuelCapacityGallons = FuelCapacityGallons;
  FFuelConsumptionGallonsPerSecond = FuelConsumptionGallonsPerSecond;
  FGauge.Minimum = 0;
  FGauge.Maximum = GaugeMaximumFor(FuelCapacityGallons);
  ResetFlight();
  FMass = Mass;
  FThrust = Thrust;
  FAcceleration = Thrust / Mass - Gravity;
  FHasParameters = true;
  BeginCountdown();
}

void TLaunchFlight::ResetFlight() {
  FCountdownActive = false;
  FCountdownVisible = false;
  FFlightRunning = false;
  FHasParameters = false;
  FMass = 0;
  FThrust = 0;
  FAltitude = 0;
  FVelocity = 0;
  FAcceleration = 0;
  FThrustersDetached = false;
  FThrusterDriftX = 0;
  FThrusterDriftY = 0;
  FThrusterDriftVelocityY = 0;
  FFuelConsumptionRemainder = 0;
  FOrbitReached = false;
  FFlightOver = false;
  FFlightTime = 0;
  FLiftedOff = false;
  FRecorder.Clear();
  FGauge.Position = FFuelCapacityGallons > 0 ? FGauge.Maximum : FGauge.Minimum;
  FStartCaption = "Start";
  FStatusText = "Flight: ready";
  ScatterScenery();
}

void TLaunchFlight::Restart() {
  const bool WasPrepared = FHasParameters;
  const double Mass = FMass;
  const double Thrust = FThrust;
  ResetFlight();
  if (WasPrepared) {
    FMass = Mass;
    FThrust = Thrust;
    FAcceleration = FThrust / FMass - Gravity;
    FHasParameters = true;
    BeginCountdown();
  }
}

// ---- Countdown -------------------------------------------------------------------------------

void TLaunchFlight::BeginCountdown() {
  FCountdown = CountdownStartSeconds;
  FFlashCount = 0;
  FCountdownText = std::to_string(CountdownStartSeconds);
  FCountdownColor = White;
  FCountdownVisible = true;
  FCountdownIntervalMs = CountdownStepMs;
  FCountdownActive = true;
  ++FCountdownStarts;
}

// Ten steps count down a second each; then "LIFTOFF!" flashes four times in steps of 250 ms.
void TLaunchFlight::CountdownStep() {
  if (FCountdown > 0) {
    --FCountdown;
    FCountdownText = std::to_string(FCountdown);
    FCountdownColor = FCountdown > CountdownOrangeFrom ? White : FCountdown > CountdownRedFrom ? Orange : Red;
    return;
  }
  if (FFlashCount == 0) {
    FCountdownIntervalMs = LiftoffFlashIntervalMs;
    FCountdownText = "LIFTOFF!";
    FCountdownColor = Red;
    FCountdownVisible = false;
  }
  ++FFlashCount;
  FCountdownVisible = !FCountdownVisible;
  if (FFlashCount >= LiftoffFlashSteps) {
    FCountdownActive = false;
    FCountdownVisible = false;
    StartFlight();
  }
}

void TLaunchFlight::StopCountdown() {
  FCountdownActive = false;
}

// ---- Start, pause and resume -----------------------------------------------------------------

void TLaunchFlight::PressStart() {
  if (!FHasParameters || FCountdownActive) {
    return;
  }
  if (FFlightRunning) {
    FFlightRunning = false;
    FStartCaption = "Resume";
    FStatusText = "Flight: paused";
  } else if (FFlightOver) {
    // Flying on from a loss would take the rocket below the ground: start again from the pad.
    Restart();
  } else {
    StartFlight();
  }
}

void TLaunchFlight::StartFlight() {
  if (!FHasParameters) {
    return;
  }
  FFlightRunning = true;
  ++FFlightStarts;
  FStartCaption = "Pause";
  FStatusText = FThrust <= FMass * Gravity ? "No liftoff: thrust too low" : "Flight: ascending";
  // A rocket too heavy for its thrust burns on the pad: it never lifts off.
  if (!FLiftedOff && FThrust > FMass * Gravity) {
    FLiftedOff = true;
    Mark(ekLiftOff, FVelocity);
  }
  RecordSample();
}

bool TLaunchFlight::EngineBurning() const {
  return FFlightRunning && !FThrustersDetached &&
         (FGauge.Position > FGauge.Minimum || !(FFuelCapacityGallons > 0));
}

// ---- The flight ------------------------------------------------------------------------------

void TLaunchFlight::Tick(double ElapsedSeconds) {
  double DeltaTime = ElapsedSeconds;
  if (!(DeltaTime > 0)) {
    DeltaTime = AnimationIntervalMs / 1000.0;
  } else if (DeltaTime > MaxStepSeconds) {
    DeltaTime = MaxStepSeconds;
  }
  const int Steps = FFastForward ? FastForwardFactor : 1;
  for (int I = 0; I < Steps; ++I) {
    Step(DeltaTime);
  }
}

void TLaunchFlight::SetFastForward(bool On) {
  FFastForward = On;
}

void TLaunchFlight::Step(double DeltaTime) {
  const bool Flying = FFlightRunning;
  if (Flying) {
    FFlightTime += DeltaTime;
  }
  BurnFuel(DeltaTime);
  // Only a running flight moves: a tick after a loss would otherwise take the rocket underground.
  if (FFlightRunning && FThrust > FMass * Gravity) {
    MoveRocket(DeltaTime);
  }
  CutOffWhenEmpty();
  FallBackBelowGround();
  if (FFlightRunning && !FThrustersDetached && FAltitude * MetersToFeet >= ThrusterJettisonAltitudeFeet) {
    SeparateBoosters();
  }
  DriftBoosters(DeltaTime);
  if (Flying) {
    RecordSample();
  }
}

// Whole gallons come off the gauge; the fraction below one gallon waits in the remainder.
void TLaunchFlight::BurnFuel(double DeltaTime) {
  if (!FFlightRunning || FThrustersDetached || FGauge.Position <= 0 ||
      !(FFuelConsumptionGallonsPerSecond > 0)) {
    return;
  }
  FFuelConsumptionRemainder += FFuelConsumptionGallonsPerSecond * DeltaTime;
  const double FuelUnitsConsumed = std::trunc(FFuelConsumptionRemainder);
  if (FuelUnitsConsumed > 0) {
    const double Left = std::max(static_cast<double>(FGauge.Minimum),
                                 static_cast<double>(FGauge.Position) - FuelUnitsConsumed);
    FGauge.Position = static_cast<int>(Left);
    FFuelConsumptionRemainder -= FuelUnitsConsumed;
  }
  if (FGauge.Position == FGauge.Minimum) {
    FFuelConsumptionRemainder = 0;
  }
}

// Climbing moves the scenery down the screen: clouds by the full scene distance, stars by a
// third of it, for a sense of depth.
void TLaunchFlight::MoveRocket(double DeltaTime) {
  const double PreviousAltitude = FAltitude;
  FAltitude = FAltitude + FVelocity * DeltaTime + 0.5 * FAcceleration * DeltaTime * DeltaTime;
  FVelocity = FVelocity + FAcceleration * DeltaTime;
  const double SceneDelta = (FAltitude - PreviousAltitude) * ScenePixelsPerMeter;
  if (FAltitude >= CloudBaseAltitude && FAltitude < CloudTopAltitude) {
    for (TCloud& Cloud : FClouds) {
      Cloud.Y += SceneDelta;
      if (Cloud.Y > FSceneHeight + 60) {
        Cloud.Y = -80 - RandomInt(180);
        Cloud.X = RandomInt(SceneWidthAtLeastOne());
      }
    }
  }
  // However far a step moves them, the stars stay within one scene height: a climb of days keeps
  // them wrapping instead of carrying them off the screen.
  const double Height = SceneHeightAtLeastOne();
  for (TStar& Star : FStars) {
    Star.Y += SceneDelta * 0.35;
    if (Star.Y > Height) {
      Star.Y = std::fmod(Star.Y, Height);
    } else if (Star.Y < 0) {
      Star.Y = std::fmod(Star.Y, Height) + Height;
    }
  }
}

// Fires once per flight, in the step in which the gauge reaches its minimum.
void TLaunchFlight::CutOffWhenEmpty() {
  if (FFlightRunning && !FThrustersDetached && FGauge.Position <= FGauge.Minimum &&
      FFuelCapacityGallons > 0 && FAcceleration > -Gravity) {
    FAcceleration = -Gravity; // free fall, no drag
    FStatusText = "Engine cut-off: out of fuel";
    Mark(ekEngineCutOff, FVelocity);
  }
}

void TLaunchFlight::FallBackBelowGround() {
  if (FFlightRunning && !FFlightOver && FAltitude < 0) {
    FAltitude = 0;
    Mark(ekFallBack, FVelocity); // the speed at which it hit the ground
    FVelocity = 0;
    FFlightOver = true;
    FFlightRunning = false;
    FStatusText = "MISSION LOST: the rocket fell back";
    FStartCaption = "Start";
  }
}

// A rocket that coasts through 100,000 ft after its engine was cut separates all the same.
void TLaunchFlight::SeparateBoosters() {
  FThrustersDetached = true;
  FAcceleration = CoreStageAcceleration;
  FOrbitReached = true;
  FStatusText = "Booster separation: on the way to orbit";
  Mark(ekBoosterSeparation, FVelocity);
}

// ---- The record ------------------------------------------------------------------------------

void TLaunchFlight::RecordSample() {
  TFlightSample Sample;
  Sample.TimeS = FFlightTime;
  Sample.AltitudeM = FAltitude;
  Sample.VerticalSpeedMPerS = FVelocity;
  Sample.Fuel = FGauge.Position;
  Sample.Stage = FThrustersDetached ? 2 : FLiftedOff ? 1 : 0;
  FRecorder.Sample(Sample);
}

void TLaunchFlight::Mark(TFlightEventKind Kind, double VerticalSpeedMPerS) {
  TFlightEvent Event;
  Event.Kind = Kind;
  Event.TimeS = FFlightTime;
  Event.AltitudeM = FAltitude;
  Event.VerticalSpeedMPerS = VerticalSpeedMPerS;
  FRecorder.Mark(Event);
}

// The hull never stands below the scene's bottom edge, so boosters that fell twice the scene's
// height and their own below it are out of sight whatever the layout. A taller scene brings them
// back into its range, and they fall on.
bool TLaunchFlight::ThrustersOutOfScene() const {
  return FThrustersDetached && FThrusterDriftY > 2.0 * (SceneHeightAtLeastOne() + ThrusterSpriteHeight);
}

void TLaunchFlight::DriftBoosters(double DeltaTime) {
  if (!FFlightRunning || !FThrustersDetached || ThrustersOutOfScene()) {
    return;
  }
  FThrusterDriftX += ThrusterSeparationSpeed * DeltaTime;
  FThrusterDriftY +=
      FThrusterDriftVelocityY * DeltaTime + 0.5 * ThrusterSeparationGravity * DeltaTime * DeltaTime;
  FThrusterDriftVelocityY += ThrusterSeparationGravity * DeltaTime;
}

// ---- Chance ----------------------------------------------------------------------------------

int TLaunchFlight::RandomInt(int Count) {
  return std::uniform_int_distribution<int>(0, Count - 1)(FRandom);
}

// Built from one 32-bit draw so that it can never reach 1.
double TLaunchFlight::RandomReal() {
  return static_cast<double>(FRandom()) / 4294967296.0;
}

int TLaunchFlight::SceneWidthAtLeastOne() const {
  return std::max(1, FSceneWidth);
}

int TLaunchFlight::SceneHeightAtLeastOne() const {
  return std::max(1, FSceneHeight);
}
