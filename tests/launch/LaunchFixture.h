// A launch window with its own picture folder, a hand-driven stopwatch and a fixed random seed.
#pragma once

#include "Launch_u.h"
#include "MissionPlan_u.h"
#include "QtTestSupport.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline const QColor HullColor(200, 30, 30);
inline const QColor BoosterColor(30, 160, 60);
inline const QColor OtherHullColor(40, 40, 200);

// One launch window and everything it reads; a test may fly two side by side.
struct TLaunchRig {
  TLaunchRig() {
    EXPECT_TRUE(Folder.isValid());
    QDir(Folder.path()).mkpath(QStringLiteral("Assets/Base_Models"));
    QDir(Folder.path()).mkpath(QStringLiteral("Assets/Thrusters"));
    WritePicture("Assets/Base_Models/Hull.png", 100, 250, HullColor);
    WritePicture("Assets/Base_Models/OtherHull.png", 100, 250, OtherHullColor);
    WritePicture("Assets/Thrusters/Booster.png", ThrusterSpriteWidth, ThrusterSpriteHeight, BoosterColor);
    Launch = std::make_unique<TfrmLaunch>();
    const std::string Root = Folder.path().toStdString() + "/";
    Launch->SetAssetLookup([Root](const std::string& RelPath) { return AssetFileIn(RelPath, Root, Root); });
    Launch->SetStopwatchClock([this] { return Now; });
    Launch->SeedRandom(20240611);
  }

  void WritePicture(const char* RelPath, int Width, int Height, const QColor& Color) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Color);
    EXPECT_TRUE(Picture.save(Folder.filePath(QString::fromUtf8(RelPath))));
  }

  void Prepare(double Mass, double Thrust, double CapacityGal, double RateGalPerS) {
    Launch->PrepareLaunch({Mass, Thrust, CapacityGal, RateGalPerS}, "Hull.png", "Booster.png");
  }

  // The ten count steps and the eight lift-off flash steps; the last starts the flight.
  void FinishCountdown() {
    for (int Step = 0; Step < 18; ++Step) {
      Launch->CountdownTimerTimer();
    }
  }

  // Advances the stopwatch and runs one animation tick.
  void Tick(double Seconds) {
    Now += Seconds;
    Launch->AnimationTimerTimer();
  }

  // Flies whole ticks of StepS until Done holds, or gives up after MaxTicks.
  template <typename TDone> int FlyUntil(TDone Done, double StepS = 1.0 / 32, int MaxTicks = 200000) {
    int Ticks = 0;
    while (!Done() && Ticks < MaxTicks) {
      Tick(StepS);
      ++Ticks;
    }
    return Ticks;
  }

  QTemporaryDir Folder;
  double Now = 100;
  std::unique_ptr<TfrmLaunch> Launch;
};

class LaunchTest : public ::testing::Test, public TLaunchRig {};

// Every text the window shows of the flight, the scene's description for screen readers included.
inline std::vector<std::string> ShownTexts(const TfrmLaunch& Launch) {
  const auto* Scene = Launch.findChild<const TLaunchSceneControl*>();
  return {ShownText(Launch, "AltitudeLabel"),
          ShownText(Launch, "VelocityLabel"),
          ShownText(Launch, "AccelerationLabel"),
          ShownText(Launch, "HelpLabel"),
          ShownText(Launch, "FuelLabel"),
          ShownText(Launch, "FlightStatusLabel"),
          Scene != nullptr ? Scene->accessibleDescription().toStdString() : std::string("no scene")};
}

// The status, the readings, the fuel and the gauge show the flight as the presenter tells it.
inline ::testing::AssertionResult ShowsTheFlight(const TfrmLaunch& Launch) {
  const TLaunchFlight& Flight = Launch.Flight();
  const TTelemetryTexts Telemetry = ::Telemetry(Flight, UserNumberFormat());
  const std::vector<std::pair<const char*, std::string>> Shown = {
      {"FlightStatusLabel", EnglishText(StatusText(Flight))},
      {"StartButton", EnglishText(StartCaption(Flight))},
      {"AltitudeLabel", EnglishText(Telemetry.Altitude)},
      {"VelocityLabel", EnglishText(Telemetry.Velocity)},
      {"AccelerationLabel", EnglishText(Telemetry.Acceleration)},
      {"FuelLabel", EnglishText(FuelLabel(Flight, UserNumberFormat()))},
  };
  for (const auto& [Name, Text] : Shown) {
    std::string Expected = Text;
    std::erase(Expected, '&');
    if (ShownText(Launch, Name) != Expected) {
      return ::testing::AssertionFailure()
             << Name << " shows \"" << ShownText(Launch, Name) << "\", not \"" << Expected << "\"";
    }
  }
  const QProgressBar& Gauge = ProgressBar(Launch, "TankBar");
  if (Gauge.value() != Flight.Gauge().Position || Gauge.maximum() != Flight.Gauge().Maximum) {
    return ::testing::AssertionFailure()
           << "the gauge shows " << Gauge.value() << " of " << Gauge.maximum() << ", not "
           << Flight.Gauge().Position << " of " << Flight.Gauge().Maximum;
  }
  return ::testing::AssertionSuccess();
}

// Finds a control by the text the player reads: a button's Alt letter mark does not count.
template <typename TWidget> TWidget* FindByText(QWidget* Parent, const char* Text) {
  for (TWidget* Widget : Parent->findChildren<TWidget*>()) {
    if (QString(Widget->text()).remove(QLatin1Char('&')) == QString::fromUtf8(Text)) {
      return Widget;
    }
  }
  return nullptr;
}
