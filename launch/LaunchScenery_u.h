// The launch scene's scenery: clouds that pass the rocket in the lower sky and stars that drift by
// more slowly, scattered by chance and moved by the rocket's climbs. Plain C++, so that the scene
// draws it and tests check it without a window.
#pragma once

#include "LaunchFlight_u.h"

#include <array>
#include <cstdint>
#include <random>

inline constexpr double ScenePixelsPerMeter = 0.15;
inline constexpr double CloudBaseAltitude = 1500;
inline constexpr double CloudFadeStartAltitude = 8000;
inline constexpr double CloudTopAltitude = 12000;

struct TCloud {
  int X = 0;
  double Y = 0;
  double Scale = 1;
};

struct TStar {
  int X = 0;
  double Y = 0;
  int Size = 1;
};

class TLaunchScenery {
public:
  explicit TLaunchScenery(uint32_t Seed);

  // The scene's size in pixels: clouds come back within its width, stars wrap around its height.
  void SetSize(int Width, int Height);
  // Draws the generator anew from the seed and scatters fresh clouds and stars.
  void Seed(uint32_t Seed);
  // Fresh clouds and stars, sizes included.
  void Create();
  // Clouds and stars keep their sizes and are scattered anew over the scene.
  void Scatter();
  // Climbing moves the scenery down the screen: clouds by the full scene distance while the rocket
  // is among them, stars by a third of it, for a sense of depth.
  void Follow(const TClimbs& Climbs);

  const std::array<TCloud, 10>& Clouds() const { return FClouds; }
  const std::array<TStar, 40>& Stars() const { return FStars; }

private:
  void Follow(const TClimb& Climb);
  int RandomInt(int Count);
  double RandomReal();
  int WidthAtLeastOne() const;
  int HeightAtLeastOne() const;

  int FWidth = 0;
  int FHeight = 0;
  std::array<TCloud, 10> FClouds{};
  std::array<TStar, 40> FStars{};
  std::mt19937 FRandom;
};
