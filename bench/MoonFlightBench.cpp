// One full paint of the Moon flight window in each stage at its design size, full HD, its least size
// and a pixel ratio of 2, beside the floor every frame is measured against.
#include "BenchSizes.h"
#include "FrameFloor.h"
#include "Instructions.h"
#include "QtBenchMain.h"
#include "Unit1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A window flown into the stage asked for with a clock turned by hand.
class TStagedFlight {
public:
  TStagedFlight(QSize Size, int Stage) : FForm(std::make_unique<TForm1>()) {
    FForm->SetMillisecondCounter([this] { return FNow; });
    FForm->resize(Size);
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

  void Ticks(int Count) {
    for (int I = 0; I < Count; ++I) {
      FNow += 30;
      FForm->GameTick();
    }
  }

private:
  uint32_t FNow = 0;
  std::unique_ptr<TForm1> FForm;
};

// The window's surface at the process's pixel ratio, as the backing store holds it.
QImage Surface(QSize Size) {
  return BenchSurface(Size, QImage::Format_ARGB32_Premultiplied);
}

void PaintOnce(TForm1& Form, QImage& Target) {
  QPainter Canvas(&Target);
  Form.FormPaint(Canvas);
}

void MoonPaint(benchmark::State& State, const std::string& Name, QSize Size, TFlightStage Stage) {
  TStagedFlight Flight(Size, Stage);
  if (Flight.Form().Flight().Stage() != Stage) {
    State.SkipWithError("the flight did not reach the stage");
    return;
  }
  QImage Target = Surface(Size);
  PaintOnce(Flight.Form(), Target);
  for (auto _ : State) {
    Measured([&] { PaintOnce(Flight.Form(), Target); });
    benchmark::DoNotOptimize(Target.constBits());
  }
  DumpInstructions(State, Name);
}

// Orbit frames while the player holds UP: the track's radius changes every few frames. One frame
// after each tick, averaged over the ticks; what the window does between a frame and the next tick
// runs as the event loop runs it, measured only in the whole tick.
void MoonSteering(benchmark::State& State, const std::string& Name, QSize Size, bool WholeTick) {
  TStagedFlight Flight(Size, fsOrbit);
  if (Flight.Form().Flight().Stage() != fsOrbit) {
    State.SkipWithError("the flight did not reach the orbit");
    return;
  }
  Flight.Form().FormKeyDown(vkUp);
  QImage Target = Surface(Size);
  PaintOnce(Flight.Form(), Target);
  QCoreApplication::processEvents();
  for (auto _ : State) {
    if (WholeTick) {
      Measured([&] {
        Flight.Ticks(1);
        PaintOnce(Flight.Form(), Target);
        QCoreApplication::processEvents();
      });
    } else {
      Flight.Ticks(1);
      Measured([&] { PaintOnce(Flight.Form(), Target); });
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(Target.constBits());
  }
  State.counters["altitude_km"] = Flight.Form().Flight().Altitude();
  DumpInstructions(State, Name);
}

// Only the frames in which the track's radius has just changed, UP held: the dearest orbit frames.
void MoonNewRadius(benchmark::State& State, const std::string& Name, QSize Size) {
  TStagedFlight Flight(Size, fsOrbit);
  TForm1& Form = Flight.Form();
  const auto Radius = [&] {
    return OrbitLayout(Size.width(), Size.height(), Form.Flight().OrbitCaptured())
        .RadiusAt(Form.Flight().Altitude());
  };
  Form.FormKeyDown(vkUp);
  QImage Target = Surface(Size);
  for (auto _ : State) {
    const int Before = Radius();
    for (int Tick = 0; Tick < 1000 && Radius() == Before; ++Tick) {
      PaintOnce(Form, Target);
      QCoreApplication::processEvents();
      Flight.Ticks(1);
    }
    if (Form.Flight().Stage() != fsOrbit || Radius() == Before) {
      State.SkipWithError("the track's radius did not change in orbit");
      return;
    }
    Measured([&] { PaintOnce(Form, Target); });
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(Target.constBits());
  }
  DumpInstructions(State, Name);
}

} // namespace

void RegisterPaintBenchmarks() {
  const struct {
    const char* Name;
    TFlightStage Stage;
  } Stages[] = {{"Ready", fsReady},     {"Launch", fsLaunch}, {"Orbit", fsOrbit},
                {"Landing", fsLanding}, {"Landed", fsLanded}, {"Crashed", fsCrashed}};
  // The window's least size shows the scene zoomed out, drawn through the painter's scale.
  std::vector<TBenchSize> Sizes = BenchSizes(QSize(1000, 700), QSize(1920, 1080));
  Sizes.push_back(NamedBenchSize(LeastSceneWindow()));
  for (const TBenchSize& Size : Sizes) {
    for (const auto& Stage : Stages) {
      const std::string Name = std::string("Moon/Frame.") + Stage.Name + "/" + Size.Name;
      benchmark::RegisterBenchmark(Name.c_str(), MoonPaint, Name, Size.Size, Stage.Stage)
          ->Unit(benchmark::kMicrosecond);
    }
    for (const bool WholeTick : {false, true}) {
      const std::string Steering =
          std::string(WholeTick ? "Moon/Tick" : "Moon/Frame") + ".OrbitSteering/" + Size.Name;
      benchmark::RegisterBenchmark(Steering.c_str(), MoonSteering, Steering, Size.Size, WholeTick)
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(120);
    }
    const std::string NewRadius = "Moon/Frame.OrbitNewRadius/" + Size.Name;
    benchmark::RegisterBenchmark(NewRadius.c_str(), MoonNewRadius, NewRadius, Size.Size)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(4);
    const std::string Floor = "Moon/Floor/" + Size.Name;
    benchmark::RegisterBenchmark(Floor.c_str(), FrameFloor, Floor, Size.Size,
                                 QImage::Format_ARGB32_Premultiplied)
        ->Unit(benchmark::kMicrosecond);
  }
}
