// Started where no window system answers (a terminal over SSH, a service), Qt ends the program
// with an abort and a hint to reinstall it. The player gets one plain line and status 1 instead.
#pragma once

#include "Message_u.h"

#include <string>

// "orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY"
TMessage NoDisplayMessage();
inline constexpr int ExitNoDisplay = 1;

// Alive while the application object is made. Qt's messages are held back meanwhile: a fatal one
// (no window system) prints NoDisplayLine and ends the program with ExitNoDisplay; when the
// application is made, the held messages are passed on as Qt would have printed them.
class TDisplayGuard {
public:
  explicit TDisplayGuard(std::string NoDisplayLine);
  ~TDisplayGuard();
  TDisplayGuard(const TDisplayGuard&) = delete;
  TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};
