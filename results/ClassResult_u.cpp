/*
 * Turns a flown mission into the record that is kept of it. RunFactsOf gathers the design, the
 * launch and the Moon outcome into one set of facts, and ResultOfRun works from those facts alone
 * to build findings, outcome, score, grade, report and shortened flights. It leaves WrittenAt and
 * Machine empty for the caller. The functions after it reduce flights and turn stored values into
 * the words, design names and grade letters that the table and summary use.
 */
#include "ClassResult_u.h"

namespace {

// The findings of one colour, each with the id of its rule: the plan notes the rules of every colour
// in one list, in the order each colour's findings stand.
void AddFindings(const TPlanResult& Plan, TFindingColour Colour, TFindingKind Kind,
                 std::vector<TResultFinding>& Into) {
  const std::vector<std::string>& Texts =
      Colour == fcRed ? Plan.Problems : (Colour == fcAmber ? Plan.Warnings : Plan.Strengths);
  std::vector<std::string> Ids;
  // With rules red, amber, red, the red pass collects the first and third ids, which then match
  // red texts 0 and 1 by position.
  for (const TFindingRule Rule : Plan.Rules)
    if (ColourOf(Rule) == Colour)
      Ids.emplace_back(FindingId(Rule));
  // A text beyond the last id gets an empty one, so a shorter rule list loses no finding.
  for (std::size_t I = 0; I < Texts.size(); ++I)
    Into.push_back({Kind, Texts[I], I < Ids.size() ? Ids[I] : std::string()});
}

// The touchdown or crash is the Moon flight's last event of either kind.
void NoteTouchdown(const TFlightRecord& Moon, TClassResult& Result) {
  // There is no early exit, so a later touchdown or crash overwrites an earlier one. The vertical
  // speed changes sign: -3 m/s in the event is stored as 3 downwards.
  for (const TFlightEvent& Event : Moon.Events) {
    if (Event.Kind != ekTouchdown && Event.Kind != ekCrash)
      continue;
    Result.TouchedDown = true;
    Result.TouchdownVerticalMPerS = -Event.VerticalSpeedMPerS;
    Result.TouchdownSidewaysMPerS = Event.SidewaysSpeedMPerS;
  }
}

TFlightRecord Thinned(const TFlightRecord& Record) {
  // Only the samples are reduced; the events and the touchdown stay complete.
  return {ThinnedSamples(Record.Samples, MaxResultSamples), Record.Events, Record.Touchdown};
}

} // namespace

TRunFacts RunFactsOf(const TFlownDesign& Design, const TFlightRecord& Launch, const TMoonOutcome& Outcome) {
  TRunFacts Run;
  Run.Team = Design.Team;
  Run.Mission = Design.Mission;
  Run.MissionIndex = Design.MissionIndex;
  Run.Ship = Design.Ship;
  Run.Thruster = Design.ThrusterSpec;
  Run.Boosters = Design.Boosters;
  Run.Players = Design.Players;
  Run.Plan = Design.Plan;
  Run.Flown = Outcome.Flown;
  Run.Landed = Outcome.Landed;
  Run.FuelLeftPct = Outcome.FuelLeft;
  Run.Launch = Launch;
  Run.Moon = Outcome.Record;
  return Run;
}

TClassResult ResultOfRun(const TRunFacts& Run) {
  TClassResult Result;
  Result.Team = Run.Team;
  Result.Players = Run.Players;
  Result.MissionIndex = Run.MissionIndex;
  Result.Mission = Run.Mission.Name;
  Result.Hull = Run.Ship.Name;
  Result.Thruster = Run.Thruster.Name;
  Result.Boosters = Run.Boosters;
  Result.DesignScore = Run.Plan.DesignScore;
  AddFindings(Run.Plan, fcRed, TFindingKind::fkRed, Result.Findings);
  AddFindings(Run.Plan, fcAmber, TFindingKind::fkAmber, Result.Findings);
  AddFindings(Run.Plan, fcGreen, TFindingKind::fkGreen, Result.Findings);
  Result.Outcome = OutcomeOf(Run.Flown, Run.Landed);
  Result.FuelLeftPct = Run.FuelLeftPct;
  NoteTouchdown(Run.Moon, Result);
  // The grade is handed over for FinalScore to fill in; nothing else here sets it.
  Result.FinalScore = FinalScore(Run.Plan, Run.Flown, Run.Landed, Run.FuelLeftPct, Result.Grade);
  Result.ReportLines = TeamReportLines(
      Run.Mission, Run.Plan, FlightFactsOf(Run.Flown, Run.Landed, Run.FuelLeftPct, Run.Moon), Run.Team);
  Result.Launch = Thinned(Run.Launch);
  Result.Moon = Thinned(Run.Moon);
  return Result;
}

std::vector<TFlightSample> ThinnedSamples(const std::vector<TFlightSample>& Samples, std::size_t MaxSamples) {
  // Two samples are the least the thinning can reach, so a smaller limit would keep the loop below
  // from ending; the flight is returned whole instead.
  if (Samples.size() <= MaxSamples || MaxSamples < 2)
    return Samples;
  std::size_t Stride = 1;
  // The left side is the number kept: the strided samples before the last, plus the last. For 1000
  // samples and a limit of 513, stride 1 keeps 1000 and stride 2 keeps 499 + 2 = 501.
  while ((Samples.size() - 2) / Stride + 2 > MaxSamples)
    Stride *= 2;
  std::vector<TFlightSample> Kept;
  // The loop stops short of the last sample, which is added afterwards and so never appears twice.
  for (std::size_t I = 0; I + 1 < Samples.size(); I += Stride)
    Kept.push_back(Samples[I]);
  Kept.push_back(Samples.back());
  return Kept;
}

TResultOutcome OutcomeOf(bool Flown, bool Landed) {
  // Landed is ignored for a flight that was not flown.
  if (!Flown)
    return TResultOutcome::roAbandoned;
  return Landed ? TResultOutcome::roLanded : TResultOutcome::roCrashed;
}

std::string OutcomeWord(TResultOutcome Outcome) {
  switch (Outcome) {
  case TResultOutcome::roLanded:
    return "landed";
  case TResultOutcome::roCrashed:
    return "crashed";
  case TResultOutcome::roAbandoned:
    break;
  }
  return "abandoned";
}

std::string DesignName(const TClassResult& Result) {
  return Result.Hull + " + " + std::to_string(Result.Boosters) + " x " + Result.Thruster;
}

std::string GradeLetter(const std::string& Grade) {
  // The empty test must come before the first character is read. Lower case counts as unknown.
  if (Grade.empty() || Grade[0] < 'A' || Grade[0] > 'D')
    return "";
  return Grade.substr(0, 1);
}
