// The launch window: a ten-second countdown, a vertical climb under thrust minus weight with fuel
// drawn from a gauge of whole US gallons, booster separation at 100,000 ft, and the hand-over back
// to the design window or on to the Moon.
#pragma once

#include "Clock_u.h"
#include "KeyHold_u.h"
#include "LaunchFlight_u.h"
#include "LaunchPresenter_u.h"
#include "LaunchSceneControl_u.h"
#include "LaunchScene_u.h"
#include "LaunchScenery_u.h"
#include "Sonification_u.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Resolves a relative asset path ("Assets/Thrusters/Thrust_1_1.png") to a file path.
using TAssetLookup = std::function<std::string(const std::string& RelPath)>;

class TfrmLaunch : public QWidget {
  Q_OBJECT
public:
  // The least client area (at 96 DPI) that shows every control: the panel's row with its buttons at
  // the right end, and beside the rocket the continue button in the scene's lower left corner and
  // the fuel readings in its lower right one. It fits a 1920 x 1080 screen at twice the pixels.
  static constexpr int MinimumWidth = 900;
  static constexpr int MinimumHeight = 480;

  explicit TfrmLaunch(QWidget* Parent = nullptr);

  // The design's figures and the bare file names of the hull and booster pictures. Throws, before anything
  // changes, std::invalid_argument when the launch cannot fly these figures (LaunchFiguresProblem) and
  // std::runtime_error when a picture is missing or unreadable.
  // Four boosters show as four; any other count as the pair of the classic picture.
  void PrepareLaunch(const TLaunchFigures& Figures, const std::string& RocketFile,
                     const std::string& ThrusterFile, int Boosters = 2);

  // Test seams: time, chance, the asset folders, and the handlers the timers and buttons call.
  void SetStopwatchClock(TSecondsClock Clock);
  void SeedRandom(uint32_t Seed); // also draws the scenery anew from the seed
  void SetAssetLookup(TAssetLookup Lookup);
  void CountdownTimerTimer();
  void AnimationTimerTimer();
  void StartButtonClick();
  void ResetButtonClick();
  void FastButtonToggle(bool On);
  void ContinueClick();
  void BackClick();

  // What the window shows, for the benchmark and for tests of the window.
  const TLaunchFlight& Flight() const { return FFlight; }
  const TLaunchScenery& Scenery() const { return FScenery; }
  // The current visit's flight as recorded (cleared by PrepareLaunch and Reset), for the report.
  const TFlightRecord& FlightRecord() const { return FFlight.Record(); }
  // Composes one frame at the scene's current size, exactly as a repaint does, and returns it.
  const QImage& ComposeSceneFrame();
  // Where the last composed frame drew the rocket, in the window's coordinates.
  QRect RocketArea() const;

signals:
  // Each visit ends with exactly one of them, after the timers have stopped: the player continues
  // to the Moon (the window has hidden), or goes back to the design (the window is closing).
  void OnContinue(TfrmLaunch* Sender);
  void OnBackToDesign(TfrmLaunch* Sender);

protected:
  void closeEvent(QCloseEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;

private:
  // What a handler does to the flight: run Change on it, then show the result.
  template <typename TChange> void Drive(TChange&& Change);
  void ShowFlight(int CountdownStartsBefore, int FlightStartsBefore);
  // What this moment of the flight sounds like, handed to the mixer.
  void PlayFlightSound();
  void CreateControls();
  void CreateControlPanel();
  void CreatePanelButtons();
  void CreateScene();
  void CreateFuelReadings();
  void CreateSceneButtons();
  void CreateTimers();
  void ConnectClick(QPushButton* Button, void (TfrmLaunch::*Handler)());
  void ConnectTimeout(QTimer* Timer, void (TfrmLaunch::*Handler)());
  // Sets every fixed text in the player's language and shows the flight's texts in it again.
  void RetranslateUi();
  void PlaceFlightStatusLabel();
  void LayOutControls();
  void FitFuelLabel();
  void LoadRocketImages(const std::string& RocketFile, const std::string& ThrusterFile, int Boosters);
  std::string AssetPath(const std::string& FileName) const;
  void UpdateTelemetry();
  void FlowTelemetryLabels();
  void StopTimers();
  void DescribeScene();
  void ScenePaintBoxPaint(TLaunchSceneControl* Sender);
  bool ComposeFrame();
  void LaunchFormClose();
  uint32_t KeyMilliseconds() const;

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
  QPushButton* FFastButton = nullptr;
  TLaunchSceneControl* ScenePaintBox = nullptr;
  QLabel* FuelLabel = nullptr;
  QProgressBar* TankBar = nullptr;
  QTimer* AnimationTimer = nullptr;
  QTimer* FCountdownTimer = nullptr;
  QTimer* FDescriptionTimer = nullptr;

  TLaunchFlight FFlight;
  TLaunchScenery FScenery;
  TStopwatch FAnimationStopwatch;
  TStopwatch FDescriptionStopwatch;
  TSecondsClock FKeyClock = SteadySeconds;
  TKeyHold FKeys{KeyRepeatIntervalMs()};
  bool FDescribed = false;
  TAssetLookup FAssetLookup;
  TLaunchScene FScene;
  TSonification FSonification;
  bool FSceneStale = true; // the flight has changed since the frame was composed
};
