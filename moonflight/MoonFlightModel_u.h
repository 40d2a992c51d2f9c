// The Moon flight's rules and physics: the ascent, the orbit capture and the landing, flown by hand
// or by the autopilot. The window feeds it keys and elapsed time and draws what it says; nothing
// here knows about windows, so a test flies it with exact time steps.
#pragma once

#include "FlightRecorder_u.h"
#include "Message_u.h"
#include "MoonRules_u.h"

enum TFlightStage { fsReady, fsLaunch, fsOrbit, fsLanding, fsLanded, fsCrashed };
enum TLandingMode { lmManual, lmAutomatic };

struct TMoonOutcome {
  bool Flown = false;
  bool Landed = false;
  double FuelLeft = 0;
  // What was flown since the mission last started on the pad, also when the player left early.
  TFlightRecord Record{};
};

// The keys of the flight as virtual-key codes.
inline constexpr int vkReturn = 13;
inline constexpr int vkEscape = 27;
inline constexpr int vkSpace = 32;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vkA = 65;
inline constexpr int vkD = 68;
inline constexpr int vkM = 77;
inline constexpr int vkP = 80;
inline constexpr int vkR = 82;

// The flight numbers, in the units of the current stage.
struct TFlightValues {
  double Altitude = 0;
  double VerticalSpeed = 0;
  double HorizontalPosition = 0;
  double HorizontalSpeed = 0;
  double Fuel = 0;
  bool operator==(const TFlightValues& Other) const = default;
};

// What the window has to do after a key, beyond what the flight did itself.
enum TKeyResponse {
  krNone,
  krRestartClock, // the flight is back on the pad or resumes: time counts afresh from now
  krCloseAccepted,
  krCloseRejected
};

class TMoonFlightModel {
public:
  TMoonFlightModel();

  // Clamped to 1-100 %; then the mission starts afresh.
  void SetStartFuel(double Percent);
  // A practice flight has no report after it: ENTER at the end only closes it.
  void SetPractice(bool Practice) { FPractice = Practice; }
  bool Practice() const { return FPractice; }
  void ResetMission();
  void StartMission();
  void StartLanding();

  TKeyResponse KeyDown(int Key);
  void KeyUp(int Key);
  void ReleaseAllKeys();
  // Holds the flight where it is (only while it flies) and lets go of the keys; P resumes.
  void Pause();
  // Moves the flight on by ElapsedS seconds, at most MaxTimeStep at once.
  void Step(double ElapsedS);

  TMessage StageName() const;
  // Empty (no source) where the stage has no hint.
  TMessage FlightHint() const;
  // The state in one sentence for a screen reader, numbers in the player's format.
  TMessage StatusText() const;
  TMoonOutcome Outcome() const;

  TFlightStage Stage() const { return FStage; }
  TLandingMode LandingMode() const { return FLandingMode; }
  bool SpaceDown() const { return FSpaceDown; }
  bool Paused() const { return FPaused; }
  // ESC during the flight holds it and asks: ESC again or ENTER leaves, any other key flies on.
  bool LeaveAsked() const { return FLeaveAsked; }
  // The main engine burns: it is asked for, the flight is not paused and there is fuel to burn.
  bool EngineFiring() const;
  // UP or DOWN alone pushes the orbit up or down: it is not captured yet, the flight is not paused
  // and there is fuel.
  bool OrbitPushing() const;
  bool OrbitCaptured() const { return FOrbitCaptured; }
  bool OrbitFailed() const { return FOrbitFailed; }
  bool LandingThrusting() const { return FLandingThrusting; }
  double OrbitStableTime() const { return FOrbitStableTime; }
  double Angle() const { return FAngle; }
  double OrbitAngle() const { return FOrbitAngle; }
  double StartFuel() const { return FStartFuel; }
  double Altitude() const { return FAltitude; }
  double VerticalSpeed() const { return FVerticalSpeed; }
  double HorizontalPosition() const { return FHorizontalPosition; }
  double HorizontalSpeed() const { return FHorizontalSpeed; }
  double Fuel() const { return FFuel; }
  // Simulated seconds since the first step of the ascent.
  double FlightTime() const { return FFlightTime; }
  const TFlightRecord& Record() const { return FRecorder.Record(); }
  TFlightValues FlightValues() const;
  // Puts the craft at a point of the current stage, so that tests can start a step from exact
  // numbers.
  void SetFlightValues(const TFlightValues& Values);

private:
  bool Flying() const;
  TKeyResponse PauseKeyDown();
  void AskToLeave();
  TKeyResponse AnswerLeaveQuestion(int Key);
  // What a key does when it goes down, apart from being held: start, close, restart, switch mode.
  TKeyResponse CommandKeyDown(int Key);
  // The flag that says whether Key is held, or null for a key that is not held for anything.
  bool* HeldKey(int Key);
  void LaunchStep(double DeltaTime);
  void OrbitStep(double DeltaTime);
  // What the keys held now do to the radial speed (km/s^2): nothing without fuel or with both held.
  double OrbitPush() const;
  void LandingStep(double DeltaTime);
  void AutopilotStep(double DeltaTime, double& Thrust);
  void ManualLandingStep(double DeltaTime, double& Thrust);
  void EnterOrbit();
  void Touchdown();
  // The flight as the recorder keeps it: metres, metres per second upwards, fuel in percent.
  TFlightSample RecordedState() const;
  void Mark(TFlightEventKind Kind, double SidewaysSpeedMPerS = 0);

  TFlightStage FStage = fsReady;
  bool FSpaceDown = false;
  bool FModeKeyDown = false;
  bool FPauseKeyDown = false; // one pause or resume per press, whatever the key repeat sends
  bool FPaused = false;
  bool FLeaveAsked = false;
  bool FPausedBeforeAsking = false;
  bool FLeftDown = false;
  bool FRightDown = false;
  bool FUpDown = false;
  bool FDownDown = false;
  bool FOrbitCaptured = false;
  bool FOrbitFailed = false;
  double FOrbitStableTime = 0;
  double FOrbitLockedTime = 0;
  TLandingMode FLandingMode = lmManual;
  bool FLandingThrusting = false;
  double FAltitude = 0;
  double FVerticalSpeed = 0;
  double FHorizontalPosition = 0;
  double FHorizontalSpeed = 0;
  double FFuel = 0;
  double FAngle = 0;
  double FOrbitAngle = 0;
  double FStartFuel = 100;
  bool FPractice = false;
  // From the landing on, the altitude is in metres and the speed counts downwards.
  bool FLandingStarted = false;
  double FFlightTime = 0;
  TFlightRecorder FRecorder;
};
