// The shipped part files are game design: these rules keep the game fair and winnable, so that a
// later edit of a figure cannot break the balance without a failing test.
#include "ShippedDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

namespace {

TEST_F(ShippedParts, EveryPartHasTheFiguresTheBoardWeighs) {
  for (const TPartSpec& Hull : Hulls) {
    EXPECT_FALSE(Hull.Name.empty());
    EXPECT_GT(Hull.MaxPayloadT, 0) << Hull.Name;
    EXPECT_GT(Hull.FuelGal, 0) << Hull.Name;
  }
  for (const TPartSpec& Thruster : Thrusters) {
    EXPECT_FALSE(Thruster.Name.empty());
    EXPECT_GT(Thruster.ThrustN, 0) << Thruster.Name;
    EXPECT_GT(Thruster.BurnGalPerS, 0) << Thruster.Name;
  }
}

TEST_F(ShippedParts, BiggerPartsGrowInEveryFigure) {
  for (size_t I = 1; I < 3; ++I) {
    EXPECT_GT(Hulls[I].MassKg, Hulls[I - 1].MassKg) << I;
    EXPECT_GT(Hulls[I].MaxPayloadT, Hulls[I - 1].MaxPayloadT) << I;
    EXPECT_GT(Hulls[I].FuelGal, Hulls[I - 1].FuelGal) << I;
    EXPECT_GT(Hulls[I].CostM, Hulls[I - 1].CostM) << I;
    EXPECT_GT(Thrusters[I].ThrustN, Thrusters[I - 1].ThrustN) << I;
    EXPECT_GT(Thrusters[I].CostM, Thrusters[I - 1].CostM) << I;
  }
}

TEST_F(ShippedParts, EveryMissionHasAFewGoodDesigns) {
  for (int M = 0; M < MissionCount; ++M) {
    int Go = 0;
    int Best = 0;
    for (const TDesign& D : Designs) {
      if (D.Mission == M) {
        Go += D.Result.Ready ? 1 : 0;
        Best = std::max(Best, D.Result.DesignScore);
      }
    }
    EXPECT_GE(Go, 2) << "mission " << M;
    EXPECT_LE(Go, 9) << "mission " << M;
    EXPECT_GE(Best, 50) << "mission " << M;
  }
}

TEST_F(ShippedParts, NoOneHullIsBestForEveryMission) {
  std::set<int> BestHulls;
  for (int M = 0; M < MissionCount; ++M) {
    const TDesign* Best = nullptr;
    for (const TDesign& D : Designs) {
      if (D.Mission == M && (Best == nullptr || D.Result.DesignScore > Best->Result.DesignScore)) {
        Best = &D;
      }
    }
    BestHulls.insert(Best->Hull);
  }
  EXPECT_GT(BestHulls.size(), 1U);
}

TEST_F(ShippedParts, EveryFindingOccursSomewhere) {
  const char* const Needles[] = {"Payload too heavy", "the rocket weighs more", "is below",
                                 "Over budget",       "Not enough fuel",        "is very high",
                                 "Less than 5%",      "Fuel margin only",       "almost full",
                                 "sweet spot",        "Healthy budget",         "Comfortable fuel"};
  for (const char* Needle : Needles) {
    bool Found = false;
    for (const TDesign& D : Designs) {
      for (const auto* List : {&D.Result.Problems, &D.Result.Warnings, &D.Result.Strengths}) {
        for (const std::string& Text : *List) {
          Found = Found || Text.find(Needle) != std::string::npos;
        }
      }
    }
    EXPECT_TRUE(Found) << Needle;
  }
}

// A design that only just carries the fuel for the trip starts the Moon flight with a part-filled
// tank; if every launchable design started full, the fuel margin would not matter in the flight.
TEST_F(ShippedParts, EveryMissionHasAGoDesignThatStartsTheMoonFlightShortOfFuel) {
  for (int M = 0; M < MissionCount; ++M) {
    double LowestStart = 100;
    for (const TDesign& D : Designs) {
      if (D.Mission == M && D.Result.Ready) {
        LowestStart = std::min(LowestStart, MoonFuelPercent(D.Result));
      }
    }
    EXPECT_LT(LowestStart, 100) << "mission " << M;
  }
}

// The launch flies thrust / mass - g with no drag and constant mass; a GO design must really get to
// booster separation at 100,000 ft, in reasonable time and before its tank runs dry.
TEST_F(ShippedParts, EveryGoDesignReachesSeparation) {
  const double SeparationM = 100000 / 3.28084;
  for (const TDesign& D : Designs) {
    if (!D.Result.Ready) {
      continue;
    }
    const double Acceleration = D.Result.ThrustN / D.Result.LaunchMassKg - Gravity;
    ASSERT_GT(Acceleration, 0) << D.Mission << D.Hull << D.Thruster << D.Boosters;
    const double TimeS = std::sqrt(2 * SeparationM / Acceleration);
    EXPECT_LE(TimeS, 180) << D.Mission << D.Hull << D.Thruster << D.Boosters;
    EXPECT_LE(TimeS, D.Result.BurnTimeS) << D.Mission << D.Hull << D.Thruster << D.Boosters;
  }
}

} // namespace
