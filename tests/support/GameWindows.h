// Every window of the game, as the program builds them, with the run that leads through them; the
// start screen's loading can be run to its end at once.
#pragma once

#include "Windows_u.h"

#include <utility>

struct TGameWindows {
  explicit TGameWindows(TResultsSetup Results = {}) : Windows(std::move(Results)) {}

  TOrbivaneWindows Windows;
  TfrmStart& Start = Windows.frmStart;
  TfrmGame& Game = Windows.Game();
  TfrmLaunch& Launch = Windows.Launch();
  TMissionRun& Run = Windows.Run();

  void FinishLoading() {
    for (int Tick = 0; Tick < 100; ++Tick) {
      Start.Timer1Timer();
    }
  }
};
