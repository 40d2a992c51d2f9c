// The program's long-lived windows, created hidden in the order the program needs and wired to
// each other. The program and the end-to-end test build them the same way.
#pragma once

#include "Game.h"
#include "Launch_u.h"
#include "StartUp_u.h"

struct TOrbivaneWindows {
  TOrbivaneWindows();

  // Members are constructed in this order: the start screen first, then the design and launch windows.
  TfrmStart frmStart;
  TfrmGame frmGame;
  TfrmLaunch frmLaunch;
};
