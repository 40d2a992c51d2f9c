// Flies the Moon flight window as a player does, with exact 30 ms steps of a fake millisecond
// counter: the ascent on SPACE, the orbit brought into the capture window with UP and DOWN, and
// the landing by the autopilot (M). Keys go through a press function, so a test chooses between
// the window's key handlers and real key events.
#pragma once

#include "Unit1.h"

#include <cstdint>
#include <functional>
#include <utility>

class TMoonPilot {
public:
  // Press(VirtualKey, Down): the key goes down (true) or comes up (false).
  using TPress = std::function<void(int VirtualKey, bool Down)>;

  TMoonPilot(TForm1& Flight, TPress Press) : FFlight(Flight), FPress(std::move(Press)) {
    FFlight.SetMillisecondCounter([this]() { return FMs; });
  }
  TMoonPilot(const TMoonPilot&) = delete;
  TMoonPilot& operator=(const TMoonPilot&) = delete;

  void Step() {
    FMs += 30;
    FFlight.GameTick();
  }
  template <typename TDone> bool StepUntil(TDone Done, int MaxSteps = 40000) {
    for (int I = 0; I < MaxSteps && !Done(); ++I) {
      Step();
    }
    return Done();
  }
  void Tap(int Key) {
    FPress(Key, true);
    FPress(Key, false);
  }

  // From the pad to the touchdown or the end of the flight; true when it landed.
  bool FlyToTouchdown() {
    FPress(vkSpace, true);
    const bool LeftThePad = StepUntil([this]() { return FFlight.Flight().Stage() != fsLaunch; });
    FPress(vkSpace, false);
    if (!LeftThePad || FFlight.Flight().Stage() != fsOrbit) {
      return false;
    }
    const bool Captured = StepUntil([this]() {
      HoldTheOrbit();
      return FFlight.Flight().OrbitCaptured() || FFlight.Flight().Stage() != fsOrbit;
    });
    Hold(vkUp, false);
    Hold(vkDown, false);
    if (!Captured || !FFlight.Flight().OrbitCaptured() ||
        !StepUntil([this]() { return FFlight.Flight().Stage() != fsOrbit; }) ||
        FFlight.Flight().Stage() != fsLanding) {
      return false;
    }
    Tap(vkM);
    StepUntil([this]() { return FFlight.Flight().Stage() != fsLanding; });
    return FFlight.Flight().Stage() == fsLanded;
  }

private:
  // Climbs at the speed that would coast to 100 km as the speed dies away.
  void HoldTheOrbit() {
    const TFlightValues V = FFlight.Flight().FlightValues();
    const double Wanted = 0.12 * (100 - V.Altitude);
    Hold(vkUp, V.VerticalSpeed < Wanted - 0.01);
    Hold(vkDown, V.VerticalSpeed > Wanted + 0.05);
  }
  void Hold(int Key, bool Down) {
    bool& Held = Key == vkUp ? FUpHeld : FDownHeld;
    if (Down != Held) {
      FPress(Key, Down);
      Held = Down;
    }
  }

  TForm1& FFlight;
  TPress FPress;
  uint32_t FMs = 5000;
  bool FUpHeld = false;
  bool FDownHeld = false;
};
