/*
 * Runs RoundEven over a table of doubles: halves go to the even neighbour (2.5 to 2, -1.5 to -2),
 * values beyond PixelLimit on either side, infinities included, stop at that limit, and NaN gives
 * 0.
 */
#include "PixelRound_u.h"

#include <gtest/gtest.h>

#include <limits>

TEST(RoundEven, RoundsHalvesToEvenAndKeepsEveryValueWithinThePixelRange) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const struct {
    double X;
    int Expected;
  } Cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {2.4999, 2},
      {-7.6, -8},
      {PixelLimit - 0.5, PixelLimit}, // the halfway point below the edge rounds to the even edge
      {PixelLimit + 0.7, PixelLimit},
      {1e300, PixelLimit},
      {-1e300, -PixelLimit},
      {Inf, PixelLimit},
      {-Inf, -PixelLimit},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(RoundEven(Case.X), Case.Expected) << Case.X;
  }
}
