// Started where no window system answers (a terminal over SSH, a service), Qt ends the program
// with an abort and a hint to reinstall it. The player gets one plain line and status 1 instead.
#pragma once

inline constexpr const char* NoDisplayText =
    "orbivane needs a graphical display; set DISPLAY or WAYLAND_DISPLAY";
inline constexpr int ExitNoDisplay = 1;

// Alive while the application object is made. Qt's messages are held back meanwhile: a fatal one
// (no window system) prints NoDisplayText and ends the program with ExitNoDisplay; when the
// application is made, the held messages are passed on as Qt would have printed them.
class TDisplayGuard {
public:
  TDisplayGuard();
  ~TDisplayGuard();
  TDisplayGuard(const TDisplayGuard&) = delete;
  TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};
