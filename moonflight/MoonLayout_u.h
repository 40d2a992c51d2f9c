// Where the Moon flight's picture puts things: the panels, the orbit fitted into the window, the
// rocket's pose and the pixels each kind of part may touch. Pure geometry: nothing here paints.
#pragma once

#include "Message_u.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <array>
#include <string>

// Where a scene puts the rocket's centre and how far it is turned (radians, clockwise).
struct TRocketPose {
  int X = 0;
  int Y = 0;
  double Angle = 0;
  bool operator==(const TRocketPose& Other) const = default;
};

// The scene is laid out for a window of at least FullSceneSize; a smaller window shows that layout
// zoomed out as a whole, down to LeastSceneZoom, so that it fits a 1920 x 1080 screen at twice the
// pixels with its frame.
inline constexpr QSize FullSceneSize(760, 660);
inline constexpr double LeastSceneZoom = 0.74;
// The window's least size: the full scene at the least zoom.
QSize LeastSceneWindow();
// The zoom of the scene in a window of WindowSize: 1, or less where the window is smaller than the
// full scene.
double SceneZoom(QSize WindowSize);
// The size the scene is laid out at in a window of WindowSize: the window's own at a zoom of 1, and
// at a lower zoom as much as the zoomed scene needs to fill the window (never below the full scene).
QSize SceneSize(QSize WindowSize);

// The box the rocket covers at Pose: its turned picture and, below its centre, the flame.
QRect RocketBox(const TRocketPose& Pose);
// The panels drawn over every scene of a window of Width x Height.
QRect HintBarBox(int Width, int Height);
QRect FuelPanelBox(int Width, int Height);
inline const QRect StatusPanel(27, 86, 251, 150);
// In orbit the panel also names the lock window, a line longer than the others: this wide in English;
// each orbit layout widens it to its language's lines (TOrbitLayout::StatusPanel).
inline const QRect OrbitStatusPanel(27, 86, 281, 150);
// The mission's route, top right.
int RouteLeft(int Width);

// The orbit scene of a window of Width x Height. The orbit is fitted into the free space above the
// key line, clear of the panels, so that the rocket anywhere between 60 and 140 km keeps clear of
// them; kilometres map to pixels in proportion to the orbit that fits (100 km is the purple ring).
struct TOrbitLayout {
  QPoint Centre;
  int TargetRadius = 0;
  // "UP: RAISE ALTITUDE ..." or, once captured, "MOON ORBIT CAPTURED ...", and the Moon's label.
  QRect KeyLine;
  QRect MoonLabel;
  // The status panel, as wide as the language's lock window and reason lines need.
  QRect StatusPanel = OrbitStatusPanel;
  // The distance from the Moon's centre at which the scene shows Altitude (km).
  int RadiusAt(double Altitude) const;
  // The dashed rings 8 km below and above the target and the purple target ring.
  std::array<int, 3> RingRadii() const;
  // The band the lock window covers around the target ring: its middle radius and its width, at
  // least 2 px so that a small orbit still shows it.
  int LockBandRadius() const { return TargetRadius; }
  int LockBandWidth() const;
};
TOrbitLayout OrbitLayout(int Width, int Height, bool Captured);
TRocketPose OrbitRocketPose(const TOrbitLayout& Layout, double Altitude, double OrbitAngle);

// The orbit scene's texts in the player's language, which the layout makes room for.
std::string KeyLineText();
std::string CapturedLineText();
std::string MoonLabelText();
// "NOT COUNTING: ..." with what the lock still misses.
QString NotCountingText(const TMessage& Gap);

// The flight's font of a text size in points at 96 pixels per inch.
QFont FlightFont(int Size, bool Bold);

// (Left, Top)-(Right, Bottom) as a box, right and bottom exclusive.
QRect BoxBetween(int Left, int Top, int Right, int Bottom);
// Room around a part's box for its antialiased edge and for glyphs that reach past their advance.
inline constexpr int PartMargin = 3;
QRect Padded(const QRect& Bounds);
// The box a picture of Width x Height centred on Centre covers when turned by Angle.
QRect TurnedBounds(QPoint Centre, int Width, int Height, double Angle);
// The pixels a ring of Radius around Centre, HalfWidth px either side of its line, can touch, as
// bands of rows: in each band the ring's two pieces left and right of its hole, so that a part inside
// the ring is not counted as under it.
QRegion RingArea(QPoint Centre, int Radius, int HalfWidth = 0);
