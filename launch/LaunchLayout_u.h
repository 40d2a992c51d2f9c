// Where the launch scene puts things: the sky's colours, the stars and clouds that show, the ground
// with pad and tower, the rocket with its boosters and flames, all in the scene's logical pixels.
// Pure geometry from the flight, its scenery and the scene's size, so that it is checked without
// painting; the painting and the frame cache take every place from here.
#pragma once

#include "LaunchFlight_u.h"
#include "LaunchPresenter_u.h"
#include "LaunchScenery_u.h"

#include <QLine>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <array>
#include <vector>

// The scene as the window is designed: 900 x 542 under the control panel.
inline constexpr int DesignedSceneWidth = 900;
inline constexpr int DesignedSceneHeight = 542;
// How much larger than at 500 pixels the ground, the pad and the rocket are drawn on a scene of
// Width x Height.
double SceneScale(int Width, int Height);
// SceneScale of the designed scene.
double DesignedSceneScale();

// Each channel moves from the day colour (SpaceBlend 0) to the space colour (SpaceBlend 1).
TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend);
QRgb ToRgb(TColor Color);

// A star in the sky: its box and colour; a star that does not shine yet has an empty box.
struct TStarPlace {
  QRect Box;
  QRgb Color = 0;
};

// A cloud: where its box's top left corner lies and how large it is drawn.
struct TCloudPlace {
  QPoint At;
  QSize Size;
};

// The clouds of a frame, each in its place: shown only from the cloud base to the cloud top, fading
// out above the fade start.
struct TCloudLayer {
  bool Shown = false;
  QRgb Shade = 0;
  QRgb Highlight = 0;
  std::vector<TCloudPlace> Clouds;
};

// The ground under the rocket, its pad and the tower beside it, sinking as the rocket climbs.
struct TGroundLayout {
  int GroundY = 0;   // the ground line
  int LineWidth = 1; // of the ground line and of the pad's outline
  bool GroundShown = false;
  QRect Pad;
  bool PadShown = false;
  QLine Tower;
  int TowerWidth = 2;
  std::array<QLine, 3> Arms{};
  bool TowerShown = false;
  // Everything the ground, pad and tower may touch; empty once they have sunk out of the scene.
  QRect Area;
};

// A pair of boosters: their left edges, where their bottoms stand and the size they are drawn at.
struct TBoosterPair {
  int LeftX = 0;
  int RightX = 0;
  int Bottom = 0;
  QSize Sprite;
  QRect Box(int X) const { return QRect(X, Bottom - Sprite.height(), Sprite.width(), Sprite.height()); }
};

struct TTriangle {
  std::array<QPoint, 3> Corners{};
  QRect Box() const;
};

// The rocket: the hull, the boosters of the front pair and (with four) of the pair behind, and the
// flames while the engines burn.
struct TRocketLayout {
  bool Shown = false; // only with pictures to draw
  QRect Body;
  TBoosterPair Front;
  TBoosterPair Back;
  bool FourBoosters = false;
  bool BoostersInSight = true;
  bool Burning = false;
  std::array<TTriangle, 2> BackFlames{}; // under the pair behind, drawn only with four boosters
  TTriangle MainOuter;
  TTriangle MainCore;
  std::array<TTriangle, 2> FrontFlames{};
  // The hull with the boosters it still carries and the flames.
  QRect Area;
};

struct TLaunchLayout {
  // From 0 on the pad towards 1 in space: how far the sky, stars and clouds have turned to night.
  double SpaceBlend = 0;
  std::array<TColor, 3> SkyColors{}; // at the bottom, the middle and the top of the sky
  std::vector<TStarPlace> Stars;
  TCloudLayer Clouds;
  TGroundLayout Ground;
  TRocketLayout Rocket;
  bool CountdownShown = false;
};

// The layout of one frame of Width x Height logical pixels, written over Layout so that its lists
// keep their room from frame to frame. BodyPicture is the hull picture's size, empty when the rocket
// has no pictures; Boosters is 2 or 4.
void LayOutLaunchScene(TLaunchLayout& Layout, const TLaunchFlight& Flight, const TLaunchScenery& Scenery,
                       QSize Scene, QSize BodyPicture, int Boosters);
