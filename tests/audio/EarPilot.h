// A pilot who hears the Moon flight and nothing else: the height tone against its reference, the
// descent pulse against the reference pulse, the stereo place of the tones and the callouts. It
// hears late (a reaction time) and not quite exactly (a little noise on every pitch, rate and
// place), as a pupil would, and answers with the keys a pupil would press.
#pragma once

#include "MoonFlightModel_u.h"
#include "Sonification_u.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>

struct TEarPilotTraits {
  double ReactionS = 0.25;
  double PitchNoiseSemitones = 0.05;
  double RateNoiseShare = 0.05;
  double PanNoise = 0.02;
  double DecisionEveryS = 0.3;
};

class TEarPilot {
public:
  TEarPilot(const TEarPilotTraits& Traits, uint32_t Seed) : FTraits(Traits), FRandom(Seed) {}

  // The frame the ear received at simulated time NowS; returns nothing, keys are read by Held().
  void Hear(double NowS, const TSoundFrame& Frame) {
    FHeard.push_back({NowS, Perceive(Frame), Frame.Callouts});
    while (!FHeard.empty() && FHeard.front().TimeS <= NowS - FTraits.ReactionS) {
      Act(FHeard.front());
      FHeard.pop_front();
    }
  }
  // The keys the pilot holds now.
  const std::set<int>& Held() const { return FHeld; }
  bool Done() const { return FDone; }

private:
  struct TPerceived {
    bool Guide = false;
    double Semitones = 0;  // the guide above its reference
    double PulseShare = 0; // the descent pulse against the reference pulse
    double Pan = 0;
  };
  struct TMoment {
    double TimeS = 0;
    TPerceived Sense;
    std::vector<TCallout> Callouts;
  };
  enum TTask { tkWait, tkClimb, tkOrbit, tkRest, tkLand };

  TPerceived Perceive(const TSoundFrame& Frame) {
    TPerceived Sense;
    Sense.Guide = Frame.Guide.On && Frame.Reference.On;
    if (Sense.Guide) {
      Sense.Semitones =
          12 * std::log2(Frame.Guide.PitchHz / Frame.Reference.PitchHz) + Noise(FTraits.PitchNoiseSemitones);
      if (Frame.Reference.PulseHz > 0) {
        Sense.PulseShare =
            Frame.Guide.PulseHz / Frame.Reference.PulseHz * (1 + Noise(FTraits.RateNoiseShare));
      }
      Sense.Pan = Frame.Guide.Pan + Noise(FTraits.PanNoise);
    }
    return Sense;
  }
  double Noise(double Sigma) { return std::normal_distribution<double>(0, Sigma)(FRandom); }

  void Act(const TMoment& Moment) {
    for (const TCallout& Callout : Moment.Callouts) {
      Follow(Callout.Id);
    }
    if (Moment.Sense.Guide) {
      FTrack.push_back({Moment.TimeS, Moment.Sense});
      while (FTrack.size() > 2 && FTrack.front().first < Moment.TimeS - 1.0) {
        FTrack.pop_front();
      }
    }
    if (FTapUntil > 0 && Moment.TimeS >= FTapUntil) {
      FHeld.clear();
      FTapUntil = 0;
    }
    if (Moment.TimeS >= FNextDecision && FTrack.size() > 10) {
      FNextDecision = Moment.TimeS + FTraits.DecisionEveryS;
      if (FTask == tkOrbit) {
        SteerOrbit(Moment.TimeS);
      }
    }
    if (FTask == tkLand && FTrack.size() > 10) {
      SteerLanding();
    }
  }

  void Follow(TCalloutId Id) {
    switch (Id) {
    case ciMoonReady:
      FTask = tkWait;
      break;
    case ciAscent:
      FTask = tkClimb;
      FHeld = {vkSpace};
      break;
    case ciOrbit:
      Switch(tkOrbit);
      break;
    case ciOrbitCaptured:
      Switch(tkRest);
      break;
    case ciLanding:
      Switch(tkLand);
      break;
    case ciTouchdown:
    case ciCrash:
    case ciOrbitLost:
      Switch(tkWait);
      FDone = true;
      break;
    default:
      break;
    }
  }
  void Switch(TTask Task) {
    FTask = Task;
    FHeld.clear();
    FTrack.clear();
    FTapUntil = 0;
  }

  // The slope of a perceived quantity over the last second, by least squares.
  template <typename TPick> double Trend(TPick Pick) const {
    double MeanT = 0;
    double MeanV = 0;
    for (const auto& [T, Sense] : FTrack) {
      MeanT += T;
      MeanV += Pick(Sense);
    }
    MeanT /= static_cast<double>(FTrack.size());
    MeanV /= static_cast<double>(FTrack.size());
    double Cov = 0;
    double Var = 0;
    for (const auto& [T, Sense] : FTrack) {
      Cov += (T - MeanT) * (Pick(Sense) - MeanV);
      Var += (T - MeanT) * (T - MeanT);
    }
    return Var > 0 ? Cov / Var : 0;
  }
  double Latest(double TPerceived::*Field) const { return FTrack.back().second.*Field; }

  // Glide the tone onto the reference ever more slowly as it gets near, tapping UP or DOWN.
  void SteerOrbit(double NowS) {
    const double Offset = Latest(&TPerceived::Semitones);
    const double Glide = Trend([](const TPerceived& S) { return S.Semitones; });
    const double Wanted = std::clamp(-0.08 * Offset, -0.6, 0.6);
    const double Miss = Glide - Wanted;
    if (std::abs(Miss) < 0.04) {
      return;
    }
    FHeld = {Miss < 0 ? vkUp : vkDown};
    FTapUntil = NowS + std::clamp(0.12 * std::abs(Miss), 0.03, 0.2);
  }

  // Brake while the pulse beats faster than the height allows; steer the tones to the middle.
  void SteerLanding() {
    const double Semitones = Latest(&TPerceived::Semitones);
    const double Pan = Latest(&TPerceived::Pan);
    const double WantedPulse = std::clamp(Semitones / 6, 0.4, 3.5);
    const bool Brake = Latest(&TPerceived::PulseShare) > WantedPulse;
    const double Drift = Trend([](const TPerceived& S) { return S.Pan; });
    const double WantedDrift = std::clamp(-0.1 * Pan, -0.04, 0.04);
    FHeld.clear();
    if (Brake) {
      FHeld.insert(vkSpace);
    }
    if (Drift < WantedDrift - 0.006) {
      FHeld.insert(vkRight);
    } else if (Drift > WantedDrift + 0.006) {
      FHeld.insert(vkLeft);
    }
  }

  TEarPilotTraits FTraits;
  std::mt19937 FRandom;
  std::deque<TMoment> FHeard;
  std::deque<std::pair<double, TPerceived>> FTrack;
  std::set<int> FHeld;
  TTask FTask = tkWait;
  double FNextDecision = 0;
  double FTapUntil = 0;
  bool FDone = false;
};
