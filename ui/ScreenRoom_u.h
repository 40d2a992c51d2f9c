// Windows open within the part of their screen that other windows may use: no larger than it,
// never below their own least size, and placed inside it with their frame.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// What a window manager's frame and title bar take around the client area, for a window whose frame
// is not known yet.
inline constexpr QSize FrameAllowance(16, 48);

// Frame moved as little as it takes to lie inside Room; a frame larger than Room keeps to its top
// left corner, where the title bar and the first controls are.
QRect MovedInside(const QRect& Room, QRect Frame);

// Window shrunk to the available area of its screen (Over's, when given) with its frame, and placed
// inside it: centred over Over, or on the screen for a window never shown, or where it was.
void FitWithinScreen(QWidget& Window, const QWidget* Over = nullptr);
// FitWithinScreen, then shown.
void ShowWithinScreen(QWidget& Window);
