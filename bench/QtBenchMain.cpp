// main() of the benchmarks that paint: an offscreen application with the game's fonts, so the
// figures measure the same drawing the player sees. The benchmarks are registered once the
// application exists, because their sizes follow its device pixel ratio.
#include "QtBenchMain.h"
#include "Fonts_u.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication App(argc, argv);
  SetUpFontSubstitutions();
  RegisterPaintBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
