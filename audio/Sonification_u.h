// What a flight sounds like: the state of the launch or the Moon flight in, tone parameters, short
// effects and spoken callouts out. One mapping for both flights, plain C++, so that a test can fly
// by these sounds alone and the mixer only plays what it is told.
#pragma once

#include <string>
#include <vector>

// Where the flight is, as far as the ear is concerned.
enum TSoundPhase {
  spQuiet,      // nothing loaded, or the flight window is not flying anything
  spCountdown,  // the launch counts down
  spClimb,      // the launch flies (under power, coasting, or standing with too little thrust)
  spSeparated,  // the launch's core stage flies on after booster separation
  spFellBack,   // the launch fell back to the ground
  spMoonReady,  // the Moon flight waits on the pad
  spMoonAscent, // the Moon flight climbs to orbit
  spOrbit,      // the Moon orbit, until it is captured and the landing begins
  spLanding,    // the Moon landing
  spLanded,     // touched down inside the limits
  spCrashed     // touched down outside the limits, fell back in the ascent, or left the orbit band
};

// The flight as the sounds need it, in the units of its phase.
struct TSoundInput {
  TSoundPhase Phase = spQuiet;
  bool Paused = false;
  int Countdown = -1;       // the number shown in the countdown, 10 to 0; -1 for none
  double Height = 0;        // climbs: share of the way to orbit (0 at the pad, 1 at orbit or
                            // separation); orbit: km above the Moon; landing: m above the pad
  double VerticalSpeed = 0; // orbit: km/s outward; landing: m/s downward; otherwise unused
  double SideOffset = 0;    // landing: m right of the pad centre
  double Tilt = 0;          // ascent: radians, nose to the right positive
  double Thrust = 0;        // engine, 0 (off) to 1 (full)
  double OrbitHoldS = 0;    // orbit: seconds held without a break inside the capture window
  bool OrbitCaptured = false;
  bool OrbitLost = false; // the orbit band was left
  bool AutoLanding = false;
  bool ThrustTooLow = false; // the launch's engine cannot lift the rocket
  bool EngineCutOff = false; // the launch's tank ran dry before separation
  double Fuel = 0;           // percent of a full tank, or US gallons in the launch
  double AltitudeFeet = 0;   // the launch's altitude, for its callouts
  double SpeedMPerS = 0;     // the launch's speed, for its status
};

// Short sounds, each played once when its event happens. A new one replaces the same sound still
// playing, so fast-forward shortens but never stacks.
enum TSoundCue {
  scCountdownTick,
  scCountdownZero,
  scIgnition,
  scSeparation,
  scHoldTick, // each whole second of the capture hold
  scOrbitCaptured,
  scOrbitLost,
  scTouchdown,
  scCrash,
  scVerdictGo,
  scVerdictNoGo
};
inline constexpr int SoundCueCount = scVerdictNoGo + 1;

// A continuous tone: its pitch, its level (0 to 1), its place between the speakers (-1 left to +1
// right) and, when PulseHz is above 0, the rate at which it beats on and off.
struct TTone {
  bool On = false;
  double PitchHz = 0;
  double Level = 0;
  double Pan = 0;
  double PulseHz = 0;
  bool operator==(const TTone& Other) const = default;
};

// What is said, as a text id with its figures; the texts and the number format are the player's
// language's, chosen where the callout is spoken.
enum TCalloutId {
  ciLiftoff,
  ciNoLiftoff,
  ciEngineCutOff,
  ciSeparation,
  ciFellBack,
  ciAltitudeFeet, // figures: altitude in ft
  ciMoonReady,
  ciAscent,
  ciOrbit,
  ciOrbitCaptured,
  ciOrbitLost,
  ciLanding,
  ciAutoLanding,
  ciManualLanding,
  ciHeight,    // figures: height in m, descent speed in m/s
  ciTouchdown, // figures: descent speed in m/s, distance from the pad centre in m
  ciCrash,
  ciPaused,
  ciResumed,
  // The full status on request, one per phase; figures as listed.
  ciStatusQuiet,
  ciStatusCountdown,  // seconds to lift-off
  ciStatusClimb,      // altitude in ft, speed in m/s, fuel in US gal
  ciStatusMoonReady,  // fuel in %
  ciStatusMoonAscent, // share of the way to orbit in %, tilt in degrees right, fuel in %
  ciStatusOrbit,      // altitude in km, radial speed in m/s outward, seconds held, fuel in %
  ciStatusLanding,    // height in m, descent speed in m/s, metres right of the pad, fuel in %
  ciStatusEnded       // landed 1 or 0
};

struct TCallout {
  TCalloutId Id = ciStatusQuiet;
  std::vector<double> Figures;
  bool operator==(const TCallout& Other) const = default;
};

// Everything that should sound after one tick.
struct TSoundFrame {
  // The flight is paused: nothing sounds until it resumes.
  bool Paused = false;
  // The engine's roar: its level follows the thrust, its pitch the kind of engine.
  double EngineLevel = 0;
  double EnginePitchHz = 0;
  // Guidance: the tone that carries the flight, its reference and the orbit's soft beat.
  TTone Guide;
  TTone Reference;
  TTone Beat;
  std::vector<TSoundCue> Cues;
  std::vector<TCallout> Callouts;
};

// The mappings, each named once; the README describes them in words.
// Climbs: two octaves up from the pad to orbit.
double ClimbPitchHz(double ShareOfClimb);
// Orbit: the target altitude sounds at the reference pitch; above it higher, below it lower, most
// finely near the target.
double OrbitPitchHz(double AltitudeKm);
double OrbitReferencePitchHz();
// The soft beat quickens towards the edges of the safe band.
double OrbitBeatHz(double AltitudeKm);
// Landing: the ground sounds at the reference pitch, the start height two octaves above it.
double LandingPitchHz(double HeightM);
double LandingReferencePitchHz();
// Landing: the descent speed as a pulse rate; the safe touchdown limit pulses at the reference rate,
// and no pulse when the craft does not sink.
double DescentPulseHz(double DescentMPerS);
double DescentReferencePulseHz();
// Left and right: the landing's offset from the pad, the ascent's tilt.
double SideOffsetPan(double OffsetM);
double TiltPan(double TiltRad);
// Heights of the landing at which the height and descent speed are called out, highest first.
const std::vector<double>& LandingCalloutHeights();

class TSonification {
public:
  // The sounds of this tick: tones from the state, effects and callouts from what changed since the
  // last call.
  TSoundFrame Update(const TSoundInput& Input);
  // Forget the previous state: the next update starts a new flight, without effects for what it
  // finds already done.
  void Reset();
  // The full status, for the key that asks for it (also while paused).
  static TCallout Status(const TSoundInput& Input);

private:
  static void SetTones(const TSoundInput& Input, TSoundFrame& Frame);
  void AddLaunchEvents(const TSoundInput& Input, TSoundFrame& Frame) const;
  void AddMoonEvents(const TSoundInput& Input, TSoundFrame& Frame) const;
  void AddLandingCallouts(const TSoundInput& Input, TSoundFrame& Frame) const;

  TSoundInput FPrevious;
  bool FHasPrevious = false;
};
