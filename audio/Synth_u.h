// The game's sounds made from numbers: the engine's roar, the guidance tones and the short effects,
// mixed into stereo samples. Plain C++, so that what a flight sounds like can be rendered and
// checked without a sound card.
#pragma once

#include "Sonification_u.h"

#include <array>
#include <cstdint>

// The continuous sounds at one moment: the engine and the three guidance tones.
struct TVoices {
  double EngineLevel = 0;
  double EnginePitchHz = 0;
  TTone Guide;
  TTone Reference;
  TTone Beat;
  bool operator==(const TVoices& Other) const = default;
};

// The continuous sounds of a frame; the guidance tones only when audio guidance is on.
TVoices VoicesOf(const TSoundFrame& Frame, bool Guidance);

// How long each effect lasts, in seconds.
double EffectSeconds(TSoundCue Cue);

class TSynth {
public:
  explicit TSynth(int SampleRate);

  // The voices glide to these within a few milliseconds, so a change never clicks.
  void SetVoices(const TVoices& Voices);
  // Starts the effect from its beginning; the same effect still sounding is cut short, not doubled.
  void Trigger(TSoundCue Cue);
  // Everything stops at once: the effects end and the voices fall silent.
  void Silence();
  // The master volume, 0 to 1.
  void SetVolume(double Share);
  // Frames stereo samples, left then right, into Samples.
  void Render(int16_t* Samples, int Frames);
  // Nothing sounds and nothing is asked to: the output would be silence.
  bool Idle() const;

private:
  struct TVoiceState {
    double Level = 0;
    double PitchHz = 0;
    double Phase = 0;
    double PulsePhase = 0;
  };
  void ToneSample(const TTone& Target, TVoiceState& State, double& Left, double& Right) const;
  double EngineSample();
  double EffectsSample();
  double EffectSample(TSoundCue Cue, double TimeS);
  double NoiseSample(double CutoffHz, double& Memory);
  double Smooth(double Current, double Target, double TimeConstantS) const;

  double FRate;
  TVoices FTarget;
  double FVolume = 0.5;
  double FVolumeNow = 0.5;
  double FEngineLevel = 0;
  double FEngineMemory = 0;
  double FEngineRumble = 0;
  TVoiceState FGuide;
  TVoiceState FReference;
  TVoiceState FBeat;
  // Samples into each effect, or -1 while it does not sound.
  std::array<int64_t, SoundCueCount> FEffectAt{};
  std::array<double, SoundCueCount> FEffectMemory{};
  uint32_t FNoise = 22222;
};
