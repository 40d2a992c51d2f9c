/*
 * Reads the steady clock as wrapping milliseconds or as seconds, and measures elapsed time as the
 * difference between two readings of the clock a stopwatch holds.
 */
#include "Clock_u.h"

#include <chrono>
#include <utility>

uint32_t SystemMilliseconds() {
  const auto Now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Now).count());
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// FClock is declared before FStart, so it is already set when FStart reads it.
TStopwatch::TStopwatch(TSecondsClock Clock) : FClock(std::move(Clock)), FStart(FClock()) {}

void TStopwatch::SetClock(TSecondsClock Clock) {
  FClock = std::move(Clock);
  // A start read from the old clock would mean nothing on the new one's scale.
  FStart = FClock();
}

void TStopwatch::Restart() {
  FStart = FClock();
}

double TStopwatch::ElapsedSeconds() const {
  return FClock() - FStart;
}
