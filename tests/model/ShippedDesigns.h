// Every design the shipped part files allow: three missions, three hulls, three thrusters, 2 or 4
// boosters, each evaluated.
#pragma once

#include "MissionPlan_u.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

const std::array<const char*, 3> HullFiles = {"Rocket_1_1.txt", "Rocket_2_2.txt", "Rocket_3_3.txt"};
const std::array<const char*, 3> ThrusterFiles = {"Thrust_1_1.txt", "Thrust_2_2.txt", "Thrust_3_3.txt"};

// Mission, Hull and Thruster are indices: into GetMission and into the fixture's Hulls and
// Thrusters, which keep the order of the file lists.
struct TDesign {
  int Mission = 0;
  int Hull = 0;
  int Thruster = 0;
  int Boosters = 0;
  TPlanResult Result;
};

class ShippedParts : public testing::Test {
protected:
  std::array<TPartSpec, 3> Hulls;
  std::array<TPartSpec, 3> Thrusters;
  std::vector<TDesign> Designs;

  void SetUp() override {
    for (size_t I = 0; I < 3; ++I) {
      // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs on
      // missing designs.
      ASSERT_TRUE(LoadPartSpec(HullFiles[I], Hulls[I])) << HullFiles[I];
      ASSERT_TRUE(LoadPartSpec(ThrusterFiles[I], Thrusters[I])) << ThrusterFiles[I];
    }
    // The booster count changes fastest and the mission slowest; each mission adds 3 x 3 x 2 = 18
    // designs, 54 for three missions.
    for (int M = 0; M < MissionCount; ++M) {
      for (int H = 0; H < 3; ++H) {
        for (int T = 0; T < 3; ++T) {
          for (const int B : {2, 4}) {
            Designs.push_back({M, H, T, B,
                               EvaluatePlan(GetMission(M), Hulls[static_cast<size_t>(H)],
                                            Thrusters[static_cast<size_t>(T)], B)});
          }
        }
      }
    }
  }
};
