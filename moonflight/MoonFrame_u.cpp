#include "MoonFrame_u.h"

#include "LandingRules_u.h"
#include "MissionReport_u.h"
#include "MoonRules_u.h"
#include "NumberFormat_u.h"
#include "OrbitGuide_u.h"
#include "Palette_u.h"
#include "PixelRound_u.h"
#include "Translate_u.h"

#include <QColor>
#include <QCoreApplication>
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

// A rule's figure as the player reads it in the help and the end box: the same in every locale.
QString Rule(const char* Pattern, double Value) {
  return QString::fromStdString(Format(Pattern, {Value}, FixedNumberFormat));
}

// How a text looks: its size in points, its colour and whether it is bold.
struct TTextStyle {
  int Size = 0;
  QColor Color;
  bool Bold = false;
};

// Lays out one frame, part after part, in drawing order.
class TFrameLayout {
  Q_DECLARE_TR_FUNCTIONS(MoonFrame)

public:
  TFrameLayout(const TMoonFlightModel& Flight, QSize Size, const TOrbitLayout& Orbit, TMoonMeasures& Measures)
      : FFlight(Flight), FOrbit(Orbit), FMeasures(Measures), W(Size.width()), H(Size.height()),
        FStill(IsStill(Flight)) {}
  std::vector<TMoonPart> Parts(int Flicker);

private:
  void Add(QRegion Area, TMoonDrawing Drawing, bool Moves = false) {
    FParts.push_back({std::move(Area), Moves && !FStill, std::move(Drawing)});
  }
  // A text whose top-left corner is At.
  void Text(QPoint At, const QString& Characters, const TTextStyle& Style, bool Moves = false);
  int TextWidth(const QString& Characters, int Size, bool Bold) {
    return FMeasures.Texts.Width(Characters.toStdString(), Size, Bold);
  }
  // A figure in the player's number format.
  QString Number(const char* Pattern, double Value) const {
    return QString::fromStdString(Format(Pattern, {Value}, FNumbers));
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
  QString EnterDoes() const;
  QStringList CrashCause() const;
  void Message(const QString& Title, const QStringList& Details);
  void KeyCap(int X, int Y, const QString& Caption);
  // A line of the help box's body text.
  void Body(int X, int Y, const QString& Line) { Text(QPoint(X, Y), Line, {10, ValueText, false}); }
  void HowToPlay();
  void HowToPlayOrbit(int X, int Y);
  void HowToPlayLanding(int X, int Y);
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

void TFrameLayout::Text(QPoint At, const QString& Characters, const TTextStyle& Style, bool Moves) {
  std::shared_ptr<const TLaidText> Laid =
      FMeasures.Texts.Text(Characters.toStdString(), Style.Size, Style.Bold);
  const QSizeF Extent = Laid->Laid.size();
  const QRect Area = Padded(QRect(
      At, QSize(static_cast<int>(std::ceil(Extent.width())), static_cast<int>(std::ceil(Extent.height())))));
  Add(Area, TTextPart{At, std::move(Laid), Style.Color.rgb()}, Moves);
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

// The game's name in capitals is a logo, the same in every language.
void TFrameLayout::Hud() {
  Text(QPoint(28, 22), QStringLiteral("ORBIVANE"), {19, BrightText, true});
  //: Under the game's name, 9 points, at most about 30 characters.
  Text(QPoint(29, 49), tr("MISSION CONTROL  /  01"), {9, QColor(167, 148, 190), false});

  RoundBox(FFlight.Stage() == fsOrbit ? FOrbit.StatusPanel : StatusPanel, 12, PanelLine, PanelFill);
  //: The status panel's heading, 9 points, at most about 30 characters.
  Text(QPoint(43, 99), tr("FLIGHT STATUS"), {9, QColor(184, 158, 210), true});
  Text(QPoint(43, 121), TranslatedText(FFlight.StageName()), {13, AccentText, true});
  StatusLines();

  FuelPanel();

  //: The mission's route, top right, in a column of 220 pixels: its heading.
  Text(QPoint(RouteLeft(W), 27), tr("MISSION  /  MOON"), {10, QColor(194, 172, 221), true});
  //: The mission's route, top right, in a column of 220 pixels: its first two steps.
  Text(QPoint(RouteLeft(W), 47), tr("01  LAUNCH  >  02  MOON ORBIT"), {9, QColor(158, 136, 184), false});
  //: The mission's route, top right, in a column of 220 pixels: its last step.
  Text(QPoint(RouteLeft(W), 64), tr("03  LANDING"), {9, QColor(158, 136, 184), false});
}

// The numbers move; the lines of fixed text follow the stage, the orbit lock and the landing mode.
// Each reading fits the status panel: about 30 characters, its figure padded so the columns align.
void TFrameLayout::StatusLines() {
  const auto Reading = [&](int Y, const QString& Line) {
    Text(QPoint(43, Y), Line, {10, ValueText, false}, true);
  };
  switch (FFlight.Stage()) {
  case fsLanding:
  case fsLanded:
  case fsCrashed:
    //: A reading in the status panel, at most about 30 characters; %1 is the height in metres.
    Reading(153, tr("ALTITUDE   %1 m").arg(Number("%4.0f", std::max(FFlight.Altitude(), 0.0))));
    //: A reading in the status panel, at most about 30 characters; %1 is the downward speed.
    Reading(174, tr("VERTICAL   %1 m/s").arg(Number("%4.1f", FFlight.VerticalSpeed())));
    //: A reading in the status panel, at most about 30 characters; %1 is the sideways speed.
    Reading(195, tr("HORIZONTAL %1 m/s").arg(Number("%4.1f", FFlight.HorizontalSpeed())));
    if (FFlight.Stage() == fsLanding && FFlight.LandingMode() == lmAutomatic) {
      //: The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.
      Text(QPoint(43, 214), tr("MODE: AUTO  (M TO SWITCH)"), {9, AccentText, true});
    } else if (FFlight.Stage() == fsLanding) {
      //: The landing mode in the status panel, at most about 30 characters; M is the key, keep the letter.
      Text(QPoint(43, 214), tr("MODE: MANUAL  (M TO SWITCH)"), {9, ValueText, true});
    }
    break;
  case fsOrbit:
    OrbitStatusLines();
    break;
  case fsReady:
  case fsLaunch:
    //: A reading in the status panel, at most about 30 characters; %1 is the height in kilometres.
    Reading(155, tr("ALTITUDE   %1 km").arg(Number("%4.0f", FFlight.Altitude())));
    //: A reading in the status panel, at most about 30 characters; %1 is the climb rate.
    Reading(177, tr("CLIMB      %1 km/s").arg(Number("%4.1f", FFlight.VerticalSpeed())));
    break;
  }
}

// The orbit's lines sit closer together than the other stages' to make room for the lock window and,
// while the lock count stands still, the reason why.
void TFrameLayout::OrbitStatusLines() {
  const double Altitude = FFlight.Altitude();
  const double RadialSpeed = FFlight.VerticalSpeed();
  //: A reading in the orbit's status panel, at most about 32 characters: %1 the altitude, %2 the target, in
  //: km.
  Text(QPoint(43, 146),
       tr("ALT   %1 km / TARGET %2").arg(Number("%5.1f", Altitude), Number("%.0f", OrbitTargetAltitude)),
       {10, ValueText, false}, true);
  //: A reading in the orbit's status panel, at most about 32 characters; %1 is the speed outwards.
  Text(QPoint(43, 164), tr("RADIAL SPEED %1 m/s").arg(Number("%+4.0f", RadialSpeed * 1000)),
       {10, ValueText, false}, true);
  if (FFlight.OrbitCaptured()) {
    //: In the orbit's status panel, at most about 32 characters.
    Text(QPoint(43, 183), tr("ORBIT LOCKED - LANDING NEXT"), {9, AccentText, true});
  } else {
    //: In the orbit's status panel, at most about 32 characters: %1 the seconds held, %2 the seconds needed.
    Text(QPoint(43, 183),
         tr("LOCK STABILITY  %1 / %2 s")
             .arg(Number("%1.1f", FFlight.OrbitStableTime()), Rule("%.1f", OrbitCaptureHoldS)),
         {9, ValueText, false}, true);
    const TMessage Gap = LockGapText(Altitude, RadialSpeed, FNumbers);
    if (!Gap.Source.empty()) {
      Text(QPoint(43, 200), NotCountingText(Gap), {8, WarningText, false}, true);
    }
  }
  Text(QPoint(43, 216), TranslatedText(LockWindowText(FNumbers)), {8, AccentText, false});
}

void TFrameLayout::FuelPanel() {
  const QRect Panel = FuelPanelBox(W, H);
  const int FuelLeft = Panel.left() + 24;
  const int BarWidth = 500;
  RoundBox(Panel, 9, QColor(96, 66, 133), PanelFill);
  //: Over the fuel bar; %1 is the fuel left in percent of a full tank.
  Text(QPoint(FuelLeft, H - 79), tr("FUEL REMAINING   %1%").arg(Number("%4.1f", FFlight.Fuel())),
       {10, QColor(222, 207, 239), true}, true);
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
  Text(QPoint(FOrbit.MoonLabel.left(), FOrbit.MoonLabel.top()), QString::fromStdString(MoonLabelText()),
       {9, QColor(194, 172, 221), true});
  if (FFlight.OrbitCaptured()) {
    Text(QPoint(FOrbit.KeyLine.left(), FOrbit.KeyLine.top()), QString::fromStdString(CapturedLineText()),
         {9, AccentText, true});
  } else {
    Text(QPoint(FOrbit.KeyLine.left(), FOrbit.KeyLine.top()), QString::fromStdString(KeyLineText()),
         {9, QColor(210, 194, 228), true});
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
  //: Under the landing pad, 8 points, about 100 pixels.
  Text(QPoint(W / 2 - 50, GroundY + 15), tr("LANDING ZONE"), {8, QColor(215, 186, 255), true});
  if (FFlight.Stage() == fsLanded) {
    Picture(TMoonPicture::Flag, QPoint(W / 2 + 160, GroundY - 43), QSize(210, 126));
  }
  //: Over the landing site, at most about 30 characters; %1 is the distance in metres.
  Text(QPoint(W / 2 - 85, 100),
       tr("DISTANCE TO PAD  %1 m").arg(Number("%4.0f", std::abs(FFlight.HorizontalPosition()))),
       {10, QColor(211, 197, 225), true}, true);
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

// The end box says what ENTER does: a practice flight has no report to open. Each line fits the
// box: about 60 characters.
void TFrameLayout::EndOrPause() {
  if (FFlight.Stage() == fsLanded) {
    //: The end box's title, 24 points, at most about 25 characters.
    Message(tr("SUCCESSFUL LANDING"),
            //: The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the mission report).
            {tr("Touchdown! ENTER: %1   R: fly again")
                 .arg(FFlight.Practice() ? tr("close") : tr("mission report"))});
  } else if (FFlight.Stage() == fsCrashed && FFlight.OrbitFailed()) {
    //: The end box's title, 24 points, at most about 25 characters.
    Message(tr("ORBIT LOST"),
            //: The end box: %1 and %2 the safe orbit's lowest and highest altitude in km, %3 what ENTER does.
            {tr("Left the %1-%2 km orbit. ENTER: %3   R: retry")
                 .arg(Rule("%.0f", OrbitSafeMinimum), Rule("%.0f", OrbitSafeMaximum), EnterDoes())});
  } else if (FFlight.Stage() == fsCrashed) {
    //: The end box; ENTER and R are keys, %1 is what ENTER does (close, or open the report).
    const QStringList Lines = CrashCause() << tr("ENTER: %1   R: retry").arg(EnterDoes());
    //: The end box's title, 24 points, at most about 25 characters.
    Message(tr("MISSION FAILED"), Lines);
  } else if (FFlight.LeaveAsked()) {
    //: The box ESC opens during the flight: its title, 24 points, at most about 25 characters.
    Message(tr("LEAVE THE FLIGHT?"),
            //: The box ESC opens during the flight; ESC and ENTER are keys.
            {tr("ESC or ENTER: leave   any other key: fly on")});
  } else if (FFlight.Paused()) {
    //: The pause box's title, 24 points, at most about 25 characters.
    Message(tr("PAUSED"),
            //: The pause box; P and ESC are keys.
            {tr("The flight is on hold.   P: resume   ESC: leave")});
  }
}

// What ENTER does after a crash: close a practice flight, or open the report.
QString TFrameLayout::EnterDoes() const {
  //: What ENTER does in the end box of a practice flight.
  return FFlight.Practice() ? tr("close")
                            //: What ENTER does in the end box: open the mission report.
                            : tr("report");
}

// The limits the touchdown broke, one a line with its figure, so the pilot knows what to fly better.
QStringList TFrameLayout::CrashCause() const {
  QStringList Lines;
  for (const TMessage& Limit : BrokenLandingLimits(FFlight.Record().Touchdown)) {
    //: A line of the end box after a crash; %1 is a landing limit the touchdown broke, with its figures.
    Lines << tr("%1.").arg(TranslatedText(Limit));
  }
  if (Lines.isEmpty()) {
    Lines << tr("Too hard or off the pad.");
  }
  return Lines;
}

// A single detail line stands in the middle of the box; more lines start higher, under the title.
void TFrameLayout::Message(const QString& Title, const QStringList& Details) {
  const QRect MessageBox = BoxBetween(W / 2 - 240, H / 2 - 98, W / 2 + 240, H / 2 + 98);
  RoundBox(MessageBox, 18, QColor(104, 69, 143), PanelFill);
  Text(QPoint(W / 2 - TextWidth(Title, 24, true) / 2, MessageBox.top() + 35), Title, {24, BrightText, true});
  constexpr int LineStep = 22;
  int Y = MessageBox.top() + std::max(80, 91 - LineStep / 2 * (static_cast<int>(Details.size()) - 1));
  for (const QString& Detail : Details) {
    Text(QPoint(W / 2 - TextWidth(Detail, 11, false) / 2, Y), Detail, {11, QColor(196, 177, 216), false});
    Y += LineStep;
  }
}

void TFrameLayout::KeyCap(int X, int Y, const QString& Caption) {
  RoundBox(BoxBetween(X, Y, X + 58, Y + 25), 6, QColor(124, 89, 158), QColor(47, 30, 73));
  Text(QPoint(X + (58 - TextWidth(Caption, 9, true)) / 2, Y + 4), Caption, {9, BrightText, true});
}

// The help box is 640 pixels wide: each line of it holds about 75 characters.
void TFrameLayout::HowToPlay() {
  const QRect HelpBox = BoxBetween(W / 2 - 320, H / 2 - 230, W / 2 + 320, H / 2 + 230);
  RoundBox(HelpBox, 18, QColor(168, 85, 247), PanelFill);
  const int X = HelpBox.left() + 28;
  const int Y = HelpBox.top() + 20;

  //: The help box's title, 22 points.
  Text(QPoint(X, Y), tr("HOW TO PLAY"), {22, BrightText, true});
  //: A heading of the help box.
  Text(QPoint(X, Y + 43), tr("1  LAUNCH"), {12, AccentText, true});
  //: A key's name on a key cap of 58 pixels, 9 points: at most about 7 capitals.
  KeyCap(X, Y + 68, tr("SPACE"));
  //: A line of the help box, beside the SPACE key cap: at most about 65 characters.
  Body(X + 73, Y + 72, tr("Hold to launch. Release when orbit begins."));
  HowToPlayOrbit(X, Y);
  HowToPlayLanding(X, Y);
  HowToPlayFooter(HelpBox, X, Y);
}

void TFrameLayout::HowToPlayOrbit(int X, int Y) {
  //: A heading of the help box.
  Text(QPoint(X, Y + 111), tr("2  STAY IN MOON ORBIT"), {12, AccentText, true});
  //: A key's name (the up arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.
  KeyCap(X, Y + 136, tr("UP"));
  //: A key's name (the down arrow) on a key cap of 58 pixels, 9 points: at most about 7 capitals.
  KeyCap(X + 65, Y + 136, tr("DOWN"));
  //: A line of the help box beside two key caps, at most about 55 characters: %1 the target altitude,
  //: %2 and %3 the safe range's lowest and highest altitude, in km.
  Body(X + 142, Y + 140,
       tr("Tap to target %1 km. Safe range: %2-%3 km.")
           .arg(Rule("%.0f", OrbitTargetAltitude), Rule("%.0f", OrbitSafeMinimum),
                Rule("%.0f", OrbitSafeMaximum)));
  //: A line of the help box, at most about 65 characters; UP and DOWN are arrow keys.
  Body(X + 73, Y + 166, tr("Climbing too fast? Tap DOWN. Falling? Tap UP."));
  //: A line of the help box, at most about 65 characters; %1 is a number of seconds.
  Body(X + 73, Y + 186,
       tr("Hold the purple orbit steady for %1 seconds.").arg(Rule("%.0f", OrbitCaptureHoldS)));
  //: A line of the help box, at most about 65 characters; %1 is the fuel a held key burns, in percent a
  //: second.
  Body(X + 73, Y + 206,
       tr("Tap UP or DOWN alone (%1% fuel/sec); pressing both cancels for free.")
           .arg(Rule("%.2f", OrbitFuelUseRate)));
}

void TFrameLayout::HowToPlayLanding(int X, int Y) {
  //: A heading of the help box.
  Text(QPoint(X, Y + 225), tr("3  CHOOSE YOUR LANDING MODE"), {12, AccentText, true});
  //: The key that switches the landing mode, on a key cap; keep the letter M.
  KeyCap(X, Y + 250, tr("M"));
  //: A line of the help box, at most about 65 characters; AUTO and MANUAL are the landing modes.
  Body(X + 73, Y + 254, tr("During landing, press to switch between AUTO and MANUAL."));
  //: A line of the help box, at most about 75 characters.
  Body(X, Y + 282, tr("AUTO: autopilot guides to the pad and manages braking."));
  //: A line of the help box, at most about 75 characters; SPACE, A and D are keys.
  Body(X, Y + 306, tr("MANUAL: SPACE brakes against gravity; A / D or arrows steer."));
  //: A line of the help box, at most about 75 characters: %1 the highest speed down, %2 sideways, in m/s.
  Body(X, Y + 326,
       tr("Land on the pad below %1 m/s down and %2 m/s sideways.")
           .arg(Rule("%.0f", MaxTouchdownSpeedMPerS), Rule("%.0f", MaxTouchdownSidewaysSpeedMPerS)));
}

void TFrameLayout::HowToPlayFooter(const QRect& HelpBox, int X, int Y) {
  const int LineRight = HelpBox.left() + HelpBox.width() - 28;
  Line(Padded(BoxBetween(X, Y + 376, LineRight + 1, Y + 377)), QPoint(X, Y + 376), QPoint(LineRight, Y + 376),
       QPen(PanelLine, 1));
  //: The help box's foot, left half; R is the key, keep the letter.
  Text(QPoint(X, Y + 389), tr("R  RESTART"), {9, QColor(210, 194, 228), true});
  //: The help box's foot, right half: at most about 40 characters.
  Text(QPoint(W / 2 + 10, Y + 389), tr("A smooth landing beats a fast one."), {9, AccentText, true});
}

// The bar stays while the flight goes on; its words follow the flight.
void TFrameLayout::FlightHint() {
  const TMessage Hint = FFlight.FlightHint();
  if (Hint.Source.empty()) {
    return;
  }
  const QRect HintBox = HintBarBox(W, H);
  RoundBox(HintBox, 8, PanelLine, PanelFill);
  Text(QPoint(HintBox.left() + 12, HintBox.top() + 6), TranslatedText(Hint), {9, QColor(230, 219, 244), true},
       true);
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
  State.Hint = EnglishText(Flight.FlightHint());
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
