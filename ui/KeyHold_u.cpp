/*
 * Tells real key releases from those of auto-repeat by holding each release back for an interval.
 * A key stays in FHeld while its release waits in FReleasedAt, so a waiting key is also a held
 * one. Press cancels a waiting release, and DueReleases has to be called as time passes to let go
 * of the keys whose wait is over.
 */
#include "KeyHold_u.h"

#include <QGuiApplication>
#include <QStyleHints>

TKeyHold::TKeyHold(uint32_t RepeatIntervalMs) : FRepeatIntervalMs(RepeatIntervalMs) {}

bool TKeyHold::Due(uint32_t ReleasedAt, uint32_t NowMs) const {
  // Unsigned subtraction stays right across a wrap of the counter.
  return NowMs - ReleasedAt >= FRepeatIntervalMs;
}

bool TKeyHold::Press(int Key, uint32_t NowMs) {
  const auto Waiting = FReleasedAt.find(Key);
  if (Waiting != FReleasedAt.end()) {
    // The interval can run out before DueReleases is called. The press then counts as a new hold,
    // and the key simply stays in FHeld.
    const bool AfterTheInterval = Due(Waiting->second, NowMs);
    FReleasedAt.erase(Waiting);
    return AfterTheInterval;
  }
  return FHeld.insert(Key).second;
}

void TKeyHold::Release(int Key, uint32_t NowMs) {
  if (Held(Key)) {
    FReleasedAt[Key] = NowMs;
  }
}

std::vector<int> TKeyHold::DueReleases(uint32_t NowMs) {
  std::vector<int> Released;
  for (auto Waiting = FReleasedAt.begin(); Waiting != FReleasedAt.end();) {
    if (Due(Waiting->second, NowMs)) {
      Released.push_back(Waiting->first);
      FHeld.erase(Waiting->first);
      Waiting = FReleasedAt.erase(Waiting);
    } else {
      ++Waiting;
    }
  }
  return Released;
}

void TKeyHold::Clear() {
  FHeld.clear();
  FReleasedAt.clear();
}

uint32_t KeyRepeatIntervalMs() {
  constexpr int DefaultRatePerSecond = 25;
  const int Rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
  // 25 repeats a second give 40 ms. A rate of zero or less takes the default, which also keeps the
  // divisor above zero.
  return 1000U / static_cast<uint32_t>(Rate > 0 ? Rate : DefaultRatePerSecond);
}
