/*
 * Holds the mission data as plain English strings that can still be translated later. GetMission
 * wraps each text in a marker and keeps only its source, and CatalogueText later joins such a text
 * with the same context again. No state is kept; each call builds a new TMissionSpec.
 */
#include "MissionCatalogue_u.h"

#include "Message_u.h"
#include "NumberFormat_u.h"

// Index counts from 0. The first mission is the default case, so 0 and an index outside the
// catalogue both give it.
TMissionSpec GetMission(int Index) {
  switch (Index) {
  case 1:
    return {ORBIVANE_TR("MissionCatalogue", "Lunar Science Orbiter").Source,
            ORBIVANE_TR("MissionCatalogue", "Low lunar orbit").Source,
            35,
            22,
            220,
            480000,
            ORBIVANE_TR("MissionCatalogue", "Map the Moon's surface and search for water ice from a low "
                                            "polar orbit. The orbiter is heavy, and "
                                            "the long trip needs a big fuel tank.")
                .Source,
            ORBIVANE_TR("MissionCatalogue",
                        "NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.")
                .Source};
  case 2:
    return {ORBIVANE_TR("MissionCatalogue", "Cargo Lander").Source,
            ORBIVANE_TR("MissionCatalogue", "Lunar south pole").Source,
            80,
            40,
            300,
            600000,
            ORBIVANE_TR("MissionCatalogue", "Deliver supplies for a future Moon base near the south pole. "
                                            "Only a large ship can carry the cargo, "
                                            "and it needs a lot of thrust to leave the pad.")
                .Source,
            ORBIVANE_TR("MissionCatalogue",
                        "NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers.")
                .Source};
  default:
    return {
        ORBIVANE_TR("MissionCatalogue", "CubeSat Pathfinder").Source,
        ORBIVANE_TR("MissionCatalogue", "Lunar orbit (test flight)").Source,
        8,
        6,
        150,
        300000,
        ORBIVANE_TR(
            "MissionCatalogue",
            "Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, "
            "tight budget.")
            .Source,
        ORBIVANE_TR("MissionCatalogue",
                    "NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit.")
            .Source};
  }
}

// ValueM is in millions: a budget of 220 is passed as 220, not as 220000000.
std::string Money(double ValueM) {
  return "$" + FormatFloat("#,##0.0", ValueM) + " M";
}

TMessage CatalogueText(const std::string& Text) {
  // The context must equal the one in GetMission's markers, because context and source together
  // identify a template. Text should be passed on unchanged for the same reason. The -1 says that
  // there is no count.
  return TMessage{"MissionCatalogue", Text, {}, -1};
}
