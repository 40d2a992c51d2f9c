#include "Windows_u.h"

TOrbivaneWindows::TOrbivaneWindows() {
  frmStart.SetDesignWindow(&frmGame);
  frmGame.SetLaunchWindow(&frmLaunch);
}
