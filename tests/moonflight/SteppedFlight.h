// The Moon flight model stepped as its window steps it, without the window: keys go to the model as
// they are pressed and let go, and each tick flies the milliseconds it measured.
#pragma once

#include "MoonFlightModel_u.h"

#include <cstdint>

// The flight model as the window drives it on its 30 ms timer.
struct TSteppedFlight {
  void Tick(uint32_t Ms = 30) {
    FlownMs += Ms;
    Model.Step(Ms / 1000.0);
  }
  // Ticks of Ms until Done holds or MaxTicks have run; returns the ticks run.
  template <typename TDone> int TickUntil(TDone Done, int MaxTicks, uint32_t Ms = 30) {
    int Ticks = 0;
    for (; !Done() && Ticks < MaxTicks; ++Ticks) {
      Tick(Ms);
    }
    return Ticks;
  }
  void Press(int Key) { Model.KeyDown(Key); }
  void Release(int Key) { Model.KeyUp(Key); }
  // Holds SPACE from the pad until the orbit begins, then lets go.
  void FlyToOrbit() {
    Press(vkSpace);
    TickUntil([this] { return Model.Stage() != fsLaunch; }, 1000);
    Release(vkSpace);
  }

  TMoonFlightModel Model;
  uint32_t FlownMs = 0; // all the ticks have measured
};
