// Every window of the game, as the program builds them, with the first hull, thruster and part
// chosen; the start screen's loading can be run to its end at once.
#pragma once

#include "Windows_u.h"

struct TGameWindows {
  // Set before the windows are built, which read the choice.
  struct TFirstParts {
    TFirstParts() {
      Rocket = 1;
      Thruster = 1;
      SelectedPart = 1;
    }
  } FirstParts;
  TOrbivaneWindows Windows;
  TfrmStart& Start = Windows.frmStart;
  TfrmGame& Game = Windows.Game();
  TfrmLaunch& Launch = Windows.Launch();

  void FinishLoading() {
    for (int Tick = 0; Tick < 100; ++Tick) {
      Start.Timer1Timer();
    }
  }
};
