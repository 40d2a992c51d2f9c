#include "MoonFrame_u.h"

#include "LandingRules_u.h"
#include "MissionReport_u.h"
#include "MoonRules_u.h"
#include "NumberFormat_u.h"
#include "OrbitGuide_u.h"
#include "Palette_u.h"
#include "PixelRound_u.h"

#include <QColor>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

const QColor PanelFill = Palette::NightPanel;
const QColor PanelLine(75, 52, 111);
const QColor ValueText(223, 214, 238);
const QColor AccentText = Palette::AccentViolet;
const QColor BrightText = Palette::PaleViolet;
const QColor WarningText(240, 110, 165);
const QColor TargetPurple(168, 85, 247);
// The lock window's band lets the stars and the target ring show through.
const QColor LockBandColor = [] {
  QColor Color = TargetPurple;
  Color.setAlpha(80);
  return Color;
}();
const QPen Dashed(QColor(75, 52, 111), 1, Qt::DashLine);

// The rules as the player reads them: the same in every locale.
const std::string OrbitLostText =
    Format("Left the %.0f-%.0f km orbit. ENTER: ", {OrbitSafeMinimum, OrbitSafeMaximum}, FixedNumberFormat);
const std::string RetryText = "   R: retry";
const std::string LockHoldText = Format(" / %.1f s", {OrbitCaptureHoldS}, FixedNumberFormat);
const std::string NotCountingText = "NOT COUNTING: ";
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

// Lays out one frame, part after part, in drawing order.
class TFrameLayout {
public:
  TFrameLayout(const TMoonFlightModel& Flight, QSize Size, const TOrbitLayout& Orbit, TMoonMeasures& Measures)
      : FFlight(Flight), FOrbit(Orbit), FMeasures(Measures), W(Size.width()), H(Size.height()),
        FStill(IsStill(Flight)) {}
  std::vector<TMoonPart> Parts(int Flicker);

private:
  void Add(QRegion Area, TMoonDrawing Drawing, bool Moves = false) {
    FParts.push_back({std::move(Area), Moves && !FStill, std::move(Drawing)});
  }
  void Text(int X, int Y, const std::string& Characters, int Size, QColor Color, bool Bold,
            bool Moves = false);
  int TextWidth(const std::string& Characters, int Size, bool Bold) {
    return FMeasures.Texts.Width(Characters, Size, Bold);
  }
  void RoundBox(const QRect& Area, int Corner, QColor Line, QColor Fill) {
    Add(Padded(Area), TBoxPart{Area, Corner, Line.rgb(), Fill.rgb()});
  }
  void Shape(const QRect& Area, TShapePart Part) { Add(Area, std::move(Part)); }
  void Line(const QRect& Area, QPoint From, QPoint To, const QPen& Pen) {
    Shape(Area, {TShape::Line, {}, QPolygon({From, To}), Pen, {}});
  }
  void Picture(TMoonPicture Which, QPoint Centre, QSize Size) {
    Add(TurnedBounds(Centre, Size.width(), Size.height(), 0), TPicturePart{Which, Centre, Size});
  }
  void Rocket(const TRocketPose& Pose, int Flicker);
  void Hud();
  void StatusLines();
  void OrbitStatusLines();
  void FuelPanel();
  // Each scene says where the rocket goes.
  TRocketPose Scene();
  TRocketPose LaunchScene();
  TRocketPose OrbitScene();
  TRocketPose LandingScene();
  void EndOrPause();
  std::vector<std::string> CrashCause() const;
  void Message(const std::string& Title, const std::string& Detail);
  void Message(const std::string& Title, const std::vector<std::string>& Details);
  void KeyCap(int X, int Y, const std::string& Caption);
  void HowToPlay();
  void HowToPlayFooter(const QRect& HelpBox, int X, int Y);
  void FlightHint();

  const TMoonFlightModel& FFlight;
  const TOrbitLayout& FOrbit;
  TMoonMeasures& FMeasures;
  const TNumberFormat& FNumbers = FMeasures.Numbers;
  // W and H, the frame's size, are the names every layout formula uses.
  const int W;
  const int H;
  const bool FStill;
  std::vector<TMoonPart> FParts;
};

std::vector<TMoonPart> TFrameLayout::Parts(int Flicker) {
  Add(QRect(0, 0, W, H), TBackgroundPart{QSize(W, H)});
  const TRocketPose Pose = Scene();
  // Near the ground the rocket flies through the hint bar's band: it stays in front of the bar.
  FlightHint();
  Rocket(Pose, Flicker);
  Hud();
  if (FFlight.Stage() == fsReady) {
    HowToPlay();
  } else {
    EndOrPause();
  }
  return std::move(FParts);
}

// A crash in the ascent shows the landing site; a lost orbit shows the orbit.
TRocketPose TFrameLayout::Scene() {
  if (FFlight.Stage() == fsReady || FFlight.Stage() == fsLaunch) {
    return LaunchScene();
  }
  if (FFlight.Stage() == fsOrbit || (FFlight.Stage() == fsCrashed && FFlight.OrbitFailed())) {
    return OrbitScene();
  }
  return LandingScene();
}

void TFrameLayout::Text(int X, int Y, const std::string& Characters, int Size, QColor Color, bool Bold,
                        bool Moves) {
  std::shared_ptr<const TLaidText> Laid = FMeasures.Texts.Text(Characters, Size, Bold);
  const QSizeF Extent = Laid->Laid.size();
  const QRect Area = Padded(
      QRect(X, Y, static_cast<int>(std::ceil(Extent.width())), static_cast<int>(std::ceil(Extent.height()))));
  Add(Area, TTextPart{QPoint(X, Y), std::move(Laid), Color.rgb()}, Moves);
}

void TFrameLayout::Rocket(const TRocketPose& Pose, int Flicker) {
  const int X = Pose.X;
  const int Y = Pose.Y;
  // The flame reaches at most 34 + 8 pixels below the centre.
  const QRect Area =
      TurnedBounds(QPoint(X, Y), 48, 64, Pose.Angle).united(Padded(BoxBetween(X - 7, Y + 16, X + 8, Y + 43)));
  const bool Firing = FFlight.EngineFiring();
  Add(Area, TRocketPart{Pose, Firing, Firing ? Flicker : 0}, true);
}

void TFrameLayout::Hud() {
  Text(28, 22, "ORBIVANE", 19, BrightText, true);
  Text(29, 49, "MISSION CONTROL  /  01", 9, QColor(167, 148, 190), false);

  RoundBox(FFlight.Stage() == fsOrbit ? OrbitStatusPanel : StatusPanel, 12, PanelLine, PanelFill);
  Text(43, 99, "FLIGHT STATUS", 9, QColor(184, 158, 210), true);
  Text(43, 121, FFlight.StageName(), 13, AccentText, true);
  StatusLines();

  FuelPanel();

  Text(RouteLeft(W), 27, "MISSION  /  MOON", 10, QColor(194, 172, 221), true);
  Text(RouteLeft(W), 47, "01  LAUNCH  >  02  MOON ORBIT", 9, QColor(158, 136, 184), false);
  Text(RouteLeft(W), 64, "03  LANDING", 9, QColor(158, 136, 184), false);
}

// The numbers move; the lines of fixed text follow the stage, the orbit lock and the landing mode.
void TFrameLayout::StatusLines() {
  const auto Number = [&](int Y, const char* Pattern, double Value) {
    Text(43, Y, Format(Pattern, {Value}, FNumbers), 10, ValueText, false, true);
  };
  switch (FFlight.Stage()) {
  case fsLanding:
  case fsLanded:
  case fsCrashed:
    Number(153, "ALTITUDE   %4.0f m", std::max(FFlight.Altitude(), 0.0));
    Number(174, "VERTICAL   %4.1f m/s", FFlight.VerticalSpeed());
    Number(195, "HORIZONTAL %4.1f m/s", FFlight.HorizontalSpeed());
    if (FFlight.Stage() == fsLanding && FFlight.LandingMode() == lmAutomatic) {
      Text(43, 214, "MODE: AUTO  (M TO SWITCH)", 9, AccentText, true);
    } else if (FFlight.Stage() == fsLanding) {
      Text(43, 214, "MODE: MANUAL  (M TO SWITCH)", 9, ValueText, true);
    }
    break;
  case fsOrbit:
    OrbitStatusLines();
    break;
  case fsReady:
  case fsLaunch:
    Number(155, "ALTITUDE   %4.0f km", FFlight.Altitude());
    Number(177, "CLIMB      %4.1f km/s", FFlight.VerticalSpeed());
    break;
  }
}

// The orbit's lines sit closer together than the other stages' to make room for the lock window and,
// while the lock count stands still, the reason why.
void TFrameLayout::OrbitStatusLines() {
  const double Altitude = FFlight.Altitude();
  const double RadialSpeed = FFlight.VerticalSpeed();
  Text(43, 146, Format("ALT   %5.1f km / TARGET %.0f", {Altitude, OrbitTargetAltitude}, FNumbers), 10,
       ValueText, false, true);
  Text(43, 164, Format("RADIAL SPEED %+4.0f m/s", {RadialSpeed * 1000}, FNumbers), 10, ValueText, false,
       true);
  if (FFlight.OrbitCaptured()) {
    Text(43, 183, "ORBIT LOCKED - LANDING NEXT", 9, AccentText, true);
  } else {
    Text(43, 183, Format("LOCK STABILITY  %1.1f", {FFlight.OrbitStableTime()}, FNumbers) + LockHoldText, 9,
         ValueText, false, true);
    const std::string Gap = LockGapText(Altitude, RadialSpeed);
    if (!Gap.empty()) {
      Text(43, 200, NotCountingText + Gap, 8, WarningText, false, true);
    }
  }
  Text(43, 216, LockWindowText(), 8, AccentText, false);
}

void TFrameLayout::FuelPanel() {
  const QRect Panel = FuelPanelBox(W, H);
  const int FuelLeft = Panel.left() + 24;
  const int BarWidth = 500;
  RoundBox(Panel, 9, QColor(96, 66, 133), PanelFill);
  Text(FuelLeft, H - 79, Format("FUEL REMAINING   %4.1f%%", {FFlight.Fuel()}, FNumbers), 10,
       QColor(222, 207, 239), true, true);
  QColor FuelColor(240, 110, 165);
  if (FFlight.Fuel() > 50) {
    FuelColor = QColor(168, 85, 247);
  } else if (FFlight.Fuel() > 20) {
    FuelColor = QColor(216, 180, 254);
  }
  const QRect Bar = BoxBetween(FuelLeft, H - 50, FuelLeft + BarWidth, H - 25);
  const int FuelWidth = RoundEven(std::clamp(FFlight.Fuel() / 100, 0.0, 1.0) * BarWidth);
  Add(Padded(Bar), TFuelBarPart{Bar, FuelWidth, FuelColor.rgb()}, true);
}

TRocketPose TFrameLayout::LaunchScene() {
  const int GroundY = H - 112;
  const QRect Hill = BoxBetween(W / 2 - 370, GroundY - 94, W / 2 + 370, GroundY + 520);
  Shape(Padded(Hill), {TShape::Ellipse, Hill, {}, QPen(QColor(88, 59, 126), 1), QColor(25, 12, 48)});
  Shape(Padded(BoxBetween(0, GroundY, W, H)), {TShape::Outline,
                                               QRect(0, GroundY, W - 1, H - GroundY - 1),
                                               {},
                                               QPen(QColor(109, 72, 151), 1),
                                               QColor(33, 17, 51)});
  const QPolygon Tower({QPoint(W / 2 - 42, GroundY), QPoint(W / 2 - 42, GroundY - 75),
                        QPoint(W / 2 + 42, GroundY - 75), QPoint(W / 2 + 42, GroundY)});
  Shape(Padded(BoxBetween(W / 2 - 42, GroundY - 75, W / 2 + 43, GroundY + 1)),
        {TShape::Polyline, {}, Tower, QPen(QColor(157, 118, 204), 1), {}});
  return {W / 2, GroundY - 87 - RoundEven(FFlight.Altitude() * 1.4), FFlight.Angle()};
}

TRocketPose TFrameLayout::OrbitScene() {
  const QPoint Centre = FOrbit.Centre;
  const std::array<int, 3> Rings = FOrbit.RingRadii();
  const auto Ring = [&](int Radius, const QPen& Pen) {
    Add(FMeasures.Rings.Of(Centre, Radius), TRingPart{Centre, Radius, Pen});
  };
  Ring(Rings[2], Dashed);
  Ring(Rings[0], Dashed);
  const int BandWidth = FOrbit.LockBandWidth();
  Add(FMeasures.Rings.Of(Centre, FOrbit.LockBandRadius(), (BandWidth + 1) / 2),
      TRingPart{Centre, FOrbit.LockBandRadius(), QPen(LockBandColor, BandWidth)});
  Ring(Rings[1], QPen(TargetPurple, 1));
  const int TrackRadius = FOrbit.RadiusAt(FFlight.Altitude());
  Add(FMeasures.Rings.Of(Centre, TrackRadius), TTrackPart{Centre, TrackRadius}, true);

  Picture(TMoonPicture::Moon, Centre, QSize(150, 150));
  const int OrbitRadius = FOrbit.TargetRadius;
  Picture(TMoonPicture::Earth, Centre + QPoint(OrbitRadius + 58, -OrbitRadius + 28), QSize(54, 54));
  Text(FOrbit.MoonLabel.left(), FOrbit.MoonLabel.top(), MoonLabelText, 9, QColor(194, 172, 221), true);
  if (FFlight.OrbitCaptured()) {
    Text(FOrbit.KeyLine.left(), FOrbit.KeyLine.top(), CapturedLineText, 9, AccentText, true);
  } else {
    Text(FOrbit.KeyLine.left(), FOrbit.KeyLine.top(), KeyLineText, 9, QColor(210, 194, 228), true);
  }
  return OrbitRocketPose(FOrbit, FFlight.Altitude(), FFlight.OrbitAngle());
}

TRocketPose TFrameLayout::LandingScene() {
  const int GroundY = H - 126;
  const QRect Ground = BoxBetween(0, GroundY + 25, W, H);
  Shape(Ground, {TShape::Fill, Ground, {}, {}, QColor(44, 31, 58)});
  const int MoonSize = RoundEven(W * 1.5);
  Picture(TMoonPicture::Moon, QPoint(W / 2, GroundY + RoundEven(W * 0.6)), QSize(MoonSize, MoonSize));
  for (int I = 0; I <= 11; ++I) {
    const int TerrainY = GroundY + 42 + (I % 4) * 21;
    const int MarkX = (I * 109) % W;
    Line(Padded(BoxBetween(MarkX, TerrainY, MarkX + 35, TerrainY + 4)), QPoint(MarkX, TerrainY),
         QPoint(MarkX + 34, TerrainY + 3), QPen(QColor(94, 69, 113), 1));
  }
  Line(Padded(BoxBetween(W / 2 - 47, GroundY + 2, W / 2 + 48, GroundY + 7)), QPoint(W / 2 - 47, GroundY + 4),
       QPoint(W / 2 + 47, GroundY + 4), QPen(QColor(197, 153, 255), 3));
  Text(W / 2 - 50, GroundY + 15, "LANDING ZONE", 8, QColor(215, 186, 255), true);
  if (FFlight.Stage() == fsLanded) {
    Picture(TMoonPicture::Flag, QPoint(W / 2 + 160, GroundY - 43), QSize(210, 126));
  }
  Text(W / 2 - 85, 100,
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

// The end box says what ENTER does: a practice flight has no report to open.
void TFrameLayout::EndOrPause() {
  const bool Practice = FFlight.Practice();
  if (FFlight.Stage() == fsLanded) {
    Message("SUCCESSFUL LANDING",
            std::string("Touchdown! ENTER: ") + (Practice ? "close" : "mission report") + "   R: fly again");
  } else if (FFlight.Stage() == fsCrashed && FFlight.OrbitFailed()) {
    Message("ORBIT LOST", OrbitLostText + (Practice ? "close" : "report") + RetryText);
  } else if (FFlight.Stage() == fsCrashed) {
    std::vector<std::string> Lines = CrashCause();
    Lines.push_back(std::string("ENTER: ") + (Practice ? "close" : "report") + RetryText);
    Message("MISSION FAILED", Lines);
  } else if (FFlight.LeaveAsked()) {
    Message("LEAVE THE FLIGHT?", "ESC or ENTER: leave   any other key: fly on");
  } else if (FFlight.Paused()) {
    Message("PAUSED", "The flight is on hold.   P: resume   ESC: leave");
  }
}

// The limits the touchdown broke, one a line with its figure, so the pilot knows what to fly better.
std::vector<std::string> TFrameLayout::CrashCause() const {
  std::vector<std::string> Lines;
  for (const TMessage& Limit : BrokenLandingLimits(FFlight.Record().Touchdown)) {
    Lines.push_back(EnglishText(Limit) + ".");
  }
  if (Lines.empty()) {
    Lines.emplace_back("Too hard or off the pad.");
  }
  return Lines;
}

void TFrameLayout::Message(const std::string& Title, const std::string& Detail) {
  Message(Title, std::vector<std::string>{Detail});
}

// A single detail line stands in the middle of the box; more lines start higher, under the title.
void TFrameLayout::Message(const std::string& Title, const std::vector<std::string>& Details) {
  const QRect MessageBox = BoxBetween(W / 2 - 240, H / 2 - 98, W / 2 + 240, H / 2 + 98);
  RoundBox(MessageBox, 18, QColor(104, 69, 143), PanelFill);
  Text(W / 2 - TextWidth(Title, 24, true) / 2, MessageBox.top() + 35, Title, 24, BrightText, true);
  constexpr int LineStep = 22;
  int Y = MessageBox.top() + std::max(80, 91 - LineStep / 2 * (static_cast<int>(Details.size()) - 1));
  for (const std::string& Detail : Details) {
    Text(W / 2 - TextWidth(Detail, 11, false) / 2, Y, Detail, 11, QColor(196, 177, 216), false);
    Y += LineStep;
  }
}

void TFrameLayout::KeyCap(int X, int Y, const std::string& Caption) {
  RoundBox(BoxBetween(X, Y, X + 58, Y + 25), 6, QColor(124, 89, 158), QColor(47, 30, 73));
  Text(X + (58 - TextWidth(Caption, 9, true)) / 2, Y + 4, Caption, 9, BrightText, true);
}

void TFrameLayout::HowToPlay() {
  const QRect HelpBox = BoxBetween(W / 2 - 320, H / 2 - 230, W / 2 + 320, H / 2 + 230);
  RoundBox(HelpBox, 18, QColor(168, 85, 247), PanelFill);
  const int X = HelpBox.left() + 28;
  const int Y = HelpBox.top() + 20;
  const auto Section = [&](int Top, const std::string& Title) { Text(X, Top, Title, 12, AccentText, true); };
  const auto Body = [&](int Left, int Top, const std::string& Line) {
    Text(Left, Top, Line, 10, ValueText, false);
  };

  Text(X, Y, "HOW TO PLAY", 22, BrightText, true);
  Section(Y + 43, "1  LAUNCH");
  KeyCap(X, Y + 68, "SPACE");
  Body(X + 73, Y + 72, "Hold to launch. Release when orbit begins.");
  Section(Y + 111, "2  STAY IN MOON ORBIT");
  KeyCap(X, Y + 136, "UP");
  KeyCap(X + 65, Y + 136, "DOWN");
  Body(X + 142, Y + 140, OrbitTargetHelpText);
  Body(X + 73, Y + 166, "Climbing too fast? Tap DOWN. Falling? Tap UP.");
  Body(X + 73, Y + 186, OrbitHoldHelpText);
  Body(X + 73, Y + 206, OrbitFuelHelpText);
  Section(Y + 225, "3  CHOOSE YOUR LANDING MODE");
  KeyCap(X, Y + 250, "M");
  Body(X + 73, Y + 254, "During landing, press to switch between AUTO and MANUAL.");
  Body(X, Y + 282, "AUTO: autopilot guides to the pad and manages braking.");
  Body(X, Y + 306, "MANUAL: SPACE brakes against gravity; A / D or arrows steer.");
  Body(X, Y + 326, TouchdownHelpText);
  HowToPlayFooter(HelpBox, X, Y);
}

void TFrameLayout::HowToPlayFooter(const QRect& HelpBox, int X, int Y) {
  const int LineRight = HelpBox.left() + HelpBox.width() - 28;
  Line(Padded(BoxBetween(X, Y + 376, LineRight + 1, Y + 377)), QPoint(X, Y + 376), QPoint(LineRight, Y + 376),
       QPen(PanelLine, 1));
  Text(X, Y + 389, "R  RESTART", 9, QColor(210, 194, 228), true);
  Text(W / 2 + 10, Y + 389, "A smooth landing beats a fast one.", 9, AccentText, true);
}

// The bar stays while the flight goes on; its words follow the flight.
void TFrameLayout::FlightHint() {
  const std::string HintText = FFlight.FlightHint();
  if (HintText.empty()) {
    return;
  }
  const QRect HintBox = HintBarBox(W, H);
  RoundBox(HintBox, 8, PanelLine, PanelFill);
  Text(HintBox.left() + 12, HintBox.top() + 6, HintText, 9, QColor(230, 219, 244), true, true);
}

} // namespace

bool IsStill(const TMoonFlightModel& Flight) {
  const TFlightStage Stage = Flight.Stage();
  return Flight.Paused() || Stage == fsReady || Stage == fsLanded || Stage == fsCrashed;
}

TMoonFrameState FrameState(const TMoonFlightModel& Flight, QSize Size, double Ratio) {
  TMoonFrameState State;
  State.Size = Size;
  State.Ratio = Ratio;
  State.Still = IsStill(Flight);
  State.Stage = Flight.Stage();
  State.Practice = Flight.Practice();
  State.Paused = Flight.Paused();
  State.LeaveAsked = Flight.LeaveAsked();
  State.OrbitCaptured = Flight.OrbitCaptured();
  State.OrbitFailed = Flight.OrbitFailed();
  State.LandingMode = Flight.LandingMode();
  State.Hint = Flight.FlightHint();
  State.Values = Flight.FlightValues();
  State.Angle = Flight.Angle();
  State.OrbitAngle = Flight.OrbitAngle();
  State.OrbitStableTime = Flight.OrbitStableTime();
  return State;
}

std::vector<TMoonPart> MoonFrameParts(const TMoonFlightModel& Flight, QSize Size, const TOrbitLayout& Orbit,
                                      int Flicker, TMoonMeasures& Measures) {
  return TFrameLayout(Flight, Size, Orbit, Measures).Parts(Flicker);
}
