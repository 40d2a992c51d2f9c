// The Moon flight window in the real event loop, on its real timer and a real X server: a launch
// (SPACE held until orbit), a stretch of orbit, and a landing flown by the autopilot. The keys are
// pressed and released in the X server (xdotool, through XTest), so a held key reaches the window as
// the server's own key repeat does. For each stretch it prints the frames that reached the screen per
// second (each paint of the window is one flush to the X server), the key events the window got, and
// the CPU per frame of every thread of this process and of the X server (its process id in
// ORBIVANE_XSERVER_PID), and at the end the peak memory. bench/real-cpu runs it under Xvfb at one and
// two device pixels per pixel.
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double ProcessCpuMs() {
  timespec Now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) * 1e3 + static_cast<double>(Now.tv_nsec) * 1e-6;
}

// User and system time of another process, from /proc; 0 when there is none to read.
double OtherProcessCpuMs(const char* Pid) {
  if (Pid == nullptr) {
    return 0;
  }
  std::ifstream Stat(std::string("/proc/") + Pid + "/stat");
  std::string Line;
  std::getline(Stat, Line);
  // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
  std::istringstream Fields(Line.substr(Line.rfind(')') + 2));
  std::string Field;
  double Ticks = 0;
  for (int I = 1; I <= 13 && Fields >> Field; ++I) {
    if (I >= 12) {
      Ticks += std::stod(Field);
    }
  }
  return Ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string PeakMemory() {
  std::ifstream Status("/proc/self/status");
  for (std::string Line; std::getline(Status, Line);) {
    if (Line.rfind("VmHWM:", 0) == 0) {
      return Line.substr(6);
    }
  }
  return " unknown";
}

// A key pressed or released in the X server, as a keyboard would (xdotool's key names).
void XKey(const char* Action, const char* Key) {
  if (QProcess::execute(QStringLiteral("xdotool"), {QString::fromLatin1(Action), QString::fromLatin1(Key)}) !=
      0) {
    std::fprintf(stderr, "xdotool %s %s failed\n", Action, Key);
    std::exit(1);
  }
}

// Counts the frames the window paints and the key events it gets.
class TFrameCounter : public QObject {
public:
  int Frames = 0;
  int Presses = 0;
  int Releases = 0;
  int RepeatsFlagged = 0;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) {
      ++Frames;
    } else if (Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease) {
      ++(Event->type() == QEvent::KeyPress ? Presses : Releases);
      RepeatsFlagged += static_cast<QKeyEvent*>(Event)->isAutoRepeat() ? 1 : 0;
    }
    return QObject::eventFilter(Watched, Event);
  }
};

// One stretch of the flight: from its start until Done (checked every 100 ms) or MaxSeconds.
struct TPhase {
  const char* Name;
  std::function<void(TForm1&)> Start;
  std::function<bool(const TForm1&)> Done;
  double MaxSeconds;
};

class TRun {
public:
  TRun(TForm1& Flight, std::vector<TPhase> Phases) : FFlight(Flight), FPhases(std::move(Phases)) {
    FFlight.installEventFilter(&FCounter);
    QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
    FPoll.start(100);
  }

private:
  void Begin() {
    FPhases[FIndex].Start(FFlight);
    FClock.start();
    FFrames = FCounter.Frames;
    FPresses = FCounter.Presses;
    FReleases = FCounter.Releases;
    FRepeatsFlagged = FCounter.RepeatsFlagged;
    FCpu = ProcessCpuMs();
    FServerCpu = OtherProcessCpuMs(std::getenv("ORBIVANE_XSERVER_PID"));
    FStarted = true;
  }
  void Report() {
    const TPhase& Phase = FPhases[FIndex];
    const double Seconds = static_cast<double>(FClock.elapsed()) / 1000.0;
    const int Frames = FCounter.Frames - FFrames;
    const double Cpu = ProcessCpuMs() - FCpu;
    const double ServerCpu = OtherProcessCpuMs(std::getenv("ORBIVANE_XSERVER_PID")) - FServerCpu;
    std::printf("%-8s %5.1f s  %5d frames  %5.1f frames/s  game %6.3f ms/frame  X server %6.3f ms/frame"
                "  keys: %d presses, %d releases (%d flagged as repeats)\n",
                Phase.Name, Seconds, Frames, Frames / Seconds, Cpu / std::max(Frames, 1),
                ServerCpu / std::max(Frames, 1), FCounter.Presses - FPresses, FCounter.Releases - FReleases,
                FCounter.RepeatsFlagged - FRepeatsFlagged);
    std::fflush(stdout);
  }
  void Poll() {
    if (!FStarted) {
      // The window has been shown, painted and given the keyboard before the first stretch begins:
      // without a window manager it has the focus only when it asks for it.
      if (!FFlight.isActiveWindow()) {
        FFlight.activateWindow();
        return;
      }
      Begin();
      return;
    }
    const TPhase& Phase = FPhases[FIndex];
    if (!Phase.Done(FFlight) && static_cast<double>(FClock.elapsed()) < Phase.MaxSeconds * 1000) {
      return;
    }
    Report();
    if (++FIndex == FPhases.size()) {
      std::printf("peak memory%s\n", PeakMemory().c_str());
      std::fflush(stdout);
      QCoreApplication::quit();
      return;
    }
    Begin();
  }

  TForm1& FFlight;
  std::vector<TPhase> FPhases;
  TFrameCounter FCounter;
  QTimer FPoll;
  QElapsedTimer FClock;
  std::size_t FIndex = 0;
  bool FStarted = false;
  int FFrames = 0;
  int FPresses = 0;
  int FReleases = 0;
  int FRepeatsFlagged = 0;
  double FCpu = 0;
  double FServerCpu = 0;
};

} // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  TForm1 Flight;
  Flight.show();
  TRun Run(Flight,
           {{"launch", [](TForm1&) { XKey("keydown", "space"); },
             [](const TForm1& Form) { return Form.Flight().Stage() == fsOrbit; }, 60},
            {"orbit", [](TForm1&) { XKey("keyup", "space"); }, [](const TForm1&) { return false; }, 8},
            {"landing",
             [](TForm1& Form) {
               // The game has no key that skips the rest of the orbit.
               Form.StartLanding();
               XKey("key", "m");
             },
             [](const TForm1& Form) { return Form.Flight().Stage() != fsLanding; }, 20}});
  return QApplication::exec();
}
