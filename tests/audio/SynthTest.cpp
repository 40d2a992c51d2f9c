// The synthesiser: each effect ends, a repeated effect restarts instead of doubling, silence and a
// zero volume are silent, and a tone's pan and pulse are heard where and when they should be.
#include "Synth_u.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rate = 8000;

struct TStereo {
  std::vector<int16_t> Samples;
  double Rms(int Channel, size_t From = 0, size_t To = SIZE_MAX) const {
    double Sum = 0;
    size_t Count = 0;
    for (size_t I = 2 * From + static_cast<size_t>(Channel); I < Samples.size() && I < 2 * To; I += 2) {
      Sum += static_cast<double>(Samples[I]) * Samples[I];
      ++Count;
    }
    return Count > 0 ? std::sqrt(Sum / static_cast<double>(Count)) : 0;
  }
  int Peak() const {
    int Peak = 0;
    for (const int16_t Sample : Samples) {
      Peak = std::max(Peak, std::abs(static_cast<int>(Sample)));
    }
    return Peak;
  }
};

TStereo Render(TSynth& Synth, double Seconds) {
  TStereo Out;
  Out.Samples.resize(static_cast<size_t>(2 * Seconds * Rate));
  Synth.Render(Out.Samples.data(), static_cast<int>(Out.Samples.size() / 2));
  return Out;
}

TEST(Synth, EveryEffectSoundsAndThenEndsSoTheOutputFallsIdle) {
  for (int Index = 0; Index < SoundCueCount; ++Index) {
    const auto Cue = static_cast<TSoundCue>(Index);
    TSynth Synth(Rate);
    ASSERT_TRUE(Synth.Idle());
    Synth.Trigger(Cue);
    EXPECT_FALSE(Synth.Idle()) << Cue;
    EXPECT_GT(Render(Synth, EffectSeconds(Cue)).Peak(), 500) << Cue;
    EXPECT_LT(EffectSeconds(Cue), 1.5) << Cue << " is not short";
    EXPECT_EQ(Render(Synth, 0.1).Peak(), 0) << Cue << " goes on after its end";
    EXPECT_TRUE(Synth.Idle()) << Cue;
  }
}

TEST(Synth, AnEffectTriggeredAgainRestartsInsteadOfDoubling) {
  TSynth Once(Rate);
  TSynth Twice(Rate);
  Once.Trigger(scCountdownZero);
  Twice.Trigger(scCountdownZero);
  Render(Twice, 0.1);
  Twice.Trigger(scCountdownZero);
  EXPECT_EQ(Render(Once, 0.5).Samples, Render(Twice, 0.5).Samples);
}

TEST(Synth, SilenceAndZeroVolumeAreSilent) {
  TVoices Loud;
  Loud.EngineLevel = 1;
  Loud.EnginePitchHz = 60;
  Loud.Guide = {true, 440, 0.6, 0, 0};
  TSynth Silenced(Rate);
  Silenced.SetVoices(Loud);
  Silenced.Trigger(scCrash);
  EXPECT_GT(Render(Silenced, 0.2).Peak(), 1000);
  Silenced.Silence();
  EXPECT_EQ(Render(Silenced, 0.2).Peak(), 0);
  EXPECT_TRUE(Silenced.Idle());

  TSynth Quiet(Rate);
  Quiet.SetVolume(0);
  Render(Quiet, 0.2); // the volume glides down without a click
  Quiet.SetVoices(Loud);
  EXPECT_EQ(Render(Quiet, 0.2).Peak(), 0);
}

TEST(Synth, ATonesPanAndPulseAreHeardWhereAndWhenAsked) {
  TSynth Synth(Rate);
  TVoices Voices;
  Voices.Guide = {true, 440, 0.6, -0.8, 0};
  Synth.SetVoices(Voices);
  const TStereo Left = Render(Synth, 0.3);
  EXPECT_GT(Left.Rms(0), 3 * Left.Rms(1));

  Voices.Guide = {true, 440, 0.6, 0, 2};
  Synth.SetVoices(Voices);
  const TStereo Pulsing = Render(Synth, 1.0);
  // Two beats a second: loud in the first part of each half second, quiet in the rest.
  EXPECT_GT(Pulsing.Rms(0, 0, Rate / 8), 5 * Pulsing.Rms(0, Rate / 4, Rate / 2));
  EXPECT_GT(Pulsing.Rms(0, Rate / 2, Rate / 2 + Rate / 8), 5 * Pulsing.Rms(0, 3 * Rate / 4, Rate));
}

} // namespace
