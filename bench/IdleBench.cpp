// How much of a core each window takes while nothing on it moves: the program's own windows are
// built and shown as the game shows them, brought into the state asked for, and then the real event
// loop runs with the real timers for a while (10 s unless IDLE_SECONDS says otherwise). The process's
// CPU time over that span, as a share of one core, is printed per window. Run it under a real
// display server (bench/idle-cpu uses Xvfb) or offscreen.
#include "Launch_u.h"
#include "MissionPlan_u.h"
#include "Report_u.h"
#include "Unit1.h"
#include "Windows_u.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

double Seconds(clockid_t Clock) {
  timespec Now{};
  clock_gettime(Clock, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) / 1e9;
}

void RunEventLoopFor(double Span) {
  QEventLoop Loop;
  QTimer::singleShot(static_cast<int>(Span * 1000), &Loop, &QEventLoop::quit);
  Loop.exec();
}

double IdleSeconds() {
  const char* Asked = std::getenv("IDLE_SECONDS");
  return Asked != nullptr ? std::atof(Asked) : 10.0;
}

// Lets the window settle (first paints, loading), then measures the span.
void Measure(const std::string& Name, QWidget& Window, double Settle = 1.0) {
  Window.show();
  Window.raise();
  Window.activateWindow();
  RunEventLoopFor(Settle);
  const double Span = IdleSeconds();
  const double CpuBefore = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  const double WallBefore = Seconds(CLOCK_MONOTONIC);
  RunEventLoopFor(Span);
  const double Cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - CpuBefore;
  const double Wall = Seconds(CLOCK_MONOTONIC) - WallBefore;
  std::printf("%-36s cpu %8.1f ms over %5.1f s = %6.3f %% of a core\n", Name.c_str(), Cpu * 1000, Wall,
              100 * Cpu / Wall);
  std::fflush(stdout);
  Window.hide();
}

// A Moon flight flown with a clock turned by hand into the state Fly leaves it in, then given back
// the real clock, as the window would be after that flight.
std::unique_ptr<TForm1>
FlownMoonFlight(const std::function<void(TForm1&, const std::function<void(int)>&)>& Fly) {
  auto Flight = std::make_unique<TForm1>(nullptr);
  uint32_t Now = 0;
  Flight->SetMillisecondCounter([&Now] { return Now; });
  const auto Ticks = [&](int Count) {
    for (int I = 0; I < Count; ++I) {
      Now += 30;
      Flight->GameTick();
    }
  };
  Fly(*Flight, Ticks);
  Flight->SetMillisecondCounter(SystemMilliseconds);
  return Flight;
}

} // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  SetUpOrbivaneApplication();
  TOrbivaneWindows Windows;

  // The start screen loads for 100 ticks of 20 ms; measured after that.
  Measure("start screen after loading", Windows.frmStart, 3.0);
  Measure("design", Windows.Game());

  TfrmLaunch& Launch = Windows.Launch();
  Launch.PrepareLaunch({120000, 2400000, 30000, 6}, "Rocket_1_1.png", "Thrust_1_1.png");
  while (Launch.Flight().CountdownActive()) {
    Launch.CountdownTimerTimer();
  }
  Launch.show();
  RunEventLoopFor(1.0); // a second of real climb
  Launch.StartButtonClick();
  Measure(Launch.Flight().FlightRunning() ? "launch (NOT paused)" : "launch paused", Launch);

  Measure("Moon \"Ready\"", *FlownMoonFlight([](TForm1&, const auto&) {}));
  const auto Landed = FlownMoonFlight([](TForm1& Flight, const auto& Ticks) {
    Flight.StartLanding();
    Flight.FormKeyDown(vkM);
    Ticks(3000);
  });
  Measure(Landed->Flight().Stage() == fsLanded ? "Moon landed" : "Moon landed (NOT reached)", *Landed);
  const auto Lost = FlownMoonFlight([](TForm1& Flight, const auto& Ticks) {
    Flight.FormKeyDown(vkSpace);
    Ticks(200);
    Flight.FormKeyUp(vkSpace);
    Flight.FormKeyDown(vkUp);
    Ticks(3000);
  });
  Measure(Lost->Flight().OrbitFailed() ? "Moon orbit lost" : "Moon orbit lost (NOT reached)", *Lost);

  TReportForm Report(
      {QStringLiteral("Moon landing"), {}, {Launch.Flight().Record(), Landed->Outcome().Record}}, nullptr);
  Measure("report", Report);
  return 0;
}
