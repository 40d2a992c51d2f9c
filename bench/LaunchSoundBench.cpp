// One launch in real time on the window's own timers, from the countdown to booster separation at
// fast-forward, with sound and audio guidance on, with sound but no guidance ("effects"), or with
// sound off ("off"): the process's CPU time
// and its share of a core while the launch flies. With sound on it plays on the default output
// (PULSE_SERVER chooses the server; without one the game goes on silently).
//
//   bench_launch_sound [on|effects|off]
#include "Launch_u.h"
#include "SoundMixer_u.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

double CpuMs() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  const auto Ms = [](const timeval& Time) {
    return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_usec) / 1000.0;
  };
  return Ms(Usage.ru_utime) + Ms(Usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
  const bool Sound = !(argc > 1 && std::strcmp(argv[1], "off") == 0);
  const bool Guidance = Sound && !(argc > 1 && std::strcmp(argv[1], "effects") == 0);
  QApplication App(argc, argv);
  SoundMixer().ApplySettings({Sound, 50, Guidance});
  TfrmLaunch Launch;
  Launch.show();
  Launch.PrepareLaunch({120000, 2400000, 30000, 6}, "Rocket_1_1.png", "Thrust_1_1.png");
  Launch.FastButtonToggle(true);
  const double CpuBefore = CpuMs();
  QElapsedTimer Wall;
  Wall.start();
  // The longest time the game's thread was away from its event loop: a stall the player sees.
  qint64 LastWake = 0;
  qint64 LongestStall = 0;
  QTimer Watch;
  QObject::connect(&Watch, &QTimer::timeout, [&] {
    LongestStall = std::max(LongestStall, Wall.elapsed() - LastWake);
    LastWake = Wall.elapsed();
    if (Launch.Flight().OrbitReached() || Wall.elapsed() > 120000) {
      QApplication::quit();
    }
  });
  Watch.setTimerType(Qt::PreciseTimer);
  Watch.start(10);
  QApplication::exec();
  const double Cpu = CpuMs() - CpuBefore;
  const double WallMs = static_cast<double>(Wall.elapsed());
  std::printf("launch with sound %s: %.1f s, cpu %.0f ms, %.1f %% of a core, longest stall %lld ms\n",
              argc > 1 ? argv[1] : "on", WallMs / 1000, Cpu, 100 * Cpu / WallMs, LongestStall);
  return 0;
}
