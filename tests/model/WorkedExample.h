// The worked example design: the science orbiter mission with a medium hull and a twin-chamber
// booster, whose figures and texts are known to the digit.
#pragma once

#include "MissionPlan_u.h"

inline TMissionSpec WorkedMission() {
  return GetMission(1);
}
inline TPartSpec WorkedHull() {
  return {"Medium Hull", 42000, 40, 520000, 0, 0, 120};
}
inline TPartSpec WorkedThruster() {
  return {"Twin-Chamber Booster", 21000, 0, 0, 1150000, 1000, 25};
}
