// What the class view's summary shows: grades per mission, design scores against final scores,
// and the designs flown most often with how they fared.
#pragma once

#include "ClassResult_u.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TMissionGrades {
  int MissionIndex = 0;
  std::string Mission;
  std::array<int, 4> Grades{}; // how many A, B, C and D
};
struct TDesignTally {
  std::string Design;
  int Flown = 0;
  int Landed = 0;
  int Crashed = 0;
  int Abandoned = 0;
  double MeanFinalScore = 0;
  // Its parts, for its name in the player's language.
  std::string Hull = {};
  int Boosters = 0;
  std::string Thruster = {};
};
struct TClassSummary {
  int Results = 0;
  std::vector<TMissionGrades> GradesPerMission; // by mission index
  // How many results had each (design score, final score).
  std::map<std::pair<int, int>, int> DesignAgainstFinal;
  std::vector<TDesignTally> MostFlown; // most flown first, at most MostFlownShown
};
inline constexpr std::size_t MostFlownShown = 8;

TClassSummary SummariseClass(const std::vector<const TClassResult*>& Results);
