/*
 * Pins down the fixed table of missions and the way money is written. GetMission is asked by
 * index, and the figures and texts of its three rows are compared exactly, so a change to the
 * catalogue has to be made here as well. Money is checked on its own, with amounts given in
 * millions.
 */
#include "MissionPlan_u.h"

#include <gtest/gtest.h>

namespace {

struct TCatalogueCase {
  int Index;
  const char* Name;
  double PayloadT, PayloadCostM, BudgetM, FuelNeededGal;
};

TEST(MissionCatalogue, IndexSelectsTheRowAndEveryOtherValueGivesTheFirst) {
  // Only 0, 1 and 2 pick their own row; other values must fall back to row 0 instead of reading
  // outside the table. The smallest int is written as -2147483647 - 1 because 2147483648 by itself
  // does not fit an int.
  const TCatalogueCase Cases[] = {
      {0, "CubeSat Pathfinder", 8, 6, 150, 300000},
      {1, "Lunar Science Orbiter", 35, 22, 220, 480000},
      {2, "Cargo Lander", 80, 40, 300, 600000},
      {3, "CubeSat Pathfinder", 8, 6, 150, 300000},
      {-1, "CubeSat Pathfinder", 8, 6, 150, 300000},
      {1000, "CubeSat Pathfinder", 8, 6, 150, 300000},
      {-2147483647 - 1, "CubeSat Pathfinder", 8, 6, 150, 300000},
  };
  for (const TCatalogueCase& Case : Cases) {
    const TMissionSpec M = GetMission(Case.Index);
    EXPECT_EQ(M.Name, Case.Name) << Case.Index;
    EXPECT_EQ(M.PayloadT, Case.PayloadT) << Case.Index;
    EXPECT_EQ(M.PayloadCostM, Case.PayloadCostM) << Case.Index;
    EXPECT_EQ(M.BudgetM, Case.BudgetM) << Case.Index;
    EXPECT_EQ(M.FuelNeededGal, Case.FuelNeededGal) << Case.Index;
  }
}

TEST(MissionCatalogue, TextsAreExact) {
  EXPECT_EQ(GetMission(0).Destination, "Lunar orbit (test flight)");
  EXPECT_EQ(GetMission(1).Destination, "Low lunar orbit");
  EXPECT_EQ(GetMission(2).Destination, "Lunar south pole");
  EXPECT_EQ(GetMission(0).Brief,
            "Fly a small, cheap test satellite to prove the orbit that future crews will use. "
            "Small payload, tight budget.");
  EXPECT_EQ(GetMission(1).Brief,
            "Map the Moon's surface and search for water ice from a low polar orbit. The "
            "orbiter is heavy, and the long trip needs a big fuel tank.");
  EXPECT_EQ(GetMission(2).Brief,
            "Deliver supplies for a future Moon base near the south pole. Only a large ship "
            "can carry the cargo, and it needs a lot of thrust to leave the pad.");
  EXPECT_EQ(GetMission(0).RealMission,
            "NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit.");
  EXPECT_EQ(GetMission(1).RealMission,
            "NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.");
  EXPECT_EQ(GetMission(2).RealMission,
            "NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers.");
}

// A caller may change what it was given, and the next lookup must still show the catalogue's own
// values.
TEST(MissionCatalogue, CopiesAreIndependent) {
  TMissionSpec First = GetMission(1);
  First.Name = "changed";
  First.BudgetM = 1;
  const TMissionSpec Second = GetMission(1);
  EXPECT_EQ(Second.Name, "Lunar Science Orbiter");
  EXPECT_EQ(Second.BudgetM, 220);
}

TEST(Money, FormatsMillionsWithOneDecimal) {
  // Amounts are rounded to one decimal, so 0.04 shows as 0.0 and 1234.56 as 1,234.6. A minus sign
  // stands after the dollar sign.
  const std::pair<double, const char*> Cases[] = {{0, "$0.0 M"},           {0.04, "$0.0 M"},
                                                  {22, "$22.0 M"},         {229, "$229.0 M"},
                                                  {1234.56, "$1,234.6 M"}, {-9, "$-9.0 M"}};
  for (const auto& [Amount, Text] : Cases) {
    EXPECT_EQ(Money(Amount), Text) << Amount;
  }
}

} // namespace
