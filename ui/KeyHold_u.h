// Which keys are held. An X11 server repeats a held key as pairs of a release and a press, and Qt
// marks only some of them as repeats: the rest would let go of the key between repeats and repaint
// the window twice as often. A release is therefore held back for the key repeat interval, and a
// press of the same key within it makes both part of one hold.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class TKeyHold {
public:
  explicit TKeyHold(uint32_t RepeatIntervalMs);

  // Whether a press starts a hold: false for a key already held, also when its release is waiting.
  bool Press(int Key, uint32_t NowMs);
  // The key's release waits for the repeat interval.
  void Release(int Key, uint32_t NowMs);
  // The keys whose release has waited the whole interval by NowMs: they are no longer held.
  std::vector<int> DueReleases(uint32_t NowMs);
  // Whether a release is still waiting.
  bool Waiting() const { return !FReleasedAt.empty(); }
  bool Held(int Key) const { return FHeld.count(Key) != 0; }
  // Every key let go at once, with no release waiting (the window lost the keyboard).
  void Clear();
  uint32_t RepeatIntervalMs() const { return FRepeatIntervalMs; }

private:
  bool Due(uint32_t ReleasedAt, uint32_t NowMs) const;

  uint32_t FRepeatIntervalMs;
  std::set<int> FHeld;
  std::map<int, uint32_t> FReleasedAt;
};

// The repeat interval of the desktop's key repeat.
uint32_t KeyRepeatIntervalMs();
