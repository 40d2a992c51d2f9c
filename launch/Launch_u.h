// The launch window: a ten-second countdown, a vertical climb under thrust minus weight with fuel
// drawn from a gauge of whole US gallons, booster separation at 100,000 ft, and the hand-over back
// to the design window or on to the Moon.
#pragma once

#include "Clock_u.h"
#include "NumberFormat_u.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

class QCloseEvent;
class QLabel;
class QPainter;
class QProgressBar;
class QPushButton;
class QTimer;

inline constexpr double MetersToFeet = 3.28084;
inline constexpr double ScenePixelsPerMeter = 0.15;
inline constexpr double CloudBaseAltitude = 1500;
inline constexpr double CloudFadeStartAltitude = 8000;
inline constexpr double CloudTopAltitude = 12000;
inline constexpr double ThrusterJettisonAltitudeFeet = 100000;
inline constexpr double CoreStageAcceleration = 6;
inline constexpr double ThrusterSeparationSpeed = 45;
inline constexpr double ThrusterSeparationGravity = 90;
inline constexpr int ThrusterSpriteWidth = 72;
inline constexpr int ThrusterSpriteHeight = 185;
inline constexpr int LeftThrusterOffset = -56;
inline constexpr int RightThrusterOffset = -16;

struct TCloud {
  int X = 0;
  double Y = 0;
  double Scale = 1;
};

struct TStar {
  int X = 0;
  double Y = 0;
  int Size = 1;
};

// A colour packs red in its lowest byte, green in the next and blue in the third.
using TColor = uint32_t;
constexpr TColor RGBColor(int Red, int Green, int Blue) {
  return static_cast<TColor>(Red) | (static_cast<TColor>(Green) << 8) | (static_cast<TColor>(Blue) << 16);
}
constexpr int RedOf(TColor Color) {
  return static_cast<int>(Color & 0xFF);
}
constexpr int GreenOf(TColor Color) {
  return static_cast<int>((Color >> 8) & 0xFF);
}
constexpr int BlueOf(TColor Color) {
  return static_cast<int>((Color >> 16) & 0xFF);
}

// Each channel moves from the day colour (SpaceBlend 0) to the space colour (SpaceBlend 1).
TColor BlendColor(TColor DayColor, TColor SpaceColor, double SpaceBlend);

// The texts of the telemetry labels and the fuel label in the given number format.
struct TTelemetryTexts {
  std::string Altitude;
  std::string Velocity;
  std::string Acceleration;
  std::string Help; // empty when no design is loaded
};
TTelemetryTexts TelemetryTexts(double AltitudeM, double VelocityMPerS, double AccelerationMPerS2,
                               bool HasParameters, double MassKg, double ThrustN, const TNumberFormat& Fmt);
std::string FuelText(double FuelCapacityGallons, int GaugePosition, int GaugeMaximum,
                     const TNumberFormat& Fmt);
// Whole gallons the gauge can hold: the capacity rounded up, clamped to the gauge's integer range.
int GaugeMaximumFor(double FuelCapacityGallons);

// Resolves a relative asset path ("Assets/Thrusters/Thrust_1_1.png") to a file path.
using TAssetLookup = std::function<std::string(const std::string& RelPath)>;

// The scene's paint box: opaque, never erased, and painted by its owner's handler.
class TLaunchSceneControl : public QWidget {
  Q_OBJECT
public:
  explicit TLaunchSceneControl(QWidget* Parent = nullptr);
  std::function<void(TLaunchSceneControl* Sender)> OnPaint;

protected:
  void paintEvent(QPaintEvent* Event) override;
};

class TfrmLaunch : public QWidget {
  Q_OBJECT
public:
  explicit TfrmLaunch(QWidget* Parent = nullptr);

  std::function<void(TfrmLaunch* Sender)> OnContinue;
  std::function<void(TfrmLaunch* Sender)> OnBackToDesign;

  // Mass in kg (above 0), thrust in N, tank in US gallons, burn rate in US gallons per second, and
  // the bare file names of the hull and booster pictures. Throws std::runtime_error when a picture
  // is missing or unreadable, before anything changes.
  void PrepareLaunch(double Mass, double Thrust, double FuelCapacityGallons,
                     double FuelConsumptionGallonsPerSecond, const std::string& RocketFile,
                     const std::string& ThrusterFile);

  // Test seams: time, chance, the asset folders, and the handlers the timers and buttons call.
  void SetStopwatchClock(TSecondsClock Clock);
  void SeedRandom(uint32_t Seed); // also draws the scenery anew from the seed
  void SetAssetLookup(TAssetLookup Lookup);
  void CountdownTimerTimer();
  void AnimationTimerTimer();
  void StartButtonClick();
  void ResetButtonClick();
  void ContinueClick();
  void BackClick();

  // Read access for tests and for the benchmark.
  double Altitude() const { return FAltitude; }
  double Velocity() const { return FVelocity; }
  double Acceleration() const { return FAcceleration; }
  double FuelConsumptionRemainder() const { return FFuelConsumptionRemainder; }
  double ThrusterDriftX() const { return FThrusterDriftX; }
  double ThrusterDriftY() const { return FThrusterDriftY; }
  bool HasParameters() const { return FHasParameters; }
  bool FlightRunning() const { return FFlightRunning; }
  bool ThrustersDetached() const { return FThrustersDetached; }
  bool OrbitReached() const { return FOrbitReached; }
  bool FlightOver() const { return FFlightOver; }
  int Countdown() const { return FCountdown; }
  const std::string& CountdownText() const { return FCountdownText; }
  TColor CountdownColor() const { return FCountdownColor; }
  bool CountdownVisible() const { return FCountdownVisible; }
  bool IsCountdownTimerActive() const;
  int CountdownInterval() const;
  bool IsAnimationTimerActive() const;
  int GaugePosition() const;
  int GaugeMaximum() const;
  std::string AltitudeText() const;
  std::string VelocityText() const;
  std::string AccelerationText() const;
  std::string FlightStatusText() const;
  std::string HelpText() const;
  std::string FuelLabelText() const;
  std::string StartButtonText() const;
  bool IsContinueVisible() const;
  const std::array<TCloud, 10>& Clouds() const { return FClouds; }
  const std::array<TStar, 40>& Stars() const { return FStars; }
  // Composes one frame at the scene's current size, exactly as a repaint does, and returns it.
  const QImage& ComposeSceneFrame();

protected:
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void CreateControls();
  void LayOutControls();
  void CreateScenery();
  void LoadRocketImages(const std::string& RocketFile, const std::string& ThrusterFile);
  std::string AssetPath(const std::string& FileName) const;
  void BeginCountdown();
  void StartFlight();
  void ResetFlight();
  void UpdateTelemetry();
  void UpdateFuelDisplay();
  void FlowTelemetryLabels();
  void BurnFuel(double DeltaTime);
  void MoveRocket(double DeltaTime, int SceneHeight);
  void SeparateBoosters();
  void RequestRepaint();
  int RandomInt(int Count);
  double RandomReal();
  int SceneWidthAtLeastOne() const;
  int SceneHeightAtLeastOne() const;

  void ScenePaintBoxPaint(TLaunchSceneControl* Sender);
  bool ComposeFrame();
  void DrawBackground(QPainter& Canvas, int Width, int Height, double SpaceBlend);
  void DrawStars(QPainter& Canvas, double SpaceBlend);
  void DrawClouds(QPainter& Canvas);
  void DrawCloud(QPainter& Canvas, const TCloud& Cloud, double Visibility);
  void DrawGround(QPainter& Canvas, int Width, int Height, double Scale);
  void DrawRocket(QPainter& Canvas, int CenterX, int CenterY, double Scale);
  void DrawFlames(QPainter& Canvas, int CenterX, int BodyBottom, int LeftX, int RightX, double Scale);
  void DrawCountdownText(QPainter& Canvas, int Width, int Height);
  void LaunchFormClose();

  QWidget* ControlPanel = nullptr;
  QLabel* TitleLabel = nullptr;
  QLabel* HelpLabel = nullptr;
  QLabel* AltitudeLabel = nullptr;
  QLabel* VelocityLabel = nullptr;
  QLabel* AccelerationLabel = nullptr;
  QLabel* FlightStatusLabel = nullptr;
  QPushButton* StartButton = nullptr;
  QPushButton* ResetButton = nullptr;
  QPushButton* FBackButton = nullptr;
  QPushButton* FContinueButton = nullptr;
  TLaunchSceneControl* ScenePaintBox = nullptr;
  QLabel* FuelLabel = nullptr;
  QProgressBar* TankBar = nullptr;
  QTimer* AnimationTimer = nullptr;
  QTimer* FCountdownTimer = nullptr;

  double FMass = 0;
  double FThrust = 0;
  double FAltitude = 0;
  double FVelocity = 0;
  double FAcceleration = 0;
  double FThrusterDriftX = 0;
  double FThrusterDriftY = 0;
  double FThrusterDriftVelocityY = 0;
  double FFuelCapacityGallons = 0;
  double FFuelConsumptionGallonsPerSecond = 0;
  double FFuelConsumptionRemainder = 0;
  bool FHasParameters = false;
  bool FFlightRunning = false;
  bool FThrustersDetached = false;
  bool FOrbitReached = false;
  bool FFlightOver = false;
  TStopwatch FAnimationStopwatch;

  int FCountdown = 0;
  int FFlashCount = 0;
  std::string FCountdownText;
  TColor FCountdownColor = RGBColor(255, 255, 255);
  bool FCountdownVisible = false;

  std::array<TCloud, 10> FClouds{};
  std::array<TStar, 40> FStars{};
  std::mt19937 FRandom;
  TAssetLookup FAssetLookup;

  QImage FBodyImage;
  QImage FLeftThrusterImage;
  QImage FRightThrusterImage;
  QImage FGradientBitmap;
  QImage FSceneBitmap;
};
