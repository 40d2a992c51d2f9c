// Held keys through X11's key repeat: a release and a press of the same key close together are one
// hold; a release alone lets go once the repeat interval has passed.
#include "KeyHold_u.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Times below are derived from this value, so Interval - 1 is the last age at which a release
// still waits and Interval the first at which it is due.
constexpr uint32_t Interval = 40;
constexpr int Space = 32;
constexpr int Up = 38;

TEST(KeyHold, APressStartsAHoldOnceUntilTheKeyIsLetGo) {
  TKeyHold Keys(Interval);
  EXPECT_TRUE(Keys.Press(Space, 0));
  EXPECT_FALSE(Keys.Press(Space, 500)) << "a repeat marked as such: no release came between";
  EXPECT_TRUE(Keys.Held(Space));
  EXPECT_TRUE(Keys.Press(Up, 500)) << "another key is a hold of its own";
}

TEST(KeyHold, AReleaseAndAPressWithinTheIntervalAreOneHold) {
  TKeyHold Keys(Interval);
  Keys.Press(Space, 0);
  // The first round releases at 660 and presses at 699, 39 later and one short of Interval, so the
  // hold goes on; the next release comes at 700.
  for (uint32_t At = 660; At < 2000; At += Interval) {
    Keys.Release(Space, At);
    EXPECT_TRUE(Keys.DueReleases(At + Interval - 1).empty());
    EXPECT_FALSE(Keys.Press(Space, At + Interval - 1)) << "at " << At;
    EXPECT_TRUE(Keys.Held(Space));
    EXPECT_FALSE(Keys.Waiting());
  }
}

TEST(KeyHold, AReleaseAloneLetsGoOnceTheIntervalHasPassed) {
  TKeyHold Keys(Interval);
  Keys.Press(Space, 0);
  Keys.Press(Up, 0);
  Keys.Release(Space, 100);
  Keys.Release(Up, 120);
  EXPECT_TRUE(Keys.DueReleases(100 + Interval - 1).empty());
  // At 140 the release of Space is 40 old and that of Up only 20, so Space alone is returned. The
  // call also lets the key go, as Held shows next; Up follows at 160.
  EXPECT_EQ(Keys.DueReleases(100 + Interval), std::vector<int>{Space});
  EXPECT_FALSE(Keys.Held(Space));
  EXPECT_TRUE(Keys.Held(Up)) << "each key's release waits its own interval";
  EXPECT_TRUE(Keys.Waiting());
  EXPECT_EQ(Keys.DueReleases(120 + Interval), std::vector<int>{Up});
  EXPECT_FALSE(Keys.Waiting());
  EXPECT_TRUE(Keys.Press(Space, 400)) << "a new press after the key was let go";
}

TEST(KeyHold, APressLongAfterAReleaseIsANewPressEvenBeforeTheReleaseWasApplied) {
  TKeyHold Keys(Interval);
  Keys.Press(Space, 0);
  Keys.Release(Space, 100);
  // No DueReleases call came between, so Press has to compare the times itself. It also drops the
  // old release, which would otherwise end the new hold.
  EXPECT_TRUE(Keys.Press(Space, 100 + Interval));
  EXPECT_TRUE(Keys.Held(Space));
  EXPECT_FALSE(Keys.Waiting());
}

TEST(KeyHold, OddEventsChangeNothing) {
  TKeyHold Keys(Interval);
  Keys.Release(Space, 0);
  EXPECT_FALSE(Keys.Waiting()) << "a release of a key never pressed";
  Keys.Press(Up, 0);
  Keys.Release(Up, 10);
  Keys.Clear();
  EXPECT_FALSE(Keys.Held(Up));
  EXPECT_FALSE(Keys.Waiting());
  EXPECT_TRUE(Keys.DueReleases(1000).empty()) << "a cleared release is not let go again";
}

TEST(KeyHold, TheIntervalIsMeasuredAcrossAWrapOfTheCounter) {
  TKeyHold Keys(Interval);
  // This is 16 below the 32-bit wrap, so the release falls due at 24. The age still comes out
  // right in unsigned arithmetic: 24 - 0xFFFFFFF0 is 40.
  const uint32_t NearTheWrap = 0xFFFFFFF0U;
  Keys.Press(Space, NearTheWrap - 100);
  Keys.Release(Space, NearTheWrap);
  EXPECT_TRUE(Keys.DueReleases(NearTheWrap + Interval - 1).empty());
  EXPECT_EQ(Keys.DueReleases(NearTheWrap + Interval), std::vector<int>{Space});
}

} // namespace
