/*
 * Checks the text of the pre-launch review and the after-flight report, and the final score and
 * grade the report prints. Most tests evaluate a plan and hand the result, with the same mission
 * and parts, to the line writer, which takes its score and findings from it. Some compare the
 * worked example's text to the letter; others build the expected fragment from the model's
 * constants, so they follow a rule whose figure changes. The two text helpers start from a list
 * that already holds a line, so exact comparisons also show that old content is cleared.
 */
#include "LandingRules_u.h"
#include "MissionPlan_u.h"
#include "NumberFormat_u.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// Boosters goes into both the evaluation and the text: the DESIGN line prints the argument, while
// the score and findings come from R, so two different counts would give a text that contradicts
// itself.
std::vector<std::string> Review(int Boosters) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters);
  TStringLines Lines;
  Lines.Append("old text that must go");
  ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters, R, Lines);
  return Lines.Lines;
}

TEST(ReviewLines, WorkedExampleWithTwoBoosters) {
  // The figures follow from the parts: 42 t hull + 2 x 21 t boosters + 35 t payload = 119 t, which
  // weighs 119 x 9.81 = 1,167 kN; 2 x 1,150 kN of thrust gives a ratio of 1.97. Each booster burns
  // 1,000 gal a second, so 520,000 gal last 260 s. The parts cost 120 + 2 x 25 = 170, and the
  // mission adds the other 22.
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

// Twice the boosters double the thrust and halve the burn time, but their extra 42 t raise the
// weight to 1,579 kN, so the ratio grows only to 2.91. The cost rises by 50 to 242, which is 22
// over the budget: a RED finding replaces the GO line and the closing sentence changes.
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

// The first mission with shipped parts, as a player picks them: the first hull and thruster on two
// boosters is GO at 41 of 60; the second pair is over the budget, a RED finding. The board names the
// mission and the score the plan holds.
TEST(ReviewLines, TheFirstMissionWithShippedPartsOnTwoBoosters) {
  const struct {
    const char* Hull;
    const char* Thruster;
    bool Ready;
    int Score; // -1: not pinned
    const char* Finding;
  } Cases[] = {{"Rocket_1_1.txt", "Thrust_1_1.txt", true, 41, "  GO - "},
               {"Rocket_2_2.txt", "Thrust_2_2.txt", false, -1, "  [RED] "}};
  const TMissionSpec Mission = GetMission(0);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Hull);
    TPartSpec Hull;
    TPartSpec Thruster;
    // A part that did not load would make the checks below meaningless, so the assertion ends the
    // whole test, the remaining row included.
    ASSERT_TRUE(LoadPartSpec(Case.Hull, Hull));
    ASSERT_TRUE(LoadPartSpec(Case.Thruster, Thruster));
    const TPlanResult R = EvaluatePlan(Mission, Hull, Thruster, 2);
    EXPECT_EQ(R.Ready, Case.Ready);
    if (Case.Score >= 0) {
      EXPECT_EQ(R.DesignScore, Case.Score);
    }
    TStringLines Board;
    ReviewLines(Mission, Hull, Thruster, 2, R, Board);
    ASSERT_FALSE(Board.Lines.empty());
    EXPECT_EQ(Board.Lines.front(), "MISSION: CubeSat Pathfinder");
    const auto Has = [&Board](const std::string& Wanted) {
      return std::any_of(Board.Lines.begin(), Board.Lines.end(),
                         [&](const std::string& Line) { return Line.starts_with(Wanted); });
    };
    EXPECT_TRUE(Has(Case.Finding));
    EXPECT_TRUE(Has("Design score: " + std::to_string(R.DesignScore) + " / 60"));
  }
}

// The GO line and the closing sentence are decided separately: a default result has no blocking
// finding and gets GO, yet it closes like a plan that is not ready. The 0 in the DESIGN line is
// the argument, not a count from R.
TEST(ReviewLines, EmptyListsGiveOnlyTheGoLineAndTheCountIsPrintedAsPassed) {
  TPlanResult R;
  TStringLines Lines;
  ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), 0, R, Lines);
  EXPECT_EQ(Lines.Lines[5], "DESIGN: Medium Hull + 0 x Twin-Chamber Booster");
  // Index 15 is the REVIEW BOARD heading: seven lines of mission and design, the RESOURCES
  // heading, six figures and a blank come before it.
  const std::vector<std::string> Tail(Lines.Lines.begin() + 15, Lines.Lines.end());
  EXPECT_EQ(Tail, (std::vector<std::string>{"REVIEW BOARD", "  GO - no blocking findings.", "",
                                            "Design score: 0 / 60", "Fix the RED findings before launch."}));
}

// Records the batch bracket and can fail on a chosen line.
class TRecordingLines : public TLineList {
public:
  // Zero-based index of the append that throws, counted since the last Clear; -1 matches no count.
  // Begun and Ended are not reset by Clear, so they add up over several texts.
  int FailAtLine = -1;
  int Appended = 0;
  int Begun = 0;
  int Ended = 0;
  void Clear() override { Appended = 0; }
  void Append(const std::string&) override {
    // The old count is compared and then raised: with FailAtLine 9, nine lines go through and the
    // tenth throws.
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
  // This relies on ReviewLines clearing the list: otherwise the counter would already stand past 9
  // after the 22 lines of the first run, and nothing would throw. The error has to reach the
  // caller with EndUpdate already called on the way out, which the totals of 2 show.
  Lines.FailAtLine = 9;
  EXPECT_THROW(ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), 2, R, Lines), std::runtime_error);
  EXPECT_EQ(Lines.Begun, 2);
  EXPECT_EQ(Lines.Ended, 2);
}

// Sets just the design score, the one plan figure these tests vary. Grade is an output: its preset
// "stale" would show up in a comparison if FinalScore left it untouched.
int ScoreOf(int DesignScore, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade) {
  TPlanResult R;
  R.DesignScore = DesignScore;
  Grade = "stale";
  return FinalScore(R, Flown, Landed, FuelLeftPct, Grade);
}

// Landing points need both Flown and Landed, so a landing without a completed flight still scores
// just the design, whatever the tank holds.
TEST(FinalScore, OnlyALandingAddsPointsAndMoreFuelNeverScoresLess) {
  std::string Grade;
  for (const int Design : {0, 21, 39, DesignScoreMax}) {
    EXPECT_EQ(ScoreOf(Design, false, false, 80, Grade), Design);
    EXPECT_EQ(ScoreOf(Design, false, true, 80, Grade), Design);
    EXPECT_EQ(ScoreOf(Design, true, false, 80, Grade), Design);
    EXPECT_EQ(ScoreOf(Design, true, true, 0, Grade), Design + LandingPoints);
    EXPECT_EQ(ScoreOf(Design, true, true, 100, Grade), Design + FlightScoreMax);
    // A tank reads outside 0-100 % only by a fault: it counts as empty or full.
    EXPECT_EQ(ScoreOf(Design, true, true, -20, Grade), ScoreOf(Design, true, true, 0, Grade));
    EXPECT_EQ(ScoreOf(Design, true, true, 150, Grade), ScoreOf(Design, true, true, 100, Grade));
    int Last = ScoreOf(Design, true, true, 0, Grade);
    // Multiples of 5 are exact in a double, so the loop really reaches 100. Equal neighbours pass,
    // because 5% more fuel need not earn another point.
    for (double Fuel = 5; Fuel <= 100; Fuel += 5) {
      const int Score = ScoreOf(Design, true, true, Fuel, Grade);
      EXPECT_GE(Score, Last) << Design << " " << Fuel;
      EXPECT_LE(Score, FinalScoreMax) << Design << " " << Fuel;
      Last = Score;
    }
  }
}

TEST(FinalScore, EachGradeStartsAtItsScore) {
  const std::tuple<int, const char*, const char*> Cases[] = {
      {GradeAScore, "A - Mission of the decade", "B - Solid success"},
      {GradeBScore, "B - Solid success", "C - Success with lessons"},
      {GradeCScore, "C - Success with lessons", "D - Back to the drawing board"},
  };
  std::string Grade;
  // Lowest is passed as a design score even where it exceeds the design maximum of 60: 73 points
  // are still a B, so the A limit lies above that. FinalScore must therefore not cap the design
  // score, or the A row would fail.
  for (const auto& [Lowest, Reached, Below] : Cases) {
    // Reached by the design alone or by a landing: the grade follows the final score.
    ScoreOf(Lowest, false, false, 0, Grade);
    EXPECT_EQ(Grade, Reached) << Lowest;
    ScoreOf(Lowest - LandingPoints, true, true, 0, Grade);
    EXPECT_EQ(Grade, Reached) << Lowest;
    ScoreOf(Lowest - 1, false, false, 0, Grade);
    EXPECT_EQ(Grade, Below) << Lowest;
  }
  EXPECT_EQ(ScoreOf(DesignScoreMax, true, true, 100, Grade), FinalScoreMax);
  EXPECT_EQ(Grade, "A - Mission of the decade");
  EXPECT_EQ(ScoreOf(0, false, false, 0, Grade), 0);
  EXPECT_EQ(Grade, "D - Back to the drawing board");
}

std::vector<std::string> Report(bool Flown, bool Landed, double FuelLeftPct) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  TStringLines Lines;
  Lines.Append("old");
  ReportLines(WorkedMission(), R, Flown, Landed, FuelLeftPct, Lines);
  return Lines.Lines;
}

TEST(ReportLines, SafeLandingOfTheWorkedExample) {
  // 39 design points, 30 for the landing and 4 for 42.4% of fuel make 73. Lost are 60 - 39 = 21 in
  // the design and 40 - 34 = 6 in the flight, so the design is named as the costlier part.
  const std::vector<std::string> Expected = {
      "MISSION REPORT - Lunar Science Orbiter",
      "",
      "Final score: 73 / 100   Grade: B - Solid success",
      "The design cost the most points: 21 lost in the design, 6 in the flight.",
      "",
      "Design (budget, thrust, fuel): 39 / 60",
      "Flight: landed safely with 42% fuel left (34 / 40).",
      "",
      "WHY: THE DESIGN",
      "- [AMBER] A thin fuel margin left little room for landing corrections.",
      "+ [GREEN] Your thrust-to-weight was in the efficient range.",
      "",
      "WHY: THE FLIGHT",
      "- Each 10% of fuel left at touchdown earns a point: save fuel for the landing.",
      "",
      "Real mission like yours: NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the "
      "Moon.",
      "",
      "Try again: there is more than one good design for every mission.",
  };
  EXPECT_EQ(Report(true, true, 42.4), Expected);
}

TEST(ReportLines, CrashBlamesTheFlightAndAddsTheLandingAdvice) {
  const std::vector<std::string> Lines = Report(true, false, 42.4);
  EXPECT_EQ(Lines[2], "Final score: 39 / 100   Grade: D - Back to the drawing board");
  EXPECT_EQ(Lines[3], "The flight cost the most points: 40 lost in the flight, 21 in the design.");
  EXPECT_EQ(Lines[6], "Flight: the landing failed (0 / 40).");
  // Searching backwards from position 0 can match only at index 0, so this is a starts-with check.
  // Index 13 is the first line under WHY: THE FLIGHT.
  EXPECT_EQ(Lines[13].rfind("- Landing: approach", 0), 0U) << Lines[13];
  EXPECT_NE(Lines[13].find(Format("slower than %.0f m/s", {MaxTouchdownSpeedMPerS})), std::string::npos);
  EXPECT_EQ(Lines.back(), "Try again: fly the same design and land it with fuel to spare.");
}

TEST(ReportLines, FlightLineForEachOutcome) {
  // The percentage is printed as given, while the points use the clamped tank: 150% earns the 10
  // fuel points of a full tank, and -5% leaves just the 30 of the landing.
  const std::tuple<bool, bool, double, const char*> Cases[] = {
      {false, false, 50, "Flight: the lunar phase was not completed (0 / 40)."},
      {false, true, 50, "Flight: the lunar phase was not completed (0 / 40)."},
      {true, true, 150, "Flight: landed safely with 150% fuel left (40 / 40)."},
      {true, true, -5, "Flight: landed safely with -5% fuel left (30 / 40)."},
  };
  for (const auto& [Flown, Landed, Fuel, Text] : Cases) {
    EXPECT_EQ(Report(Flown, Landed, Fuel)[6], Text);
  }
}

// The texts name the figures the model holds, whatever they are.
TEST(ReportLines, NameTheScoresTheModelHolds) {
  for (const bool Landed : {false, true}) {
    for (const int Boosters : {2, 4}) {
      const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters);
      std::string Grade;
      const int Score = FinalScore(R, true, Landed, 42.4, Grade);
      TStringLines Lines;
      ReportLines(WorkedMission(), R, true, Landed, 42.4, Lines);
      const std::string All = [&] {
        std::string Text;
        for (const std::string& Line : Lines.Lines) {
          Text += Line + "\n";
        }
        return Text;
      }();
      EXPECT_NE(All.find(Format("Final score: %d / %d", {Score, FinalScoreMax})), std::string::npos) << All;
      EXPECT_NE(All.find("Grade: " + Grade), std::string::npos) << All;
      EXPECT_NE(All.find(Format(": %d / %d", {R.DesignScore, DesignScoreMax})), std::string::npos) << All;
      // The flight points are what FinalScore adds to the design score: 73 - 39 = 34 for the
      // landing with two boosters, 0 after a crash.
      EXPECT_NE(All.find(Format("(%d / %d)", {Score - R.DesignScore, FlightScoreMax})), std::string::npos)
          << All;
    }
  }
}

TEST(ReviewLines, NameTheFiguresAndRulesTheModelHolds) {
  // Three boosters still fit the budget of 220 at 22 + 120 + 75 = 217 and four exceed it at 242,
  // so the figures are checked on both sides of the limit.
  for (const int Boosters : {1, 2, 3, 4}) {
    const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters);
    TStringLines Lines;
    ReviewLines(WorkedMission(), WorkedHull(), WorkedThruster(), Boosters, R, Lines);
    const auto Has = [&](const std::string& Part) {
      return std::any_of(Lines.Lines.begin(), Lines.Lines.end(),
                         [&](const std::string& Line) { return Line.find(Part) != std::string::npos; });
    };
    EXPECT_TRUE(Has(Format("%.2f  (needs %.2f or more)", {R.TWR, MinTWR}))) << Boosters;
    EXPECT_TRUE(Has(Money(R.CostM) + " of " + Money(WorkedMission().BudgetM))) << Boosters;
    EXPECT_TRUE(Has(Format("margin %.0f%%", {R.FuelMarginPct}))) << Boosters;
    EXPECT_TRUE(Has(Format("Design score: %d / %d", {R.DesignScore, DesignScoreMax}))) << Boosters;
    EXPECT_TRUE(Has(Format("%d x ", {Boosters}))) << Boosters;
  }
}

// A finding that states a rule states the one the board judges by.
TEST(ReviewLines, FindingsStateTheRulesTheBoardJudgesBy) {
  // A 90 t hull and 10 t of payload weigh 100 t x 9.81 = 981 kN, and the booster's thrust is 1.5
  // times that, inside the sweet spot. The hull costs 50 of a budget of 100, so half is left.
  const TMissionSpec Mission{"Test", "Moon", 10, 0, 100, 1000, "", ""};
  const TPartSpec Roomy{"Hull", 90000, 20, 1300, 0, 0, 50};
  const TPartSpec Sweet{"Booster", 0, 0, 0, 1.5 * 981000, 10, 0};
  const TPlanResult Green = EvaluatePlan(Mission, Roomy, Sweet, 1);
  ASSERT_EQ(Green.Strengths.size(), 3U);
  // The order of Strengths matters: thrust-to-weight first, budget second. The reserve constants
  // are fractions, hence the factor 100 for the text.
  EXPECT_NE(Green.Strengths[0].find(Format("%.1f-%.1f", {SweetSpotMinTWR, SweetSpotMaxTWR})),
            std::string::npos);
  EXPECT_NE(Green.Strengths[1].find(Format("%.0f%%", {HealthyBudgetReserve * 100})), std::string::npos);
  const TPartSpec Spent{"Hull", 90000, 20, 1300, 0, 0, 99};
  const TPlanResult Thin = EvaluatePlan(Mission, Spent, Sweet, 1);
  ASSERT_FALSE(Thin.Warnings.empty());
  EXPECT_NE(Thin.Warnings[0].find(Format("Less than %.0f%%", {ThinBudgetReserve * 100})), std::string::npos);
}

// A named team reads the very same report with one line more, its name, right under the title.
TEST(ReportLines, ANamedTeamFindsItsNameUnderTheTitleAndNothingElseChanged) {
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  const std::tuple<bool, bool> Ends[] = {{true, true}, {true, false}, {false, false}};
  for (const auto& [Flown, Landed] : Ends) {
    const std::vector<std::string> Plain = Report(Flown, Landed, 42.4);
    EXPECT_EQ(TeamReportLines(WorkedMission(), R, Flown, Landed, 42.4, ""), Plain) << "no team, no line";
    // Non-Latin letters, a comma and quotes have to arrive unchanged: a name that was escaped or
    // re-encoded would not be found in its line.
    for (const std::string Team : {"Table 4", "Équipe Ωμέγα 火箭", "Comma, \"quote\""}) {
      std::vector<std::string> Named = TeamReportLines(WorkedMission(), R, Flown, Landed, 42.4, Team);
      ASSERT_EQ(Named.size(), Plain.size() + 1) << Team;
      EXPECT_EQ(Named[0], Plain[0]) << "the title stays first";
      EXPECT_NE(Named[1].find(Team), std::string::npos) << Named[1];
      Named.erase(Named.begin() + 1);
      EXPECT_EQ(Named, Plain) << Team;
    }
  }
}

} // namespace
