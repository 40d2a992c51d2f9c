/*
 * Maps a flight's state to tones, and the changes between two ticks to short effects and callouts.
 * The free functions are pure mappings to pitch, pulse rate and stereo place, and SetTones
 * combines them by phase. Update compares the new input with FPrevious to find events and stores
 * it only afterwards, so it must be called once per tick and in order. Reset drops that memory
 * before another flight. Status needs no memory and can be asked for at any time without losing an
 * event.
 */
#include "Sonification_u.h"

#include "MoonRules_u.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The pitches: A3 for the ground and the pad, A4 for the orbit's target.
constexpr double LowPitchHz = 220;
constexpr double TargetPitchHz = 440;
// The orbit's pitch rises by this many semitones per km near the target, less and less far off.
constexpr double OrbitSemitonesPerKm = 4;
constexpr double OrbitFineRangeKm = 1;
constexpr double LandingSemitones = 24;
constexpr double ReferencePulseHz = 2;
constexpr double MaxPulseHz = 16;
constexpr double SideFullPanM = 400;

constexpr double GuideLevel = 0.6;
constexpr double ReferenceLevel = 0.25;
constexpr double BeatLevel = 0.2;

// Equal temperament: 12 steps double the frequency, so 220 Hz plus 12 steps is 440 Hz and plus 24
// steps is 880 Hz.
double Semitones(double BaseHz, double Steps) {
  return BaseHz * std::exp2(Steps / 12);
}

// Relies on the order of TSoundPhase: the Moon phases must stay together at the end, starting with
// spMoonReady.
bool MoonPhase(TSoundPhase Phase) {
  return Phase >= spMoonReady;
}

bool Flying(TSoundPhase Phase) {
  return Phase == spClimb || Phase == spSeparated || Phase == spMoonAscent || Phase == spOrbit ||
         Phase == spLanding;
}

} // namespace

// Half the climb gives 12 semitones, 440 Hz, and the full climb 880 Hz. The pitch goes on rising
// past the end of the climb up to a share of 1.25, then stays there.
double ClimbPitchHz(double ShareOfClimb) {
  return Semitones(LowPitchHz, 24 * std::clamp(ShareOfClimb, 0.0, 1.25));
}

// asinh is nearly linear around zero and grows like a logarithm further out, with the same shape
// on both sides. At 1 km above the target the pitch is about 3.5 semitones up, near 539 Hz; at 10
// km it is about 12 semitones up, near 880 Hz. Large errors thus stay audible while small ones are
// still easy to hear.
double OrbitPitchHz(double AltitudeKm) {
  const double Offset = (AltitudeKm - OrbitTargetAltitude) / OrbitFineRangeKm;
  return Semitones(TargetPitchHz, OrbitSemitonesPerKm * OrbitFineRangeKm * std::asinh(Offset));
}

double OrbitReferencePitchHz() {
  return TargetPitchHz;
}

// The square keeps the beat calm near the target: 1 Hz on it, 1.75 Hz at half of HalfBand away,
// and 4 Hz from a full HalfBand on.
double OrbitBeatHz(double AltitudeKm) {
  const double HalfBand = (OrbitSafeMaximum - OrbitSafeMinimum) / 2;
  const double Share = std::min(std::abs(AltitudeKm - OrbitTargetAltitude) / HalfBand, 1.0);
  return 1 + 3 * Share * Share;
}

// The square root gives the last metres more of the pitch range: a quarter of the start height
// still sounds 12 semitones above the ground. The clamp at 0 also keeps a negative height out of
// the root, which would give NaN.
double LandingPitchHz(double HeightM) {
  const double Share = std::clamp(HeightM / LandingStartAltitudeM, 0.0, 1.5);
  return Semitones(LowPitchHz, LandingSemitones * std::sqrt(Share));
}

double LandingReferencePitchHz() {
  return LowPitchHz;
}

double DescentPulseHz(double DescentMPerS) {
  // Written as a negated comparison so that NaN gives no pulse too, just like standing still or
  // rising.
  if (!(DescentMPerS > 0)) {
    return 0;
  }
  // Sinking at the touchdown limit gives 2 Hz, at twice the limit 4 Hz, and from eight times the
  // limit on it stays at 16 Hz.
  return std::min(ReferencePulseHz * DescentMPerS / MaxTouchdownSpeedMPerS, MaxPulseHz);
}

double DescentReferencePulseHz() {
  return ReferencePulseHz;
}

// The sound sits on the side where the craft is: 100 m right of the pad gives 0.25, and 400 m or
// more is fully right.
double SideOffsetPan(double OffsetM) {
  return std::clamp(OffsetM / SideFullPanM, -1.0, 1.0);
}

double TiltPan(double TiltRad) {
  return std::clamp(TiltRad / AscentTiltLimit, -1.0, 1.0);
}

const std::vector<double>& LandingCalloutHeights() {
  static const std::vector<double> Heights = {1000, 500, 200, 100, 50, 20, 10};
  return Heights;
}

void TSonification::Reset() {
  FHasPrevious = false;
  FPrevious = {};
}

TSoundFrame TSonification::Update(const TSoundInput& Input) {
  TSoundFrame Frame;
  Frame.Paused = Input.Paused;
  if (!Input.Paused) {
    SetTones(Input, Frame);
  }
  // Events need a tick to compare with. The first tick after a start or Reset gives tones but no
  // effects, and its only possible callout is the one for a Moon flight waiting on the pad.
  if (FHasPrevious) {
    // The phase must be a flying one, so a change of the flag on the pad or after the end is not
    // announced.
    if (Input.Paused != FPrevious.Paused && Flying(Input.Phase)) {
      Frame.Callouts.push_back({Input.Paused ? ciPaused : ciResumed, {}});
    }
    if (MoonPhase(Input.Phase)) {
      AddMoonEvents(Input, Frame);
    } else {
      AddLaunchEvents(Input, Frame);
    }
  } else if (Input.Phase == spMoonReady) {
    Frame.Callouts.push_back({ciMoonReady, {}});
  }
  // Stored last, because the event methods above still read the tick before.
  FPrevious = Input;
  FHasPrevious = true;
  return Frame;
}

// The values of a tone are, in order: on, pitch, level, pan and pulse rate. Tones not set here
// keep their default and stay off.
void TSonification::SetTones(const TSoundInput& Input, TSoundFrame& Frame) {
  switch (Input.Phase) {
  case spClimb:
  case spSeparated:
    Frame.EngineLevel = Input.Thrust;
    Frame.EnginePitchHz = Input.Phase == spSeparated ? 90 : 55;
    Frame.Guide = {true, ClimbPitchHz(Input.Height), GuideLevel, 0, 0};
    break;
  case spMoonAscent:
    Frame.EngineLevel = Input.Thrust;
    Frame.EnginePitchHz = 70;
    Frame.Guide = {true, ClimbPitchHz(Input.Height), GuideLevel, TiltPan(Input.Tilt), 0};
    break;
  case spOrbit:
    Frame.EngineLevel = Input.Thrust;
    Frame.EnginePitchHz = 110;
    Frame.Guide = {true, OrbitPitchHz(Input.Height), GuideLevel, 0, 0};
    Frame.Reference = {true, OrbitReferencePitchHz(), ReferenceLevel, 0, 0};
    // The beat sounds at 110 Hz and stops with the capture, while the guide and reference tones go
    // on.
    if (!Input.OrbitCaptured) {
      Frame.Beat = {true, LowPitchHz / 2, BeatLevel, 0, OrbitBeatHz(Input.Height)};
    }
    break;
  case spLanding: {
    const double Pan = SideOffsetPan(Input.SideOffset);
    Frame.EngineLevel = Input.Thrust;
    Frame.EnginePitchHz = 80;
    // Guide and reference share the pan, so they differ only in pitch, level and pulse. Their
    // pitches meet at the ground, and their pulse rates match when the descent is exactly at the
    // touchdown limit.
    Frame.Guide = {true, LandingPitchHz(Input.Height), GuideLevel, Pan, DescentPulseHz(Input.VerticalSpeed)};
    Frame.Reference = {true, LandingReferencePitchHz(), ReferenceLevel, Pan, DescentReferencePulseHz()};
    break;
  }
  case spQuiet:
  case spCountdown:
  case spFellBack:
  case spMoonReady:
  case spLanded:
  case spCrashed:
    break;
  }
}

void TSonification::AddLaunchEvents(const TSoundInput& Input, TSoundFrame& Frame) const {
  const TSoundInput& Before = FPrevious;
  // One sound for each number: it plays when the countdown begins or its number changes, not on
  // the other ticks that show the same number.
  if (Input.Phase == spCountdown && Input.Countdown >= 0 &&
      (Before.Phase != spCountdown || Input.Countdown != Before.Countdown)) {
    Frame.Cues.push_back(Input.Countdown == 0 ? scCountdownZero : scCountdownTick);
  }
  if (Input.Phase == spClimb && Before.Phase == spCountdown) {
    Frame.Cues.push_back(scIgnition);
    Frame.Callouts.push_back({Input.ThrustTooLow ? ciNoLiftoff : ciLiftoff, {}});
  }
  if (Input.EngineCutOff && !Before.EngineCutOff && Input.Phase == spClimb) {
    Frame.Callouts.push_back({ciEngineCutOff, {}});
  }
  if (Input.Phase == spSeparated && Before.Phase == spClimb) {
    Frame.Cues.push_back(scSeparation);
    Frame.Callouts.push_back({ciSeparation, {}});
  }
  if (Input.Phase == spFellBack && Before.Phase == spClimb) {
    Frame.Cues.push_back(scCrash);
    Frame.Callouts.push_back({ciFellBack, {}});
  }
  constexpr double CalloutStepFeet = 20000;
  // Counts the full steps of 20,000 ft below the rocket. From 19,900 to 20,150 ft the count goes
  // from 0 to 1 and "20,000" is called. A tick that jumps several steps calls only the highest,
  // and falling calls none.
  if (Input.Phase == spClimb && Before.Phase == spClimb &&
      std::floor(Input.AltitudeFeet / CalloutStepFeet) > std::floor(Before.AltitudeFeet / CalloutStepFeet)) {
    Frame.Callouts.push_back(
        {ciAltitudeFeet, {std::floor(Input.AltitudeFeet / CalloutStepFeet) * CalloutStepFeet}});
  }
}

void TSonification::AddMoonEvents(const TSoundInput& Input, TSoundFrame& Frame) const {
  const TSoundInput& Before = FPrevious;
  if (Input.Phase == Before.Phase) {
    // Ticks when a whole second is completed, such as from 0.98 to 1.02. A hold that starts again
    // at 0 lowers the count and makes no sound.
    if (Input.Phase == spOrbit && !Input.OrbitCaptured &&
        std::floor(Input.OrbitHoldS) > std::floor(Before.OrbitHoldS)) {
      Frame.Cues.push_back(scHoldTick);
    }
    if (Input.OrbitCaptured && !Before.OrbitCaptured) {
      Frame.Cues.push_back(scOrbitCaptured);
      Frame.Callouts.push_back({ciOrbitCaptured, {}});
    }
    if (Input.Phase == spLanding && Input.AutoLanding != Before.AutoLanding) {
      Frame.Callouts.push_back({Input.AutoLanding ? ciAutoLanding : ciManualLanding, {}});
    }
    // Reached only while the phase is unchanged, so both heights are in metres and an orbit's
    // kilometres are not compared with them.
    AddLandingCallouts(Input, Frame);
    return;
  }
  switch (Input.Phase) {
  case spMoonReady:
    Frame.Callouts.push_back({ciMoonReady, {}});
    break;
  case spMoonAscent:
    Frame.Cues.push_back(scIgnition);
    Frame.Callouts.push_back({ciAscent, {}});
    break;
  case spOrbit:
    Frame.Callouts.push_back({ciOrbit, {}});
    break;
  case spLanding:
    Frame.Callouts.push_back({ciLanding, {}});
    break;
  case spLanded:
    Frame.Cues.push_back(scTouchdown);
    // The figures come from the tick before, the last values reported before the touchdown.
    Frame.Callouts.push_back({ciTouchdown, {Before.VerticalSpeed, std::abs(Before.SideOffset)}});
    break;
  case spCrashed:
    Frame.Cues.push_back(Input.OrbitLost ? scOrbitLost : scCrash);
    Frame.Callouts.push_back({Input.OrbitLost ? ciOrbitLost : ciCrash, {}});
    break;
  default:
    break;
  }
}

void TSonification::AddLandingCallouts(const TSoundInput& Input, TSoundFrame& Frame) const {
  if (Input.Phase != spLanding) {
    return;
  }
  for (const double Height : LandingCalloutHeights()) {
    // Strictly above before and at or below now, so stopping exactly at a height calls it once. A
    // tick from 210 to 95 m passes 200 and 100 and calls both, in that order.
    if (FPrevious.Height > Height && Input.Height <= Height) {
      Frame.Callouts.push_back({ciHeight, {Height, std::round(Input.VerticalSpeed)}});
    }
  }
}

TCallout TSonification::Status(const TSoundInput& Input) {
  switch (Input.Phase) {
  case spQuiet:
    return {ciStatusQuiet, {}};
  case spCountdown:
    // Countdown is -1 when there is none, which is reported as 0.
    return {ciStatusCountdown, {static_cast<double>(std::max(Input.Countdown, 0))}};
  case spClimb:
  case spSeparated:
  case spFellBack:
    return {ciStatusClimb, {Input.AltitudeFeet, Input.SpeedMPerS, Input.Fuel}};
  case spMoonReady:
    return {ciStatusMoonReady, {Input.Fuel}};
  case spMoonAscent:
    return {ciStatusMoonAscent, {100 * Input.Height, Input.Tilt * 180 / std::numbers::pi, Input.Fuel}};
  case spOrbit:
    return {ciStatusOrbit, {Input.Height, Input.VerticalSpeed * 1000, Input.OrbitHoldS, Input.Fuel}};
  case spLanding:
    return {ciStatusLanding, {Input.Height, Input.VerticalSpeed, Input.SideOffset, Input.Fuel}};
  case spLanded:
  case spCrashed:
    return {ciStatusEnded, {Input.Phase == spLanded ? 1.0 : 0.0}};
  }
  return {ciStatusQuiet, {}};
}
