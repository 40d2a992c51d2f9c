#include "MissionPlan_u.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<std::string> Review(int Boosters) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters);
  TStringLines Lines;
  Lines.Append("old text that must go");
  ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters, R, Lines);
  return Lines.Lines;
}

TEST(ReviewLines, WorkedExampleWithTwoBoosters) {
  const std::vector<std::string> Expected = {
      "MISSION: Lunar Science Orbiter",
      "Target: Low lunar orbit",
      "Map the Moon's surface and search for water ice from a low polar orbit. The orbiter is heavy, and the "
      "long "
      "trip needs a big fuel tank.",
      "Real-world match: NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon.",
      "",
      "DESIGN: Medium Hull + 2 x Twin-Chamber Booster",
      "",
      "RESOURCES",
      "  Budget    $192.0 M of $220.0 M  (left $28.0 M)",
      "  Mass      119.0 t at lift-off (payload 35 t)",
      "  Thrust    2,300 kN vs weight 1,167 kN",
      "  T/W ratio 1.97  (needs 1.15 or more)",
      "  Fuel      520,000 gal, margin 8%",
      "  Burn time 260 s with all engines",
      "",
      "REVIEW BOARD",
      "  GO - no blocking findings.",
      "  [AMBER] Fuel margin only 8%: the Moon landing will start with a low tank.",
      "  [GREEN] Thrust-to-weight in the 1.3-2.0 sweet spot used by real launch vehicles.",
      "",
      "Design score: 39 / 60",
      "Press LAUNCH when the whole team agrees.",
  };
  EXPECT_EQ(Review(2), Expected);
}

TEST(ReviewLines, WorkedExampleWithFourBoosters) {
  const std::vector<std::string> Lines = Review(4);
  const std::vector<std::string> FromBudget(Lines.begin() + 8, Lines.end());
  const std::vector<std::string> Expected = {
      "  Budget    $242.0 M of $220.0 M  (left $-22.0 M)",
      "  Mass      161.0 t at lift-off (payload 35 t)",
      "  Thrust    4,600 kN vs weight 1,579 kN",
      "  T/W ratio 2.91  (needs 1.15 or more)",
      "  Fuel      520,000 gal, margin 8%",
      "  Burn time 130 s with all engines",
      "",
      "REVIEW BOARD",
      "  [RED] Over budget by $22.0 M. Cheaper parts or fewer boosters are needed.",
      "  [AMBER] Thrust-to-weight 2.91 is very high: strong g-forces shake the payload, and you paid for "
      "thrust you "
      "do not need.",
      "  [AMBER] Fuel margin only 8%: the Moon landing will start with a low tank.",
      "",
      "Design score: 8 / 60",
      "Fix the RED findings before launch.",
  };
  EXPECT_EQ(FromBudget, Expected);
}

TEST(ReviewLines, EmptyListsGiveOnlyTheGoLineAndTheCountIsPrintedAsPassed) {
  TPlanResult R;
  TStringLines Lines;
  ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), 0, R, Lines);
  EXPECT_EQ(Lines.Lines[5], "DESIGN: Medium Hull + 0 x Twin-Chamber Booster");
  const std::vector<std::string> Tail(Lines.Lines.begin() + 15, Lines.Lines.end());
  EXPECT_EQ(Tail, (std::vector<std::string>{"REVIEW BOARD", "  GO - no blocking findings.", "",
                                            "Design score: 0 / 60", "Fix the RED findings before launch."}));
}

// Records the batch bracket and can fail on a chosen line.
class TRecordingLines : public TLineList {
public:
  int FailAtLine = -1;
  int Appended = 0;
  int Begun = 0;
  int Ended = 0;
  void Clear() override { Appended = 0; }
  void Append(const std::string&) override {
    if (Appended++ == FailAtLine) {
      throw std::runtime_error("text box gone");
    }
  }
  void BeginUpdate() override { ++Begun; }
  void EndUpdate() override { ++Ended; }
};

TEST(ReviewLines, ClosesTheBatchBracketAlsoWhenAnErrorPassesThrough) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  TRecordingLines Lines;
  ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), 2, R, Lines);
  EXPECT_EQ(Lines.Begun, 1);
  EXPECT_EQ(Lines.Ended, 1);
  Lines.FailAtLine = 9;
  EXPECT_THROW(ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), 2, R, Lines), std::runtime_error);
  EXPECT_EQ(Lines.Begun, 2);
  EXPECT_EQ(Lines.Ended, 2);
}

struct TScoreCase {
  int DesignScore;
  bool Flown, Landed;
  double FuelLeftPct;
  int Score;
  const char* Grade;
};

TEST(FinalScore, AddsLandingAndFuelPointsAndGrades) {
  const TScoreCase Cases[] = {
      {60, true, true, 100, 100, "A - Mission of the decade"},
      {60, true, true, 150, 100, "A - Mission of the decade"},
      {55, true, true, 0, 85, "A - Mission of the decade"},
      {54, true, true, 0, 84, "B - Solid success"},
      {39, true, true, 42.4, 73, "B - Solid success"},
      {39, true, true, 25, 71, "B - Solid success"},
      {39, true, true, 35, 73, "B - Solid success"},
      {39, true, true, 5, 69, "C - Success with lessons"},
      {39, true, true, 15, 71, "B - Solid success"},
      {39, true, true, -20, 69, "C - Success with lessons"},
      {39, true, false, 80, 39, "D - Back to the drawing board"},
      {39, false, true, 80, 39, "D - Back to the drawing board"},
      {55, false, false, 0, 55, "C - Success with lessons"},
      {0, false, false, 0, 0, "D - Back to the drawing board"},
  };
  for (const TScoreCase& Case : Cases) {
    TPlanResult R;
    R.DesignScore = Case.DesignScore;
    std::string Grade = "stale";
    EXPECT_EQ(FinalScore(R, Case.Flown, Case.Landed, Case.FuelLeftPct, Grade), Case.Score)
        << Case.DesignScore << " " << Case.FuelLeftPct;
    EXPECT_EQ(Grade, Case.Grade) << Case.DesignScore << " " << Case.FuelLeftPct;
  }
}

std::vector<std::string> Report(bool Flown, bool Landed, double FuelLeftPct) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  TStringLines Lines;
  Lines.Append("old");
  ReportLines(WorkedMission(), R, Flown, Landed, FuelLeftPct, Lines);
  return Lines.Lines;
}

TEST(ReportLines, SafeLandingOfTheWorkedExample) {
  const std::vector<std::string> Expected = {
      "MISSION REPORT - Lunar Science Orbiter",
      "",
      "Final score: 73 / 100   Grade: B - Solid success",
      "",
      "Design (budget, thrust, fuel): 39 / 60",
      "Flight: landed safely with 42% fuel left (34 / 40).",
      "",
      "WHY",
      "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.",
      "+ Your thrust-to-weight was in the efficient range.",
      "- A thin fuel margin left little room for landing corrections.",
      "",
      "Real mission like yours: NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the "
      "Moon.",
      "",
      "Try again: there is more than one good design for every mission.",
  };
  EXPECT_EQ(Report(true, true, 42.4), Expected);
}

TEST(ReportLines, CrashAddsTheLandingAdvice) {
  const std::vector<std::string> Lines = Report(true, false, 42.4);
  EXPECT_EQ(Lines[2], "Final score: 39 / 100   Grade: D - Back to the drawing board");
  EXPECT_EQ(Lines[5], "Flight: the landing failed (0 / 40).");
  EXPECT_EQ(Lines[11],
            "- Landing: approach slower than 7 m/s and stay over the pad. Try AUTO mode (M) to watch how "
            "the autopilot brakes.");
  EXPECT_EQ(Lines.size(), 16U);
}

TEST(ReportLines, FlightLineForEachOutcome) {
  const std::tuple<bool, bool, double, const char*> Cases[] = {
      {false, false, 50, "Flight: the lunar phase was not completed (0 / 40)."},
      {false, true, 50, "Flight: the lunar phase was not completed (0 / 40)."},
      {true, true, 150, "Flight: landed safely with 150% fuel left (40 / 40)."},
      {true, true, -5, "Flight: landed safely with -5% fuel left (30 / 40)."},
  };
  for (const auto& [Flown, Landed, Fuel, Text] : Cases) {
    const std::vector<std::string> Lines = Report(Flown, Landed, Fuel);
    EXPECT_EQ(Lines[5], Text);
    EXPECT_EQ(Lines.size(), 15U) << Text;
  }
}

TEST(ReportLines, WhyLinesJudgeTheDesign) {
  const TMissionSpec Mission = WorkedMission();
  const std::tuple<double, double, double, const char*, const char*, const char*> Cases[] = {
      {44, 1.3, 20, "+ You kept a real reserve. Agencies cancel missions that overrun.",
       "+ Your thrust-to-weight was in the efficient range.",
       "+ The big fuel margin made the landing forgiving."},
      {43.9, 2.01, 19.9, "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.",
       "- Too much thrust: extra boosters cost money and add mass.",
       "- A thin fuel margin left little room for landing corrections."},
      {0, 1.29, 0, "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.",
       "- A sluggish climb wastes fuel fighting gravity.",
       "- A thin fuel margin left little room for landing corrections."},
  };
  for (const auto& [Left, TWR, Margin, Budget, Thrust, Fuel] : Cases) {
    TPlanResult R;
    R.BudgetLeftM = Left;
    R.TWR = TWR;
    R.FuelMarginPct = Margin;
    TStringLines Lines;
    ReportLines(Mission, R, false, false, 0, Lines);
    EXPECT_EQ(Lines.Lines[8], Budget);
    EXPECT_EQ(Lines.Lines[9], Thrust);
    EXPECT_EQ(Lines.Lines[10], Fuel);
  }
}

} // namespace
