// Start-up as the player meets it: the process starts, sets up and builds its windows exactly as the
// program does and shows the start screen. The moment its first frame is complete (the start
// screen and every picture and control on it painted and flushed), this prints the process's CPU
// time and peak memory so far, and ends. Run it under callgrind for the instruction count of the
// same span, or time the whole process from outside.
#include "Windows_u.h"

#include <QApplication>
#include <QWidget>
#include <valgrind/callgrind.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Milliseconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) * 1000.0 + static_cast<double>(Time.tv_usec) / 1000.0;
}

// Sees every event; the first frame is complete when the outermost event during which the start
// screen painted has been handled.
class TFirstFrameWatch : public QApplication {
public:
  using QApplication::QApplication;
  QWidget* StartScreen = nullptr;

  bool notify(QObject* Receiver, QEvent* Event) override {
    const bool StartScreenPaint =
        Event->type() == QEvent::Paint && Receiver->isWidgetType() && StartScreen != nullptr &&
        (Receiver == StartScreen || StartScreen->isAncestorOf(static_cast<QWidget*>(Receiver)));
    ++FDepth;
    const bool Handled = QApplication::notify(Receiver, Event);
    --FDepth;
    FPainted = FPainted || StartScreenPaint;
    if (FPainted && FDepth == 0) {
      Report();
    }
    return Handled;
  }

private:
  static void Report() {
    CALLGRIND_DUMP_STATS_AT("start screen first frame");
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    std::printf("start screen first frame: cpu %.1f ms (user %.1f, system %.1f), peak memory %ld KiB\n",
                Milliseconds(Usage.ru_utime) + Milliseconds(Usage.ru_stime), Milliseconds(Usage.ru_utime),
                Milliseconds(Usage.ru_stime), Usage.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
  }
  int FDepth = 0;
  bool FPainted = false;
};

} // namespace

int main(int argc, char** argv) {
  TFirstFrameWatch App(argc, argv);
  SetUpOrbivaneApplication();
  TOrbivaneWindows Windows;
  App.StartScreen = &Windows.frmStart;
  Windows.frmStart.show();
  return QApplication::exec();
}
