// One frame of the launch scene at the window's design size, beside the floor of any renderer:
// filling a frame of the same size and copying it once.
#include "Fonts_u.h"
#include "Launch_u.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// The launch window flown through its real handlers to a height, with a stopwatch the bench moves.
class TFlownScene {
public:
  explicit TFlownScene(double AltitudeM) {
    Launch.SetStopwatchClock([this] { return Now; });
    Launch.SeedRandom(1);
    Launch.PrepareLaunch(120000, 2400000, 30000, 6, "Rocket_1_1.png", "Thrust_1_1.png");
    if (AltitudeM <= 0) {
      return; // on the pad with the countdown showing
    }
    while (Launch.IsCountdownTimerActive()) {
      Launch.CountdownTimerTimer();
    }
    while (Launch.Altitude() < AltitudeM) {
      Now += 0.05;
      Launch.AnimationTimerTimer();
    }
  }

  TfrmLaunch Launch;
  double Now = 0;
};

// What the paint box does with a frame: copy it once onto the screen's surface.
void CopyOnce(const QImage& Frame, QImage& Screen) {
  QPainter Painter(&Screen);
  Painter.drawImage(0, 0, Frame);
}

void BM_SceneFrame(benchmark::State& State, double AltitudeM) {
  std::unique_ptr<TFlownScene> Scene;
  try {
    Scene = std::make_unique<TFlownScene>(AltitudeM);
  } catch (const std::exception& Error) {
    State.SkipWithError(Error.what());
    return;
  }
  QImage Screen(900, 542, QImage::Format_RGB32);
  for (auto _ : State) {
    CopyOnce(Scene->Launch.ComposeSceneFrame(), Screen);
    benchmark::DoNotOptimize(Screen.constBits());
  }
  State.counters["altitude_m"] = Scene->Launch.Altitude();
}

void BM_RendererFloor(benchmark::State& State) {
  QImage Frame(900, 542, QImage::Format_RGB32);
  QImage Screen(900, 542, QImage::Format_RGB32);
  for (auto _ : State) {
    Frame.fill(QColor(48, 137, 219));
    CopyOnce(Frame, Screen);
    benchmark::DoNotOptimize(Screen.constBits());
  }
}

BENCHMARK_CAPTURE(BM_SceneFrame, OnThePad, 0.0)->Name("LaunchFrame/OnThePad")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, Clouds6000m, 6000.0)
    ->Name("LaunchFrame/Clouds6000m")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, BoostersDrifting40000m, 40000.0)
    ->Name("LaunchFrame/BoostersDrifting40000m")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RendererFloor)->Name("LaunchFrame/RendererFloor")->Unit(benchmark::kMicrosecond);

} // namespace
