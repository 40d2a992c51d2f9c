/*
 * Scatters clouds and stars at random and shifts them down as the rocket climbs, bringing them
 * back from above once they leave the bottom. Positions fall within the size last given to
 * SetSize, which itself moves nothing. All draws share one generator, so their order decides what
 * a seed gives.
 */
#include "LaunchScenery_u.h"

#include <algorithm>
#include <cmath>

TLaunchScenery::TLaunchScenery(uint32_t Seed) : FRandom(Seed) {}

void TLaunchScenery::SetSize(int Width, int Height) {
  FWidth = Width;
  FHeight = Height;
}

void TLaunchScenery::Seed(uint32_t Seed) {
  FRandom.seed(Seed);
  Create();
}

void TLaunchScenery::Create() {
  const int W = WidthAtLeastOne();
  const int H = HeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
    Cloud.Scale = 0.65 + 0.9 * RandomReal();
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
    Star.Size = 1 + RandomInt(3);
  }
}

void TLaunchScenery::Scatter() {
  const int W = WidthAtLeastOne();
  const int H = HeightAtLeastOne();
  for (TCloud& Cloud : FClouds) {
    Cloud.X = RandomInt(W);
    Cloud.Y = RandomInt(H);
  }
  for (TStar& Star : FStars) {
    Star.X = RandomInt(W);
    Star.Y = RandomInt(H);
  }
}

void TLaunchScenery::Follow(const TClimbs& Climbs) {
  for (int I = 0; I < Climbs.Count; ++I) {
    Follow(Climbs.Steps[static_cast<size_t>(I)]);
  }
}

void TLaunchScenery::Follow(const TClimb& Climb) {
  const double SceneDelta = (Climb.ToM - Climb.FromM) * ScenePixelsPerMeter;
  // Only the step's end is tested: climbing from 1400 to 1600 m moves clouds by the full 30
  // pixels.
  if (Climb.ToM >= CloudBaseAltitude && Climb.ToM < CloudTopAltitude) {
    for (TCloud& Cloud : FClouds) {
      Cloud.Y += SceneDelta;
      if (Cloud.Y > FHeight + 60) {
        // Re-entry heights from -80 to -259 keep returning clouds from arriving in a row.
        Cloud.Y = -80 - RandomInt(180);
        Cloud.X = RandomInt(WidthAtLeastOne());
      }
    }
  }
  // However far a step moves them, the stars stay within one scene height: a climb of days keeps
  // them wrapping instead of carrying them off the screen.
  const double Height = HeightAtLeastOne();
  for (TStar& Star : FStars) {
    Star.Y += SceneDelta * 0.35;
    if (Star.Y > Height) {
      Star.Y = std::fmod(Star.Y, Height);
    } else if (Star.Y < 0) {
      // fmod keeps the sign, so at height 600 a star at -630 gives -30, then 570.
      Star.Y = std::fmod(Star.Y, Height) + Height;
    }
  }
}

int TLaunchScenery::RandomInt(int Count) {
  // Both bounds are inclusive, and Count must be at least 1.
  return std::uniform_int_distribution<int>(0, Count - 1)(FRandom);
}

// Built from one 32-bit draw so that it can never reach 1.
double TLaunchScenery::RandomReal() {
  return static_cast<double>(FRandom()) / 4294967296.0;
}

int TLaunchScenery::WidthAtLeastOne() const {
  return std::max(1, FWidth);
}

// Before SetSize the height is 0, which would break RandomInt's range and fmod's divisor.
int TLaunchScenery::HeightAtLeastOne() const {
  return std::max(1, FHeight);
}
