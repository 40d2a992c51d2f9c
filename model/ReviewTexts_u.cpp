#include "ReviewTexts_u.h"

#include "LandingRules_u.h"
#include "NumberFormat_u.h"

#include <algorithm>
#include <cmath>

void TStringLines::Clear() {
  Lines.clear();
}

void TStringLines::Append(const std::string& Line) {
  Lines.push_back(Line);
}

namespace {

// Closes the batch bracket of a line list however the filling ends.
class TBatchUpdate {
public:
  explicit TBatchUpdate(TLineList& Lines) : FLines(Lines) { FLines.BeginUpdate(); }
  ~TBatchUpdate() { FLines.EndUpdate(); }
  TBatchUpdate(const TBatchUpdate&) = delete;
  TBatchUpdate& operator=(const TBatchUpdate&) = delete;

private:
  TLineList& FLines;
};

void AppendFindings(const std::vector<std::string>& Findings, const std::string& Prefix, TLineList& Lines) {
  for (const std::string& Finding : Findings) {
    Lines.Append(Prefix + Finding);
  }
}

} // namespace

void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines) {
  const TBatchUpdate Batch(Lines);
  Lines.Clear();
  Lines.Append("MISSION: " + Mission.Name);
  Lines.Append("Target: " + Mission.Destination);
  Lines.Append(Mission.Brief);
  Lines.Append("Real-world match: " + Mission.RealMission);
  Lines.Append("");
  Lines.Append(Format("DESIGN: %s + %d x %s", {Ship.Name, BoosterCount, Thruster.Name}));
  Lines.Append("");
  Lines.Append("RESOURCES");
  Lines.Append(Format("  Budget    %s of %s  (left %s)",
                      {Money(R.CostM), Money(Mission.BudgetM), Money(R.BudgetLeftM)}));
  Lines.Append(Format("  Mass      %s t at lift-off (payload %.0f t)",
                      {FormatFloat("#,##0.0", R.LaunchMassKg / 1000), Mission.PayloadT}));
  Lines.Append(Format("  Thrust    %s kN vs weight %s kN",
                      {FormatFloat("#,##0", R.ThrustN / 1000), FormatFloat("#,##0", R.WeightN / 1000)}));
  Lines.Append(Format("  T/W ratio %.2f  (needs %.2f or more)", {R.TWR, MinTWR}));
  Lines.Append(
      Format("  Fuel      %s gal, margin %.0f%%", {FormatFloat("#,##0", Ship.FuelGal), R.FuelMarginPct}));
  Lines.Append(Format("  Burn time %s s with all engines", {FormatFloat("#,##0", R.BurnTimeS)}));
  Lines.Append("");
  Lines.Append("REVIEW BOARD");
  if (R.Problems.empty()) {
    Lines.Append("  GO - no blocking findings.");
  }
  AppendFindings(R.Problems, "  [RED] ", Lines);
  AppendFindings(R.Warnings, "  [AMBER] ", Lines);
  AppendFindings(R.Strengths, "  [GREEN] ", Lines);
  Lines.Append("");
  Lines.Append(Format("Design score: %d / %d", {R.DesignScore, DesignScoreMax}));
  Lines.Append(R.Ready ? "Press LAUNCH when the whole team agrees." : "Fix the RED findings before launch.");
}

int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade) {
  int S = R.DesignScore;
  if (Flown && Landed) {
    S += LandingPoints +
         static_cast<int>(std::nearbyint(std::clamp(FuelLeftPct, 0.0, 100.0) * FuelLeftPoints / 100));
  }
  S = std::clamp(S, 0, FinalScoreMax);
  if (S >= GradeAScore) {
    Grade = "A - Mission of the decade";
  } else if (S >= GradeBScore) {
    Grade = "B - Solid success";
  } else if (S >= GradeCScore) {
    Grade = "C - Success with lessons";
  } else {
    Grade = "D - Back to the drawing board";
  }
  return S;
}

namespace {

std::string FlightLine(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, int Score) {
  if (!Flown) {
    return Format("Flight: the lunar phase was not completed (0 / %d).", {FlightScoreMax});
  }
  if (Landed) {
    return Format("Flight: landed safely with %.0f%% fuel left (%d / %d).",
                  {FuelLeftPct, Score - R.DesignScore, FlightScoreMax});
  }
  return Format("Flight: the landing failed (0 / %d).", {FlightScoreMax});
}

std::string ThrustLine(double TWR) {
  if (InSweetSpot(TWR)) {
    return "+ Your thrust-to-weight was in the efficient range.";
  }
  return TWR > SweetSpotMaxTWR ? "- Too much thrust: extra boosters cost money and add mass."
                               : "- A sluggish climb wastes fuel fighting gravity.";
}

} // namespace

void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines) {
  std::string Grade;
  const int Score = FinalScore(R, Flown, Landed, FuelLeftPct, Grade);
  Lines.Clear();
  Lines.Append("MISSION REPORT - " + Mission.Name);
  Lines.Append("");
  Lines.Append(Format("Final score: %d / %d   Grade: %s", {Score, FinalScoreMax, Grade}));
  Lines.Append("");
  Lines.Append(Format("Design (budget, thrust, fuel): %d / %d", {R.DesignScore, DesignScoreMax}));
  Lines.Append(FlightLine(R, Flown, Landed, FuelLeftPct, Score));
  Lines.Append("");
  Lines.Append("WHY");
  Lines.Append(HasHealthyBudgetReserve(Mission, R)
                   ? "+ You kept a real reserve. Agencies cancel missions that overrun."
                   : "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.");
  Lines.Append(ThrustLine(R.TWR));
  Lines.Append(HasComfortableFuelMargin(R)
                   ? "+ The big fuel margin made the landing forgiving."
                   : "- A thin fuel margin left little room for landing corrections.");
  if (Flown && !Landed) {
    Lines.Append(
        Format("- Landing: approach slower than %.0f m/s and stay over the pad. Try AUTO mode (M) to watch "
               "how the autopilot brakes.",
               {MaxTouchdownSpeedMPerS}, FixedNumberFormat));
  }
  Lines.Append("");
  Lines.Append("Real mission like yours: " + Mission.RealMission);
  Lines.Append("");
  Lines.Append("Try again: there is more than one good design for every mission.");
}

std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown,
                                         bool Landed, double FuelLeftPct, const std::string& Team) {
  TStringLines Report;
  ReportLines(Mission, R, Flown, Landed, FuelLeftPct, Report);
  if (!Team.empty()) {
    Report.Lines.insert(Report.Lines.begin() + 1, "Team: " + Team);
  }
  return Report.Lines;
}
