// The judge of a design: its figures, its RED, AMBER and GREEN findings, the verdict and the design
// score, and the fuel the Moon flight starts with.
#pragma once

#include "Message_u.h"
#include "MissionCatalogue_u.h"
#include "PartFile_u.h"
#include "ReviewRules_u.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr double Gravity = 9.81;

// The review board's rules, one per kind of finding, in the order the board tests them.
enum TFindingRule {
  frPayloadTooHeavy,
  frThrustUnjudged,
  frCannotLift,
  frGravityLosses,
  frOverBudget,
  frNotEnoughFuel,
  frBurnTimeUnjudged,
  frVeryHighThrust,
  frThinBudget,
  frThinFuel,
  frAlmostFull,
  frSweetSpot,
  frHealthyBudget,
  frComfortableFuel
};
enum TFindingColour { fcRed, fcAmber, fcGreen };
// What a finding is about: the design score weighs budget, thrust and fuel.
enum TFindingTopic { ftPayload, ftThrust, ftBudget, ftFuel, ftBurnTime };
TFindingColour ColourOf(TFindingRule Rule);
TFindingTopic TopicOf(TFindingRule Rule);
// The rule's name that never changes with the wording or the language of its finding, as the class
// results store it ("thin-fuel").
const char* FindingId(TFindingRule Rule);

struct TPlanResult {
  double LaunchMassKg = 0;
  double ThrustN = 0;
  double WeightN = 0;
  double TWR = 0;
  double CostM = 0;
  double BudgetLeftM = 0;
  double PayloadMarginT = 0;
  double FuelMarginPct = 0;
  double BurnTimeS = 0;
  bool Ready = false;
  int32_t DesignScore = 0;
  std::vector<std::string> Problems;
  std::vector<std::string> Warnings;
  std::vector<std::string> Strengths;
  // The rule behind each finding: the problems', then the warnings', then the strengths'.
  std::vector<TFindingRule> Rules;
  // Each finding as a message template in the same order, for a window to translate.
  std::vector<TMessage> Findings;
};
TPlanResult EvaluatePlan(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount);
double MoonFuelPercent(const TPlanResult& R);
// Whether a thrust-to-weight ratio lies in the sweet spot of real launch vehicles (ends included).
bool InSweetSpot(double TWR);
// Whether the budget left is a healthy share of the mission's budget.
bool HasHealthyBudgetReserve(const TMissionSpec& Mission, const TPlanResult& R);
// Whether the fuel margin is comfortable for the landing.
bool HasComfortableFuelMargin(const TPlanResult& R);
