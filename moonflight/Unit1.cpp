#include "Unit1.h"

#include "ErrorReport_u.h"
#include "Fonts_u.h"
#include "MissionPlan_u.h"
#include "NumberFormat_u.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr double OrbitTargetAltitude = 100;
constexpr double OrbitSafeMinimum = 60;
constexpr double OrbitSafeMaximum = 140;
constexpr double OrbitCaptureTolerance = 2;
constexpr double MoonGravity = 1.62;
constexpr double LandingThrustAcceleration = 4.5;
constexpr double LaunchFuelUseRate = 1.0;
constexpr double OrbitFuelUseRate = 0.25;
constexpr double LandingFuelUseRate = 0.25;

constexpr double MaxTimeStep = 0.08;
constexpr int ClientWidth = 1000;
constexpr int ClientHeight = 700;

std::string AbsoluteFolder(const std::string& Folder) {
  return WithTrailingSlash(fs::absolute(fs::path(Folder)).lexically_normal().generic_string());
}

// A picture in the premultiplied format QPainter draws fastest; null when the file does not decode.
QImage LoadPicture(const std::string& Path) {
  const QImage Image(QString::fromStdString(Path));
  return Image.isNull() ? Image : Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int RoundEven(double Value) {
  return static_cast<int>(std::nearbyint(Value));
}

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

std::mt19937::result_type ClockSeed() {
  return static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count());
}

const QColor PanelFill(20, 10, 38);
const QColor PanelLine(75, 52, 111);
const QColor ValueText(223, 214, 238);
const QColor AccentText(190, 132, 252);
const QColor BrightText(245, 238, 255);

} // namespace

int VirtualKeyOf(int QtKey) {
  switch (QtKey) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return vkReturn;
  case Qt::Key_Escape:
    return vkEscape;
  case Qt::Key_Space:
    return vkSpace;
  case Qt::Key_Left:
    return vkLeft;
  case Qt::Key_Up:
    return vkUp;
  case Qt::Key_Right:
    return vkRight;
  case Qt::Key_Down:
    return vkDown;
  case Qt::Key_A:
    return vkA;
  case Qt::Key_D:
    return vkD;
  case Qt::Key_M:
    return vkM;
  case Qt::Key_R:
    return vkR;
  default:
    return 0;
  }
}

std::string MoonPictureFolderIn(const std::string& ProgramFolder) {
  const std::string Program = WithTrailingSlash(ProgramFolder);
  const std::array<std::string, 4> Candidates = {
      Program + "Assets/MoonMission/",
      Program + "Assets/",
      AbsoluteFolder(Program + "../../Assets/MoonMission/"),
      InstalledDataFolder(Program) + "Assets/MoonMission/",
  };
  for (const std::string& Candidate : Candidates) {
    if (FileExists(Candidate + "background.png")) {
      return Candidate;
    }
  }
  return AbsoluteFolder(Program + "../../Assets/");
}

TForm1::TForm1(QWidget* AOwner) : TForm1(AOwner, ProgramFolder()) {}

TForm1::TForm1(QWidget* AOwner, const std::string& ProgramFolder)
    : QDialog(AOwner), FMillisecondCounter(SystemMilliseconds), FRandom(ClockSeed()),
      FProgramFolder(WithTrailingSlash(ProgramFolder)) {
  setWindowTitle(QStringLiteral("Orbivane | Mission Control"));
  resize(ClientWidth, ClientHeight);
  setMinimumSize(760, 660);
  QPalette Colours = palette();
  Colours.setColor(QPalette::Window, QColor(13, 7, 30));
  Colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(Colours);
  setAutoFillBackground(true);
  setFont(QFont(QStringLiteral("Segoe UI")));
  setFocusPolicy(Qt::StrongFocus);

  FAssetPath = MoonPictureFolderIn(FProgramFolder);
  LoadGameImages();

  FTimer.setTimerType(Qt::PreciseTimer);
  FTimer.setInterval(30);
  connect(&FTimer, &QTimer::timeout, this, [this] { RunGuarded([this] { GameTick(); }); });
  FLastTick = FMillisecondCounter();
  FStartFuel = 100;
  ResetMission();
  FTimer.start();
}

TForm1::~TForm1() = default;

void TForm1::LoadGameImages() {
  const std::string Missing = "Game images were not found in " + FAssetPath;
  for (const char* Name : {"rocket.png", "earth.png", "moon.png", "flag.png", "background.png"}) {
    if (!FileExists(FAssetPath + Name)) {
      throw std::runtime_error(Missing);
    }
  }
  FRocketImage = LoadPicture(FAssetPath + "rocket.png");
  FEarthImage = LoadPicture(FAssetPath + "earth.png");
  FMoonImage = LoadPicture(FAssetPath + "moon.png");
  FFlagImage = LoadPicture(FAssetPath + "flag.png");
  FBackgroundImage = LoadPicture(FAssetPath + "background.png");
  // A file that is there but does not decode is as good as missing, and the cure is the same.
  for (const QImage* Image : {&FRocketImage, &FEarthImage, &FMoonImage, &FFlagImage, &FBackgroundImage}) {
    if (Image->isNull()) {
      throw std::runtime_error(Missing);
    }
  }
}

void TForm1::SetRocketImage(const std::string& RocketFileName) {
  std::string RocketPath = RocketFileName;
  if (!FileExists(RocketPath)) {
    const std::string BareName = fs::path(RocketFileName).filename().generic_string();
    RocketPath = AssetFileIn("Assets/Base_Models/" + BareName, FProgramFolder, WorkingFolder());
  }
  QImage NewRocketImage = FileExists(RocketPath) ? LoadPicture(RocketPath) : QImage();
  if (NewRocketImage.isNull()) {
    throw std::runtime_error("Selected rocket image was not found: " + RocketFileName);
  }
  FRocketImage = std::move(NewRocketImage);
  update();
}

void TForm1::SetStartFuel(double Percent) {
  // Written so that a NaN, which compares false, falls to the smallest tank.
  FStartFuel = Percent >= 1 ? std::min(Percent, 100.0) : 1.0;
  ResetMission();
}

void TForm1::SetMillisecondCounter(TMillisecondCounter Counter) {
  FMillisecondCounter = std::move(Counter);
  FLastTick = FMillisecondCounter();
}

void TForm1::ResetMission() {
  FStage = fsReady;
  FAltitude = 0;
  FVerticalSpeed = 0;
  FHorizontalSpeed = 0;
  FAngle = 0;
  FHorizontalPosition = -300;
  FFuel = FStartFuel;
  FOrbitAngle = -std::numbers::pi / 2;
  ReleaseAllKeys();
  FLandingMode = lmManual;
  FLandingThrusting = false;
  FOrbitCaptured = false;
  FOrbitFailed = false;
  FOrbitStableTime = 0;
  FOrbitLockedTime = 0;
  FLastTick = FMillisecondCounter();
  update();
}

void TForm1::ReleaseAllKeys() {
  FSpaceDown = false;
  FModeKeyDown = false;
  FLeftDown = false;
  FRightDown = false;
  FUpDown = false;
  FDownDown = false;
}

// A key let go while another window has the focus never reaches this one, so a held SPACE would
// go on firing the engine: leaving the window lets go of every key.
void TForm1::changeEvent(QEvent* Event) {
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    ReleaseAllKeys();
  }
}

void TForm1::StartMission() {
  if (FStage != fsReady) {
    return;
  }
  FStage = fsLaunch;
  FAltitude = 0;
  FVerticalSpeed = 0;
  FHorizontalPosition = 0;
  FHorizontalSpeed = 0;
  FFuel = FStartFuel;
}

void TForm1::StartLanding() {
  FStage = fsLanding;
  FLandingMode = lmManual;
  FLandingThrusting = false;
  FAltitude = 1200;
  FVerticalSpeed = 0;
  FHorizontalPosition = -300;
  FHorizontalSpeed = 0;
  FAngle = 0;
  FSpaceDown = false;
  FLeftDown = false;
  FRightDown = false;
  FUpDown = false;
  FDownDown = false;
}

void TForm1::FormKeyDown(int Key) {
  switch (Key) {
  case vkReturn:
    if (FStage == fsLanded || FStage == fsCrashed) {
      accept();
    } else if (FStage == fsReady) {
      ResetMission();
    }
    break;
  case vkEscape:
    reject();
    break;
  case vkSpace:
    FSpaceDown = true;
    if (FStage == fsReady) {
      StartMission();
    }
    break;
  case vkLeft:
  case vkA:
    FLeftDown = true;
    break;
  case vkUp:
    FUpDown = true;
    break;
  case vkRight:
  case vkD:
    FRightDown = true;
    break;
  case vkDown:
    FDownDown = true;
    break;
  case vkM:
    if (FStage == fsLanding && !FModeKeyDown) {
      FLandingMode = FLandingMode == lmManual ? lmAutomatic : lmManual;
    }
    FModeKeyDown = true;
    break;
  case vkR:
    if (FStage == fsLanded || FStage == fsCrashed) {
      ResetMission();
    }
    break;
  default:
    break;
  }
}

void TForm1::FormKeyUp(int Key) {
  switch (Key) {
  case vkSpace:
    FSpaceDown = false;
    break;
  case vkLeft:
  case vkA:
    FLeftDown = false;
    break;
  case vkUp:
    FUpDown = false;
    break;
  case vkRight:
  case vkD:
    FRightDown = false;
    break;
  case vkDown:
    FDownDown = false;
    break;
  case vkM:
    FModeKeyDown = false;
    break;
  default:
    break;
  }
}

void TForm1::keyPressEvent(QKeyEvent* Event) {
  const int Key = VirtualKeyOf(Event->key());
  if (Key == 0) {
    QDialog::keyPressEvent(Event);
    return;
  }
  RunGuarded([this, Key] { FormKeyDown(Key); });
}

void TForm1::keyReleaseEvent(QKeyEvent* Event) {
  const int Key = VirtualKeyOf(Event->key());
  if (Key == 0) {
    QDialog::keyReleaseEvent(Event);
    return;
  }
  // X11 repeats a held key as release and press pairs; the key is still down.
  if (!Event->isAutoRepeat()) {
    FormKeyUp(Key);
  }
}

void TForm1::GameTick() {
  const uint32_t NowTick = FMillisecondCounter();
  // Unsigned subtraction gives the true elapsed time across a wrap of the counter.
  const uint32_t ElapsedMs = NowTick - FLastTick;
  FLastTick = NowTick;
  const double DeltaTime = std::min(ElapsedMs / 1000.0, MaxTimeStep);
  switch (FStage) {
  case fsLaunch:
    LaunchStep(DeltaTime);
    break;
  case fsOrbit:
    OrbitStep(DeltaTime);
    break;
  case fsLanding:
    LandingStep(DeltaTime);
    break;
  case fsReady:
  case fsLanded:
  case fsCrashed:
    break;
  }
  update();
}

void TForm1::LaunchStep(double DeltaTime) {
  if (FLeftDown) {
    FAngle = std::max(FAngle - 0.9 * DeltaTime, -0.65);
  }
  if (FRightDown) {
    FAngle = std::min(FAngle + 0.9 * DeltaTime, 0.65);
  }
  double Thrust = 0;
  if (FSpaceDown && FFuel > 0) {
    Thrust = 20;
    FFuel = std::max(FFuel - LaunchFuelUseRate * DeltaTime, 0.0);
  }
  FVerticalSpeed += (std::cos(FAngle) * Thrust - 5.2) * DeltaTime;
  FHorizontalSpeed += std::sin(FAngle) * Thrust * DeltaTime;
  FAltitude += FVerticalSpeed * DeltaTime;
  FHorizontalPosition += FHorizontalSpeed * DeltaTime;
  if (FAltitude >= 125) {
    EnterOrbit();
  } else if (FAltitude < -8) {
    FStage = fsCrashed;
  }
}

void TForm1::EnterOrbit() {
  FStage = fsOrbit;
  FAltitude = 96;
  FVerticalSpeed = -0.16;
  FOrbitAngle = -std::numbers::pi / 2;
  FOrbitCaptured = false;
  FOrbitFailed = false;
  FOrbitStableTime = 0;
  FOrbitLockedTime = 0;
}

void TForm1::OrbitStep(double DeltaTime) {
  FOrbitAngle += 0.34 * DeltaTime;
  if (FOrbitCaptured) {
    FOrbitLockedTime += DeltaTime;
    if (FOrbitLockedTime >= 1.5) {
      FSpaceDown = false;
      StartLanding();
    }
    return;
  }
  double Thrust = 0;
  if (FUpDown != FDownDown && FFuel > 0) {
    Thrust = FUpDown ? 0.22 : -0.22;
    FFuel = std::max(FFuel - OrbitFuelUseRate * DeltaTime, 0.0);
  }
  FVerticalSpeed += DeltaTime * (0.012 * std::sin(1.7 * FOrbitAngle) + Thrust - 0.12 * FVerticalSpeed);
  FVerticalSpeed = std::clamp(FVerticalSpeed, -0.8, 0.8);
  FAltitude += FVerticalSpeed * DeltaTime;
  if (FAltitude < OrbitSafeMinimum || FAltitude > OrbitSafeMaximum) {
    FOrbitFailed = true;
    FStage = fsCrashed;
  } else if (std::abs(FAltitude - OrbitTargetAltitude) <= OrbitCaptureTolerance &&
             std::abs(FVerticalSpeed) <= 0.025) {
    FOrbitStableTime += DeltaTime;
    if (FOrbitStableTime >= 3.0) {
      FOrbitCaptured = true;
      FOrbitLockedTime = 0;
    }
  } else {
    FOrbitStableTime = 0;
  }
}

void TForm1::LandingStep(double DeltaTime) {
  double Thrust = 0;
  if (FLandingMode == lmAutomatic) {
    AutopilotStep(DeltaTime, Thrust);
  } else {
    ManualLandingStep(DeltaTime, Thrust);
  }
  FVerticalSpeed += (MoonGravity - Thrust) * DeltaTime;
  FAltitude -= FVerticalSpeed * DeltaTime;
  FHorizontalPosition += FHorizontalSpeed * DeltaTime;
  if (FAltitude <= 0) {
    Touchdown();
  }
}

void TForm1::AutopilotStep(double DeltaTime, double& Thrust) {
  double TargetVerticalSpeed = 1.5;
  if (FAltitude > 150) {
    TargetVerticalSpeed = 30;
  } else if (FAltitude > 40) {
    TargetVerticalSpeed = 8;
  } else if (FAltitude > 10) {
    TargetVerticalSpeed = 3;
  }
  double HorizontalThrust = 0;
  if (FFuel > 0) {
    Thrust = std::clamp((FVerticalSpeed - TargetVerticalSpeed) * 1.8 + MoonGravity, 0.0,
                        LandingThrustAcceleration);
    const double TargetHorizontalSpeed = std::clamp(-FHorizontalPosition * 0.45, -16.0, 16.0);
    HorizontalThrust = std::clamp((TargetHorizontalSpeed - FHorizontalSpeed) * 1.8, -4.5, 4.5);
    const double Burn = (std::abs(HorizontalThrust) + Thrust) / 4.5 * LandingFuelUseRate;
    FFuel = std::max(FFuel - DeltaTime * Burn, 0.0);
  }
  FLandingThrusting = Thrust > 0.2;
  FHorizontalSpeed += HorizontalThrust * DeltaTime;
}

void TForm1::ManualLandingStep(double DeltaTime, double& Thrust) {
  FLandingThrusting = FSpaceDown && FFuel > 0;
  if (FLandingThrusting) {
    Thrust = LandingThrustAcceleration;
    FFuel = std::max(FFuel - LandingFuelUseRate * DeltaTime, 0.0);
  }
  if (FLeftDown) {
    FHorizontalSpeed -= 11 * DeltaTime;
  }
  if (FRightDown) {
    FHorizontalSpeed += 11 * DeltaTime;
  }
  FHorizontalSpeed *= std::pow(0.985, 30 * DeltaTime);
}

void TForm1::Touchdown() {
  FAltitude = 0;
  const bool OnPad = std::abs(FHorizontalPosition) <= 75;
  const bool Gentle = std::abs(FHorizontalSpeed) <= 22 && FVerticalSpeed >= 0 && FVerticalSpeed <= 7;
  FStage = OnPad && Gentle ? fsLanded : fsCrashed;
}

std::string TForm1::StageName() const {
  switch (FStage) {
  case fsReady:
    return "READY FOR LAUNCH";
  case fsLaunch:
    return "ASCENT";
  case fsOrbit:
    return FOrbitCaptured ? "ORBIT CAPTURED" : "STABILIZE ORBIT";
  case fsLanding:
    return FLandingMode == lmAutomatic ? "AUTO LANDING" : "MANUAL LANDING";
  case fsLanded:
    return "MISSION COMPLETE";
  case fsCrashed:
    return "MISSION LOST";
  }
  return {};
}

std::string TForm1::FlightHint() const {
  const std::string FuelNote = "  |  0.25% FUEL/SEC WHILE HELD";
  switch (FStage) {
  case fsLaunch:
    return "HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER";
  case fsOrbit:
    if (FOrbitCaptured) {
      return "ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY";
    }
    if (FUpDown && FDownDown) {
      return "UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED";
    }
    if (FVerticalSpeed > 0.02 && FAltitude >= 95) {
      return "CLIMBING  |  TAP DOWN TO SLOW" + FuelNote;
    }
    if (FVerticalSpeed < -0.02 && FAltitude <= 105) {
      return "FALLING  |  TAP UP TO SLOW" + FuelNote;
    }
    if (FAltitude < 98) {
      return "BELOW TARGET  |  TAP UP TO RAISE ORBIT" + FuelNote;
    }
    if (FAltitude > 102) {
      return "ABOVE TARGET  |  TAP DOWN TO LOWER ORBIT" + FuelNote;
    }
    return "NEAR TARGET  |  RELEASE KEYS AND LET THE ROCKET SETTLE";
  case fsLanding:
    return FLandingMode == lmAutomatic
               ? "AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL"
               : "MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO";
  case fsReady:
  case fsLanded:
  case fsCrashed:
    break;
  }
  return {};
}

TMoonOutcome TForm1::Outcome() const {
  TMoonOutcome Result;
  Result.Flown = FStage == fsLanded || FStage == fsCrashed;
  Result.Landed = FStage == fsLanded;
  Result.FuelLeft = FFuel;
  return Result;
}

TFlightValues TForm1::FlightValues() const {
  return {FAltitude, FVerticalSpeed, FHorizontalPosition, FHorizontalSpeed, FFuel};
}

void TForm1::SetFlightValues(const TFlightValues& Values) {
  FAltitude = Values.Altitude;
  FVerticalSpeed = Values.VerticalSpeed;
  FHorizontalPosition = Values.HorizontalPosition;
  FHorizontalSpeed = Values.HorizontalSpeed;
  FFuel = Values.Fuel;
}

void TForm1::paintEvent(QPaintEvent* /*Event*/) {
  // The painter ends before an error is reported, so the report never paints into a half-drawn frame.
  RunGuarded([this] {
    QPainter Canvas(this);
    FormPaint(Canvas);
  });
}

void TForm1::FormPaint(QPainter& Canvas) {
  DrawBackground(Canvas);
  const TRocketPose Rocket = DrawScene(Canvas);
  // Near the ground the rocket flies through the hint bar's band: it stays in front of the bar.
  DrawFlightHint(Canvas);
  DrawRocket(Canvas, Rocket.X, Rocket.Y, Rocket.Angle);
  DrawHud(Canvas);
  if (FStage == fsReady) {
    DrawHowToPlay(Canvas);
  } else if (FStage == fsLanded) {
    DrawMessage(Canvas, "SUCCESSFUL LANDING", "Touchdown! ENTER: mission report   R: fly again");
  } else if (FStage == fsCrashed && FOrbitFailed) {
    DrawMessage(Canvas, "ORBIT LOST", "Left the 60-140 km orbit. ENTER: report   R: retry");
  } else if (FStage == fsCrashed) {
    DrawMessage(Canvas, "MISSION FAILED", "Too hard or off the pad. ENTER: report   R: retry");
  }
}

// A crash in the ascent shows the landing site; a lost orbit shows the orbit.
TForm1::TRocketPose TForm1::DrawScene(QPainter& Canvas) {
  if (FStage == fsReady || FStage == fsLaunch) {
    return DrawLaunchScene(Canvas);
  }
  if (FStage == fsOrbit || (FStage == fsCrashed && FOrbitFailed)) {
    return DrawOrbitScene(Canvas);
  }
  return DrawLandingScene(Canvas);
}

void TForm1::DrawText(QPainter& Canvas, int X, int Y, const std::string& Text, int Size, QColor TextColor,
                      bool Bold) {
  Canvas.setFont(FlightFont(Size, Bold));
  Canvas.setPen(TextColor);
  // The point is the text's top-left corner, as the layout gives it.
  Canvas.drawText(QRect(X, Y, width(), height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                  QString::fromStdString(Text));
}

void TForm1::DrawImage(QPainter& Canvas, const QImage& Image, int X, int Y, int Width, int Height,
                       double Angle) {
  Canvas.save();
  Canvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  Canvas.translate(X, Y);
  Canvas.rotate(Angle * 180 / std::numbers::pi);
  Canvas.drawImage(QRectF(-Width / 2.0, -Height / 2.0, Width, Height), Image);
  Canvas.restore();
}

void TForm1::DrawRocket(QPainter& Canvas, int X, int Y, double Angle) {
  const bool Flame = (FSpaceDown && (FStage == fsLaunch || FStage == fsLanding)) ||
                     (FStage == fsLanding && FLandingThrusting);
  if (Flame) {
    const int Flicker = std::uniform_int_distribution<int>(0, 8)(FRandom);
    Canvas.setPen(QPen(QColor(255, 168, 72), 1));
    Canvas.setBrush(QColor(255, 116, 49));
    const std::array<QPoint, 3> Corners = {QPoint(X - 7, Y + 16), QPoint(X + 7, Y + 16),
                                           QPoint(X, Y + 34 + Flicker)};
    Canvas.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
  }
  DrawImage(Canvas, FRocketImage, X, Y, 48, 64, Angle);
}

void TForm1::DrawBackground(QPainter& Canvas) {
  Canvas.save();
  Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
  Canvas.drawImage(QRect(0, 0, width(), height()), FBackgroundImage);
  Canvas.restore();
}

void TForm1::DrawHud(QPainter& Canvas) {
  const int W = width();
  DrawText(Canvas, 28, 22, "ORBIVANE", 19, BrightText, true);
  DrawText(Canvas, 29, 49, "MISSION CONTROL  /  01", 9, QColor(167, 148, 190), false);

  DrawRoundBox(Canvas, Box(27, 86, 278, 236), 12, PanelLine, PanelFill);
  DrawText(Canvas, 43, 99, "FLIGHT STATUS", 9, QColor(184, 158, 210), true);
  DrawText(Canvas, 43, 121, StageName(), 13, AccentText, true);
  DrawStatusLines(Canvas);

  DrawFuelPanel(Canvas);

  DrawText(Canvas, W - 235, 27, "MISSION  /  MOON", 10, QColor(194, 172, 221), true);
  DrawText(Canvas, W - 235, 47, "01  LAUNCH  >  02  MOON ORBIT", 9, QColor(158, 136, 184), false);
  DrawText(Canvas, W - 235, 64, "03  LANDING", 9, QColor(158, 136, 184), false);
}

void TForm1::DrawStatusLines(QPainter& Canvas) {
  switch (FStage) {
  case fsLanding:
  case fsLanded:
  case fsCrashed:
    DrawText(Canvas, 43, 153, Format("ALTITUDE   %4.0f m", {std::max(FAltitude, 0.0)}), 10, ValueText, false);
    DrawText(Canvas, 43, 174, Format("VERTICAL   %4.1f m/s", {FVerticalSpeed}), 10, ValueText, false);
    DrawText(Canvas, 43, 195, Format("HORIZONTAL %4.1f m/s", {FHorizontalSpeed}), 10, ValueText, false);
    if (FStage == fsLanding && FLandingMode == lmAutomatic) {
      DrawText(Canvas, 43, 214, "MODE: AUTO  (M TO SWITCH)", 9, AccentText, true);
    } else if (FStage == fsLanding) {
      DrawText(Canvas, 43, 214, "MODE: MANUAL  (M TO SWITCH)", 9, ValueText, true);
    }
    break;
  case fsOrbit:
    DrawText(Canvas, 43, 153, Format("ALT   %5.1f km / TARGET 100", {FAltitude}), 10, ValueText, false);
    DrawText(Canvas, 43, 174, Format("RADIAL SPEED %+4.0f m/s", {FVerticalSpeed * 1000}), 10, ValueText,
             false);
    if (FOrbitCaptured) {
      DrawText(Canvas, 43, 195, "ORBIT LOCKED - LANDING NEXT", 9, AccentText, true);
    } else {
      DrawText(Canvas, 43, 195, Format("LOCK STABILITY  %1.1f / 3.0 s", {FOrbitStableTime}), 9, ValueText,
               false);
    }
    break;
  case fsReady:
  case fsLaunch:
    DrawText(Canvas, 43, 155, Format("ALTITUDE   %4.0f km", {FAltitude}), 10, ValueText, false);
    DrawText(Canvas, 43, 177, Format("CLIMB      %4.1f km/s", {FVerticalSpeed}), 10, ValueText, false);
    break;
  }
}

void TForm1::DrawFuelPanel(QPainter& Canvas) {
  const int W = width();
  const int H = height();
  const int FuelLeft = std::min(W - 540, 384);
  const int BarWidth = 500;
  DrawRoundBox(Canvas, Box(FuelLeft - 24, H - 95, FuelLeft + 526, H - 12), 9, QColor(96, 66, 133), PanelFill);
  DrawText(Canvas, FuelLeft, H - 79, Format("FUEL REMAINING   %4.1f%%", {FFuel}), 10, QColor(222, 207, 239),
           true);
  FillBox(Canvas, FuelLeft, H - 50, FuelLeft + BarWidth, H - 25, QColor(43, 28, 66));
  const int FuelWidth = RoundEven(std::clamp(FFuel / 100, 0.0, 1.0) * BarWidth);
  QColor FuelColor(240, 110, 165);
  if (FFuel > 50) {
    FuelColor = QColor(168, 85, 247);
  } else if (FFuel > 20) {
    FuelColor = QColor(216, 180, 254);
  }
  if (FuelWidth > 0) {
    FillBox(Canvas, FuelLeft, H - 50, FuelLeft + FuelWidth, H - 25, FuelColor);
  }
  Canvas.setPen(QPen(QColor(139, 110, 170), 1));
  Canvas.setBrush(Qt::NoBrush);
  Canvas.drawRect(QRect(FuelLeft, H - 50, BarWidth - 1, 24));
}

TForm1::TRocketPose TForm1::DrawLaunchScene(QPainter& Canvas) {
  const int W = width();
  const int H = height();
  const int GroundY = H - 112;
  Canvas.setPen(QPen(QColor(88, 59, 126), 1));
  Canvas.setBrush(QColor(25, 12, 48));
  DrawEllipseIn(Canvas, W / 2 - 370, GroundY - 94, W / 2 + 370, GroundY + 520);
  Canvas.setPen(QPen(QColor(109, 72, 151), 1));
  Canvas.setBrush(QColor(33, 17, 51));
  Canvas.drawRect(QRect(0, GroundY, W - 1, H - GroundY - 1));
  Canvas.setPen(QPen(QColor(157, 118, 204), 1));
  const std::array<QPoint, 4> Tower = {QPoint(W / 2 - 42, GroundY), QPoint(W / 2 - 42, GroundY - 75),
                                       QPoint(W / 2 + 42, GroundY - 75), QPoint(W / 2 + 42, GroundY)};
  Canvas.drawPolyline(Tower.data(), static_cast<int>(Tower.size()));
  return {W / 2, GroundY - 87 - RoundEven(FAltitude * 1.4), FAngle};
}

TForm1::TRocketPose TForm1::DrawOrbitScene(QPainter& Canvas) {
  const int W = width();
  const int H = height();
  const int CX = W / 2;
  const int CY = H / 2 + 35;
  const int OrbitRadius = std::min(W / 3, 220);
  const int ActualRadius = OrbitRadius + RoundEven((FAltitude - 100) * 2);
  Canvas.setBrush(Qt::NoBrush);
  const QPen Dashed(QColor(75, 52, 111), 1, Qt::DashLine);
  DrawCircle(Canvas, CX, CY, OrbitRadius + 16, Dashed);
  DrawCircle(Canvas, CX, CY, OrbitRadius - 16, Dashed);
  DrawCircle(Canvas, CX, CY, OrbitRadius, QPen(QColor(168, 85, 247), 1));
  DrawCircle(Canvas, CX, CY, ActualRadius, QPen(QColor(216, 180, 254), 1, Qt::DotLine));

  DrawImage(Canvas, FMoonImage, CX, CY, 150, 150, 0);
  DrawImage(Canvas, FEarthImage, CX + OrbitRadius + 58, CY - OrbitRadius + 28, 54, 54, 0);
  // Just below the Moon: lower down it would run into the line under it at any usual height.
  DrawText(Canvas, CX - 103, CY + 84, "MOON ORBIT  /  TARGET 100 KM", 9, QColor(194, 172, 221), true);
  if (FOrbitCaptured) {
    DrawText(Canvas, CX - 177, H - 190, "MOON ORBIT CAPTURED  /  STARTING LANDING", 9, AccentText, true);
  } else {
    DrawText(Canvas, CX - 184, H - 190, "UP: RAISE ALTITUDE     DOWN: LOWER ALTITUDE     HOLD PURPLE TRACK",
             9, QColor(210, 194, 228), true);
  }
  // The nose points away from the Moon.
  return {CX + RoundEven(std::cos(FOrbitAngle) * ActualRadius),
          CY + RoundEven(std::sin(FOrbitAngle) * ActualRadius), FOrbitAngle + std::numbers::pi / 2};
}

TForm1::TRocketPose TForm1::DrawLandingScene(QPainter& Canvas) {
  const int W = width();
  const int H = height();
  const int GroundY = H - 126;
  FillBox(Canvas, 0, GroundY + 25, W, H, QColor(44, 31, 58));
  const int MoonSize = RoundEven(W * 1.5);
  DrawImage(Canvas, FMoonImage, W / 2, GroundY + RoundEven(W * 0.6), MoonSize, MoonSize, 0);

  Canvas.setPen(QPen(QColor(94, 69, 113), 1));
  for (int I = 0; I <= 11; ++I) {
    const int TerrainY = GroundY + 42 + (I % 4) * 21;
    const int MarkX = (I * 109) % W;
    Canvas.drawLine(MarkX, TerrainY, MarkX + 34, TerrainY + 3);
  }
  Canvas.setPen(QPen(QColor(197, 153, 255), 3));
  Canvas.drawLine(W / 2 - 47, GroundY + 4, W / 2 + 47, GroundY + 4);
  Canvas.setPen(QPen(QColor(197, 153, 255), 1));
  DrawText(Canvas, W / 2 - 50, GroundY + 15, "LANDING ZONE", 8, QColor(215, 186, 255), true);

  if (FStage == fsLanded) {
    DrawImage(Canvas, FFlagImage, W / 2 + 160, GroundY - 43, 210, 126, 0);
  }
  DrawText(Canvas, W / 2 - 85, 100, Format("DISTANCE TO PAD  %4.0f m", {std::abs(FHorizontalPosition)}), 10,
           QColor(211, 197, 225), true);
  // The rocket leans against its sideways motion.
  return {W / 2 + RoundEven(FHorizontalPosition * 0.48),
          GroundY - 28 - RoundEven(std::max(FAltitude, 0.0) * 0.32), -FHorizontalSpeed * 0.012};
}

void TForm1::DrawMessage(QPainter& Canvas, const std::string& Title, const std::string& Detail) {
  const int W = width();
  const int H = height();
  const QRect MessageBox = Box(W / 2 - 240, H / 2 - 98, W / 2 + 240, H / 2 + 98);
  DrawRoundBox(Canvas, MessageBox, 18, QColor(104, 69, 143), PanelFill);
  DrawText(Canvas, W / 2 - TextWidth(Title, 24, true) / 2, MessageBox.top() + 35, Title, 24, BrightText,
           true);
  DrawText(Canvas, W / 2 - TextWidth(Detail, 11, false) / 2, MessageBox.top() + 91, Detail, 11,
           QColor(196, 177, 216), false);
}

void TForm1::DrawKeyCap(QPainter& Canvas, int X, int Y, const std::string& Caption) {
  DrawRoundBox(Canvas, Box(X, Y, X + 58, Y + 25), 6, QColor(124, 89, 158), QColor(47, 30, 73));
  DrawText(Canvas, X + (58 - TextWidth(Caption, 9, true)) / 2, Y + 4, Caption, 9, BrightText, true);
}

void TForm1::DrawHowToPlay(QPainter& Canvas) {
  const int W = width();
  const int H = height();
  const QRect HelpBox = Box(W / 2 - 320, H / 2 - 230, W / 2 + 320, H / 2 + 230);
  DrawRoundBox(Canvas, HelpBox, 18, QColor(168, 85, 247), PanelFill);
  const int X = HelpBox.left() + 28;
  const int Y = HelpBox.top() + 20;
  const int Center = W / 2;
  const auto Section = [&](int Top, const std::string& Title) {
    DrawText(Canvas, X, Top, Title, 12, AccentText, true);
  };
  const auto Body = [&](int Left, int Top, const std::string& Text) {
    DrawText(Canvas, Left, Top, Text, 10, ValueText, false);
  };

  DrawText(Canvas, X, Y, "HOW TO PLAY", 22, BrightText, true);
  Section(Y + 43, "1  LAUNCH");
  DrawKeyCap(Canvas, X, Y + 68, "SPACE");
  Body(X + 73, Y + 72, "Hold to launch. Release when orbit begins.");
  Section(Y + 111, "2  STAY IN MOON ORBIT");
  DrawKeyCap(Canvas, X, Y + 136, "UP");
  DrawKeyCap(Canvas, X + 65, Y + 136, "DOWN");
  Body(X + 142, Y + 140, "Tap to target 100 km. Safe range: 60-140 km.");
  Body(X + 73, Y + 166, "Climbing too fast? Tap DOWN. Falling? Tap UP.");
  Body(X + 73, Y + 186, "Hold the purple orbit steady for 3 seconds.");
  Body(X + 73, Y + 206, "Tap UP or DOWN alone (0.25% fuel/sec); pressing both cancels for free.");
  Section(Y + 225, "3  CHOOSE YOUR LANDING MODE");
  DrawKeyCap(Canvas, X, Y + 250, "M");
  Body(X + 73, Y + 254, "During landing, press to switch between AUTO and MANUAL.");
  Body(X, Y + 282, "AUTO: autopilot guides to the pad and manages braking.");
  Body(X, Y + 306, "MANUAL: SPACE brakes against gravity; A / D or arrows steer.");
  Body(X, Y + 326, "Land on the pad below 7 m/s down and 22 m/s sideways.");
  Canvas.setPen(QPen(PanelLine, 1));
  Canvas.drawLine(X, Y + 376, HelpBox.left() + HelpBox.width() - 28, Y + 376);
  DrawText(Canvas, X, Y + 389, "R  RESTART", 9, QColor(210, 194, 228), true);
  DrawText(Canvas, Center + 10, Y + 389, "A smooth landing beats a fast one.", 9, AccentText, true);
}

void TForm1::DrawFlightHint(QPainter& Canvas) {
  const std::string HintText = FlightHint();
  if (HintText.empty()) {
    return;
  }
  const QRect HintBox = Box(28, height() - 166, width() - 28, height() - 138);
  DrawRoundBox(Canvas, HintBox, 8, PanelLine, PanelFill);
  DrawText(Canvas, HintBox.left() + 12, HintBox.top() + 6, HintText, 9, QColor(230, 219, 244), true);
}

TMoonOutcome ShowOrbivaneMissionFrom(const std::string& ProgramFolder, const std::string& RocketFileName,
                                     double StartFuelPercent) {
  TMoonOutcome Result;
  // Owning the window here destroys it on every way out, errors included.
  const auto MissionForm = std::make_unique<TForm1>(nullptr, ProgramFolder);
  MissionForm->setObjectName(QStringLiteral("MissionForm"));
  MissionForm->SetRocketImage(RocketFileName);
  MissionForm->SetStartFuel(StartFuelPercent);
  MissionForm->exec();
  Result = MissionForm->Outcome();
  return Result;
}

TMoonOutcome ShowOrbivaneMission(const std::string& RocketFileName, double StartFuelPercent) {
  return ShowOrbivaneMissionFrom(ProgramFolder(), RocketFileName, StartFuelPercent);
}
