#include "MoonFlightModel_u.h"

#include "MissionReport_u.h"
#include "MoonRules_u.h"
#include "OrbitGuide_u.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

TMoonFlightModel::TMoonFlightModel() {
  ResetMission();
}

void TMoonFlightModel::SetStartFuel(double Percent) {
  // Written so that a NaN, which compares false, falls to the smallest tank.
  FStartFuel = Percent >= 1 ? std::min(Percent, 100.0) : 1.0;
  ResetMission();
}

void TMoonFlightModel::ResetMission() {
  FStage = fsReady;
  FAltitude = 0;
  FVerticalSpeed = 0;
  FHorizontalSpeed = 0;
  FAngle = 0;
  FHorizontalPosition = -300;
  FFuel = FStartFuel;
  FOrbitAngle = -std::numbers::pi / 2;
  ReleaseAllKeys();
  FLandingMode = lmManual;
  FLandingThrusting = false;
  FOrbitCaptured = false;
  FOrbitFailed = false;
  FOrbitStableTime = 0;
  FOrbitLockedTime = 0;
  FLandingStarted = false;
  FPaused = false;
  FLeaveAsked = false;
  FFlightTime = 0;
  FRecorder.Clear();
}

void TMoonFlightModel::ReleaseAllKeys() {
  FSpaceDown = false;
  FModeKeyDown = false;
  FPauseKeyDown = false;
  FLeftDown = false;
  FRightDown = false;
  FUpDown = false;
  FDownDown = false;
}

void TMoonFlightModel::StartMission() {
  if (FStage != fsReady) {
    return;
  }
  FStage = fsLaunch;
  FAltitude = 0;
  FVerticalSpeed = 0;
  FHorizontalPosition = 0;
  FHorizontalSpeed = 0;
  FFuel = FStartFuel;
  FFlightTime = 0;
  FRecorder.Clear();
  FRecorder.Sample(RecordedState());
}

void TMoonFlightModel::StartLanding() {
  FStage = fsLanding;
  FLandingStarted = true;
  FLandingMode = lmManual;
  FLandingThrusting = false;
  FAltitude = LandingStartAltitudeM;
  FVerticalSpeed = 0;
  FHorizontalPosition = LandingStartOffsetM;
  FHorizontalSpeed = 0;
  FAngle = 0;
  FSpaceDown = false;
  FLeftDown = false;
  FRightDown = false;
  FUpDown = false;
  FDownDown = false;
}

bool TMoonFlightModel::Flying() const {
  return FStage == fsLaunch || FStage == fsOrbit || FStage == fsLanding;
}

void TMoonFlightModel::Pause() {
  if (Flying()) {
    ReleaseAllKeys();
    FPaused = true;
  }
}

TKeyResponse TMoonFlightModel::PauseKeyDown() {
  if (FPauseKeyDown) {
    return krNone;
  }
  TKeyResponse Response = krNone;
  if (FPaused) {
    FPaused = false;
    Response = krRestartClock;
  } else {
    Pause();
  }
  FPauseKeyDown = true;
  return Response;
}

void TMoonFlightModel::AskToLeave() {
  FPausedBeforeAsking = FPaused;
  Pause();
  FLeaveAsked = true;
}

TKeyResponse TMoonFlightModel::AnswerLeaveQuestion(int Key) {
  if (Key == vkEscape || Key == vkReturn) {
    return krCloseRejected;
  }
  FLeaveAsked = false;
  FPaused = FPausedBeforeAsking;
  return FPaused ? krNone : krRestartClock;
}

TKeyResponse TMoonFlightModel::KeyDown(int Key) {
  if (FLeaveAsked) {
    return AnswerLeaveQuestion(Key);
  }
  if (Key == vkP) {
    return PauseKeyDown();
  }
  // A paused flight answers only to P and ESC.
  if (FPaused && Key != vkEscape) {
    return krNone;
  }
  const TKeyResponse Response = CommandKeyDown(Key);
  if (bool* Held = HeldKey(Key)) {
    *Held = true;
  }
  return Response;
}

TKeyResponse TMoonFlightModel::CommandKeyDown(int Key) {
  const bool Ended = FStage == fsLanded || FStage == fsCrashed;
  switch (Key) {
  case vkReturn:
    if (Ended) {
      return krCloseAccepted;
    }
    if (FStage == fsReady) {
      ResetMission();
      return krRestartClock;
    }
    break;
  case vkEscape:
    // A flight under way is not thrown away by one stray key: ESC asks first.
    if (Flying()) {
      AskToLeave();
      return krNone;
    }
    return krCloseRejected;
  case vkSpace:
    if (FStage == fsReady) {
      StartMission();
    }
    break;
  case vkM:
    if (FStage == fsLanding && !FModeKeyDown) {
      FLandingMode = FLandingMode == lmManual ? lmAutomatic : lmManual;
      Mark(FLandingMode == lmAutomatic ? ekLandingModeAutomatic : ekLandingModeManual);
    }
    break;
  case vkR:
    if (Ended) {
      ResetMission();
      return krRestartClock;
    }
    break;
  default:
    break;
  }
  return krNone;
}

bool* TMoonFlightModel::HeldKey(int Key) {
  switch (Key) {
  case vkSpace:
    return &FSpaceDown;
  case vkLeft:
  case vkA:
    return &FLeftDown;
  case vkUp:
    return &FUpDown;
  case vkRight:
  case vkD:
    return &FRightDown;
  case vkDown:
    return &FDownDown;
  case vkM:
    return &FModeKeyDown;
  case vkP:
    return &FPauseKeyDown;
  default:
    return nullptr;
  }
}

void TMoonFlightModel::KeyUp(int Key) {
  if (bool* Held = HeldKey(Key)) {
    *Held = false;
  }
}

void TMoonFlightModel::Step(double ElapsedS) {
  // Written so that a NaN, which compares false, moves nothing.
  const double DeltaTime = ElapsedS > 0 ? std::min(ElapsedS, MaxTimeStep) : 0.0;
  if (FPaused) {
    return;
  }
  switch (FStage) {
  case fsLaunch:
    FFlightTime += DeltaTime;
    LaunchStep(DeltaTime);
    break;
  case fsOrbit:
    FFlightTime += DeltaTime;
    OrbitStep(DeltaTime);
    break;
  case fsLanding:
    FFlightTime += DeltaTime;
    LandingStep(DeltaTime);
    break;
  case fsReady:
  case fsLanded:
  case fsCrashed:
    return;
  }
  FRecorder.Sample(RecordedState());
}

void TMoonFlightModel::LaunchStep(double DeltaTime) {
  if (FLeftDown) {
    FAngle = std::max(FAngle - AscentTiltRate * DeltaTime, -AscentTiltLimit);
  }
  if (FRightDown) {
    FAngle = std::min(FAngle + AscentTiltRate * DeltaTime, AscentTiltLimit);
  }
  double Thrust = 0;
  if (FSpaceDown && FFuel > 0) {
    Thrust = 20;
    FFuel = std::max(FFuel - LaunchFuelUseRate * DeltaTime, 0.0);
  }
  FVerticalSpeed += (std::cos(FAngle) * Thrust - 5.2) * DeltaTime;
  FHorizontalSpeed += std::sin(FAngle) * Thrust * DeltaTime;
  FAltitude += FVerticalSpeed * DeltaTime;
  FHorizontalPosition += FHorizontalSpeed * DeltaTime;
  if (FAltitude >= AscentOrbitEntryAltitude) {
    EnterOrbit();
  } else if (FAltitude < AscentCrashAltitude) {
    FStage = fsCrashed;
    Mark(ekCrash, FHorizontalSpeed * 1000);
  }
}

void TMoonFlightModel::EnterOrbit() {
  FStage = fsOrbit;
  FAltitude = 96;
  FVerticalSpeed = -0.16;
  FOrbitAngle = -std::numbers::pi / 2;
  FOrbitCaptured = false;
  FOrbitFailed = false;
  FOrbitStableTime = 0;
  FOrbitLockedTime = 0;
  Mark(ekOrbitStart);
}

void TMoonFlightModel::OrbitStep(double DeltaTime) {
  FOrbitAngle += 0.34 * DeltaTime;
  if (FOrbitCaptured) {
    FOrbitLockedTime += DeltaTime;
    if (FOrbitLockedTime >= OrbitLockDelayS) {
      FSpaceDown = false;
      StartLanding();
    }
    return;
  }
  const double Thrust = OrbitPush();
  if (Thrust != 0) {
    FFuel = std::max(FFuel - OrbitFuelUseRate * DeltaTime, 0.0);
  }
  FVerticalSpeed +=
      DeltaTime * (0.012 * std::sin(1.7 * FOrbitAngle) + Thrust - OrbitDampingPerS * FVerticalSpeed);
  FVerticalSpeed = std::clamp(FVerticalSpeed, -0.8, 0.8);
  FAltitude += FVerticalSpeed * DeltaTime;
  if (FAltitude < OrbitSafeMinimum || FAltitude > OrbitSafeMaximum) {
    FOrbitFailed = true;
    FStage = fsCrashed;
    Mark(ekOrbitLost);
  } else if (InLockWindow(FAltitude, FVerticalSpeed)) {
    FOrbitStableTime += DeltaTime;
    if (FOrbitStableTime >= OrbitCaptureHoldS) {
      FOrbitCaptured = true;
      FOrbitLockedTime = 0;
      Mark(ekOrbitCaptured);
    }
  } else {
    FOrbitStableTime = 0;
  }
}

double TMoonFlightModel::OrbitPush() const {
  if (FUpDown == FDownDown || FFuel <= 0) {
    return 0;
  }
  return FUpDown ? OrbitPushAcceleration : -OrbitPushAcceleration;
}

void TMoonFlightModel::LandingStep(double DeltaTime) {
  double Thrust = 0;
  if (FLandingMode == lmAutomatic) {
    AutopilotStep(DeltaTime, Thrust);
  } else {
    ManualLandingStep(DeltaTime, Thrust);
  }
  FVerticalSpeed += (MoonGravity - Thrust) * DeltaTime;
  FAltitude -= FVerticalSpeed * DeltaTime;
  FHorizontalPosition += FHorizontalSpeed * DeltaTime;
  if (FAltitude <= 0) {
    Touchdown();
  }
}

void TMoonFlightModel::AutopilotStep(double DeltaTime, double& Thrust) {
  double TargetVerticalSpeed = 1.5;
  if (FAltitude > 150) {
    TargetVerticalSpeed = 30;
  } else if (FAltitude > 40) {
    TargetVerticalSpeed = 8;
  } else if (FAltitude > 10) {
    TargetVerticalSpeed = 3;
  }
  double HorizontalThrust = 0;
  if (FFuel > 0) {
    Thrust = std::clamp((FVerticalSpeed - TargetVerticalSpeed) * 1.8 + MoonGravity, 0.0,
                        LandingThrustAcceleration);
    const double TargetHorizontalSpeed = std::clamp(-FHorizontalPosition * 0.45, -16.0, 16.0);
    HorizontalThrust = std::clamp((TargetHorizontalSpeed - FHorizontalSpeed) * 1.8, -4.5, 4.5);
    const double Burn = (std::abs(HorizontalThrust) + Thrust) / 4.5 * LandingFuelUseRate;
    FFuel = std::max(FFuel - DeltaTime * Burn, 0.0);
  }
  FLandingThrusting = Thrust > 0.2;
  FHorizontalSpeed += HorizontalThrust * DeltaTime;
}

void TMoonFlightModel::ManualLandingStep(double DeltaTime, double& Thrust) {
  FLandingThrusting = FSpaceDown && FFuel > 0;
  if (FLandingThrusting) {
    Thrust = LandingThrustAcceleration;
    FFuel = std::max(FFuel - LandingFuelUseRate * DeltaTime, 0.0);
  }
  if (FLeftDown) {
    FHorizontalSpeed -= 11 * DeltaTime;
  }
  if (FRightDown) {
    FHorizontalSpeed += 11 * DeltaTime;
  }
  FHorizontalSpeed *= std::pow(0.985, 30 * DeltaTime);
}

void TMoonFlightModel::Touchdown() {
  FAltitude = 0;
  const TTouchdown Contact{true, FVerticalSpeed, FHorizontalSpeed, std::abs(FHorizontalPosition),
                           FLandingMode == lmAutomatic};
  FStage = IsSafeLanding(Contact) ? fsLanded : fsCrashed;
  Mark(FStage == fsLanded ? ekTouchdown : ekCrash, FHorizontalSpeed);
  FRecorder.SetTouchdown(Contact);
}

TFlightSample TMoonFlightModel::RecordedState() const {
  TFlightSample State;
  State.TimeS = FFlightTime;
  State.Fuel = FFuel;
  State.Stage = static_cast<int>(FStage);
  // The landing counts metres and its speed downwards; the ascent and the orbit count kilometres.
  State.AltitudeM = FLandingStarted ? FAltitude : FAltitude * 1000;
  State.VerticalSpeedMPerS = FLandingStarted ? -FVerticalSpeed : FVerticalSpeed * 1000;
  return State;
}

void TMoonFlightModel::Mark(TFlightEventKind Kind, double SidewaysSpeedMPerS) {
  const TFlightSample State = RecordedState();
  TFlightEvent Event;
  Event.Kind = Kind;
  Event.TimeS = State.TimeS;
  Event.AltitudeM = State.AltitudeM;
  Event.VerticalSpeedMPerS = State.VerticalSpeedMPerS;
  Event.SidewaysSpeedMPerS = SidewaysSpeedMPerS;
  FRecorder.Mark(Event);
}

TMessage TMoonFlightModel::StageName() const {
  switch (FStage) {
  case fsReady:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return Message(ORBIVANE_TR("MoonFlightModel", "READY FOR LAUNCH"));
  case fsLaunch:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return Message(ORBIVANE_TR("MoonFlightModel", "ASCENT"));
  case fsOrbit:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return FOrbitCaptured ? Message(ORBIVANE_TR("MoonFlightModel", "ORBIT CAPTURED"))
                          //: The Moon flight's stage, in the status panel; at most about 22 capitals.
                          : Message(ORBIVANE_TR("MoonFlightModel", "STABILIZE ORBIT"));
  case fsLanding:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return FLandingMode == lmAutomatic
               ? Message(ORBIVANE_TR("MoonFlightModel", "AUTO LANDING"))
               //: The Moon flight's stage, in the status panel; at most about 22 capitals.
               : Message(ORBIVANE_TR("MoonFlightModel", "MANUAL LANDING"));
  case fsLanded:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return Message(ORBIVANE_TR("MoonFlightModel", "MISSION COMPLETE"));
  case fsCrashed:
    //: The Moon flight's stage, in the status panel; at most about 22 capitals.
    return Message(ORBIVANE_TR("MoonFlightModel", "MISSION LOST"));
  }
  return {};
}

TMessage TMoonFlightModel::FlightHint() const {
  switch (FStage) {
  case fsLaunch:
    //: The Moon flight's hint bar, one line of at most about 90 characters; SPACE, A and D are keys.
    return Message(ORBIVANE_TR("MoonFlightModel", "HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER"));
  case fsOrbit:
    if (FOrbitCaptured) {
      //: The Moon flight's hint bar, one line of at most about 90 characters.
      return Message(ORBIVANE_TR("MoonFlightModel", "ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY"));
    }
    if (FUpDown && FDownDown) {
      //: The Moon flight's hint bar, one line of at most about 90 characters; UP and DOWN are arrow keys.
      return Message(ORBIVANE_TR("MoonFlightModel", "UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED"));
    }
    return OrbitHint({FAltitude, FVerticalSpeed, OrbitPush()});
  case fsLanding:
    if (FLandingMode == lmAutomatic) {
      //: The Moon flight's hint bar, one line of at most about 90 characters; M is the key, keep the letter.
      return Message(
          ORBIVANE_TR("MoonFlightModel", "AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL"));
    }
    //: The Moon flight's hint bar, one line of at most about 90 characters; SPACE, A, D and M are keys.
    return Message(ORBIVANE_TR("MoonFlightModel",
                               "MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO"));
  case fsReady:
  case fsLanded:
  case fsCrashed:
    break;
  }
  return {};
}

namespace {

// A screen reader hears the flight as a list of facts, each a phrase of its own.
TMessage Listed(TMessage SoFar, TMessage Next) {
  //: Joins the facts a screen reader hears about the Moon flight: %1 those so far, %2 the next one.
  return Message(ORBIVANE_TR("MoonFlightModel", "%1, %2"), {std::move(SoFar), std::move(Next)});
}

} // namespace

TMessage TMoonFlightModel::StatusText() const {
  //: Said by screen readers; %1 is the stage's name.
  TMessage Text = Message(ORBIVANE_TR("MoonFlightModel", "Flight status: %1"), {StageName()});
  Text = Listed(std::move(Text),
                FLandingStarted
                    //: Said by screen readers; %1 is the height in metres.
                    ? Message(ORBIVANE_TR("MoonFlightModel", "altitude %1 m"),
                              {Figure("%.0f", std::max(FAltitude, 0.0))})
                    //: Said by screen readers; %1 is the height in kilometres.
                    : Message(ORBIVANE_TR("MoonFlightModel", "altitude %1 km"), {Figure("%.0f", FAltitude)}));
  //: Said by screen readers; %1 is the fuel left in percent of a full tank.
  Text =
      Listed(std::move(Text), Message(ORBIVANE_TR("MoonFlightModel", "fuel %1 %"), {Figure("%.0f", FFuel)}));
  if (FStage == fsOrbit && !FOrbitCaptured) {
    Text = Listed(std::move(Text), LockWindowText());
    const TMessage Gap = LockGapText(FAltitude, FVerticalSpeed);
    Text = Listed(std::move(Text), Gap.Source.empty()
                                       //: Said by screen readers: the orbit lock counts the seconds held.
                                       ? Message(ORBIVANE_TR("MoonFlightModel", "lock counting"))
                                       //: Said by screen readers; %1 says why the orbit lock does not count.
                                       : Message(ORBIVANE_TR("MoonFlightModel", "not counting: %1"), {Gap}));
  }
  if (FStage == fsCrashed) {
    for (TMessage& Limit : BrokenLandingLimits(FRecorder.Record().Touchdown)) {
      Text = Listed(std::move(Text), std::move(Limit));
    }
  }
  if (FLeaveAsked) {
    //: Said by screen readers; ESC and ENTER are keys.
    Text = Listed(std::move(Text),
                  Message(ORBIVANE_TR("MoonFlightModel",
                                      "leave the flight? ESC or ENTER leaves, any other key flies on")));
  } else if (FPaused) {
    //: Said by screen readers; P is the key, keep the letter.
    Text = Listed(std::move(Text), Message(ORBIVANE_TR("MoonFlightModel", "paused: press P to resume")));
  }
  return Text;
}

bool TMoonFlightModel::EngineFiring() const {
  const bool Asked = (FSpaceDown && (FStage == fsLaunch || FStage == fsLanding)) ||
                     (FStage == fsLanding && FLandingThrusting);
  return Asked && !FPaused && FFuel > 0;
}

bool TMoonFlightModel::OrbitPushing() const {
  return FStage == fsOrbit && !FOrbitCaptured && !FPaused && FUpDown != FDownDown && FFuel > 0;
}

TMoonOutcome TMoonFlightModel::Outcome() const {
  TMoonOutcome Result;
  Result.Flown = FStage == fsLanded || FStage == fsCrashed;
  Result.Landed = FStage == fsLanded;
  Result.FuelLeft = FFuel;
  Result.Record = FRecorder.Record();
  return Result;
}

TFlightValues TMoonFlightModel::FlightValues() const {
  return {FAltitude, FVerticalSpeed, FHorizontalPosition, FHorizontalSpeed, FFuel};
}

void TMoonFlightModel::SetFlightValues(const TFlightValues& Values) {
  FAltitude = Values.Altitude;
  FVerticalSpeed = Values.VerticalSpeed;
  FHorizontalPosition = Values.HorizontalPosition;
  FHorizontalSpeed = Values.HorizontalSpeed;
  FFuel = Values.Fuel;
}
