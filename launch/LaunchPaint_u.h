// Drawing the parts of a launch frame where its layout puts them: each function draws from its
// arguments alone, so the frame cache decides what is drawn again and what is copied.
#pragma once

#include "LaunchLayout_u.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

class QPainter;

// The flames' outer colour and their core's.
inline constexpr QRgb FlameOuter = qRgb(255, 112, 38);
inline constexpr QRgb FlameCore = qRgb(255, 224, 112);

// Rows of the frame in one sky colour.
struct TSkyBand {
  int FirstRow = 0;
  int Rows = 0;
  QRgb Color = 0;
};
// The sky of a scene Height rows high on a frame of PixelRows device pixel rows: every device pixel
// row takes the colour of the scene row it lies in, and rows of one colour make one band.
std::vector<TSkyBand> SkyBands(int Height, int PixelRows, const std::array<TColor, 3>& Colors);
// The bands written straight into the frame's rows, one fill each.
void WriteSky(QImage& Frame, const std::vector<TSkyBand>& Bands);

void DrawStars(QPainter& Canvas, const std::vector<TStarPlace>& Stars);

// A run of a cloud's device pixels in one row, in its shade or its highlight.
struct TCloudRun {
  int Row = 0;
  int Left = 0;
  int Right = 0; // one past the last pixel
  bool Highlight = false;
};
// A cloud's puffs rasterised once for its size, then written as runs on every frame.
struct TCloudShape {
  QSize Size;
  std::vector<TCloudRun> Runs;
};
// A base in shade under three puffs in highlight, rasterised at the frame's pixel ratio.
TCloudShape RasterCloud(QSize Size, double Ratio);
// The cloud written into the frame with its shape's top left corner at the device pixel At.
void WriteCloud(QImage& Frame, const TCloudShape& Shape, QPoint At, QRgb Shade, QRgb Highlight);

void DrawGround(QPainter& Canvas, const TGroundLayout& Ground, QSize Scene);

// A picture scaled (smoothly) to the device pixels of a box Size logical pixels large.
QImage ScaledPicture(const QImage& Picture, QSize Size, double Ratio);
// The booster picture darkened by a fifth where it is opaque, for the pair behind.
QImage Shaded(const QImage& Picture);

// The rocket's pictures scaled to the boxes they are drawn in: the hull, the front pair's left and
// right boosters and the pair behind; a null image is not drawn.
struct TRocketImages {
  QImage Body;
  QImage Left;
  QImage Right;
  QImage Back;
};
// The flames under the rocket, then the boosters behind, the hull and the boosters in front.
void DrawRocket(QPainter& Canvas, const TRocketLayout& Rocket, const TRocketImages& Images);

// The countdown text over its shadow, drawn into a transparent picture that covers both.
struct TCountdownPicture {
  QPoint At;
  QImage Image;
  QRect Glyphs; // where the text's own glyphs go in the scene
};
TCountdownPicture CountdownPicture(const QString& Text, TColor Color, QSize Scene, double Ratio);
void DrawCountdown(QPainter& Canvas, const TCountdownPicture& Picture, const QString& Text, QSize Scene);
