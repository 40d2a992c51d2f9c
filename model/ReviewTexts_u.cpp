#include "ReviewTexts_u.h"

#include "NumberFormat_u.h"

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
