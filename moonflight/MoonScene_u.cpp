#include "MoonScene_u.h"

#include "Fonts_u.h"
#include "NumberFormat_u.h"
#include "PixelRound_u.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

namespace {

// Text sizes are points at 96 pixels per inch.
QFont FlightFont(int Size, bool Bold) {
  return SegoeFont(static_cast<int>(std::lround(Size * 96.0 / 72.0)), Bold);
}

int TextWidth(const std::string& Text, int Size, bool Bold) {
  return QFontMetrics(FlightFont(Size, Bold)).horizontalAdvance(QString::fromStdString(Text));
}

// The 1-pixel outline of the box (Left, Top)-(Right, Bottom), right and bottom exclusive, runs
// through the centres of its edge pixels.
QRectF OutlineRect(int Left, int Top, int Right, int Bottom) {
  return {Left + 0.5, Top + 0.5, static_cast<double>(Right - Left - 1),
          static_cast<double>(Bottom - Top - 1)};
}

// Corner is the diameter of the corner ellipses.
void DrawRoundBox(QPainter& Canvas, const QRect& Box, int Corner, QColor PenColor, QColor FillColor) {
  Canvas.setRenderHint(QPainter::Antialiasing, true);
  Canvas.setPen(QPen(PenColor, 1));
  Canvas.setBrush(FillColor);
  const double Radius = Corner / 2.0;
  Canvas.drawRoundedRect(
      OutlineRect(Box.left(), Box.top(), Box.left() + Box.width(), Box.top() + Box.height()), Radius, Radius);
  Canvas.setRenderHint(QPainter::Antialiasing, false);
}

void DrawEllipseIn(QPainter& Canvas, int Left, int Top, int Right, int Bottom) {
  Canvas.setRenderHint(QPainter::Antialiasing, true);
  Canvas.drawEllipse(OutlineRect(Left, Top, Right, Bottom));
  Canvas.setRenderHint(QPainter::Antialiasing, false);
}

void DrawCircle(QPainter& Canvas, int CX, int CY, int Radius, const QPen& Pen) {
  Canvas.setPen(Pen);
  DrawEllipseIn(Canvas, CX - Radius, CY - Radius, CX + Radius, CY + Radius);
}

void FillBox(QPainter& Canvas, int Left, int Top, int Right, int Bottom, QColor Color) {
  Canvas.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Color);
}

// (Left, Top)-(Right, Bottom) as a box, right and bottom exclusive.
QRect Box(int Left, int Top, int Right, int Bottom) {
  return {Left, Top, Right - Left, Bottom - Top};
}

const QColor PanelFill(20, 10, 38);
const QColor PanelLine(75, 52, 111);
const QColor ValueText(223, 214, 238);
const QColor AccentText(190, 132, 252);
const QColor BrightText(245, 238, 255);

const QRect StatusPanel = Box(27, 86, 278, 236);

int RouteLeft(int W) {
  return W - 235;
}

const std::string KeyLineText = "UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK";
const std::string CapturedLineText = "MOON ORBIT CAPTURED  /  STARTING LANDING";
const std::string MoonLabelText = "MOON ORBIT  /  TARGET 100 KM";

QRect TextBox(int X, int Y, const std::string& Text, int Size, bool Bold) {
  return {X, Y, TextWidth(Text, Size, Bold), QFontMetrics(FlightFont(Size, Bold)).height()};
}

// The orbit keeps this far from the window's edges, the key line and the HUD.
constexpr int OrbitClearance = 6;
// Half the rocket picture's diagonal is 40 px; the flame's tip reaches 42 px below its centre.
constexpr int RocketReach = 42;
// At this size a kilometre is 2 px, as the scene was first drawn; larger windows keep it.
constexpr int LargestTargetRadius = 220;

// The title with the status panel, and the mission's route top right (its third line ends by row
// 84): the orbit keeps clear of both, with room to spare.
std::array<QRect, 2> HudBlocks(int W) {
  const int C = OrbitClearance;
  return {Box(0, 0, StatusPanel.right() + 1 + C, StatusPanel.bottom() + 1 + C),
          Box(RouteLeft(W) - C, 0, W, 84 + C)};
}

// The centre column nearest to W / 2 at which a circle of Reach around row CY stays inside Frame
// and off the HUD blocks, or nothing. The title block lies left of the centre, the route right.
std::optional<int> ClearCentreX(const QRect& Frame, int W, int CY, int Reach) {
  int Lowest = Frame.left() + Reach;
  int Highest = Frame.right() - Reach;
  for (const QRect& Block : HudBlocks(W)) {
    const int Dy = std::max({Block.top() - CY, CY - Block.bottom(), 0});
    if (Dy >= Reach) {
      continue;
    }
    const int Dx = static_cast<int>(std::ceil(std::sqrt(double(Reach) * Reach - double(Dy) * Dy)));
    if (Block.center().x() < W / 2) {
      Lowest = std::max(Lowest, Block.right() + Dx);
    } else {
      Highest = std::min(Highest, Block.left() - Dx);
    }
  }
  if (Lowest > Highest) {
    return std::nullopt;
  }
  return std::clamp(W / 2, Lowest, Highest);
}

std::mt19937::result_type ClockSeed() {
  return static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// One frame: the state and the surface it is drawn on, fixed while the frame is painted.
class TFramePainter {
public:
  TFramePainter(QPainter& Canvas, const TMoonFlightModel& Flight, const TMoonPictures& Pictures,
                std::mt19937& Random, int Width, int Height)
      : FCanvas(Canvas), FFlight(Flight), FPictures(Pictures), FRandom(Random), W(Width), H(Height) {}
  void Paint();

private:
  void DrawText(int X, int Y, const std::string& Text, int Size, QColor TextColor, bool Bold);
  void DrawImage(const QImage& Image, int X, int Y, int Width, int Height, double Angle);
  void DrawRocket(int X, int Y, double Angle);
  void DrawBackground();
  void DrawHud();
  void DrawStatusLines();
  void DrawFuelPanel();
  // Each scene says where the rocket goes; it is drawn after the hint bar so that the bar never
  // hides it.
  TRocketPose DrawScene();
  TRocketPose DrawLaunchScene();
  TRocketPose DrawOrbitScene();
  TRocketPose DrawLandingScene();
  void DrawMessage(const std::string& Title, const std::string& Detail);
  void DrawKeyCap(int X, int Y, const std::string& Caption);
  void DrawHowToPlay();
  void DrawFlightHint();

  QPainter& FCanvas;
  const TMoonFlightModel& FFlight;
  const TMoonPictures& FPictures;
  std::mt19937& FRandom;
  // W and H, the frame's size, are the names every layout formula uses.
  const int W;
  const int H;
};

void TFramePainter::Paint() {
  DrawBackground();
  const TRocketPose Rocket = DrawScene();
  // Near the ground the rocket flies through the hint bar's band: it stays in front of the bar.
  DrawFlightHint();
  DrawRocket(Rocket.X, Rocket.Y, Rocket.Angle);
  DrawHud();
  if (FFlight.Stage() == fsReady) {
    DrawHowToPlay();
  } else if (FFlight.Stage() == fsLanded) {
    DrawMessage("SUCCESSFUL LANDING", "Touchdown! ENTER: mission report   R: fly again");
  } else if (FFlight.Stage() == fsCrashed && FFlight.OrbitFailed()) {
    DrawMessage("ORBIT LOST", "Left the 60-140 km orbit. ENTER: report   R: retry");
  } else if (FFlight.Stage() == fsCrashed) {
    DrawMessage("MISSION FAILED", "Too hard or off the pad. ENTER: report   R: retry");
  } else if (FFlight.Paused()) {
    DrawMessage("PAUSED", "The flight is on hold.   P: resume   ESC: leave");
  }
}

// A crash in the ascent shows the landing site; a lost orbit shows the orbit.
TRocketPose TFramePainter::DrawScene() {
  if (FFlight.Stage() == fsReady || FFlight.Stage() == fsLaunch) {
    return DrawLaunchScene();
  }
  if (FFlight.Stage() == fsOrbit || (FFlight.Stage() == fsCrashed && FFlight.OrbitFailed())) {
    return DrawOrbitScene();
  }
  return DrawLandingScene();
}

void TFramePainter::DrawText(int X, int Y, const std::string& Text, int Size, QColor TextColor, bool Bold) {
  FCanvas.setFont(FlightFont(Size, Bold));
  FCanvas.setPen(TextColor);
  // The point is the text's top-left corner, as the layout gives it.
  FCanvas.drawText(QRect(X, Y, W, H), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(Text));
}

void TFramePainter::DrawImage(const QImage& Image, int X, int Y, int Width, int Height, double Angle) {
  FCanvas.save();
  FCanvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  FCanvas.translate(X, Y);
  FCanvas.rotate(Angle * 180 / std::numbers::pi);
  FCanvas.drawImage(QRectF(-Width / 2.0, -Height / 2.0, Width, Height), Image);
  FCanvas.restore();
}

void TFramePainter::DrawRocket(int X, int Y, double Angle) {
  if (FFlight.EngineFiring()) {
    const int Flicker = std::uniform_int_distribution<int>(0, 8)(FRandom);
    FCanvas.setPen(QPen(QColor(255, 168, 72), 1));
    FCanvas.setBrush(QColor(255, 116, 49));
    const std::array<QPoint, 3> Corners = {QPoint(X - 7, Y + 16), QPoint(X + 7, Y + 16),
                                           QPoint(X, Y + 34 + Flicker)};
    FCanvas.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
  }
  DrawImage(FPictures.Rocket, X, Y, 48, 64, Angle);
}

void TFramePainter::DrawBackground() {
  FCanvas.save();
  FCanvas.setRenderHint(QPainter::SmoothPixmapTransform);
  FCanvas.drawImage(QRect(0, 0, W, H), FPictures.Background);
  FCanvas.restore();
}

void TFramePainter::DrawHud() {
  DrawText(28, 22, "ORBIVANE", 19, BrightText, true);
  DrawText(29, 49, "MISSION CONTROL  /  01", 9, QColor(167, 148, 190), false);

  DrawRoundBox(FCanvas, StatusPanel, 12, PanelLine, PanelFill);
  DrawText(43, 99, "FLIGHT STATUS", 9, QColor(184, 158, 210), true);
  DrawText(43, 121, FFlight.StageName(), 13, AccentText, true);
  DrawStatusLines();

  DrawFuelPanel();

  DrawText(RouteLeft(W), 27, "MISSION  /  MOON", 10, QColor(194, 172, 221), true);
  DrawText(RouteLeft(W), 47, "01  LAUNCH  >  02  MOON ORBIT", 9, QColor(158, 136, 184), false);
  DrawText(RouteLeft(W), 64, "03  LANDING", 9, QColor(158, 136, 184), false);
}

void TFramePainter::DrawStatusLines() {
  switch (FFlight.Stage()) {
  case fsLanding:
  case fsLanded:
  case fsCrashed:
    DrawText(43, 153, Format("ALTITUDE   %4.0f m", {std::max(FFlight.Altitude(), 0.0)}), 10, ValueText,
             false);
    DrawText(43, 174, Format("VERTICAL   %4.1f m/s", {FFlight.VerticalSpeed()}), 10, ValueText, false);
    DrawText(43, 195, Format("HORIZONTAL %4.1f m/s", {FFlight.HorizontalSpeed()}), 10, ValueText, false);
    if (FFlight.Stage() == fsLanding && FFlight.LandingMode() == lmAutomatic) {
      DrawText(43, 214, "MODE: AUTO  (M TO SWITCH)", 9, AccentText, true);
    } else if (FFlight.Stage() == fsLanding) {
      DrawText(43, 214, "MODE: MANUAL  (M TO SWITCH)", 9, ValueText, true);
    }
    break;
  case fsOrbit:
    DrawText(43, 153, Format("ALT   %5.1f km / TARGET 100", {FFlight.Altitude()}), 10, ValueText, false);
    DrawText(43, 174, Format("RADIAL SPEED %+4.0f m/s", {FFlight.VerticalSpeed() * 1000}), 10, ValueText,
             false);
    if (FFlight.OrbitCaptured()) {
      DrawText(43, 195, "ORBIT LOCKED - LANDING NEXT", 9, AccentText, true);
    } else {
      DrawText(43, 195, Format("LOCK STABILITY  %1.1f / 3.0 s", {FFlight.OrbitStableTime()}), 9, ValueText,
               false);
    }
    break;
  case fsReady:
  case fsLaunch:
    DrawText(43, 155, Format("ALTITUDE   %4.0f km", {FFlight.Altitude()}), 10, ValueText, false);
    DrawText(43, 177, Format("CLIMB      %4.1f km/s", {FFlight.VerticalSpeed()}), 10, ValueText, false);
    break;
  }
}

void TFramePainter::DrawFuelPanel() {
  const QRect Panel = FuelPanelBox(W, H);
  const int FuelLeft = Panel.left() + 24;
  const int BarWidth = 500;
  DrawRoundBox(FCanvas, Panel, 9, QColor(96, 66, 133), PanelFill);
  DrawText(FuelLeft, H - 79, Format("FUEL REMAINING   %4.1f%%", {FFlight.Fuel()}), 10, QColor(222, 207, 239),
           true);
  FillBox(FCanvas, FuelLeft, H - 50, FuelLeft + BarWidth, H - 25, QColor(43, 28, 66));
  const int FuelWidth = RoundEven(std::clamp(FFlight.Fuel() / 100, 0.0, 1.0) * BarWidth);
  QColor FuelColor(240, 110, 165);
  if (FFlight.Fuel() > 50) {
    FuelColor = QColor(168, 85, 247);
  } else if (FFlight.Fuel() > 20) {
    FuelColor = QColor(216, 180, 254);
  }
  if (FuelWidth > 0) {
    FillBox(FCanvas, FuelLeft, H - 50, FuelLeft + FuelWidth, H - 25, FuelColor);
  }
  FCanvas.setPen(QPen(QColor(139, 110, 170), 1));
  FCanvas.setBrush(Qt::NoBrush);
  FCanvas.drawRect(QRect(FuelLeft, H - 50, BarWidth - 1, 24));
}

TRocketPose TFramePainter::DrawLaunchScene() {
  const int GroundY = H - 112;
  FCanvas.setPen(QPen(QColor(88, 59, 126), 1));
  FCanvas.setBrush(QColor(25, 12, 48));
  DrawEllipseIn(FCanvas, W / 2 - 370, GroundY - 94, W / 2 + 370, GroundY + 520);
  FCanvas.setPen(QPen(QColor(109, 72, 151), 1));
  FCanvas.setBrush(QColor(33, 17, 51));
  FCanvas.drawRect(QRect(0, GroundY, W - 1, H - GroundY - 1));
  FCanvas.setPen(QPen(QColor(157, 118, 204), 1));
  const std::array<QPoint, 4> Tower = {QPoint(W / 2 - 42, GroundY), QPoint(W / 2 - 42, GroundY - 75),
                                       QPoint(W / 2 + 42, GroundY - 75), QPoint(W / 2 + 42, GroundY)};
  FCanvas.drawPolyline(Tower.data(), static_cast<int>(Tower.size()));
  return {W / 2, GroundY - 87 - RoundEven(FFlight.Altitude() * 1.4), FFlight.Angle()};
}

TRocketPose TFramePainter::DrawOrbitScene() {
  const TOrbitLayout Layout = OrbitLayout(W, H, FFlight.OrbitCaptured());
  const int CX = Layout.Centre.x();
  const int CY = Layout.Centre.y();
  const int OrbitRadius = Layout.TargetRadius;
  const std::array<int, 3> Rings = Layout.RingRadii();
  FCanvas.setBrush(Qt::NoBrush);
  const QPen Dashed(QColor(75, 52, 111), 1, Qt::DashLine);
  DrawCircle(FCanvas, CX, CY, Rings[2], Dashed);
  DrawCircle(FCanvas, CX, CY, Rings[0], Dashed);
  DrawCircle(FCanvas, CX, CY, Rings[1], QPen(QColor(168, 85, 247), 1));
  DrawCircle(FCanvas, CX, CY, Layout.RadiusAt(FFlight.Altitude()),
             QPen(QColor(216, 180, 254), 1, Qt::DotLine));

  DrawImage(FPictures.Moon, CX, CY, 150, 150, 0);
  DrawImage(FPictures.Earth, CX + OrbitRadius + 58, CY - OrbitRadius + 28, 54, 54, 0);
  DrawText(Layout.MoonLabel.left(), Layout.MoonLabel.top(), MoonLabelText, 9, QColor(194, 172, 221), true);
  if (FFlight.OrbitCaptured()) {
    DrawText(Layout.KeyLine.left(), Layout.KeyLine.top(), CapturedLineText, 9, AccentText, true);
  } else {
    DrawText(Layout.KeyLine.left(), Layout.KeyLine.top(), KeyLineText, 9, QColor(210, 194, 228), true);
  }
  return OrbitRocketPose(Layout, FFlight.Altitude(), FFlight.OrbitAngle());
}

TRocketPose TFramePainter::DrawLandingScene() {
  const int GroundY = H - 126;
  FillBox(FCanvas, 0, GroundY + 25, W, H, QColor(44, 31, 58));
  const int MoonSize = RoundEven(W * 1.5);
  DrawImage(FPictures.Moon, W / 2, GroundY + RoundEven(W * 0.6), MoonSize, MoonSize, 0);

  FCanvas.setPen(QPen(QColor(94, 69, 113), 1));
  for (int I = 0; I <= 11; ++I) {
    const int TerrainY = GroundY + 42 + (I % 4) * 21;
    const int MarkX = (I * 109) % W;
    FCanvas.drawLine(MarkX, TerrainY, MarkX + 34, TerrainY + 3);
  }
  FCanvas.setPen(QPen(QColor(197, 153, 255), 3));
  FCanvas.drawLine(W / 2 - 47, GroundY + 4, W / 2 + 47, GroundY + 4);
  FCanvas.setPen(QPen(QColor(197, 153, 255), 1));
  DrawText(W / 2 - 50, GroundY + 15, "LANDING ZONE", 8, QColor(215, 186, 255), true);

  if (FFlight.Stage() == fsLanded) {
    DrawImage(FPictures.Flag, W / 2 + 160, GroundY - 43, 210, 126, 0);
  }
  DrawText(W / 2 - 85, 100, Format("DISTANCE TO PAD  %4.0f m", {std::abs(FFlight.HorizontalPosition())}), 10,
           QColor(211, 197, 225), true);
  // The rocket leans against its sideways motion.
  return {W / 2 + RoundEven(FFlight.HorizontalPosition() * 0.48),
          GroundY - 28 - RoundEven(std::max(FFlight.Altitude(), 0.0) * 0.32),
          -FFlight.HorizontalSpeed() * 0.012};
}

void TFramePainter::DrawMessage(const std::string& Title, const std::string& Detail) {
  const QRect MessageBox = Box(W / 2 - 240, H / 2 - 98, W / 2 + 240, H / 2 + 98);
  DrawRoundBox(FCanvas, MessageBox, 18, QColor(104, 69, 143), PanelFill);
  DrawText(W / 2 - TextWidth(Title, 24, true) / 2, MessageBox.top() + 35, Title, 24, BrightText, true);
  DrawText(W / 2 - TextWidth(Detail, 11, false) / 2, MessageBox.top() + 91, Detail, 11, QColor(196, 177, 216),
           false);
}

void TFramePainter::DrawKeyCap(int X, int Y, const std::string& Caption) {
  DrawRoundBox(FCanvas, Box(X, Y, X + 58, Y + 25), 6, QColor(124, 89, 158), QColor(47, 30, 73));
  DrawText(X + (58 - TextWidth(Caption, 9, true)) / 2, Y + 4, Caption, 9, BrightText, true);
}

void TFramePainter::DrawHowToPlay() {
  const QRect HelpBox = Box(W / 2 - 320, H / 2 - 230, W / 2 + 320, H / 2 + 230);
  DrawRoundBox(FCanvas, HelpBox, 18, QColor(168, 85, 247), PanelFill);
  const int X = HelpBox.left() + 28;
  const int Y = HelpBox.top() + 20;
  const int Center = W / 2;
  const auto Section = [&](int Top, const std::string& Title) {
    DrawText(X, Top, Title, 12, AccentText, true);
  };
  const auto Body = [&](int Left, int Top, const std::string& Text) {
    DrawText(Left, Top, Text, 10, ValueText, false);
  };

  DrawText(X, Y, "HOW TO PLAY", 22, BrightText, true);
  Section(Y + 43, "1  LAUNCH");
  DrawKeyCap(X, Y + 68, "SPACE");
  Body(X + 73, Y + 72, "Hold to launch. Release when orbit begins.");
  Section(Y + 111, "2  STAY IN MOON ORBIT");
  DrawKeyCap(X, Y + 136, "UP");
  DrawKeyCap(X + 65, Y + 136, "DOWN");
  Body(X + 142, Y + 140, "Tap to target 100 km. Safe range: 60-140 km.");
  Body(X + 73, Y + 166, "Climbing too fast? Tap DOWN. Falling? Tap UP.");
  Body(X + 73, Y + 186, "Hold the purple orbit steady for 3 seconds.");
  Body(X + 73, Y + 206, "Tap UP or DOWN alone (0.25% fuel/sec); pressing both cancels for free.");
  Section(Y + 225, "3  CHOOSE YOUR LANDING MODE");
  DrawKeyCap(X, Y + 250, "M");
  Body(X + 73, Y + 254, "During landing, press to switch between AUTO and MANUAL.");
  Body(X, Y + 282, "AUTO: autopilot guides to the pad and manages braking.");
  Body(X, Y + 306, "MANUAL: SPACE brakes against gravity; A / D or arrows steer.");
  Body(X, Y + 326, "Land on the pad below 7 m/s down and 22 m/s sideways.");
  FCanvas.setPen(QPen(PanelLine, 1));
  FCanvas.drawLine(X, Y + 376, HelpBox.left() + HelpBox.width() - 28, Y + 376);
  DrawText(X, Y + 389, "R  RESTART", 9, QColor(210, 194, 228), true);
  DrawText(Center + 10, Y + 389, "A smooth landing beats a fast one.", 9, AccentText, true);
}

void TFramePainter::DrawFlightHint() {
  const std::string HintText = FFlight.FlightHint();
  if (HintText.empty()) {
    return;
  }
  const QRect HintBox = HintBarBox(W, H);
  DrawRoundBox(FCanvas, HintBox, 8, PanelLine, PanelFill);
  DrawText(HintBox.left() + 12, HintBox.top() + 6, HintText, 9, QColor(230, 219, 244), true);
}

} // namespace

QRect RocketBox(const TRocketPose& Pose) {
  QTransform Turn;
  Turn.translate(Pose.X, Pose.Y);
  Turn.rotate(Pose.Angle * 180 / std::numbers::pi);
  const QRect Picture = Turn.mapRect(QRectF(-24, -32, 48, 64)).toAlignedRect();
  const QRect Flame(Pose.X - 7, Pose.Y + 16, 15, 27);
  // Smoothing may tint one pixel more on each side.
  return Picture.united(Flame).adjusted(-1, -1, 1, 1);
}

QRect HintBarBox(int Width, int Height) {
  return Box(28, Height - 166, Width - 28, Height - 138);
}

QRect FuelPanelBox(int Width, int Height) {
  const int FuelLeft = std::min(Width - 540, 384);
  return Box(FuelLeft - 24, Height - 95, FuelLeft + 526, Height - 12);
}

int TOrbitLayout::RadiusAt(double Altitude) const {
  return TargetRadius + RoundEven((Altitude - 100) * TargetRadius / 110);
}

std::array<int, 3> TOrbitLayout::RingRadii() const {
  return {RadiusAt(92), TargetRadius, RadiusAt(108)};
}

// The largest orbit that fits, at the frame's middle height or as little below it as needed and
// as near the window's middle column as the HUD allows; a window too small for any keeps a dot.
TOrbitLayout OrbitLayout(int Width, int Height, bool Captured) {
  TOrbitLayout Layout;
  Layout.KeyLine = Captured ? TextBox(Width / 2 - 177, Height - 190, CapturedLineText, 9, true)
                            : TextBox(Width / 2 - 184, Height - 190, KeyLineText, 9, true);
  const QRect Frame =
      Box(OrbitClearance, OrbitClearance, Width - OrbitClearance, Layout.KeyLine.top() - OrbitClearance);
  const auto PlaceMoonLabel = [&](QPoint Centre) {
    Layout.Centre = Centre;
    // Just below the Moon, whose picture has a radius of 75.
    Layout.MoonLabel = TextBox(Centre.x() - 103, Centre.y() + 84, MoonLabelText, 9, true);
    return Layout;
  };
  for (Layout.TargetRadius = LargestTargetRadius; Layout.TargetRadius > 1; --Layout.TargetRadius) {
    const int Reach = Layout.RadiusAt(140) + RocketReach;
    for (int CY = Frame.center().y(); CY - Reach >= Frame.top() && CY + Reach <= Frame.bottom(); ++CY) {
      if (const std::optional<int> CX = ClearCentreX(Frame, Width, CY, Reach)) {
        return PlaceMoonLabel({*CX, CY});
      }
    }
  }
  return PlaceMoonLabel(Frame.center());
}

// The nose points away from the Moon.
TRocketPose OrbitRocketPose(const TOrbitLayout& Layout, double Altitude, double OrbitAngle) {
  const int Radius = Layout.RadiusAt(Altitude);
  return {Layout.Centre.x() + RoundEven(std::cos(OrbitAngle) * Radius),
          Layout.Centre.y() + RoundEven(std::sin(OrbitAngle) * Radius), OrbitAngle + std::numbers::pi / 2};
}

TMoonScene::TMoonScene() : FRandom(ClockSeed()) {}

void TMoonScene::SetPictures(TMoonPictures Pictures) {
  FPictures = std::move(Pictures);
}

void TMoonScene::SetRocketPicture(QImage Picture) {
  FPictures.Rocket = std::move(Picture);
}

void TMoonScene::Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  TFramePainter(Canvas, Flight, FPictures, FRandom, Width, Height).Paint();
}
