// The design the review board accepted for launch, as one value: what the run flies, and what the
// report and the class results are made from.
#pragma once

#include "MissionPlan_u.h"
#include "PartSelection_u.h"

struct TFlownDesign {
  int MissionIndex = 0;
  TMissionSpec Mission;
  TPartSelection Parts;
  TPartSpec Ship;
  TPartSpec ThrusterSpec;
  int Boosters = 2;
  int Players = 1;
  TPlanResult Plan;
  // The name the team gave for the class results; empty when results are off.
  std::string Team;
};
