/*
 * Mixes three panned tones, an engine sound and any number of overlapping effects into interleaved
 * 16-bit stereo, one sample at a time. SetVoices, SetVolume and Trigger only note what is wanted;
 * Render moves the sounding levels, pitches and effect positions towards it, so time passes only
 * as samples are rendered. The class takes no lock, so its calls must not overlap between threads.
 */
#include "Synth_u.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double GlideS = 0.015;
constexpr double PulseEdgeS = 0.004;
constexpr double PulseOnShare = 0.35;
constexpr double EngineGain = 0.55;
constexpr double EffectGain = 0.7;
constexpr double OutputGain = 0.8;

// One part of an effect: a tone gliding from one pitch to another, or noise whose brightness glides
// the same way, fading away over its length.
struct TPartial {
  double StartS;
  double LengthS;
  double FromHz;
  double ToHz;
  double Level;
  bool Noise;
};

// Rows are picked by the cue's numeric value, so their order must follow TSoundCue.
const std::vector<TPartial>& Partials(TSoundCue Cue) {
  static const std::array<std::vector<TPartial>, SoundCueCount> Table = {{
      {{0, 0.06, 1000, 1000, 0.5, false}},                                   // countdown tick
      {{0, 0.45, 1500, 1500, 0.45, false}, {0, 0.45, 750, 750, 0.3, false}}, // zero
      {{0, 0.9, 500, 150, 0.9, true}, {0, 0.6, 70, 50, 0.5, false}},         // ignition
      {{0, 0.25, 90, 55, 0.8, false},
       {0.02, 0.2, 2400, 2400, 0.2, false}, // separation
       {0, 0.3, 900, 300, 0.5, true}},
      {{0, 0.05, 1200, 1200, 0.35, false}}, // hold tick
      {{0, 0.25, 440, 440, 0.4, false},
       {0.12, 0.25, 554, 554, 0.4, false}, // captured
       {0.24, 0.25, 659, 659, 0.4, false},
       {0.36, 0.4, 880, 880, 0.4, false}},
      {{0, 0.9, 600, 150, 0.5, false}}, // orbit lost
      {{0, 0.25, 80, 50, 0.9, false},
       {0.1, 0.5, 660, 660, 0.3, false}, // touchdown
       {0.25, 0.5, 880, 880, 0.3, false}},
      {{0, 1.2, 2500, 200, 0.9, true}, {0, 0.5, 60, 35, 0.8, false}},          // crash
      {{0, 0.15, 523, 523, 0.25, false}, {0.12, 0.25, 784, 784, 0.25, false}}, // verdict GO
      {{0, 0.15, 392, 392, 0.25, false}, {0.12, 0.3, 294, 294, 0.25, false}},  // verdict NO-GO
  }};
  return Table[static_cast<size_t>(Cue)];
}

// Rises in 5 ms, then dies away to about -40 dB at its end.
double Envelope(double TimeS, double LengthS) {
  if (TimeS < 0 || TimeS >= LengthS) {
    return 0;
  }
  const double Attack = std::min(TimeS / 0.005, 1.0);
  return Attack * std::exp(-4.6 * TimeS / LengthS);
}

// Constant-power panning: the squares of the two gains add up to 1, so loudness holds as a tone
// moves. Pan -1 is left only; 0 gives each side about 0.71.
void PanInto(double Sample, double Pan, double& Left, double& Right) {
  const double Angle = (std::clamp(Pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  Left += Sample * std::cos(Angle);
  Right += Sample * std::sin(Angle);
}

} // namespace

TVoices VoicesOf(const TSoundFrame& Frame, bool Guidance) {
  TVoices Voices;
  Voices.EngineLevel = Frame.EngineLevel;
  Voices.EnginePitchHz = Frame.EnginePitchHz;
  if (Guidance) {
    Voices.Guide = Frame.Guide;
    Voices.Reference = Frame.Reference;
    Voices.Beat = Frame.Beat;
  }
  return Voices;
}

double EffectSeconds(TSoundCue Cue) {
  double End = 0;
  for (const TPartial& Part : Partials(Cue)) {
    End = std::max(End, Part.StartS + Part.LengthS);
  }
  return End;
}

TSynth::TSynth(int SampleRate) : FRate(SampleRate) {
  // The header's initialiser leaves zeros, and 0 means an effect at its first sample; without
  // this, every cue would sound at once.
  FEffectAt.fill(-1);
}

void TSynth::SetVoices(const TVoices& Voices) {
  FTarget = Voices;
}

void TSynth::Trigger(TSoundCue Cue) {
  FEffectAt[static_cast<size_t>(Cue)] = 0;
  FEffectMemory[static_cast<size_t>(Cue)] = 0;
}

// The current levels are zeroed along with the targets, or the voices would glide out instead of
// stopping. The volume is kept.
void TSynth::Silence() {
  FEffectAt.fill(-1);
  FTarget = {};
  FEngineLevel = 0;
  FGuide.Level = 0;
  FReference.Level = 0;
  FBeat.Level = 0;
}

void TSynth::SetVolume(double Share) {
  // NaN would pass through clamp and then stay in FVolumeNow for good, since each smoothed value
  // builds on the last.
  FVolume = std::isfinite(Share) ? std::clamp(Share, 0.0, 1.0) : 0;
}

bool TSynth::Idle() const {
  const bool EffectSounding =
      std::any_of(FEffectAt.begin(), FEffectAt.end(), [](int64_t At) { return At >= 0; });
  const bool Asked = FTarget.EngineLevel > 0 || FTarget.Guide.On || FTarget.Reference.On || FTarget.Beat.On;
  // Smoothing nears zero only gradually, so a fade counts as over below a small threshold.
  const bool Fading =
      FEngineLevel > 1e-4 || FGuide.Level > 1e-4 || FReference.Level > 1e-4 || FBeat.Level > 1e-4;
  return !EffectSounding && !Asked && !Fading;
}

// Covers a fixed share of the remaining gap per sample: at 48,000 Hz and 0.015 s, 1/720 of it. The
// cap at 1 prevents overshoot at very low rates.
double TSynth::Smooth(double Current, double Target, double TimeConstantS) const {
  return Current + (Target - Current) * std::min(1.0, 1 / (TimeConstantS * FRate));
}

double TSynth::NoiseSample(double CutoffHz, double& Memory) {
  // The unsigned wrap-around is part of the generator. The low 8 bits, its least random, are
  // dropped, and the rest is scaled to -1 up to just under 1.
  FNoise = FNoise * 1664525U + 1013904223U;
  const double White = static_cast<double>(FNoise >> 8) / static_cast<double>(1U << 24) * 2 - 1;
  // One-pole low-pass: a higher cutoff follows the white noise more closely. Memory belongs to the
  // caller, so each sound keeps its own filter state.
  const double Share = 1 - std::exp(-TwoPi * CutoffHz / FRate);
  Memory += (White - Memory) * Share;
  return Memory;
}

void TSynth::ToneSample(const TTone& Target, TVoiceState& State, double& Left, double& Right) const {
  double Gate = 1;
  if (Target.PulseHz > 0) {
    // At 2 pulses a second the gate is open for 0.175 s and shut for 0.325 s; it only moves the
    // wanted level, so the edges stay soft.
    State.PulsePhase = std::fmod(State.PulsePhase + Target.PulseHz / FRate, 1.0);
    Gate = State.PulsePhase < PulseOnShare ? 1 : 0;
  }
  const double Wanted = Target.On ? Target.Level * Gate : 0;
  State.Level = Smooth(State.Level, Wanted, Target.PulseHz > 0 ? PulseEdgeS : GlideS);
  // A voice's first pitch is taken as it is, otherwise the tone would sweep up from 0 Hz.
  State.PitchHz = State.PitchHz > 0 ? Smooth(State.PitchHz, Target.PitchHz, GlideS) : Target.PitchHz;
  // Phase is accumulated in cycles, so a pitch change bends the wave without a jump.
  State.Phase = std::fmod(State.Phase + State.PitchHz / FRate, 1.0);
  const double Sample = State.Level * std::sin(TwoPi * State.Phase);
  PanInto(Sample, Target.Pan, Left, Right);
}

double TSynth::EngineSample() {
  FEngineLevel = Smooth(FEngineLevel, std::clamp(FTarget.EngineLevel, 0.0, 1.0), GlideS);
  if (FEngineLevel < 1e-5) {
    return 0;
  }
  // The floor keeps the noise cutoff at 240 Hz or more, even when the pitch is 0.
  const double Pitch = std::max(FTarget.EnginePitchHz, 30.0);
  FEngineRumble = std::fmod(FEngineRumble + Pitch / FRate, 1.0);
  const double Roar = 3 * NoiseSample(Pitch * 8, FEngineMemory);
  return EngineGain * FEngineLevel * (0.7 * Roar + 0.3 * std::sin(TwoPi * FEngineRumble) * (1 + Roar));
}

double TSynth::EffectSample(TSoundCue Cue, double TimeS) {
  double Sample = 0;
  // One filter memory per cue: no cue in the table has more than one noise part, and a second
  // would share this state.
  double& Memory = FEffectMemory[static_cast<size_t>(Cue)];
  for (const TPartial& Part : Partials(Cue)) {
    const double Local = TimeS - Part.StartS;
    const double Level = Part.Level * Envelope(Local, Part.LengthS);
    if (Level <= 0) {
      continue;
    }
    // For 90 Hz falling to 55 over 0.25 s, the end phase is the mean pitch times the time, 72.5 *
    // 0.25 = 18.125 cycles. Plain Hz * Local would sweep twice as far, down to 20 Hz.
    const double Hz = Part.FromHz + (Part.ToHz - Part.FromHz) * Local / Part.LengthS;
    // A glide's phase is the integral of its pitch.
    const double Phase = (Part.FromHz + (Hz - Part.FromHz) / 2) * Local;
    Sample += Level * (Part.Noise ? 3 * NoiseSample(Hz, Memory) : std::sin(TwoPi * Phase));
  }
  return Sample;
}

double TSynth::EffectsSample() {
  double Sample = 0;
  for (size_t I = 0; I < FEffectAt.size(); ++I) {
    if (FEffectAt[I] < 0) {
      continue;
    }
    const auto Cue = static_cast<TSoundCue>(I);
    const double TimeS = static_cast<double>(FEffectAt[I]) / FRate;
    Sample += EffectSample(Cue, TimeS);
    // The effect is retired on the first sample at or past its end, which is already silent.
    FEffectAt[I] = TimeS >= EffectSeconds(Cue) ? -1 : FEffectAt[I] + 1;
  }
  return EffectGain * Sample;
}

void TSynth::Render(int16_t* Samples, int Frames) {
  for (int I = 0; I < Frames; ++I) {
    FVolumeNow = Smooth(FVolumeNow, FVolume, GlideS);
    double Left = 0;
    double Right = 0;
    ToneSample(FTarget.Guide, FGuide, Left, Right);
    ToneSample(FTarget.Reference, FReference, Left, Right);
    ToneSample(FTarget.Beat, FBeat, Left, Right);
    const double Centre = EngineSample() + EffectsSample();
    Left += Centre;
    Right += Centre;
    // The mix is clamped before the volume applies, so full volume peaks at 0.8 * 32767, about
    // 26214, within int16_t. Samples must hold 2 * Frames values.
    const double Gain = OutputGain * FVolumeNow * 32767;
    Samples[2 * I] = static_cast<int16_t>(std::lround(std::clamp(Left, -1.0, 1.0) * Gain));
    Samples[2 * I + 1] = static_cast<int16_t>(std::lround(std::clamp(Right, -1.0, 1.0) * Gain));
  }
}
