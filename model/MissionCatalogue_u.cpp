#include "MissionCatalogue_u.h"

#include "NumberFormat_u.h"

TMissionSpec GetMission(int Index) {
  switch (Index) {
  case 1:
    return {
        "Lunar Science Orbiter",
        "Low lunar orbit",
        35,
        22,
        220,
        480000,
        "Map the Moon's surface and search for water ice from a low polar orbit. The orbiter is heavy, and "
        "the long trip needs a big fuel tank.",
        "NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon."};
  case 2:
    return {
        "Cargo Lander",
        "Lunar south pole",
        80,
        40,
        300,
        600000,
        "Deliver supplies for a future Moon base near the south pole. Only a large ship can carry the cargo, "
        "and it needs a lot of thrust to leave the pad.",
        "NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers."};
  default:
    return {"CubeSat Pathfinder",
            "Lunar orbit (test flight)",
            8,
            6,
            150,
            300000,
            "Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, "
            "tight budget.",
            "NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit."};
  }
}

std::string Money(double ValueM) {
  return "$" + FormatFloat("#,##0.0", ValueM) + " M";
}
