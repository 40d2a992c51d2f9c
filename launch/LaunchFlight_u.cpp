#include "LaunchFlight_u.h"

#include "MissionPlan_u.h"

#include <algorithm>
#include <climits>
#include <cmath>

// ---- Figures ---------------------------------------------------------------------------------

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

TMessage LaunchFiguresProblem(double Mass, double Thrust, double FuelCapacityGallons,
                              double FuelConsumptionGallonsPerSecond) {
  if (!(Mass > 0)) {
    return Message(ORBIVANE_TR("LaunchFlight", "The rocket's launch mass must be above 0 kg."));
  }
  if (!(Mass <= MaxLaunchMassKg)) {
    return Message(ORBIVANE_TR("LaunchFlight", "The rocket's launch mass must be at most a billion tonnes."));
  }
  if (!(Thrust >= 0 && Thrust <= MaxLaunchThrustToWeight * Mass * Gravity)) {
    return Message(ORBIVANE_TR(
        "LaunchFlight", "The rocket's thrust must be at least 0 N and at most a million times its weight."));
  }
  // A tank too large for the gauge shows as a full gauge, a rate too large for one step empties the
  // tank in that step: even infinite ones fly.
  if (!(FuelCapacityGallons >= 0 && FuelConsumptionGallonsPerSecond >= 0)) {
    return Message(
        ORBIVANE_TR("LaunchFlight", "The rocket's fuel tank and fuel consumption rate must not be below 0."));
  }
  return {};
}

// ---- Set-up ----------------------------------------------------------------------------------

void TLaunchFlight::SetSceneHeight(int Height) {
  FSceneHeight = Height;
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
  FStatus = TLaunchStatus::Ready;
  ++FResets;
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
  FCountdownVisible = true;
  FCountdownIntervalMs = CountdownStepMs;
  FCountdownActive = true;
  ++FCountdownStarts;
}

// Ten steps count down a second each; then "LIFTOFF!" flashes four times in steps of 250 ms.
void TLaunchFlight::CountdownStep() {
  if (FCountdown > 0) {
    --FCountdown;
    return;
  }
  if (FFlashCount == 0) {
    FCountdownIntervalMs = LiftoffFlashIntervalMs;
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
    FStatus = TLaunchStatus::Paused;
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
  FStatus = FThrust <= FMass * Gravity ? TLaunchStatus::NoLiftoff : TLaunchStatus::Ascending;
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

TClimbs TLaunchFlight::Tick(double ElapsedSeconds) {
  double DeltaTime = ElapsedSeconds;
  if (!(DeltaTime > 0)) {
    DeltaTime = AnimationIntervalMs / 1000.0;
  } else if (DeltaTime > MaxStepSeconds) {
    DeltaTime = MaxStepSeconds;
  }
  const int Steps = FFastForward ? FastForwardFactor : 1;
  TClimbs Climbs;
  for (int I = 0; I < Steps; ++I) {
    Step(DeltaTime, Climbs);
  }
  return Climbs;
}

void TLaunchFlight::SetFastForward(bool On) {
  FFastForward = On;
}

void TLaunchFlight::Step(double DeltaTime, TClimbs& Climbs) {
  const bool Flying = FFlightRunning;
  if (Flying) {
    FFlightTime += DeltaTime;
  }
  BurnFuel(DeltaTime);
  // Only a running flight moves: a tick after a loss would otherwise take the rocket underground.
  if (FFlightRunning && FThrust > FMass * Gravity) {
    Climbs.Steps[static_cast<size_t>(Climbs.Count++)] = MoveRocket(DeltaTime);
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

TClimb TLaunchFlight::MoveRocket(double DeltaTime) {
  const double PreviousAltitude = FAltitude;
  FAltitude = FAltitude + FVelocity * DeltaTime + 0.5 * FAcceleration * DeltaTime * DeltaTime;
  FVelocity = FVelocity + FAcceleration * DeltaTime;
  return {PreviousAltitude, FAltitude};
}

// Fires once per flight, in the step in which the gauge reaches its minimum.
void TLaunchFlight::CutOffWhenEmpty() {
  if (FFlightRunning && !FThrustersDetached && FGauge.Position <= FGauge.Minimum &&
      FFuelCapacityGallons > 0 && FAcceleration > -Gravity) {
    FAcceleration = -Gravity; // free fall, no drag
    FStatus = TLaunchStatus::EngineCutOff;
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
    FStatus = TLaunchStatus::Lost;
  }
}

// A rocket that coasts through 100,000 ft after its engine was cut separates all the same.
void TLaunchFlight::SeparateBoosters() {
  FThrustersDetached = true;
  FAcceleration = CoreStageAcceleration;
  FOrbitReached = true;
  FStatus = TLaunchStatus::BoostersSeparated;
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

int TLaunchFlight::SceneHeightAtLeastOne() const {
  return std::max(1, FSceneHeight);
}
