// Time seams: every timer-driven window reads time through one of these, and a test replaces the
// function behind it to step the game with exact time steps.
#pragma once

#include <cstdint>
#include <functional>

// A wrapping 32-bit millisecond counter.
using TMillisecondCounter = std::function<uint32_t()>;
uint32_t SystemMilliseconds();

// A monotonic clock in seconds.
using TSecondsClock = std::function<double()>;
double SteadySeconds();

// A stopwatch over a replaceable clock.
class TStopwatch {
public:
  explicit TStopwatch(TSecondsClock Clock = SteadySeconds);
  void SetClock(TSecondsClock Clock);
  void Restart();
  double ElapsedSeconds() const;

private:
  TSecondsClock FClock;
  double FStart = 0;
};
