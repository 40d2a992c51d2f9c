// The launch's flight: a ten-second countdown, a vertical climb under thrust minus weight (no drag)
// with fuel drawn from a gauge of whole US gallons, engine cut-off, fall-back, booster separation at
// 100,000 ft and the drift of the separated boosters. Plain C++ and physics only: the window feeds
// it button presses and elapsed time; its texts, colours and scenery are the presenter's.
#pragma once

#include "FlightRecorder_u.h"
#include "LaunchRules_u.h"
#include "Message_u.h"
#include "MissionPlan_u.h"

#include <array>
#include <string>

inline constexpr double MetersToFeet = 3.28084;
inline constexpr double ThrusterSeparationSpeed = 45;
inline constexpr double ThrusterSeparationGravity = 90;
inline constexpr int ThrusterSpriteWidth = 72;
inline constexpr int ThrusterSpriteHeight = 185;
inline constexpr int LeftThrusterOffset = -56;
inline constexpr int RightThrusterOffset = -16;
// With four boosters the second pair stands behind the first: further out, a little higher, and
// drifting apart faster once separated.
inline constexpr int BackPairSpread = 34;
inline constexpr int BackPairRise = 14;
inline constexpr double BackPairDriftFactor = 1.5;

// Whole gallons the gauge can hold: the capacity rounded up, clamped to the gauge's integer range.
int GaugeMaximumFor(double FuelCapacityGallons);

// Why the launch cannot fly a rocket of these figures, or an empty message (no source) when it can:
// the mass above 0 and at most MaxLaunchMassKg, the thrust at most MaxLaunchThrustToWeight times the
// weight, nothing below 0 or NaN.
TMessage LaunchFiguresProblem(double Mass, double Thrust, double FuelCapacityGallons,
                              double FuelConsumptionGallonsPerSecond);

// What a design hands the launch: the mass in kg, the thrust in N, the tank in US gallons and the burn
// rate of all boosters in US gallons per second.
struct TLaunchFigures {
  double Mass = 0;
  double Thrust = 0;
  double FuelCapacityGallons = 0;
  double FuelConsumptionGallonsPerSecond = 0;
};

// The fuel store: whole US gallons, never below the minimum.
struct TGallonGauge {
  int Minimum = 0;
  int Maximum = 1;
  int Position = 0;
};

// What the flight said last, for the status line.
enum class TLaunchStatus { Ready, Paused, Ascending, NoLiftoff, EngineCutOff, Lost, BoostersSeparated };

// The altitudes (m) before and after one step in which the rocket moved; the scenery follows them.
struct TClimb {
  double FromM = 0;
  double ToM = 0;
};
// The climbs of one tick, one for each step that moved the rocket.
struct TClimbs {
  std::array<TClimb, FastForwardFactor> Steps{};
  int Count = 0;
};

class TLaunchFlight {
public:
  // The scene's height in pixels: separated boosters that fell far enough below it stop.
  void SetSceneHeight(int Height);

  // Mass in kg, thrust in N, tank in US gallons, burn rate in US gallons per second, figures that
  // LaunchFiguresProblem accepts: a new flight on the pad with a full tank and the countdown running.
  void Prepare(double Mass, double Thrust, double FuelCapacityGallons,
               double FuelConsumptionGallonsPerSecond);
  void ResetFlight();
  // The Reset button: back to the pad, and a new countdown when a design is loaded.
  void Restart();
  // One step of the countdown timer; the last one starts the flight.
  void CountdownStep();
  // The Start button: pause, resume, or start again after a loss.
  void PressStart();
  // One animation tick that measured ElapsedSeconds since the previous one; returns how the rocket
  // moved in each of its steps.
  TClimbs Tick(double ElapsedSeconds);
  // Fast-forward runs the flight at FastForwardFactor times the speed, in the same steps.
  void SetFastForward(bool On);
  bool FastForward() const { return FFastForward; }
  // The window was left: the countdown goes no further.
  void StopCountdown();

  double Mass() const { return FMass; }
  double Thrust() const { return FThrust; }
  double Altitude() const { return FAltitude; }
  double Velocity() const { return FVelocity; }
  double Acceleration() const { return FAcceleration; }
  double ThrusterDriftX() const { return FThrusterDriftX; }
  double ThrusterDriftY() const { return FThrusterDriftY; }
  // The separated boosters have fallen far below the scene: they are neither moved nor drawn.
  bool ThrustersOutOfScene() const;
  double FuelCapacityGallons() const { return FFuelCapacityGallons; }
  double FuelConsumptionRemainder() const { return FFuelConsumptionRemainder; }
  const TGallonGauge& Gauge() const { return FGauge; }
  bool HasParameters() const { return FHasParameters; }
  bool FlightRunning() const { return FFlightRunning; }
  bool ThrustersDetached() const { return FThrustersDetached; }
  bool OrbitReached() const { return FOrbitReached; }
  bool FlightOver() const { return FFlightOver; }
  // The engines burn while the flight runs with the boosters attached and fuel in the tank (or
  // no tank modelled at all): no flame after cut-off.
  bool EngineBurning() const;
  // Simulated seconds flown since the countdown ended.
  double FlightTime() const { return FFlightTime; }
  // This flight as flown so far: a sample after every step, and lift-off, engine cut-off,
  // fall-back and booster separation; cleared by every reset.
  const TFlightRecord& Record() const { return FRecorder.Record(); }

  int Countdown() const { return FCountdown; }
  // The countdown has reached zero and "LIFTOFF!" flashes.
  bool LiftoffFlashing() const { return FFlashCount > 0; }
  bool CountdownVisible() const { return FCountdownVisible; }
  bool CountdownActive() const { return FCountdownActive; }
  int CountdownIntervalMs() const { return FCountdownIntervalMs; }
  // Each new countdown and each start or resume of the flight counts one up, so the window knows
  // to restart its timer (and its stopwatch) from zero.
  int CountdownStarts() const { return FCountdownStarts; }
  int FlightStarts() const { return FFlightStarts; }
  // Each return to the pad counts one up, so the scenery is scattered anew.
  int Resets() const { return FResets; }

  TLaunchStatus Status() const { return FStatus; }
  // Paused in flight: Start resumes it.
  bool Paused() const { return FStatus == TLaunchStatus::Paused; }

private:
  void BeginCountdown();
  void StartFlight();
  void Step(double DeltaTime, TClimbs& Climbs);
  void BurnFuel(double DeltaTime);
  TClimb MoveRocket(double DeltaTime);
  void CutOffWhenEmpty();
  void FallBackBelowGround();
  void SeparateBoosters();
  void DriftBoosters(double DeltaTime);
  void RecordSample();
  void Mark(TFlightEventKind Kind, double VerticalSpeedMPerS);
  int SceneHeightAtLeastOne() const;

  double FMass = 0;
  double FThrust = 0;
  double FAltitude = 0;
  double FVelocity = 0;
  double FAcceleration = 0;
  double FThrusterDriftX = 0;
  double FThrusterDriftY = 0;
  double FThrusterDriftVelocityY = 0;
  double FFuelCapacityGallons = 0;
  double FFuelConsumptionGallonsPerSecond = 0;
  double FFuelConsumptionRemainder = 0;
  TGallonGauge FGauge;
  bool FHasParameters = false;
  bool FFlightRunning = false;
  bool FThrustersDetached = false;
  bool FOrbitReached = false;
  bool FFlightOver = false;
  double FFlightTime = 0;
  bool FFastForward = false;
  bool FLiftedOff = false;
  TFlightRecorder FRecorder;

  int FCountdown = 0;
  int FFlashCount = 0;
  bool FCountdownVisible = false;
  bool FCountdownActive = false;
  int FCountdownIntervalMs = 1000;
  int FCountdownStarts = 0;
  int FFlightStarts = 0;
  int FResets = 0;
  TLaunchStatus FStatus = TLaunchStatus::Ready;

  int FSceneHeight = 0;
};
