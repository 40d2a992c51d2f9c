// The launch scene at the window's design size, full HD and a pixel ratio of 2: one frame at three
// heights, one real climb tick of the shown window (the tick handler and every repaint it causes,
// the widgets' included), and the floor every frame is measured against.
#include "BenchSizes.h"
#include "FrameFloor.h"
#include "Instructions.h"
#include "Launch_u.h"
#include "QtBenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

namespace {

constexpr int PanelHeight = 108;

// The launch window shown at a scene size and flown through its real handlers to a height, with a
// stopwatch the bench moves.
class TFlownScene {
public:
  TFlownScene(QSize SceneSize, double AltitudeM) {
    Launch.SetStopwatchClock([this] { return Now; });
    Launch.SeedRandom(1);
    Launch.PrepareLaunch({120000, 2400000, 30000, 6}, "Rocket_1_1.png", "Thrust_1_1.png");
    Launch.show();
    Launch.resize(SceneSize.width(), SceneSize.height() + PanelHeight);
    QCoreApplication::processEvents();
    if (AltitudeM <= 0) {
      return; // on the pad with the countdown showing
    }
    while (Launch.Flight().CountdownActive()) {
      Launch.CountdownTimerTimer();
    }
    while (Launch.Flight().Altitude() < AltitudeM) {
      Now += 0.016;
      Launch.AnimationTimerTimer();
    }
    QCoreApplication::sendPostedEvents();
  }

  // One animation tick as the timer runs it, and the repaints it asks for.
  void Tick() {
    Now += 0.016;
    Launch.AnimationTimerTimer();
    QCoreApplication::sendPostedEvents();
  }

  TfrmLaunch Launch;
  double Now = 0;
};

// What the paint box does with a frame: copy it once onto the screen's surface.
void CopyOnce(const QImage& Frame, QImage& Screen) {
  QPainter Painter(&Screen);
  Painter.drawImage(0, 0, Frame);
}

QImage ScreenFor(QSize SceneSize) {
  return BenchSurface(SceneSize, QImage::Format_RGB32);
}

void SceneFrame(benchmark::State& State, const std::string& Name, QSize SceneSize, double AltitudeM) {
  std::unique_ptr<TFlownScene> Scene;
  try {
    Scene = std::make_unique<TFlownScene>(SceneSize, AltitudeM);
  } catch (const std::exception& Error) {
    State.SkipWithError(Error.what());
    return;
  }
  QImage Screen = ScreenFor(SceneSize);
  CopyOnce(Scene->Launch.ComposeSceneFrame(), Screen);
  for (auto _ : State) {
    Measured([&] { CopyOnce(Scene->Launch.ComposeSceneFrame(), Screen); });
    benchmark::DoNotOptimize(Screen.constBits());
  }
  State.counters["altitude_m"] = Scene->Launch.Flight().Altitude();
  DumpInstructions(State, Name);
}

// The climb from 6,000 m through the clouds; the flight starts again from there when it has left them.
void ClimbTick(benchmark::State& State, const std::string& Name, QSize SceneSize) {
  constexpr double FromM = 6000;
  constexpr double ToM = 11000;
  std::unique_ptr<TFlownScene> Scene;
  try {
    Scene = std::make_unique<TFlownScene>(SceneSize, FromM);
  } catch (const std::exception& Error) {
    State.SkipWithError(Error.what());
    return;
  }
  Scene->Tick();
  for (auto _ : State) {
    Measured([&] { Scene->Tick(); });
    if (Scene->Launch.Flight().Altitude() > ToM) {
      State.PauseTiming();
      Scene = std::make_unique<TFlownScene>(SceneSize, FromM);
      State.ResumeTiming();
    }
  }
  DumpInstructions(State, Name);
}

} // namespace

void RegisterPaintBenchmarks() {
  const struct {
    const char* Name;
    double AltitudeM;
  } Heights[] = {{"OnThePad", 0}, {"Climb6000m", 6000}, {"BoostersDrifting40000m", 40000}};
  for (const TBenchSize& Size : BenchSizes(QSize(900, 542), QSize(1920, 972))) {
    const auto Register = [&Size](const std::string& Case, auto Function, auto... Args) {
      const std::string Name = "Launch/" + Case + "/" + Size.Name;
      return benchmark::RegisterBenchmark(Name.c_str(), Function, Name, Size.Size, Args...)
          ->Unit(benchmark::kMicrosecond);
    };
    for (const auto& Height : Heights) {
      Register(std::string("Frame.") + Height.Name, SceneFrame, Height.AltitudeM);
    }
    // Ticks differ (a cloud passing under the fuel gauge, a new shade of sky), so a second of them
    // is measured, not one.
    Register("Tick.Climb", ClimbTick)->Iterations(60);
    Register("Floor", FrameFloor, QImage::Format_RGB32);
  }
}
