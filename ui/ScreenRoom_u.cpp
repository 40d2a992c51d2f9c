/*
 * Keeps a window and its frame within the available part of a screen. FitWithinScreen settles the
 * size before the place, because MovedInside needs the final frame size to clamp the position.
 */
#include "ScreenRoom_u.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect MovedInside(const QRect& Room, QRect Frame) {
  // QRect::right() is left + width - 1, hence the + 1. In a Room 1000 wide starting at 0, a frame
  // of 300 may start at 700 at most; for a frame of 1200 the limit would be -200, and max raises
  // it to 0 because clamp needs its bounds in order.
  Frame.moveLeft(
      std::clamp(Frame.left(), Room.left(), std::max(Room.left(), Room.right() + 1 - Frame.width())));
  Frame.moveTop(
      std::clamp(Frame.top(), Room.top(), std::max(Room.top(), Room.bottom() + 1 - Frame.height())));
  return Frame;
}

void FitWithinScreen(QWidget& Window, const QWidget* Over) {
  const QRect Room = (Over != nullptr ? Over : &Window)->screen()->availableGeometry();
  // Before a window has a frame the difference is zero, and FrameAllowance takes its place.
  const QSize Frame = (Window.frameGeometry().size() - Window.size()).expandedTo(FrameAllowance);
  const QSize Least = Window.minimumSize().expandedTo(Window.minimumSizeHint());
  // Least is applied last, so the window's minimum wins over a screen too small for it.
  Window.resize(Window.size().boundedTo(Room.size() - Frame).expandedTo(Least));
  QRect Placed(Window.frameGeometry().topLeft(), Window.size() + Frame);
  if (Over != nullptr) {
    Placed.moveCenter(Over->frameGeometry().center());
  } else if (Window.windowHandle() == nullptr) {
    Placed.moveCenter(Room.center());
  }
  Window.move(MovedInside(Room, Placed).topLeft());
}

void ShowWithinScreen(QWidget& Window) {
  FitWithinScreen(Window);
  Window.show();
}
