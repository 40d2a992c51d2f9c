// What one frame of the Moon flight shows: its parts in the order they are drawn, laid out from the
// flight's state and the window's size. Nothing here paints.
#pragma once

#include "MoonFlightModel_u.h"
#include "MoonLayout_u.h"
#include "MoonParts_u.h"

#include <QSize>

#include <string>
#include <vector>

// Nothing moves on the pad, after the end or in a pause: the picture changes only on a key.
bool IsStill(const TMoonFlightModel& Flight);

// Everything a frame is laid out from: the window's size and pixel ratio and the flight's state as
// the frame shows it. In a frame where nothing moves, the same state draws the same picture.
struct TMoonFrameState {
  QSize Size;
  double Ratio = 0;
  bool Still = false;
  TFlightStage Stage = fsReady;
  bool Practice = false;
  bool Paused = false;
  bool LeaveAsked = false;
  bool OrbitCaptured = false;
  bool OrbitFailed = false;
  TLandingMode LandingMode = lmManual;
  std::string Hint;
  TFlightValues Values;
  double Angle = 0;
  double OrbitAngle = 0;
  double OrbitStableTime = 0;
  bool operator==(const TMoonFrameState& Other) const = default;
};
TMoonFrameState FrameState(const TMoonFlightModel& Flight, QSize Size, double Ratio);

// The frame of Flight in a window of Size whose orbit is laid out as Orbit; the engine's flame, when
// it fires, is Flicker pixels longer than its shortest. The rocket is drawn after the hint bar, so
// that near the ground the bar never hides it.
std::vector<TMoonPart> MoonFrameParts(const TMoonFlightModel& Flight, QSize Size, const TOrbitLayout& Orbit,
                                      int Flicker, TMoonMeasures& Measures);
