#include "MoonLayout_u.h"

#include "Fonts_u.h"
#include "MoonRules_u.h"
#include "NumberFormat_u.h"
#include "OrbitGuide_u.h"
#include "PixelRound_u.h"
#include "Translate_u.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Text sizes are points at 96 pixels per inch.
int PixelHeight(int Size) {
  return static_cast<int>(std::lround(Size * 96.0 / 72.0));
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

// A language whose lock window or reason line is longer than the English ones widens the panel, with
// half the text's inset on its right. It is sized for the longest reason, so it does not change width
// as the reason does.
QRect OrbitStatusPanelFor() {
  const QFontMetrics Metrics(FlightFont(8, false));
  const QString LongestReason = NotCountingText(LockGapText(0, OrbitCaptureSpeed * 2));
  const int Widest = std::max(Metrics.horizontalAdvance(TranslatedText(LockWindowText())),
                              Metrics.horizontalAdvance(LongestReason));
  const int Inset = 43 - OrbitStatusPanel.left();
  QRect Panel = OrbitStatusPanel;
  Panel.setWidth(std::max(Panel.width(), Inset + Widest + Inset / 2));
  return Panel;
}

// The title with the status panel, and the mission's route top right (its third line ends by row
// 84): the orbit keeps clear of both, with room to spare.
std::array<QRect, 2> HudBlocks(int W, const QRect& StatusPanel) {
  const int C = OrbitClearance;
  return {BoxBetween(0, 0, StatusPanel.right() + 1 + C, StatusPanel.bottom() + 1 + C),
          BoxBetween(RouteLeft(W) - C, 0, W, 84 + C)};
}

// The centre column nearest to W / 2 at which a circle of Reach around row CY stays inside Frame
// and off the HUD blocks, or nothing. The title block lies left of the centre, the route right.
std::optional<int> ClearCentreX(const QRect& Frame, int W, const QRect& StatusPanel, int CY, int Reach) {
  int Lowest = Frame.left() + Reach;
  int Highest = Frame.right() - Reach;
  for (const QRect& Block : HudBlocks(W, StatusPanel)) {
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

} // namespace

std::string KeyLineText() {
  //: Under the Moon's orbit, one line of at most about 80 characters; UP and DOWN are arrow keys.
  return QCoreApplication::translate("MoonLayout",
                                     "UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK")
      .toStdString();
}

std::string CapturedLineText() {
  //: Under the Moon's orbit once it is captured, one line of at most about 60 characters.
  return QCoreApplication::translate("MoonLayout", "MOON ORBIT CAPTURED  /  STARTING LANDING").toStdString();
}

std::string MoonLabelText() {
  //: Just below the Moon in orbit, at most about 35 characters; %1 is the target altitude in km.
  return QCoreApplication::translate("MoonLayout", "MOON ORBIT  /  TARGET %1 KM")
      .arg(QString::fromStdString(Format("%.0f", {OrbitTargetAltitude}, FixedNumberFormat)))
      .toStdString();
}

QString NotCountingText(const TMessage& Gap) {
  //: In the orbit's status panel, 8 points, at most about 40 characters; %1 says what is missing.
  return QCoreApplication::translate("MoonFrame", "NOT COUNTING: %1").arg(TranslatedText(Gap));
}

QSize LeastSceneWindow() {
  return {static_cast<int>(std::ceil(FullSceneSize.width() * LeastSceneZoom)),
          static_cast<int>(std::ceil(FullSceneSize.height() * LeastSceneZoom))};
}

double SceneZoom(QSize WindowSize) {
  return std::min({1.0, static_cast<double>(WindowSize.width()) / FullSceneSize.width(),
                   static_cast<double>(WindowSize.height()) / FullSceneSize.height()});
}

QSize SceneSize(QSize WindowSize) {
  const double Zoom = SceneZoom(WindowSize);
  if (Zoom == 1) {
    return WindowSize;
  }
  const auto Across = [Zoom](int Window, int Full) {
    return std::max(Full, static_cast<int>(std::ceil(Window / Zoom - 1e-9)));
  };
  return {Across(WindowSize.width(), FullSceneSize.width()),
          Across(WindowSize.height(), FullSceneSize.height())};
}

QRect BoxBetween(int Left, int Top, int Right, int Bottom) {
  return {Left, Top, Right - Left, Bottom - Top};
}

QRect Padded(const QRect& Bounds) {
  return Bounds.adjusted(-PartMargin, -PartMargin, PartMargin, PartMargin);
}

QRect TurnedBounds(QPoint Centre, int Width, int Height, double Angle) {
  const int X = Centre.x();
  const int Y = Centre.y();
  if (Angle == 0) {
    return Padded(QRect(X - Width / 2, Y - Height / 2, Width + 1, Height + 1));
  }
  const int Reach = static_cast<int>(std::ceil(std::hypot(Width, Height) / 2));
  return Padded(QRect(X - Reach, Y - Reach, 2 * Reach + 1, 2 * Reach + 1));
}

QRegion RingArea(QPoint Centre, int Radius, int HalfWidth) {
  constexpr int Band = 8;
  const int CX = Centre.x();
  const int CY = Centre.y();
  const int Reach = HalfWidth + PartMargin;
  const double Outer = Radius + Reach;
  const double Inner = std::max(Radius - Reach, 0);
  std::vector<QRect> Pieces;
  // The bands lie on rows a whole number of bands from the centre, so that the areas of rings around
  // one centre share their bands, and their union, the place a track leaves for the next, keeps as
  // few pieces as either.
  for (int Top = -(Radius + Reach + Band - 1) / Band * Band; Top <= Radius + Reach; Top += Band) {
    const int Bottom = Top + Band;
    const double Near = (Top <= 0 && Bottom >= 0) ? 0.0 : std::min(std::abs(Top), std::abs(Bottom));
    const double Far = std::max(std::abs(Top), std::abs(Bottom));
    const int Across = static_cast<int>(std::ceil(std::sqrt(std::max(Outer * Outer - Near * Near, 0.0))));
    const int Hole = Far < Inner ? static_cast<int>(std::floor(std::sqrt(Inner * Inner - Far * Far))) : 0;
    if (Hole > 0) {
      Pieces.emplace_back(CX - Across, CY + Top, Across - Hole + 1, Band);
      Pieces.emplace_back(CX + Hole, CY + Top, Across - Hole + 1, Band);
    } else {
      Pieces.emplace_back(CX - Across, CY + Top, 2 * Across + 1, Band);
    }
  }
  QRegion Area;
  Area.setRects(Pieces.data(), static_cast<int>(Pieces.size()));
  return Area;
}

QFont FlightFont(int Size, bool Bold) {
  return SegoeFont(PixelHeight(Size), Bold);
}

int RouteLeft(int Width) {
  return Width - 235;
}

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
  return BoxBetween(28, Height - 166, Width - 28, Height - 138);
}

QRect FuelPanelBox(int Width, int Height) {
  const int FuelLeft = std::min(Width - 540, 384);
  return BoxBetween(FuelLeft - 24, Height - 95, FuelLeft + 526, Height - 12);
}

int TOrbitLayout::RadiusAt(double Altitude) const {
  return TargetRadius + RoundEven((Altitude - OrbitTargetAltitude) * TargetRadius / 110);
}

std::array<int, 3> TOrbitLayout::RingRadii() const {
  return {RadiusAt(OrbitTargetAltitude - GuideRingKm), TargetRadius,
          RadiusAt(OrbitTargetAltitude + GuideRingKm)};
}

int TOrbitLayout::LockBandWidth() const {
  return std::max(RadiusAt(OrbitTargetAltitude + OrbitCaptureTolerance) -
                      RadiusAt(OrbitTargetAltitude - OrbitCaptureTolerance),
                  2);
}

// The largest orbit that fits, at the frame's middle height or as little below it as needed and
// as near the window's middle column as the HUD allows; a window too small for any keeps a dot.
TOrbitLayout OrbitLayout(int Width, int Height, bool Captured) {
  TOrbitLayout Layout;
  Layout.StatusPanel = OrbitStatusPanelFor();
  Layout.KeyLine = Captured ? TextBox(Width / 2 - 177, Height - 190, CapturedLineText(), 9, true)
                            : TextBox(Width / 2 - 184, Height - 190, KeyLineText(), 9, true);
  const QRect Frame = BoxBetween(OrbitClearance, OrbitClearance, Width - OrbitClearance,
                                 Layout.KeyLine.top() - OrbitClearance);
  const auto PlaceMoonLabel = [&](QPoint Centre) {
    Layout.Centre = Centre;
    // Just below the Moon, whose picture has a radius of 75.
    Layout.MoonLabel = TextBox(Centre.x() - 103, Centre.y() + 84, MoonLabelText(), 9, true);
    return Layout;
  };
  for (Layout.TargetRadius = LargestTargetRadius; Layout.TargetRadius > 1; --Layout.TargetRadius) {
    const int Reach = Layout.RadiusAt(OrbitSafeMaximum) + RocketReach;
    for (int CY = Frame.center().y(); CY - Reach >= Frame.top() && CY + Reach <= Frame.bottom(); ++CY) {
      if (const std::optional<int> CX = ClearCentreX(Frame, Width, Layout.StatusPanel, CY, Reach)) {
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
