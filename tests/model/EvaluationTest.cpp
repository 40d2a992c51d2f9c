#include "MissionPlan_u.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Finding numbers in the order the board lists them, told apart by the start of their texts.
std::string FindingCodes(const TPlanResult& R) {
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
  for (const auto* List : {&R.Problems, &R.Warnings, &R.Strengths}) {
    for (const std::string& Text : *List) {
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
  const TPartSpec Slow{"Slow", 0, 0, 0, 1.12 * (100000 + 80000 + 2 * 0) * Gravity / 2, 1, 1};
  const TPlanResult Sluggish = EvaluatePlan(Cargo, Tiny, Slow, 2);
  ASSERT_EQ(Sluggish.Problems.size(), 4U);
  EXPECT_EQ(Sluggish.Problems[1],
            "Thrust-to-weight 1.12 is below 1.15: the rocket climbs so slowly that gravity "
            "eats the fuel (\"gravity losses\").");
}

// A design around one mission whose figures come out exact: launch mass 100 t (weight 981,000 N),
// budget 100, fuel need 1,000 gal, payload 10 t. Each case changes one thing of the base design.
struct TLimitCase {
  const char* What;
  double TWR = 1.5;
  double CostM = 50;
  double FuelGal = 1300;
  double MaxPayloadT = 20;
  const char* Codes;
  int Score;
};

void PrintTo(const TLimitCase& Case, std::ostream* Out) {
  *Out << Case.What;
}

TPlanResult EvaluateLimit(const TLimitCase& Case) {
  const TMissionSpec Mission{"Test", "Moon", 10, 0, 100, 1000, "", ""};
  const TPartSpec Hull{"Hull", 90000, Case.MaxPayloadT, Case.FuelGal, 0, 0, Case.CostM};
  const TPartSpec Thruster{"Booster", 0, 0, 0, Case.TWR * 981000, 10, 0};
  return EvaluatePlan(Mission, Hull, Thruster, 1);
}

class EvaluationLimits : public testing::TestWithParam<TLimitCase> {};

TEST_P(EvaluationLimits, FindingsAndScore) {
  const TPlanResult R = EvaluateLimit(GetParam());
  EXPECT_EQ(FindingCodes(R), GetParam().Codes);
  EXPECT_EQ(R.DesignScore, GetParam().Score);
  EXPECT_EQ(R.Ready, R.Problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EvaluationLimits,
    testing::Values(TLimitCase{"base", 1.5, 50, 1300, 20, "G10 G11 G12", 60},
                    TLimitCase{"ratio exactly 1.3", 1.3, 50, 1300, 20, "G10 G11 G12", 60},
                    TLimitCase{"ratio exactly 2.0", 2.0, 50, 1300, 20, "G10 G11 G12", 60},
                    TLimitCase{"ratio just above 2.0", 2.0001, 50, 1300, 20, "G11 G12", 54},
                    TLimitCase{"ratio exactly 2.5", 2.5, 50, 1300, 20, "G11 G12", 54},
                    TLimitCase{"ratio just above 2.5", 2.5001, 50, 1300, 20, "A6 G11 G12", 48},
                    TLimitCase{"ratio 1.16", 1.16, 50, 1300, 20, "G11 G12", 54},
                    TLimitCase{"ratio exactly 1.15", 1.15, 50, 1300, 20, "G11 G12", 54},
                    TLimitCase{"ratio 1.14", 1.14, 50, 1300, 20, "R3 G11 G12", 20},
                    TLimitCase{"ratio exactly 1.0", 1.0, 50, 1300, 20, "R3 G11 G12", 20},
                    TLimitCase{"ratio 0.99", 0.99, 50, 1300, 20, "R2 G11 G12", 20},
                    TLimitCase{"budget exactly spent", 1.5, 100, 1300, 20, "A7 G10 G12", 40},
                    TLimitCase{"reserve of 4 %", 1.5, 96, 1300, 20, "A7 G10 G12", 43},
                    TLimitCase{"reserve of 21 %", 1.5, 79, 1300, 20, "G10 G11 G12", 57},
                    TLimitCase{"reserve of 26 %", 1.5, 74, 1300, 20, "G10 G11 G12", 60},
                    TLimitCase{"over budget only", 1.5, 101, 1300, 20, "R4 G10 G12", 20},
                    TLimitCase{"fuel margin exactly 0", 1.5, 50, 1000, 20, "A8 G10 G11", 40},
                    TLimitCase{"fuel margin exactly 10", 1.5, 50, 1100, 20, "G10 G11", 50},
                    TLimitCase{"fuel margin exactly 20", 1.5, 50, 1200, 20, "G10 G11 G12", 60},
                    TLimitCase{"fuel short", 1.5, 50, 999, 20, "R5 G10 G11", 20},
                    TLimitCase{"payload margin exactly 0", 1.5, 50, 1300, 10, "A9 G10 G11 G12", 60},
                    TLimitCase{"payload just too heavy", 1.5, 50, 1300, 9.99, "R1 G10 G11 G12", 30},
                    TLimitCase{"exact half rounds down to even", 1.5, 76.875, 1000, 20, "A8 G10 G11", 38},
                    TLimitCase{"exact half rounds up to even", 1.5, 75.625, 1000, 20, "A8 G10 G11", 40}),
    [](const testing::TestParamInfo<TLimitCase>& Info) {
      std::string Name;
      for (const char* C = Info.param.What; *C != '\0'; ++C) {
        Name += std::isalnum(static_cast<unsigned char>(*C)) ? *C : '_';
      }
      return Name;
    });

TEST(EvaluatePlan, MarginTextsArePrinted) {
  TLimitCase Zero{"fuel margin exactly 0", 1.5, 50, 1000, 20, "", 0};
  EXPECT_EQ(EvaluateLimit(Zero).Warnings[0],
            "Fuel margin only 0%: the Moon landing will start with a low tank.");
}

TEST(EvaluatePlan, BoosterCountBelowOneCountsAsOne) {
  const TPlanResult One = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 1);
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
  const char* Codes;
};

TEST(EvaluatePlan, FiguresThatOverflowCannotBeJudgedAndBlockTheLaunch) {
  const double Huge = 1e308;
  const double Tiny = 1e-311;
  const TPartSpec Hull = WorkedHull();
  const TPartSpec Booster = WorkedThruster();
  // Named parts rather than braces inside the table: GCC 12 at -O2 takes the braced strings for
  // uninitialised ones (a false -Wmaybe-uninitialized).
  const TPartSpec HugeThrust{"B", 21000, 0, 0, Huge, 1000, 25};
  const TPartSpec HugeThrusterMass{"B", Huge, 0, 0, 1150000, 1000, 25};
  const TPartSpec HugeHullMass{"H", Huge, 40, 520000, 0, 0, 120};
  const TPartSpec HugeThrustAndMass{"B", Huge, 0, 0, Huge, 1000, 25};
  const TPartSpec TinyBurnRate{"B", 21000, 0, 0, 1150000, Tiny, 25};
  // Finite, but beyond what any rocket flies: a thrust of 1e306 N, a hull of 1e300 kg.
  const TPartSpec AbsurdThrust{"B", 21000, 0, 0, 1e306, 1000, 25};
  const TPartSpec AbsurdHullMass{"H", 1e300, 40, 520000, 0, 0, 120};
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
  EXPECT_DOUBLE_EQ(R.TWR, 2300000 / (119000 * Gravity));
  EXPECT_EQ(R.Problems.front(),
            "Burn time cannot be judged: the fuel tank or fuel consumption rate in the part "
            "data files is too large or too small to compute with. Check the part data files.");
  const TPartSpec Mighty{"B", 21000, 0, 0, 1e308, 1000, 25};
  const TPlanResult Thrust = EvaluatePlan(WorkedMission(), WorkedHull(), Mighty, 2);
  EXPECT_DOUBLE_EQ(Thrust.LaunchMassKg, 119000);
  EXPECT_EQ(Thrust.ThrustN, 0);
  EXPECT_EQ(Thrust.TWR, 0);
  EXPECT_DOUBLE_EQ(Thrust.BurnTimeS, 260);
  // Budget and fuel points stay, thrust points are 0, and the sum is halved: (10.18 + 0 + 8.33) / 2.
  EXPECT_EQ(Thrust.DesignScore, 9);
}

TEST(MoonFuelPercent, ClampsTheFuelMargin) {
  const std::pair<double, double> Cases[] = {{-20, 35}, {-12.5, 35}, {0, 60}, {10, 80}, {20, 100}, {50, 100}};
  for (const auto& [Margin, Fuel] : Cases) {
    TPlanResult R;
    R.FuelMarginPct = Margin;
    EXPECT_DOUBLE_EQ(MoonFuelPercent(R), Fuel) << Margin;
  }
}

} // namespace
