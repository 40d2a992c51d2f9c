// Pixel positions and sizes from doubles, for the painting code.
#pragma once

#include <algorithm>
#include <cmath>

// Far beyond any screen, yet a few such values added together, or given to the painter, stay well
// inside the range of an int and of the painter's rasteriser.
inline constexpr int PixelLimit = 1 << 20;

// X to the nearest integer, halves to the even neighbour. Beyond +-PixelLimit (infinities too) it is
// +-PixelLimit, so whatever the flight's figures, nothing is cast out of the int's range; NaN is 0.
inline int RoundEven(double X) {
  if (std::isnan(X)) {
    return 0;
  }
  return static_cast<int>(std::nearbyint(std::clamp(X, -double{PixelLimit}, double{PixelLimit})));
}
