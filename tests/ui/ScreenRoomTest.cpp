// A window's frame moved inside the room its screen leaves to windows: as little as it takes, and a
// frame larger than the room shows its top left corner, where its title and first controls are.
#include "ScreenRoom_u.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct TMoveCase {
  const char* Name;
  QRect Frame;
  QRect Expected;
};

// A room below a 30-pixel panel at the top of a 1920 x 1080 screen at twice the pixels.
const QRect Room(0, 30, 960, 510);

const TMoveCase MoveCases[] = {
    {"inside stays", QRect(100, 60, 400, 300), QRect(100, 60, 400, 300)},
    {"past the right edge moves left", QRect(700, 60, 400, 300), QRect(560, 60, 400, 300)},
    {"above the room moves down", QRect(100, 0, 400, 300), QRect(100, 30, 400, 300)},
    {"past the bottom and left moves up and right", QRect(-50, 400, 400, 300), QRect(0, 240, 400, 300)},
    {"as large as the room fills it", QRect(-20, 200, 960, 510), QRect(0, 30, 960, 510)},
    {"wider than the room keeps its left edge at the room's", QRect(300, 60, 1000, 300),
     QRect(0, 60, 1000, 300)},
    {"taller than the room keeps its top at the room's", QRect(100, 300, 400, 600), QRect(100, 30, 400, 600)},
};

class FrameMovedInside : public ::testing::TestWithParam<TMoveCase> {};

TEST_P(FrameMovedInside, AsLittleAsItTakes) {
  const TMoveCase& Case = GetParam();
  const QRect Moved = MovedInside(Room, Case.Frame);
  EXPECT_EQ(Moved, Case.Expected);
  EXPECT_EQ(Moved.size(), Case.Frame.size());
  if (Case.Frame.width() <= Room.width() && Case.Frame.height() <= Room.height()) {
    EXPECT_TRUE(Room.contains(Moved));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameMovedInside, ::testing::ValuesIn(MoveCases),
                         [](const ::testing::TestParamInfo<TMoveCase>& Info) {
                           std::string Name = Info.param.Name;
                           for (char& C : Name) {
                             C = std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                           }
                           return Name;
                         });

} // namespace
