// One team's finished mission as the class results keep it: who flew what, how the review board
// judged it, how the flight ended and what the report said. A plain record; no user-interface code.
#pragma once

#include "FlightRecorder_u.h"
#include "FlownDesign_u.h"
#include "MissionPlan_u.h"
#include "MoonFlightModel_u.h"

#include <string>
#include <vector>

enum class TResultOutcome { roLanded, roCrashed, roAbandoned };

enum class TFindingKind { fkRed, fkAmber, fkGreen };

struct TResultFinding {
  TFindingKind Kind = TFindingKind::fkRed;
  std::string Text; // the review board's sentence without its colour tag
  std::string Id;   // the rule behind it, as FindingId names it; empty in files that predate ids
};

struct TClassResult {
  std::string WrittenAt; // ISO 8601 with the machine's offset from UTC, e.g. "2026-03-02T10:15:00+01:00"
  std::string Machine;
  std::string Team;
  int Players = 1;
  int MissionIndex = 0;
  std::string Mission;
  std::string Hull;
  std::string Thruster;
  int Boosters = 2;
  int DesignScore = 0;
  std::vector<TResultFinding> Findings;
  TResultOutcome Outcome = TResultOutcome::roAbandoned;
  double FuelLeftPct = 0;
  // The touchdown or the crash, when the flight got that far.
  bool TouchedDown = false;
  double TouchdownVerticalMPerS = 0; // downwards, positive
  double TouchdownSidewaysMPerS = 0;
  int FinalScore = 0;
  std::string Grade;
  std::vector<std::string> ReportLines; // the report exactly as the team read it
  TFlightRecord Launch;
  TFlightRecord Moon;
};

// What a finished run gives the record, before the date and the machine are added.
struct TRunFacts {
  std::string Team;
  TMissionSpec Mission;
  int MissionIndex = 0;
  TPartSpec Ship;
  TPartSpec Thruster;
  int Boosters = 2;
  int Players = 1;
  TPlanResult Plan;
  bool Flown = false;
  bool Landed = false;
  double FuelLeftPct = 0;
  TFlightRecord Launch;
  TFlightRecord Moon;
};

// The facts of the run the game just flew: the design as it was launched, the launch as recorded
// and the Moon flight as it ended.
TRunFacts RunFactsOf(const TFlownDesign& Design, const TFlightRecord& Launch, const TMoonOutcome& Outcome);

// The record of a run: its team, design, findings, outcome, score, grade and the report as the team
// read it, with the flights thinned to at most MaxResultSamples samples each.
TClassResult ResultOfRun(const TRunFacts& Run);

inline constexpr std::size_t MaxResultSamples = 513;
// Every other sample until at most MaxSamples remain; the first and the last are always kept.
std::vector<TFlightSample> ThinnedSamples(const std::vector<TFlightSample>& Samples, std::size_t MaxSamples);

TResultOutcome OutcomeOf(bool Flown, bool Landed);
// "landed", "crashed", "abandoned": the words of the saved file and of the class table.
std::string OutcomeWord(TResultOutcome Outcome);
// "Medium Hull + 2 x Twin-Chamber Booster", as the review board names a design.
std::string DesignName(const TClassResult& Result);
// The grade's letter, "A" to "D"; empty when the grade is unknown.
std::string GradeLetter(const std::string& Grade);
