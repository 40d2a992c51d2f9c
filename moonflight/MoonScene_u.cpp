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
#include <QRegion>
#include <QSizeF>
#include <QStaticText>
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
#include <vector>

namespace {

// Text sizes are points at 96 pixels per inch.
int PixelHeight(int Size) {
  return static_cast<int>(std::lround(Size * 96.0 / 72.0));
}

// The 1-pixel outline of the box (Left, Top)-(Right, Bottom), right and bottom exclusive, runs
// through the centres of its edge pixels.
QRectF OutlineRect(int Left, int Top, int Right, int Bottom) {
  return {Left + 0.5, Top + 0.5, static_cast<double>(Right - Left - 1),
          static_cast<double>(Bottom - Top - 1)};
}

// (Left, Top)-(Right, Bottom) as a box, right and bottom exclusive.
QRect Box(int Left, int Top, int Right, int Bottom) {
  return {Left, Top, Right - Left, Bottom - Top};
}

// Room around a part's box for its antialiased edge and for glyphs that reach past their advance.
constexpr int Margin = 3;
const QPen TrackPen(QColor(216, 180, 254), 1, Qt::DotLine);

QRect Padded(const QRect& Bounds) {
  return Bounds.adjusted(-Margin, -Margin, Margin, Margin);
}

// The pixels a ring of Radius around (CX, CY) can touch, as bands of rows: in each band the ring's
// two pieces left and right of its hole, so that a part inside the ring is not counted as under it.
QRegion RingBounds(int CX, int CY, int Radius) {
  constexpr int Band = 8;
  const double Outer = Radius + Margin;
  const double Inner = std::max(Radius - Margin, 0);
  std::vector<QRect> Pieces;
  for (int Top = -Radius - Margin; Top <= Radius + Margin; Top += Band) {
    const int Bottom = Top + Band;
    const double Near = (Top <= 0 && Bottom >= 0) ? 0.0 : std::min(std::abs(Top), std::abs(Bottom));
    const double Far = std::max(std::abs(Top), std::abs(Bottom));
    const int Reach = static_cast<int>(std::ceil(std::sqrt(std::max(Outer * Outer - Near * Near, 0.0))));
    const int Hole = Far < Inner ? static_cast<int>(std::floor(std::sqrt(Inner * Inner - Far * Far))) : 0;
    if (Hole > 0) {
      Pieces.emplace_back(CX - Reach, CY + Top, Reach - Hole + 1, Band);
      Pieces.emplace_back(CX + Hole, CY + Top, Reach - Hole + 1, Band);
    } else {
      Pieces.emplace_back(CX - Reach, CY + Top, 2 * Reach + 1, Band);
    }
  }
  QRegion Bounds;
  Bounds.setRects(Pieces.data(), static_cast<int>(Pieces.size()));
  return Bounds;
}

// The box a picture of Width x Height centred on (X, Y) covers when turned by any angle.
QRect TurnedBounds(int X, int Y, int Width, int Height, double Angle) {
  if (Angle == 0) {
    return Padded(QRect(X - Width / 2, Y - Height / 2, Width + 1, Height + 1));
  }
  const int Reach = static_cast<int>(std::ceil(std::hypot(Width, Height) / 2));
  return Padded(QRect(X - Reach, Y - Reach, 2 * Reach + 1, 2 * Reach + 1));
}

const QColor WindowColor(13, 7, 30);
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
const std::string MoonLabelText =
    Format("MOON ORBIT  /  TARGET %.0f KM", {OrbitTargetAltitude}, FixedNumberFormat);
// The rules as the player reads them: the same in every locale.
const std::string OrbitLostText = Format("Left the %.0f-%.0f km orbit. ENTER: report   R: retry",
                                         {OrbitSafeMinimum, OrbitSafeMaximum}, FixedNumberFormat);
const std::string LockHoldText = Format(" / %.1f s", {OrbitCaptureHoldS}, FixedNumberFormat);
const std::string OrbitTargetHelpText =
    Format("Tap to target %.0f km. Safe range: %.0f-%.0f km.",
           {OrbitTargetAltitude, OrbitSafeMinimum, OrbitSafeMaximum}, FixedNumberFormat);
const std::string OrbitHoldHelpText =
    Format("Hold the purple orbit steady for %.0f seconds.", {OrbitCaptureHoldS}, FixedNumberFormat);
const std::string OrbitFuelHelpText =
    Format("Tap UP or DOWN alone (%.2f%% fuel/sec); pressing both cancels for free.", {OrbitFuelUseRate},
           FixedNumberFormat);
const std::string TouchdownHelpText =
    Format("Land on the pad below %.0f m/s down and %.0f m/s sideways.",
           {MaxTouchdownSpeedMPerS, MaxTouchdownSidewaysSpeedMPerS}, FixedNumberFormat);

QFont FlightFont(int Size, bool Bold) {
  return SegoeFont(PixelHeight(Size), Bold);
}

QRect TextBox(int X, int Y, const std::string& Text, int Size, bool Bold) {
  const QFontMetrics Metrics(FlightFont(Size, Bold));
  return {X, Y, Metrics.horizontalAdvance(QString::fromStdString(Text)), Metrics.height()};
}

// The orbit keeps this far from the window's edges, the key line and the HUD.
constexpr int OrbitClearance = 6;
// Half the rocket picture's diagonal is 40 px; the flame's tip reaches 42 px below its centre.
constexpr int RocketReach = 42;
// The dashed guide rings this far above and below the target orbit.
constexpr double GuideRingKm = 8;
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

// What one walk through the frame draws.
enum TPass {
  // The static layer: every part that does not move.
  ppWhole,
  // The static parts drawn before the first moving part: what lies under the moving parts.
  ppUnder,
  // Nothing: it gathers the region the moving parts cover.
  ppMeasure,
  // The moving parts, and the static parts after the first of them where they cover a moving part,
  // in the order of the whole picture (the canvas is clipped to the moving parts).
  ppMoving,
};

// One frame: the state and the surface it is drawn on, fixed while the frame is painted.
class TFramePainter {
public:
  TFramePainter(QPainter& Canvas, const TMoonFlightModel& Flight, const TMoonPictures& Pictures,
                TMoonTexts& Texts, TMoonTrack& Track, const TOrbitLayout& Orbit, std::mt19937& Random,
                int Width, int Height, bool Still, TPass Pass, QRegion Moving = {})
      : FCanvas(Canvas), FFlight(Flight), FPictures(Pictures), FTexts(Texts), FTrack(Track), FOrbit(Orbit),
        FRandom(Random), W(Width), H(Height), FStill(Still), FPass(Pass), FMoving(std::move(Moving)) {}
  void Paint();
  const QRegion& MovingParts() const { return FMoving; }

private:
  // Whether this pass draws a part that covers Bounds; Moves marks a part that changes from frame
  // to frame (in a still frame nothing does).
  bool Takes(bool Moves, const QRegion& Bounds);
  // False where Takes is false whatever the bounds, so they need not be worked out.
  bool MayTake(bool Moves) const;
  void DrawText(int X, int Y, const std::string& Text, int Size, QColor TextColor, bool Bold,
                bool Moves = false);
  int TextWidth(const std::string& Text, int Size, bool Bold);
  void DrawImage(const QImage& Image, int X, int Y, int Width, int Height, double Angle);
  void DrawRoundBox(const QRect& Area, int Corner, QColor PenColor, QColor FillColor);
  void DrawEllipseIn(int Left, int Top, int Right, int Bottom);
  void DrawRing(int CX, int CY, int Radius, const QPen& Pen, bool Moves = false);
  void DrawTrack(int CX, int CY, int Radius);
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
  TMoonTexts& FTexts;
  TMoonTrack& FTrack;
  const TOrbitLayout& FOrbit;
  std::mt19937& FRandom;
  // The player's number format, read once per walk rather than once per number.
  const TNumberFormat FNumbers = UserNumberFormat();
  // W and H, the frame's size, are the names every layout formula uses.
  const int W;
  const int H;
  const bool FStill;
  const TPass FPass;
  QRegion FMoving;
  bool FPastMoving = false;
};

bool TFramePainter::Takes(bool Moves, const QRegion& Bounds) {
  const bool Changes = Moves && !FStill;
  FPastMoving = FPastMoving || Changes;
  switch (FPass) {
  case ppWhole:
    return !Changes;
  case ppUnder:
    return !FPastMoving;
  case ppMeasure:
    if (Changes) {
      FMoving += Bounds;
    }
    return false;
  case ppMoving:
    if (!FPastMoving || !(Changes || FMoving.intersects(Bounds))) {
      return false;
    }
    // A moving part is drawn inside its bounds, all of which were cleared to the layer under it; a
    // static part again only where it covers a moving part.
    FCanvas.setClipRegion(Changes ? Bounds : FMoving.intersected(Bounds));
    return true;
  }
  return false;
}

bool TFramePainter::MayTake(bool Moves) const {
  return (Moves && !FStill) || FPass == ppWhole || FPass == ppUnder || (FPass == ppMoving && FPastMoving);
}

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
    DrawMessage("ORBIT LOST", OrbitLostText);
  } else if (FFlight.Stage() == fsCrashed) {
    DrawMessage("MISSION FAILED", "Too hard or off the pad. ENTER: report   R: retry");
  } else if (FFlight.LeaveAsked()) {
    DrawMessage("LEAVE THE FLIGHT?", "ESC or ENTER: leave   any other key: fly on");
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

void TFramePainter::DrawText(int X, int Y, const std::string& Text, int Size, QColor TextColor, bool Bold,
                             bool Moves) {
  if (!MayTake(Moves)) {
    return;
  }
  const QStaticText& Laid = FTexts.Text(Text, Size, Bold);
  const QSizeF Extent = Laid.size();
  if (!Takes(Moves, Padded(QRect(X, Y, static_cast<int>(std::ceil(Extent.width())),
                                 static_cast<int>(std::ceil(Extent.height())))))) {
    return;
  }
  FCanvas.setFont(FTexts.Font(Size, Bold));
  FCanvas.setPen(TextColor);
  // The point is the text's top-left corner, as the layout gives it.
  FCanvas.drawStaticText(X, Y, Laid);
}

int TFramePainter::TextWidth(const std::string& Text, int Size, bool Bold) {
  return QFontMetrics(FTexts.Font(Size, Bold)).horizontalAdvance(QString::fromStdString(Text));
}

void TFramePainter::DrawImage(const QImage& Image, int X, int Y, int Width, int Height, double Angle) {
  FCanvas.save();
  FCanvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  FCanvas.translate(X, Y);
  FCanvas.rotate(Angle * 180 / std::numbers::pi);
  FCanvas.drawImage(QRectF(-Width / 2.0, -Height / 2.0, Width, Height), Image);
  FCanvas.restore();
}

// Corner is the diameter of the corner ellipses.
void TFramePainter::DrawRoundBox(const QRect& Area, int Corner, QColor PenColor, QColor FillColor) {
  if (!Takes(false, Padded(Area))) {
    return;
  }
  // Away from the outline and the rounded corners the box is its fill colour alone, which is all a
  // number inside a panel needs under it.
  const int Edge = Corner / 2 + 2;
  const QRegion Inside = QRegion(Area.adjusted(2, Edge, -2, -Edge)).united(Area.adjusted(Edge, 2, -Edge, -2));
  const QRegion Needed = FCanvas.clipRegion();
  if (FPass == ppMoving && Needed.subtracted(Inside).isEmpty()) {
    for (const QRect& Piece : Needed) {
      FCanvas.fillRect(Piece, FillColor);
    }
    return;
  }
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.setPen(QPen(PenColor, 1));
  FCanvas.setBrush(FillColor);
  const double Radius = Corner / 2.0;
  FCanvas.drawRoundedRect(
      OutlineRect(Area.left(), Area.top(), Area.left() + Area.width(), Area.top() + Area.height()), Radius,
      Radius);
  FCanvas.setRenderHint(QPainter::Antialiasing, false);
}

void TFramePainter::DrawEllipseIn(int Left, int Top, int Right, int Bottom) {
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.drawEllipse(OutlineRect(Left, Top, Right, Bottom));
  FCanvas.setRenderHint(QPainter::Antialiasing, false);
}

void TFramePainter::DrawRing(int CX, int CY, int Radius, const QPen& Pen, bool Moves) {
  if (!MayTake(Moves) || !Takes(Moves, RingBounds(CX, CY, Radius))) {
    return;
  }
  FCanvas.setPen(Pen);
  DrawEllipseIn(CX - Radius, CY - Radius, CX + Radius, CY + Radius);
}

// The dotted track at one radius, in a picture whose corner lies Margin outside the ring.
TTrackPicture TrackPicture(int Radius, double Ratio) {
  const int Reach = Radius + Margin;
  QImage Picture(QSize(2 * Reach + 1, 2 * Reach + 1) * Ratio, QImage::Format_ARGB32_Premultiplied);
  Picture.setDevicePixelRatio(Ratio);
  Picture.fill(Qt::transparent);
  QPainter Canvas(&Picture);
  Canvas.setRenderHint(QPainter::Antialiasing, true);
  Canvas.setPen(TrackPen);
  Canvas.drawEllipse(OutlineRect(Margin, Margin, Margin + 2 * Radius, Margin + 2 * Radius));
  return {Radius, Ratio, Picture};
}

void TFramePainter::DrawTrack(int CX, int CY, int Radius) {
  if (FTrack.Centre != QPoint(CX, CY) || FTrack.BoundsRadius != Radius) {
    FTrack.Bounds = RingBounds(CX, CY, Radius);
    FTrack.Centre = QPoint(CX, CY);
    FTrack.BoundsRadius = Radius;
  }
  if (!Takes(true, FTrack.Bounds)) {
    return;
  }
  const double Ratio = FCanvas.device()->devicePixelRatio();
  if (FPass != ppMoving || Ratio == 1) {
    FCanvas.setPen(TrackPen);
    DrawEllipseIn(CX - Radius, CY - Radius, CX + Radius, CY + Radius);
    return;
  }
  if (!FTrack.Shown.Holds(Radius, Ratio)) {
    if (FTrack.Next.Holds(Radius, Ratio)) {
      std::swap(FTrack.Shown, FTrack.Next);
    } else {
      FTrack.Shown = TrackPicture(Radius, Ratio);
    }
  }
  // The picture's corner lies Reach to the left of and above the centre, on whole pixels, so the
  // ring falls on the same pixels as when it is drawn into the frame.
  const int Reach = Radius + Margin;
  FCanvas.drawImage(QPoint(CX - Reach, CY - Reach), FTrack.Shown.Picture);
}

void TFramePainter::DrawRocket(int X, int Y, double Angle) {
  // The flame reaches at most 34 + 8 pixels below the centre.
  if (!Takes(true, TurnedBounds(X, Y, 48, 64, Angle).united(Padded(Box(X - 7, Y + 16, X + 8, Y + 43))))) {
    return;
  }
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
  if (!Takes(false, QRect(0, 0, W, H))) {
    return;
  }
  FCanvas.save();
  FCanvas.setRenderHint(QPainter::SmoothPixmapTransform);
  FCanvas.drawImage(QRect(0, 0, W, H), FPictures.Background);
  FCanvas.restore();
}

void TFramePainter::DrawHud() {
  DrawText(28, 22, "ORBIVANE", 19, BrightText, true);
  DrawText(29, 49, "MISSION CONTROL  /  01", 9, QColor(167, 148, 190), false);

  DrawRoundBox(StatusPanel, 12, PanelLine, PanelFill);
  DrawText(43, 99, "FLIGHT STATUS", 9, QColor(184, 158, 210), true);
  DrawText(43, 121, FFlight.StageName(), 13, AccentText, true);
  DrawStatusLines();

  DrawFuelPanel();

  DrawText(RouteLeft(W), 27, "MISSION  /  MOON", 10, QColor(194, 172, 221), true);
  DrawText(RouteLeft(W), 47, "01  LAUNCH  >  02  MOON ORBIT", 9, QColor(158, 136, 184), false);
  DrawText(RouteLeft(W), 64, "03  LANDING", 9, QColor(158, 136, 184), false);
}

// The numbers move; the lines of fixed text follow the stage, the orbit lock and the landing mode.
void TFramePainter::DrawStatusLines() {
  switch (FFlight.Stage()) {
  case fsLanding:
  case fsLanded:
  case fsCrashed:
    DrawText(43, 153, Format("ALTITUDE   %4.0f m", {std::max(FFlight.Altitude(), 0.0)}, FNumbers), 10,
             ValueText, false, true);
    DrawText(43, 174, Format("VERTICAL   %4.1f m/s", {FFlight.VerticalSpeed()}, FNumbers), 10, ValueText,
             false, true);
    DrawText(43, 195, Format("HORIZONTAL %4.1f m/s", {FFlight.HorizontalSpeed()}, FNumbers), 10, ValueText,
             false, true);
    if (FFlight.Stage() == fsLanding && FFlight.LandingMode() == lmAutomatic) {
      DrawText(43, 214, "MODE: AUTO  (M TO SWITCH)", 9, AccentText, true);
    } else if (FFlight.Stage() == fsLanding) {
      DrawText(43, 214, "MODE: MANUAL  (M TO SWITCH)", 9, ValueText, true);
    }
    break;
  case fsOrbit:
    DrawText(43, 153,
             Format("ALT   %5.1f km / TARGET %.0f", {FFlight.Altitude(), OrbitTargetAltitude}, FNumbers), 10,
             ValueText, false, true);
    DrawText(43, 174, Format("RADIAL SPEED %+4.0f m/s", {FFlight.VerticalSpeed() * 1000}, FNumbers), 10,
             ValueText, false, true);
    if (FFlight.OrbitCaptured()) {
      DrawText(43, 195, "ORBIT LOCKED - LANDING NEXT", 9, AccentText, true);
    } else {
      DrawText(43, 195, Format("LOCK STABILITY  %1.1f", {FFlight.OrbitStableTime()}, FNumbers) + LockHoldText,
               9, ValueText, false, true);
    }
    break;
  case fsReady:
  case fsLaunch:
    DrawText(43, 155, Format("ALTITUDE   %4.0f km", {FFlight.Altitude()}, FNumbers), 10, ValueText, false,
             true);
    DrawText(43, 177, Format("CLIMB      %4.1f km/s", {FFlight.VerticalSpeed()}, FNumbers), 10, ValueText,
             false, true);
    break;
  }
}

void TFramePainter::DrawFuelPanel() {
  const QRect Panel = FuelPanelBox(W, H);
  const int FuelLeft = Panel.left() + 24;
  const int BarWidth = 500;
  DrawRoundBox(Panel, 9, QColor(96, 66, 133), PanelFill);
  DrawText(FuelLeft, H - 79, Format("FUEL REMAINING   %4.1f%%", {FFlight.Fuel()}, FNumbers), 10,
           QColor(222, 207, 239), true, true);
  if (!Takes(true, Padded(Box(FuelLeft, H - 50, FuelLeft + BarWidth, H - 25)))) {
    return;
  }
  FCanvas.fillRect(Box(FuelLeft, H - 50, FuelLeft + BarWidth, H - 25), QColor(43, 28, 66));
  const int FuelWidth = RoundEven(std::clamp(FFlight.Fuel() / 100, 0.0, 1.0) * BarWidth);
  QColor FuelColor(240, 110, 165);
  if (FFlight.Fuel() > 50) {
    FuelColor = QColor(168, 85, 247);
  } else if (FFlight.Fuel() > 20) {
    FuelColor = QColor(216, 180, 254);
  }
  if (FuelWidth > 0) {
    FCanvas.fillRect(Box(FuelLeft, H - 50, FuelLeft + FuelWidth, H - 25), FuelColor);
  }
  FCanvas.setPen(QPen(QColor(139, 110, 170), 1));
  FCanvas.setBrush(Qt::NoBrush);
  FCanvas.drawRect(QRect(FuelLeft, H - 50, BarWidth - 1, 24));
}

TRocketPose TFramePainter::DrawLaunchScene() {
  const int GroundY = H - 112;
  if (Takes(false, Padded(Box(W / 2 - 370, GroundY - 94, W / 2 + 370, GroundY + 520)))) {
    FCanvas.setPen(QPen(QColor(88, 59, 126), 1));
    FCanvas.setBrush(QColor(25, 12, 48));
    DrawEllipseIn(W / 2 - 370, GroundY - 94, W / 2 + 370, GroundY + 520);
  }
  if (Takes(false, Padded(Box(0, GroundY, W, H)))) {
    FCanvas.setPen(QPen(QColor(109, 72, 151), 1));
    FCanvas.setBrush(QColor(33, 17, 51));
    FCanvas.drawRect(QRect(0, GroundY, W - 1, H - GroundY - 1));
  }
  if (Takes(false, Padded(Box(W / 2 - 42, GroundY - 75, W / 2 + 43, GroundY + 1)))) {
    FCanvas.setPen(QPen(QColor(157, 118, 204), 1));
    const std::array<QPoint, 4> Tower = {QPoint(W / 2 - 42, GroundY), QPoint(W / 2 - 42, GroundY - 75),
                                         QPoint(W / 2 + 42, GroundY - 75), QPoint(W / 2 + 42, GroundY)};
    FCanvas.drawPolyline(Tower.data(), static_cast<int>(Tower.size()));
  }
  return {W / 2, GroundY - 87 - RoundEven(FFlight.Altitude() * 1.4), FFlight.Angle()};
}

TRocketPose TFramePainter::DrawOrbitScene() {
  const TOrbitLayout& Layout = FOrbit;
  const int CX = Layout.Centre.x();
  const int CY = Layout.Centre.y();
  const int OrbitRadius = Layout.TargetRadius;
  const std::array<int, 3> Rings = Layout.RingRadii();
  FCanvas.setBrush(Qt::NoBrush);
  const QPen Dashed(QColor(75, 52, 111), 1, Qt::DashLine);
  DrawRing(CX, CY, Rings[2], Dashed);
  DrawRing(CX, CY, Rings[0], Dashed);
  DrawRing(CX, CY, Rings[1], QPen(QColor(168, 85, 247), 1));
  DrawTrack(CX, CY, Layout.RadiusAt(FFlight.Altitude()));

  if (Takes(false, TurnedBounds(CX, CY, 150, 150, 0))) {
    DrawImage(FPictures.Moon, CX, CY, 150, 150, 0);
  }
  const int EarthX = CX + OrbitRadius + 58;
  const int EarthY = CY - OrbitRadius + 28;
  if (Takes(false, TurnedBounds(EarthX, EarthY, 54, 54, 0))) {
    DrawImage(FPictures.Earth, EarthX, EarthY, 54, 54, 0);
  }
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
  if (Takes(false, Box(0, GroundY + 25, W, H))) {
    FCanvas.fillRect(Box(0, GroundY + 25, W, H), QColor(44, 31, 58));
  }
  const int MoonSize = RoundEven(W * 1.5);
  const int MoonY = GroundY + RoundEven(W * 0.6);
  if (Takes(false, TurnedBounds(W / 2, MoonY, MoonSize, MoonSize, 0))) {
    DrawImage(FPictures.Moon, W / 2, MoonY, MoonSize, MoonSize, 0);
  }
  for (int I = 0; I <= 11; ++I) {
    const int TerrainY = GroundY + 42 + (I % 4) * 21;
    const int MarkX = (I * 109) % W;
    if (Takes(false, Padded(Box(MarkX, TerrainY, MarkX + 35, TerrainY + 4)))) {
      FCanvas.setPen(QPen(QColor(94, 69, 113), 1));
      FCanvas.drawLine(MarkX, TerrainY, MarkX + 34, TerrainY + 3);
    }
  }
  if (Takes(false, Padded(Box(W / 2 - 47, GroundY + 2, W / 2 + 48, GroundY + 7)))) {
    FCanvas.setPen(QPen(QColor(197, 153, 255), 3));
    FCanvas.drawLine(W / 2 - 47, GroundY + 4, W / 2 + 47, GroundY + 4);
  }
  DrawText(W / 2 - 50, GroundY + 15, "LANDING ZONE", 8, QColor(215, 186, 255), true);

  if (FFlight.Stage() == fsLanded && Takes(false, TurnedBounds(W / 2 + 160, GroundY - 43, 210, 126, 0))) {
    DrawImage(FPictures.Flag, W / 2 + 160, GroundY - 43, 210, 126, 0);
  }
  DrawText(W / 2 - 85, 100,
           Format("DISTANCE TO PAD  %4.0f m", {std::abs(FFlight.HorizontalPosition())}, FNumbers), 10,
           QColor(211, 197, 225), true, true);
  // The rocket leans against its sideways motion. A lander that climbs or drifts far off stays at the
  // edge of the picture, so the player never loses it; its figures still tell how far it is.
  // Nor does it hide behind the status panel: up there it is shown just right of the panel.
  constexpr int EdgeMargin = 41;
  int X = std::clamp(W / 2 + RoundEven(FFlight.HorizontalPosition() * 0.48), EdgeMargin,
                     std::max(EdgeMargin, W - EdgeMargin));
  const int Y = std::max(GroundY - 28 - RoundEven(std::max(FFlight.Altitude(), 0.0) * 0.32), EdgeMargin);
  const QRect PanelReach = StatusPanel.adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin);
  if (PanelReach.contains(X, Y)) {
    X = PanelReach.right() + 1;
  }
  return {X, Y, -FFlight.HorizontalSpeed() * 0.012};
}

void TFramePainter::DrawMessage(const std::string& Title, const std::string& Detail) {
  const QRect MessageBox = Box(W / 2 - 240, H / 2 - 98, W / 2 + 240, H / 2 + 98);
  DrawRoundBox(MessageBox, 18, QColor(104, 69, 143), PanelFill);
  DrawText(W / 2 - TextWidth(Title, 24, true) / 2, MessageBox.top() + 35, Title, 24, BrightText, true);
  DrawText(W / 2 - TextWidth(Detail, 11, false) / 2, MessageBox.top() + 91, Detail, 11, QColor(196, 177, 216),
           false);
}

void TFramePainter::DrawKeyCap(int X, int Y, const std::string& Caption) {
  DrawRoundBox(Box(X, Y, X + 58, Y + 25), 6, QColor(124, 89, 158), QColor(47, 30, 73));
  DrawText(X + (58 - TextWidth(Caption, 9, true)) / 2, Y + 4, Caption, 9, BrightText, true);
}

void TFramePainter::DrawHowToPlay() {
  const QRect HelpBox = Box(W / 2 - 320, H / 2 - 230, W / 2 + 320, H / 2 + 230);
  DrawRoundBox(HelpBox, 18, QColor(168, 85, 247), PanelFill);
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
  Body(X + 142, Y + 140, OrbitTargetHelpText);
  Body(X + 73, Y + 166, "Climbing too fast? Tap DOWN. Falling? Tap UP.");
  Body(X + 73, Y + 186, OrbitHoldHelpText);
  Body(X + 73, Y + 206, OrbitFuelHelpText);
  Section(Y + 225, "3  CHOOSE YOUR LANDING MODE");
  DrawKeyCap(X, Y + 250, "M");
  Body(X + 73, Y + 254, "During landing, press to switch between AUTO and MANUAL.");
  Body(X, Y + 282, "AUTO: autopilot guides to the pad and manages braking.");
  Body(X, Y + 306, "MANUAL: SPACE brakes against gravity; A / D or arrows steer.");
  Body(X, Y + 326, TouchdownHelpText);
  const int LineRight = HelpBox.left() + HelpBox.width() - 28;
  if (Takes(false, Padded(Box(X, Y + 376, LineRight + 1, Y + 377)))) {
    FCanvas.setPen(QPen(PanelLine, 1));
    FCanvas.drawLine(X, Y + 376, LineRight, Y + 376);
  }
  DrawText(X, Y + 389, "R  RESTART", 9, QColor(210, 194, 228), true);
  DrawText(Center + 10, Y + 389, "A smooth landing beats a fast one.", 9, AccentText, true);
}

// The bar stays while the flight goes on; its words follow the flight.
void TFramePainter::DrawFlightHint() {
  const std::string HintText = FFlight.FlightHint();
  if (HintText.empty()) {
    return;
  }
  const QRect HintBox = HintBarBox(W, H);
  DrawRoundBox(HintBox, 8, PanelLine, PanelFill);
  DrawText(HintBox.left() + 12, HintBox.top() + 6, HintText, 9, QColor(230, 219, 244), true, true);
}

// Nothing moves on the pad, after the end or in a pause: the picture changes only on a key.
bool IsStill(const TMoonFlightModel& Flight) {
  const TFlightStage Stage = Flight.Stage();
  return Flight.Paused() || Stage == fsReady || Stage == fsLanded || Stage == fsCrashed;
}

TMoonLayerKey LayerKey(const TMoonFlightModel& Flight, QSize Size, double Ratio) {
  TMoonLayerKey Key;
  Key.Size = Size;
  Key.Ratio = Ratio;
  Key.Stage = Flight.Stage();
  Key.Paused = Flight.Paused();
  Key.LeaveAsked = Flight.LeaveAsked();
  Key.OrbitCaptured = Flight.OrbitCaptured();
  Key.OrbitFailed = Flight.OrbitFailed();
  Key.LandingMode = Flight.LandingMode();
  Key.Hint = Flight.FlightHint().empty() ? "" : "bar";
  Key.Still = IsStill(Flight);
  if (Key.Still) {
    Key.Hint = Flight.FlightHint();
    Key.Values = Flight.FlightValues();
    Key.Angle = Flight.Angle();
    Key.OrbitAngle = Flight.OrbitAngle();
    Key.OrbitStableTime = Flight.OrbitStableTime();
  }
  return Key;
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
  return TargetRadius + RoundEven((Altitude - OrbitTargetAltitude) * TargetRadius / 110);
}

std::array<int, 3> TOrbitLayout::RingRadii() const {
  return {RadiusAt(OrbitTargetAltitude - GuideRingKm), TargetRadius,
          RadiusAt(OrbitTargetAltitude + GuideRingKm)};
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
    const int Reach = Layout.RadiusAt(OrbitSafeMaximum) + RocketReach;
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

const QFont& TMoonTexts::Font(int Size, bool Bold) {
  const auto Found = FFonts.find({Size, Bold});
  if (Found != FFonts.end()) {
    return Found->second;
  }
  return FFonts.emplace(std::make_pair(Size, Bold), FlightFont(Size, Bold)).first->second;
}

const QStaticText& TMoonTexts::Text(const std::string& Characters, int Size, bool Bold) {
  const auto Key = std::make_tuple(Characters, Size, Bold);
  const auto Found = FTexts.find(Key);
  if (Found != FTexts.end()) {
    return Found->second;
  }
  constexpr std::size_t MostTexts = 256;
  if (FTexts.size() >= MostTexts) {
    FTexts.clear();
  }
  QStaticText Laid(QString::fromStdString(Characters));
  Laid.setTextFormat(Qt::PlainText);
  Laid.prepare(QTransform(), Font(Size, Bold));
  return FTexts.emplace(Key, std::move(Laid)).first->second;
}

TMoonScene::TMoonScene() : FRandom(ClockSeed()) {}

void TMoonScene::SetPictures(TMoonPictures Pictures) {
  FPictures = std::move(Pictures);
  FLayers = {};
}

void TMoonScene::SetRocketPicture(QImage Picture) {
  FPictures.Rocket = std::move(Picture);
  FLayers = {};
}

const TOrbitLayout& TMoonScene::OrbitLayoutFor(QSize Size, bool Captured) {
  if (FOrbitSize != Size || FOrbitCaptured != Captured) {
    FOrbitLayout = OrbitLayout(Size.width(), Size.height(), Captured);
    FOrbitSize = Size;
    FOrbitCaptured = Captured;
  }
  return FOrbitLayout;
}

void TMoonScene::BuildLayers(const TMoonLayerKey& Key, const TMoonFlightModel& Flight) {
  const auto Layer = [&](TPass Pass) {
    // The layer is opaque; without an alpha channel each frame copies it instead of blending it.
    QImage Picture(Key.Size * Key.Ratio, QImage::Format_RGB32);
    Picture.setDevicePixelRatio(Key.Ratio);
    // The window's own colour shows wherever the background picture is transparent.
    Picture.fill(WindowColor);
    QPainter Canvas(&Picture);
    TFramePainter(Canvas, Flight, FPictures, FTexts, FTrack, OrbitLayoutFor(Key.Size, Key.OrbitCaptured),
                  FRandom, Key.Size.width(), Key.Size.height(), Key.Still, Pass)
        .Paint();
    return Picture;
  };
  // The old layers go first, so that a stage change never holds two sets; the track's pictures
  // serve the orbit alone.
  FLayers = {};
  if (Key.Stage != fsOrbit) {
    FTrack = {};
  }
  FLayers.Key = Key;
  FLayers.Whole = Layer(ppWhole);
  FLayers.Under = Key.Still ? QImage() : Layer(ppUnder);
}

bool TMoonScene::PrepareTrack(const TMoonFlightModel& Flight, int Width, int Height, double Ratio) {
  if (Ratio == 1 || Flight.Stage() != fsOrbit || IsStill(Flight) || Flight.VerticalSpeed() == 0) {
    return false;
  }
  const int Radius = OrbitLayoutFor(QSize(Width, Height), Flight.OrbitCaptured()).RadiusAt(Flight.Altitude());
  const int Next = Radius + (Flight.VerticalSpeed() > 0 ? 1 : -1);
  if (!FTrack.Shown.Holds(Radius, Ratio) || Next < 0 || FTrack.Next.Holds(Next, Ratio)) {
    return false;
  }
  FTrack.Next = TrackPicture(Next, Ratio);
  return true;
}

void TMoonScene::Paint(QPainter& Canvas, const TMoonFlightModel& Flight, int Width, int Height) {
  const TMoonLayerKey Key = LayerKey(Flight, QSize(Width, Height), Canvas.device()->devicePixelRatio());
  if (FLayers.Whole.isNull() || !(FLayers.Key == Key)) {
    BuildLayers(Key, Flight);
  }
  Canvas.drawImage(QPoint(0, 0), FLayers.Whole);
  if (Key.Still) {
    return;
  }
  const TOrbitLayout& Orbit = OrbitLayoutFor(Key.Size, Key.OrbitCaptured);
  TFramePainter Measure(Canvas, Flight, FPictures, FTexts, FTrack, Orbit, FRandom, Width, Height, false,
                        ppMeasure);
  Measure.Paint();
  Canvas.save();
  Canvas.setClipRegion(Measure.MovingParts());
  Canvas.drawImage(QPoint(0, 0), FLayers.Under);
  TFramePainter(Canvas, Flight, FPictures, FTexts, FTrack, Orbit, FRandom, Width, Height, false, ppMoving,
                Measure.MovingParts())
      .Paint();
  Canvas.restore();
}
