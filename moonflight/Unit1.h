// The Moon flight: a modal mission-control window that plays the ascent, the orbit capture and the
// landing under keyboard control, and returns how the flight ended.
#pragma once

#include "Clock_u.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <cstdint>
#include <random>
#include <string>

class QEvent;
class QKeyEvent;
class QPaintEvent;
class QPainter;

enum TFlightStage { fsReady, fsLaunch, fsOrbit, fsLanding, fsLanded, fsCrashed };
enum TLandingMode { lmManual, lmAutomatic };

struct TMoonOutcome {
  bool Flown = false;
  bool Landed = false;
  double FuelLeft = 0;
};

// The keys of the flight as virtual-key codes; the key handlers take these.
inline constexpr int vkReturn = 13;
inline constexpr int vkEscape = 27;
inline constexpr int vkSpace = 32;
inline constexpr int vkLeft = 37;
inline constexpr int vkUp = 38;
inline constexpr int vkRight = 39;
inline constexpr int vkDown = 40;
inline constexpr int vkA = 65;
inline constexpr int vkD = 68;
inline constexpr int vkM = 77;
inline constexpr int vkR = 82;

// The virtual-key code of a Qt key, or 0 for a key the flight does not use.
int VirtualKeyOf(int QtKey);

// The folder of the five flight pictures for a program in ProgramFolder (ending with "/"): the first
// of Assets/MoonMission/, Assets/, ../../Assets/MoonMission/ and the installed data folder's
// Assets/MoonMission/ that holds background.png, else ../../Assets/. The result ends with "/".
std::string MoonPictureFolderIn(const std::string& ProgramFolder);

// The flight numbers, in the units of the current stage.
struct TFlightValues {
  double Altitude = 0;
  double VerticalSpeed = 0;
  double HorizontalPosition = 0;
  double HorizontalSpeed = 0;
  double Fuel = 0;
};

class TForm1 : public QDialog {
  Q_OBJECT

public:
  // Both throw std::runtime_error when a flight picture is missing. The second looks for the
  // pictures and the rocket as if the program ran from ProgramFolder.
  explicit TForm1(QWidget* AOwner = nullptr);
  TForm1(QWidget* AOwner, const std::string& ProgramFolder);
  ~TForm1() override;

  void SetRocketImage(const std::string& RocketFileName);
  void SetStartFuel(double Percent);
  void SetMillisecondCounter(TMillisecondCounter Counter);

  void ResetMission();
  void StartMission();
  void StartLanding();

  void FormKeyDown(int Key);
  void FormKeyUp(int Key);
  void GameTick();
  void FormPaint(QPainter& Canvas);

  std::string StageName() const;
  std::string FlightHint() const;
  TMoonOutcome Outcome() const;

  TFlightStage Stage() const { return FStage; }
  TLandingMode LandingMode() const { return FLandingMode; }
  bool OrbitCaptured() const { return FOrbitCaptured; }
  bool OrbitFailed() const { return FOrbitFailed; }
  bool LandingThrusting() const { return FLandingThrusting; }
  double OrbitStableTime() const { return FOrbitStableTime; }
  double Angle() const { return FAngle; }
  double OrbitAngle() const { return FOrbitAngle; }
  double StartFuel() const { return FStartFuel; }
  double Altitude() const { return FAltitude; }
  double Fuel() const { return FFuel; }
  TFlightValues FlightValues() const;
  // Puts the craft at a point of the current stage, so that tests can start a step from exact
  // numbers.
  void SetFlightValues(const TFlightValues& Values);

protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  void ReleaseAllKeys();
  // Where a scene puts the rocket; it is drawn after the hint bar so that the bar never hides it.
  struct TRocketPose {
    int X = 0;
    int Y = 0;
    double Angle = 0;
  };

  void LoadGameImages();
  void LaunchStep(double DeltaTime);
  void OrbitStep(double DeltaTime);
  void LandingStep(double DeltaTime);
  void AutopilotStep(double DeltaTime, double& Thrust);
  void ManualLandingStep(double DeltaTime, double& Thrust);
  void EnterOrbit();
  void Touchdown();

  void DrawText(QPainter& Canvas, int X, int Y, const std::string& Text, int Size, QColor TextColor,
                bool Bold);
  void DrawImage(QPainter& Canvas, const QImage& Image, int X, int Y, int Width, int Height, double Angle);
  void DrawRocket(QPainter& Canvas, int X, int Y, double Angle);
  void DrawBackground(QPainter& Canvas);
  void DrawHud(QPainter& Canvas);
  void DrawStatusLines(QPainter& Canvas);
  void DrawFuelPanel(QPainter& Canvas);
  TRocketPose DrawScene(QPainter& Canvas);
  TRocketPose DrawLaunchScene(QPainter& Canvas);
  TRocketPose DrawOrbitScene(QPainter& Canvas);
  TRocketPose DrawLandingScene(QPainter& Canvas);
  void DrawMessage(QPainter& Canvas, const std::string& Title, const std::string& Detail);
  void DrawKeyCap(QPainter& Canvas, int X, int Y, const std::string& Caption);
  void DrawHowToPlay(QPainter& Canvas);
  void DrawFlightHint(QPainter& Canvas);

  QTimer FTimer;
  TFlightStage FStage = fsReady;
  bool FSpaceDown = false;
  bool FModeKeyDown = false;
  bool FLeftDown = false;
  bool FRightDown = false;
  bool FUpDown = false;
  bool FDownDown = false;
  bool FOrbitCaptured = false;
  bool FOrbitFailed = false;
  double FOrbitStableTime = 0;
  double FOrbitLockedTime = 0;
  TLandingMode FLandingMode = lmManual;
  bool FLandingThrusting = false;
  QImage FBackgroundImage;
  QImage FRocketImage;
  QImage FEarthImage;
  QImage FMoonImage;
  QImage FFlagImage;
  double FAltitude = 0;
  double FVerticalSpeed = 0;
  double FHorizontalPosition = 0;
  double FHorizontalSpeed = 0;
  double FFuel = 0;
  double FAngle = 0;
  double FOrbitAngle = 0;
  uint32_t FLastTick = 0;
  double FStartFuel = 100;

  TMillisecondCounter FMillisecondCounter;
  std::mt19937 FRandom;
  std::string FProgramFolder;
  std::string FAssetPath;
};

TMoonOutcome ShowOrbivaneMission(const std::string& RocketFileName, double StartFuelPercent);
// ShowOrbivaneMission for a program in ProgramFolder (the pictures are looked up from there).
TMoonOutcome ShowOrbivaneMissionFrom(const std::string& ProgramFolder, const std::string& RocketFileName,
                                     double StartFuelPercent);
