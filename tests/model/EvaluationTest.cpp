/*
 * Checks how a mission, hull, thruster and booster count are turned into figures, findings, a
 * launch verdict and a score, and how those reach the review board. Fixed worked examples pin
 * exact figures and texts, while a synthetic design that is green in every way is moved one figure
 * at a time onto and just past each threshold. Finding texts are reduced to short codes, so most
 * cases compare codes instead of wording. Further tests feed in zero, absurd and overflowing
 * figures, which must give finite results and block the launch. The last ones cover the fuel
 * carried over to the Moon flight and the identifiers of the rules.
 */
#include "MissionPlan_u.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Finding numbers in the order the board lists them, told apart by the start of their texts.
std::string FindingCodes(const TPlanResult& R) {
  // Each needle is a fragment of the wording of a finding, so rewording a finding means changing
  // its entry here. A needle must occur in the text of one rule only: the search below doesn't
  // stop at the first hit, and a later match would replace an earlier one.
  const std::pair<const char*, const char*> Known[] = {
      {"Payload too heavy", "R1"},
      {"the rocket weighs more", "R2"},
      {"is below", "R3"},
      {"Over budget", "R4"},
      {"Not enough fuel", "R5"},
      {"is very high", "A6"},
      {"Less than 5%", "A7"},
      {"Fuel margin only", "A8"},
      {"almost full", "A9"},
      {"sweet spot", "G10"},
      {"Healthy budget", "G11"},
      {"Comfortable fuel", "G12"},
      {"Thrust-to-weight cannot be judged", "Rtw"},
      {"Burn time cannot be judged", "Rburn"},
  };
  std::string Codes;
  // Problems come first, then warnings, then strengths, so a design with one of each reads like
  // "R2 A8 G11". Tests that compare the whole string depend on this order.
  for (const auto* List : {&R.Problems, &R.Warnings, &R.Strengths}) {
    for (const std::string& Text : *List) {
      // A text that matches no needle stays in the result as "?", so an unknown finding makes a
      // whole-string comparison fail instead of vanishing.
      std::string Code = "?";
      for (const auto& [Needle, Name] : Known) {
        if (Text.find(Needle) != std::string::npos) {
          Code = Name;
        }
      }
      Codes += (Codes.empty() ? "" : " ") + Code;
    }
  }
  return Codes;
}

TEST(EvaluatePlan, WorkedExampleWithTwoBoosters) {
  // The figures follow from each other: 119,000 kg x 9.81 is 1,167,390 N, and 2,300,000 N over
  // that gives the ratio 1.9702, just inside the sweet spot's upper end of 2.0.
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  EXPECT_DOUBLE_EQ(R.LaunchMassKg, 119000);
  EXPECT_DOUBLE_EQ(R.ThrustN, 2300000);
  EXPECT_DOUBLE_EQ(R.WeightN, 1167390);
  EXPECT_NEAR(R.TWR, 1.9702, 1e-4);
  EXPECT_DOUBLE_EQ(R.CostM, 192);
  EXPECT_DOUBLE_EQ(R.BudgetLeftM, 28);
  EXPECT_DOUBLE_EQ(R.PayloadMarginT, 5);
  EXPECT_NEAR(R.FuelMarginPct, 8.3333, 1e-4);
  EXPECT_DOUBLE_EQ(R.BurnTimeS, 260);
  EXPECT_TRUE(R.Ready);
  EXPECT_EQ(R.DesignScore, 39);
  EXPECT_EQ(R.Warnings,
            std::vector<std::string>{"Fuel margin only 8%: the Moon landing will start with a low tank."});
  EXPECT_EQ(R.Strengths, std::vector<std::string>{
                             "Thrust-to-weight in the 1.3-2.0 sweet spot used by real launch vehicles."});
  EXPECT_TRUE(R.Problems.empty());
  EXPECT_NEAR(MoonFuelPercent(R), 76.6667, 1e-4);
}

TEST(EvaluatePlan, WorkedExampleWithFourBoosters) {
  // Two more boosters add 42,000 kg and $50 M, double the thrust and halve the burn time, because
  // the same tank is drained twice as fast. The $28 M that was left becomes an overrun of $22 M,
  // which alone turns the design into a NO-GO; the high ratio is just a warning. The fuel margin
  // doesn't depend on the boosters, so the Moon fuel is the same as with two.
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 4);
  EXPECT_DOUBLE_EQ(R.LaunchMassKg, 161000);
  EXPECT_DOUBLE_EQ(R.ThrustN, 4600000);
  EXPECT_DOUBLE_EQ(R.WeightN, 1579410);
  EXPECT_NEAR(R.TWR, 2.9125, 1e-4);
  EXPECT_DOUBLE_EQ(R.CostM, 242);
  EXPECT_DOUBLE_EQ(R.BudgetLeftM, -22);
  EXPECT_DOUBLE_EQ(R.BurnTimeS, 130);
  EXPECT_FALSE(R.Ready);
  EXPECT_EQ(R.DesignScore, 8);
  EXPECT_EQ(R.Problems,
            std::vector<std::string>{"Over budget by $22.0 M. Cheaper parts or fewer boosters are needed."});
  EXPECT_EQ(R.Warnings,
            (std::vector<std::string>{
                "Thrust-to-weight 2.91 is very high: strong g-forces shake the payload, and you paid "
                "for thrust you do not need.",
                "Fuel margin only 8%: the Moon landing will start with a low tank."}));
  EXPECT_TRUE(R.Strengths.empty());
  EXPECT_NEAR(MoonFuelPercent(R), 76.6667, 1e-4);
}

TEST(EvaluatePlan, ProblemTextsAreFilledIn) {
  const TMissionSpec Cargo = GetMission(2);
  // After the name, a part lists mass, maximum payload, fuel, thrust, burn rate and cost. This
  // hull fails on payload, fuel and cost at once, and the thruster below adds the fourth problem:
  // two of them push with 200 N against well over a million newtons of weight, which prints as
  // 0.00.
  const TPartSpec Tiny{"Tiny Hull", 100000, 20, 100000, 0, 0, 500};
  const TPartSpec Weak{"Weak", 1000, 0, 0, 100, 1, 1};
  const TPlanResult R = EvaluatePlan(Cargo, Tiny, Weak, 2);
  EXPECT_EQ(
      R.Problems,
      (std::vector<std::string>{
          "Payload too heavy: Tiny Hull carries at most 20 t, the mission needs 80 t. Choose a bigger ship.",
          "Thrust-to-weight 0.00: the rocket weighs more than its engines can lift, so it will not leave the "
          "pad. Add boosters or choose stronger thrusters.",
          "Over budget by $242.0 M. Cheaper parts or fewer boosters are needed.",
          "Not enough fuel to reach the Moon: tank 100,000 gal, trip needs 600,000 gal. Choose a ship with a "
          "bigger tank."}));
  // Thrust is worked back from the wanted ratio: hull and payload weigh 180,000 kg x 9.81 =
  // 1,765,800 N, times 1.12 and split over two boosters is 988,848 N each. The ratio is then above
  // lift-off but below the minimum of 1.15, so the "is below" text takes the place of the "weighs
  // more" one, and there are still four problems.
  const TPartSpec Slow{"Slow", 0, 0, 0, 1.12 * (100000 + 80000 + 2 * 0) * Gravity / 2, 1, 1};
  const TPlanResult Sluggish = EvaluatePlan(Cargo, Tiny, Slow, 2);
  ASSERT_EQ(Sluggish.Problems.size(), 4U);
  EXPECT_EQ(Sluggish.Problems[1],
            "Thrust-to-weight 1.12 is below 1.15: the rocket climbs so slowly that gravity "
            "eats the fuel (\"gravity losses\").");
}

// A design around one mission whose figures come out exact: launch mass 100 t (weight 981,000 N),
// budget 100, fuel need 1,000 gal, payload 10 t. The base design is green in every way; each case
// moves one of its figures onto a threshold of the review rules or just past it.
struct TLimitDesign {
  // The defaults sit well away from the thresholds: a ratio inside 1.3-2.0, half the budget
  // unspent, a fuel margin of 30% and a ship that is half empty. A case that changes one field can
  // therefore blame that field for any new finding.
  double TWR = 1.5;
  double CostM = 50;
  double FuelGal = 1300;
  double MaxPayloadT = 20;
};
constexpr double LimitBudgetM = 100;
constexpr double LimitFuelNeededGal = 1000;
constexpr double LimitPayloadT = 10;

// The hull's 90,000 kg and the 10 t payload make the 100 t launch mass. The thruster has no mass
// and no cost, so the ratio can be changed without shifting weight or budget, and one booster
// keeps the thrust equal to the ratio times 981,000 N.
TPlanResult EvaluateLimit(const TLimitDesign& Design) {
  const TMissionSpec Mission{"Test", "Moon", LimitPayloadT, 0, LimitBudgetM, LimitFuelNeededGal, "", ""};
  const TPartSpec Hull{"Hull", 90000, Design.MaxPayloadT, Design.FuelGal, 0, 0, Design.CostM};
  const TPartSpec Thruster{"Booster", 0, 0, 0, Design.TWR * 981000, 10, 0};
  return EvaluatePlan(Mission, Hull, Thruster, 1);
}

TLimitDesign WithTWR(double TWR) {
  TLimitDesign Design;
  Design.TWR = TWR;
  return Design;
}
// Share is the budget left as a share of the mission's budget.
TLimitDesign WithReserve(double Share) {
  // A share of 0.05 gives a cost of 95 out of 100; a negative share gives a cost above the budget.
  TLimitDesign Design;
  Design.CostM = LimitBudgetM * (1 - Share);
  return Design;
}
TLimitDesign WithFuelMargin(double Pct) {
  // A margin of 10 gives 1,100 gal for a need of 1,000; a negative margin leaves the tank short.
  TLimitDesign Design;
  Design.FuelGal = LimitFuelNeededGal * (1 + Pct / 100);
  return Design;
}
// Share is the room left in the ship as a share of its maximum payload.
TLimitDesign WithRoom(double Share) {
  // Solves share = (maximum - payload) / maximum for the maximum: a share of 0.5 gives 20 t, and 0
  // gives exactly the 10 t payload. A slightly negative share makes the ship just too small. The
  // share must stay below 1, where the divisor reaches zero.
  TLimitDesign Design;
  Design.MaxPayloadT = LimitPayloadT / (1 - Share);
  return Design;
}

bool HasFinding(const TPlanResult& R, const std::string& Code) {
  // Splitting at the spaces compares whole codes, so one code can't be found inside another. A
  // design without findings yields no words and the answer is false.
  std::istringstream Codes(FindingCodes(R));
  std::string Each;
  while (Codes >> Each) {
    if (Each == Code) {
      return true;
    }
  }
  return false;
}

struct TLimitCase {
  // Also the source of the generated test name, so it must stay unique once everything but letters
  // and digits has become an underscore.
  const char* What;
  TLimitDesign Design;
  const char* Code;
  // Whether the code is expected; the false cases prove that a rule doesn't fire on the wrong side
  // of its threshold.
  bool Found;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type. Without it, failure messages would show the parameter as raw bytes.
void PrintTo(const TLimitCase& Case, std::ostream* Out) {
  *Out << Case.What;
}

// A ratio or share this far past a threshold is past it; a percentage moves a hundred times further.
constexpr double Nudge = 1e-6;
constexpr double NudgePct = 1e-4;

class EvaluationLimits : public testing::TestWithParam<TLimitCase> {};

TEST_P(EvaluationLimits, AFindingStartsExactlyAtItsThreshold) {
  const TLimitCase& Case = GetParam();
  const TPlanResult R = EvaluateLimit(Case.Design);
  EXPECT_EQ(HasFinding(R, Case.Code), Case.Found) << FindingCodes(R);
  // Holds for each case, whichever finding it is about: a single problem blocks the launch, while
  // warnings and strengths don't affect the verdict. The score must also stay within its range on
  // both sides of each threshold.
  EXPECT_EQ(R.Ready, R.Problems.empty());
  EXPECT_GE(R.DesignScore, 0);
  EXPECT_LE(R.DesignScore, DesignScoreMax);
}

TEST_P(EvaluationLimits, TheBoardSaysGoOnlyWithoutARedFinding) {
  const TLimitCase& Case = GetParam();
  const TPlanResult R = EvaluateLimit(Case.Design);
  TStringLines Board;
  // The mission and the parts passed here are not the ones the result was computed from. That is
  // enough because the checks below look only at lines that must agree with the result's problems
  // and verdict.
  ReviewLines(GetMission(0), TPartSpec(), TPartSpec(), 1, R, Board);
  const auto Count = [&](const std::string& Start) {
    return std::count_if(Board.Lines.begin(), Board.Lines.end(),
                         [&](const std::string& Line) { return Line.rfind(Start, 0) == 0; });
  };
  EXPECT_EQ(Count("  [RED] "), static_cast<long>(R.Problems.size()));
  EXPECT_EQ(Count("  GO - "), R.Problems.empty() ? 1 : 0);
  EXPECT_EQ(Board.Lines.back().find("Fix the RED findings") != std::string::npos, !R.Ready);
}

// The cases fix which side owns each limit. Both ends of the sweet spot belong to it, the high
// limit itself is still accepted, and the minimum is enough. A ratio exactly at lift-off leaves
// the pad but is reported as too slow. The reserve and almost-full shares are tried only just
// above and below, since a share is turned into a cost or a payload and back, and rounding could
// tip a value placed exactly on the limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, EvaluationLimits,
    testing::Values(
        TLimitCase{"ratio at the sweet spot's low end", WithTWR(SweetSpotMinTWR), "G10", true},
        TLimitCase{"ratio just below the sweet spot", WithTWR(SweetSpotMinTWR - Nudge), "G10", false},
        TLimitCase{"ratio at the sweet spot's high end", WithTWR(SweetSpotMaxTWR), "G10", true},
        TLimitCase{"ratio just above the sweet spot", WithTWR(SweetSpotMaxTWR + Nudge), "G10", false},
        TLimitCase{"ratio at the high limit", WithTWR(HighTWR), "A6", false},
        TLimitCase{"ratio just above the high limit", WithTWR(HighTWR + Nudge), "A6", true},
        TLimitCase{"ratio at the minimum", WithTWR(MinTWR), "R3", false},
        TLimitCase{"ratio just below the minimum", WithTWR(MinTWR - Nudge), "R3", true},
        TLimitCase{"ratio at lift-off is sluggish", WithTWR(LiftOffTWR), "R3", true},
        TLimitCase{"ratio at lift-off leaves the pad", WithTWR(LiftOffTWR), "R2", false},
        TLimitCase{"ratio just below lift-off", WithTWR(LiftOffTWR - Nudge), "R2", true},
        TLimitCase{"reserve just above the thin one", WithReserve(ThinBudgetReserve + Nudge), "A7", false},
        TLimitCase{"reserve just below the thin one", WithReserve(ThinBudgetReserve - Nudge), "A7", true},
        TLimitCase{"budget exactly spent", WithReserve(0), "A7", true},
        TLimitCase{"budget exactly spent is not over", WithReserve(0), "R4", false},
        TLimitCase{"budget just overrun", WithReserve(-Nudge), "R4", true},
        TLimitCase{"reserve just above the healthy one", WithReserve(HealthyBudgetReserve + Nudge), "G11",
                   true},
        TLimitCase{"reserve just below the healthy one", WithReserve(HealthyBudgetReserve - Nudge), "G11",
                   false},
        TLimitCase{"fuel margin exactly 0", WithFuelMargin(0), "A8", true},
        TLimitCase{"fuel margin exactly 0 is enough", WithFuelMargin(0), "R5", false},
        TLimitCase{"fuel just short", WithFuelMargin(-NudgePct), "R5", true},
        TLimitCase{"fuel margin just below the thin one", WithFuelMargin(ThinFuelMarginPct - NudgePct), "A8",
                   true},
        TLimitCase{"fuel margin at the thin one", WithFuelMargin(ThinFuelMarginPct), "A8", false},
        TLimitCase{"fuel margin at the comfortable one", WithFuelMargin(ComfortableFuelMarginPct), "G12",
                   true},
        TLimitCase{"fuel margin just below the comfortable one",
                   WithFuelMargin(ComfortableFuelMarginPct - NudgePct), "G12", false},
        TLimitCase{"payload margin exactly 0", WithRoom(0), "A9", true},
        TLimitCase{"payload margin exactly 0 fits", WithRoom(0), "R1", false},
        TLimitCase{"payload just too heavy", WithRoom(-Nudge), "R1", true},
        TLimitCase{"room just below the almost-full share", WithRoom(AlmostFullPayloadShare - Nudge), "A9",
                   true},
        TLimitCase{"room just above the almost-full share", WithRoom(AlmostFullPayloadShare + Nudge), "A9",
                   false}),
    [](const testing::TestParamInfo<TLimitCase>& Info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names and rejects
      // duplicates, so "fuel margin exactly 0" becomes "fuel_margin_exactly_0". The cast matters
      // because passing a negative char to isalnum is undefined.
      std::string Name;
      for (const char* C = Info.param.What; *C != '\0'; ++C) {
        Name += std::isalnum(static_cast<unsigned char>(*C)) ? *C : '_';
      }
      return Name;
    });

TEST(DesignScore, FullMarksOnlyForAGreenDesignAndEachFaultCostsPoints) {
  const int Full = EvaluateLimit(TLimitDesign()).DesignScore;
  EXPECT_EQ(Full, DesignScoreMax);
  // The budget earns full points from this reserve on, so the base design's larger reserve of 50%
  // gains nothing more. The healthy reserve, though it counts as a strength, still scores below
  // full marks.
  EXPECT_EQ(EvaluateLimit(WithReserve(FullPointsBudgetReserve)).DesignScore, DesignScoreMax);
  EXPECT_LT(EvaluateLimit(WithReserve(HealthyBudgetReserve)).DesignScore, Full);
  EXPECT_EQ(EvaluateLimit(WithFuelMargin(ComfortableFuelMarginPct)).DesignScore, DesignScoreMax);
  EXPECT_LT(EvaluateLimit(WithFuelMargin(ThinFuelMarginPct)).DesignScore, Full);
  // Thrust: the sweet spot earns most, a flyable ratio less, a ratio past the high limit less again.
  const int Flyable = EvaluateLimit(WithTWR(SweetSpotMaxTWR + Nudge)).DesignScore;
  const int High = EvaluateLimit(WithTWR(HighTWR + Nudge)).DesignScore;
  // A ratio at the minimum and one at the high limit score the same as one just above the sweet
  // spot: being flyable earns a fixed amount on either side, not a sliding one.
  EXPECT_EQ(EvaluateLimit(WithTWR(MinTWR)).DesignScore, Flyable);
  EXPECT_EQ(EvaluateLimit(WithTWR(HighTWR)).DesignScore, Flyable);
  EXPECT_LT(Flyable, Full);
  EXPECT_LT(High, Flyable);
  // A NO-GO design keeps only a share of what its figures earn.
  for (const TLimitDesign& NoGo : {WithTWR(MinTWR - Nudge), WithReserve(-Nudge), WithFuelMargin(-NudgePct)}) {
    const TPlanResult R = EvaluateLimit(NoGo);
    ASSERT_FALSE(R.Ready);
    // The cast rounds the limit down, as the score is a whole number.
    EXPECT_LE(R.DesignScore, static_cast<int>(DesignScoreMax * NoGoScoreShare));
  }
}

// Budget 100 with 23.125 and 24.375 left earn 18.5 and 19.5 budget points, to which the sweet spot
// adds 20 and an empty fuel margin 0: exact halves, each rounded to its even neighbour.
TEST(DesignScore, ExactHalfPointsRoundToTheEvenNeighbour) {
  // The totals are 38.5 and 39.5. Rounding halves up would give 39 for the first, and cutting off
  // the fraction would give 39 for the second, so both cases are needed. The costs are multiples
  // of 1/8 and thus exact in binary.
  EXPECT_EQ(EvaluateLimit({1.5, 76.875, 1000, 20}).DesignScore, 38);
  EXPECT_EQ(EvaluateLimit({1.5, 75.625, 1000, 20}).DesignScore, 40);
}

TEST(EvaluatePlan, MarginTextsArePrinted) {
  EXPECT_EQ(EvaluateLimit(WithFuelMargin(0)).Warnings[0],
            "Fuel margin only 0%: the Moon landing will start with a low tank.");
}

TEST(EvaluatePlan, BoosterCountBelowOneCountsAsOne) {
  const TPlanResult One = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 1);
  // Taken literally, a count of zero would give no thrust and a burn time divided by zero, and a
  // negative one would subtract mass and cost.
  for (const int Count : {0, -3}) {
    const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), Count);
    EXPECT_DOUBLE_EQ(R.LaunchMassKg, One.LaunchMassKg) << Count;
    EXPECT_DOUBLE_EQ(R.ThrustN, One.ThrustN) << Count;
    EXPECT_DOUBLE_EQ(R.CostM, One.CostM) << Count;
    EXPECT_DOUBLE_EQ(R.BurnTimeS, One.BurnTimeS) << Count;
    EXPECT_EQ(R.DesignScore, One.DesignScore) << Count;
  }
}

TEST(EvaluatePlan, DegenerateInputsFallIntoGuards) {
  // No payload, no fuel need and default parts leave the ratio, fuel margin and burn time without
  // a usable divisor; each must come out as 0. The findings follow from those zeros: a ratio of 0
  // can't lift off, a margin of 0 is thin, and the untouched budget counts as healthy.
  const TMissionSpec Weightless{"Nothing", "", 0, 0, 100, 0, "", ""};
  const TPlanResult R = EvaluatePlan(Weightless, TPartSpec(), TPartSpec(), 2);
  EXPECT_EQ(R.TWR, 0);
  EXPECT_EQ(R.FuelMarginPct, 0);
  EXPECT_EQ(R.BurnTimeS, 0);
  EXPECT_EQ(FindingCodes(R), "R2 A8 G11");
  EXPECT_FALSE(R.Ready);
  EXPECT_EQ(R.DesignScore, 10);
}

// Part files can give figures near the largest or smallest double; the sums, products and quotients
// of the evaluation then overflow.
struct TOverflowCase {
  const char* Name;
  TPartSpec Ship;
  TPartSpec Thruster;
  // The complete expected list, so an additional finding fails the case as well as a missing one.
  const char* Codes;
};

TEST(EvaluatePlan, FiguresThatOverflowCannotBeJudgedAndBlockTheLaunch) {
  // Just below the largest double, about 1.8e308, so doubling it for two boosters overflows. The
  // tiny rate fails the other way round: a tank of hundreds of thousands of gallons divided by it
  // exceeds the range.
  const double Huge = 1e308;
  const double Tiny = 1e-311;
  const TPartSpec Hull = WorkedHull();
  const TPartSpec Booster = WorkedThruster();
  // Named parts rather than braces inside the table: GCC 12 at -O2 takes the braced strings for
  // uninitialised ones (a false -Wmaybe-uninitialized).
  const TPartSpec HugeThrust{"B", 21000, 0, 0, Huge, 1000, 25};
  const TPartSpec HugeThrusterMass{"B", Huge, 0, 0, 1150000, 1000, 25};
  // This mass is still finite by itself and overflows only when multiplied by gravity.
  const TPartSpec HugeHullMass{"H", Huge, 40, 520000, 0, 0, 120};
  // Thrust and mass both become infinite here, and infinity over infinity is not a number, which a
  // check for infinity alone would miss.
  const TPartSpec HugeThrustAndMass{"B", Huge, 0, 0, Huge, 1000, 25};
  const TPartSpec TinyBurnRate{"B", 21000, 0, 0, 1150000, Tiny, 25};
  // Finite, but beyond what any rocket flies: a thrust of 1e306 N, a hull of 1e300 kg.
  const TPartSpec AbsurdThrust{"B", 21000, 0, 0, 1e306, 1000, 25};
  // A finiteness check would let these two absurd parts through; only the upper limits on launch
  // mass and thrust, asserted below, catch them.
  const TPartSpec AbsurdHullMass{"H", 1e300, 40, 520000, 0, 0, 120};
  // When the ratio can't be judged, the sweet-spot strength disappears with it. With the tiny burn
  // rate the ratio is still valid, so that strength stays. The thin fuel warning comes from the
  // worked mission and hull and appears in each row.
  const TOverflowCase Cases[] = {
      {"thrust", Hull, HugeThrust, "Rtw A8"},
      {"thruster mass", Hull, HugeThrusterMass, "Rtw A8"},
      {"hull mass times gravity", HugeHullMass, Booster, "Rtw A8"},
      {"thrust and mass", Hull, HugeThrustAndMass, "Rtw A8"},
      {"burn rate", Hull, TinyBurnRate, "Rburn A8 G10"},
      {"thrust beyond any rocket", Hull, AbsurdThrust, "Rtw A8"},
      {"hull mass beyond any rocket", AbsurdHullMass, Booster, "Rtw A8"},
  };
  for (const TOverflowCase& Case : Cases) {
    const TPlanResult R = EvaluatePlan(WorkedMission(), Case.Ship, Case.Thruster, 2);
    EXPECT_EQ(FindingCodes(R), Case.Codes) << Case.Name;
    EXPECT_FALSE(R.Ready) << Case.Name;
    for (const double Figure : {R.LaunchMassKg, R.ThrustN, R.WeightN, R.TWR, R.BurnTimeS}) {
      EXPECT_TRUE(std::isfinite(Figure)) << Case.Name;
    }
    EXPECT_LE(R.LaunchMassKg, MaxLaunchMassKg) << Case.Name;
    EXPECT_LE(R.ThrustN, MaxLaunchThrustToWeight * MaxLaunchMassKg * Gravity) << Case.Name;
    TStringLines Board;
    // The figures must also be printable: the board is built from the same parts that caused the
    // overflow.
    ReviewLines(WorkedMission(), Case.Ship, Case.Thruster, 2, R, Board);
    for (const std::string& Line : Board.Lines) {
      EXPECT_EQ(Line.find("INF"), std::string::npos) << Case.Name << ": " << Line;
      EXPECT_EQ(Line.find("NAN"), std::string::npos) << Case.Name << ": " << Line;
    }
  }
}

TEST(EvaluatePlan, AnOverflowingFigureIsZeroAndTheOthersStand) {
  const TPartSpec Sipping{"B", 21000, 0, 0, 1150000, 1e-311, 25};
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), Sipping, 2);
  EXPECT_EQ(R.BurnTimeS, 0);
  const TPlanResult Worked = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  EXPECT_DOUBLE_EQ(R.TWR, Worked.TWR);
  EXPECT_EQ(R.Problems.front(),
            "Burn time cannot be judged: the fuel tank or fuel consumption rate in the part "
            "data files is too large or too small to compute with. Check the part data files.");
  const TPartSpec Mighty{"B", 21000, 0, 0, 1e308, 1000, 25};
  const TPlanResult Thrust = EvaluatePlan(WorkedMission(), WorkedHull(), Mighty, 2);
  EXPECT_DOUBLE_EQ(Thrust.LaunchMassKg, 119000);
  EXPECT_EQ(Thrust.ThrustN, 0);
  EXPECT_EQ(Thrust.TWR, 0);
  // Burn time depends on the tank and the burn rate, not on thrust, so it keeps the worked
  // example's 260 s although thrust and ratio were set to 0.
  EXPECT_DOUBLE_EQ(Thrust.BurnTimeS, 260);
  // Budget and fuel points stay, thrust points are lost, and the NO-GO design keeps a share.
  EXPECT_GT(Thrust.DesignScore, 0);
  EXPECT_LT(Thrust.DesignScore, Worked.DesignScore * NoGoScoreShare);
}

TEST(MoonFuelPercent, RisesWithTheFuelMarginBetweenItsLimits) {
  // Only the margin is set, so the conversion is tested apart from the evaluation that normally
  // supplies it.
  const auto FuelFor = [](double Margin) {
    TPlanResult R;
    R.FuelMarginPct = Margin;
    return MoonFuelPercent(R);
  };
  EXPECT_DOUBLE_EQ(FuelFor(0), MoonFuelAtNoMarginPct);
  EXPECT_DOUBLE_EQ(FuelFor(-1000), MinMoonFuelPct);
  EXPECT_DOUBLE_EQ(FuelFor(1000), MaxMoonFuelPct);
  double Last = FuelFor(-1000);
  // The step of 2.5 is exact in binary, so the loop reaches 50 without drift.
  for (double Margin = -50; Margin <= 50; Margin += 2.5) {
    const double Fuel = FuelFor(Margin);
    EXPECT_GE(Fuel, MinMoonFuelPct) << Margin;
    EXPECT_LE(Fuel, MaxMoonFuelPct) << Margin;
    EXPECT_GE(Fuel, Last) << Margin;
    // Between the limits each step must raise the fuel; at a limit the value is held, so there
    // only "not lower" can be asked.
    if (Fuel > MinMoonFuelPct && Fuel < MaxMoonFuelPct) {
      EXPECT_GT(Fuel, Last) << Margin;
    }
    Last = Fuel;
  }
}

} // namespace

TEST(FindingId, EveryRuleHasItsOwnLowercaseWordForTheSavedResults) {
  std::set<std::string> Seen;
  // Walks the enumeration by number, so the rules must be consecutive and lie between these two. A
  // rule added after the last one is covered only if this bound moves with it.
  for (int Rule = frPayloadTooHeavy; Rule <= frComfortableFuel; ++Rule) {
    const std::string Id = FindingId(static_cast<TFindingRule>(Rule));
    EXPECT_FALSE(Id.empty()) << Rule;
    // The insertion reports false when the word is already in the set, which exposes two rules
    // sharing one identifier.
    EXPECT_TRUE(Seen.insert(Id).second) << Id << " names two rules";
    EXPECT_EQ(Id.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos)
        << Id << ": a spreadsheet or a script must read it in any locale";
  }
}
