// One whole run as a player makes it, every window painted as it goes: the start screen loads,
// "Start", the design signed off, the launch flown to separation, the Moon flight flown into orbit
// and landed by the autopilot, the report shown. The flights run on clocks turned by hand (50 ms
// launch steps, 30 ms Moon ticks), each step painted. At the end this prints the process's peak
// memory and CPU time. Under /usr/bin/time -v the same peak shows as "Maximum resident set size".
#include "Game.h"
#include "Launch_u.h"
#include "Unit1.h"
#include "Windows_u.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>

namespace {

// Ticks the Moon flight on its own clock, painting every tick, until Done or MaxTicks.
template <typename TDone> void FlyMoon(TForm1& Flight, uint32_t& Now, TDone Done, int MaxTicks = 20000) {
  for (int Tick = 0; Tick < MaxTicks && !Done(); ++Tick) {
    Now += 30;
    Flight.GameTick();
    Flight.repaint();
  }
}

void FlyToTheMoonAndLand(QWidget* Modal) {
  auto* Flight = qobject_cast<TForm1*>(Modal);
  if (Flight == nullptr) {
    std::fprintf(stderr, "the Moon flight window did not come up\n");
    Modal->close();
    return;
  }
  // The window is mapped once its first events have been handled; only then does it paint.
  QCoreApplication::processEvents();
  uint32_t Now = 0;
  Flight->SetMillisecondCounter([&Now] { return Now; });
  Flight->FormKeyDown(vkSpace);
  FlyMoon(*Flight, Now, [Flight] { return Flight->Flight().Stage() != fsLaunch; });
  Flight->FormKeyUp(vkSpace);
  int OrbitTicks = 0;
  FlyMoon(*Flight, Now, [&OrbitTicks] { return ++OrbitTicks > 300; });
  Flight->StartLanding();
  Flight->FormKeyDown(vkM);
  Flight->FormKeyUp(vkM);
  FlyMoon(*Flight, Now, [Flight] { return Flight->Flight().Stage() != fsLanding; });
  std::printf("Moon flight ended: %s\n", EnglishText(Flight->Flight().StageName()).c_str());
  Flight->SetMillisecondCounter(SystemMilliseconds);
  Flight->FormKeyDown(Flight->Flight().Stage() == fsLanded ? vkReturn : vkEscape);
  QWidget* Report = QApplication::activeModalWidget();
  if (Report == nullptr) {
    std::fprintf(stderr, "no report followed the flight\n");
    return;
  }
  QCoreApplication::processEvents();
  Report->repaint();
  Report->close();
}

double Milliseconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  SetUpOrbivaneApplication();
  TOrbivaneWindows Windows;
  TfrmStart& Start = Windows.frmStart;
  Start.show();
  for (int Tick = 0; Tick < 100; ++Tick) {
    Start.Timer1Timer();
    Start.repaint();
  }
  Start.btnStart->click();

  TfrmGame& Game = Windows.Game();
  Game.FMissionCombo->setCurrentIndex(0);
  Game.FBoosterCombo->setCurrentIndex(0);
  Game.FCrewCombo->setCurrentIndex(1);
  for (int Row = 0; Row < Game.FSignOffBox->count(); ++Row) {
    Game.FSignOffBox->item(Row)->setCheckState(Qt::Checked);
  }
  Game.repaint();
  Game.btnLaunch->click();

  TfrmLaunch& Launch = Windows.Launch();
  double Now = 100;
  Launch.SetStopwatchClock([&Now] { return Now; });
  for (int Tick = 0; Tick < 18 && !Launch.Flight().FlightRunning(); ++Tick) {
    Launch.CountdownTimerTimer();
    Launch.repaint();
  }
  for (int Step = 0; Step < 40000 && !Launch.Flight().OrbitReached(); ++Step) {
    Now += 0.05;
    Launch.AnimationTimerTimer();
    Launch.repaint();
  }
  Launch.SetStopwatchClock(SteadySeconds);
  Launch.ContinueClick();
  FlyToTheMoonAndLand(QApplication::activeModalWidget());

  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  std::printf("whole run: cpu %.0f ms, peak memory %ld KiB\n",
              Milliseconds(Usage.ru_utime) + Milliseconds(Usage.ru_stime), Usage.ru_maxrss);
  return 0;
}
