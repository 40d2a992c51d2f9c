// One full paint of the Moon flight window at 1000 x 700 in each stage, beside the floor of any
// renderer: filling the frame and drawing one full-size picture onto it.
#include "Fonts_u.h"
#include "MissionPlan_u.h"
#include "Unit1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int FrameWidth = 1000;
constexpr int FrameHeight = 700;

// A window flown into the stage asked for with a clock turned by hand.
class TStagedFlight {
public:
  explicit TStagedFlight(int Stage) : FForm(std::make_unique<TForm1>()) {
    FForm->SetMillisecondCounter([this] { return FNow; });
    FForm->resize(FrameWidth, FrameHeight);
    switch (Stage) {
    case fsLaunch:
      FForm->FormKeyDown(vkSpace);
      Ticks(40);
      break;
    case fsOrbit:
      FForm->FormKeyDown(vkSpace);
      Ticks(200);
      FForm->FormKeyUp(vkSpace);
      break;
    case fsLanding:
      FForm->StartLanding();
      FForm->FormKeyDown(vkM);
      Ticks(900);
      break;
    case fsLanded:
      FForm->StartLanding();
      FForm->FormKeyDown(vkM);
      Ticks(3000);
      break;
    case fsCrashed:
      FForm->FormKeyDown(vkSpace);
      Ticks(200);
      FForm->FormKeyUp(vkSpace);
      FForm->FormKeyDown(vkUp);
      Ticks(3000);
      break;
    default:
      break;
    }
  }
  TForm1& Form() { return *FForm; }

private:
  void Ticks(int Count) {
    for (int I = 0; I < Count; ++I) {
      FNow += 30;
      FForm->GameTick();
    }
  }
  uint32_t FNow = 0;
  std::unique_ptr<TForm1> FForm;
};

QImage Frame() {
  return QImage(FrameWidth, FrameHeight, QImage::Format_ARGB32_Premultiplied);
}

void BM_MoonPaint(benchmark::State& State) {
  const auto Stage = static_cast<TFlightStage>(State.range(0));
  TStagedFlight Flight(Stage);
  if (Flight.Form().Stage() != Stage) {
    State.SkipWithError("the flight did not reach the stage");
    return;
  }
  State.SetLabel(Flight.Form().StageName());
  QImage Target = Frame();
  for (auto _ : State) {
    QPainter Canvas(&Target);
    Flight.Form().FormPaint(Canvas);
    Canvas.end();
    benchmark::DoNotOptimize(Target.constBits());
  }
}
BENCHMARK(BM_MoonPaint)
    ->Arg(fsReady)
    ->Arg(fsLaunch)
    ->Arg(fsOrbit)
    ->Arg(fsLanding)
    ->Arg(fsLanded)
    ->Arg(fsCrashed)
    ->Unit(benchmark::kMicrosecond);

// The floor: clear the frame and draw one full-size picture onto it.
void BM_FloorFillAndDrawOnePicture(benchmark::State& State) {
  QImage Picture(QString::fromStdString(AssetFile("Assets/MoonMission/background.png")));
  Picture = Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (Picture.size() != QSize(FrameWidth, FrameHeight)) {
    Picture = Picture.scaled(FrameWidth, FrameHeight);
  }
  QImage Target = Frame();
  for (auto _ : State) {
    Target.fill(QColor(13, 7, 30));
    QPainter Canvas(&Target);
    Canvas.drawImage(0, 0, Picture);
    Canvas.end();
    benchmark::DoNotOptimize(Target.constBits());
  }
}
BENCHMARK(BM_FloorFillAndDrawOnePicture)->Unit(benchmark::kMicrosecond);

void BM_FloorFillOnly(benchmark::State& State) {
  QImage Target = Frame();
  for (auto _ : State) {
    Target.fill(QColor(13, 7, 30));
    benchmark::DoNotOptimize(Target.constBits());
  }
}
BENCHMARK(BM_FloorFillOnly)->Unit(benchmark::kMicrosecond);

} // namespace
