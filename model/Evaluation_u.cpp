#include "Evaluation_u.h"

#include "NumberFormat_u.h"

#include <algorithm>
#include <cmath>

namespace {

TPlanResult FiguresOf(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                      int Boosters) {
  const double B = Boosters;
  TPlanResult R;
  R.LaunchMassKg = B * Thruster.MassKg + Ship.MassKg + Mission.PayloadT * 1000;
  R.ThrustN = B * Thruster.ThrustN;
  R.WeightN = R.LaunchMassKg * Gravity;
  if (R.WeightN > 0) {
    R.TWR = R.ThrustN / R.WeightN;
  }
  R.CostM = B * Thruster.CostM + Ship.CostM + Mission.PayloadCostM;
  R.BudgetLeftM = Mission.BudgetM - R.CostM;
  R.PayloadMarginT = Ship.MaxPayloadT - Mission.PayloadT;
  if (Mission.FuelNeededGal > 0) {
    R.FuelMarginPct = (Ship.FuelGal - Mission.FuelNeededGal) / Mission.FuelNeededGal * 100;
  }
  if (Thruster.BurnGalPerS > 0) {
    R.BurnTimeS = Ship.FuelGal / (B * Thruster.BurnGalPerS);
  }
  return R;
}

// Which figures could be computed. A part file may hold numbers near the largest or smallest a double
// can take, and a sum, product or quotient of them overflows; or the mass or thrust lies so far beyond
// any rocket that the launch could not fly it: such a figure cannot be judged. It stays 0, one RED
// finding takes the place of its findings, so no INF, NAN or absurd figure reaches a text and no such
// design is GO.
struct TJudged {
  bool Thrust = true;
  bool BurnTime = true;
};

TJudged KeepFiguresFinite(TPlanResult& R) {
  TJudged Judged;
  // Both false for an infinite or NaN figure as well.
  const bool MassFlies = R.LaunchMassKg <= MaxLaunchMassKg;
  const bool ThrustFlies = std::isfinite(R.ThrustN) && R.ThrustN <= MaxLaunchThrustToWeight * R.WeightN;
  Judged.Thrust = MassFlies && ThrustFlies;
  if (!MassFlies) {
    R.LaunchMassKg = 0;
    R.WeightN = 0;
  }
  if (!ThrustFlies) {
    R.ThrustN = 0;
  }
  if (!Judged.Thrust) {
    R.TWR = 0;
  }
  Judged.BurnTime = std::isfinite(R.BurnTimeS);
  if (!Judged.BurnTime) {
    R.BurnTimeS = 0;
  }
  return Judged;
}

std::vector<std::string> ProblemsOf(const TMissionSpec& Mission, const TPartSpec& Ship, TJudged Judged,
                                    const TPlanResult& R) {
  std::vector<std::string> Problems;
  if (R.PayloadMarginT < 0) {
    Problems.push_back(
        Format("Payload too heavy: %s carries at most %.0f t, the mission needs %.0f t. Choose a "
               "bigger ship.",
               {Ship.Name, Ship.MaxPayloadT, Mission.PayloadT}));
  }
  if (!Judged.Thrust) {
    Problems.push_back("Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too "
                       "large to compute with. Check the part data files.");
  } else if (R.TWR < LiftOffTWR) {
    Problems.push_back(
        Format("Thrust-to-weight %.2f: the rocket weighs more than its engines can lift, so it will "
               "not leave the pad. Add boosters or choose stronger thrusters.",
               {R.TWR}));
  } else if (R.TWR < MinTWR) {
    Problems.push_back(
        Format("Thrust-to-weight %.2f is below %.2f: the rocket climbs so slowly that gravity eats "
               "the fuel (\"gravity losses\").",
               {R.TWR, MinTWR}));
  }
  if (R.BudgetLeftM < 0) {
    Problems.push_back(
        Format("Over budget by %s. Cheaper parts or fewer boosters are needed.", {Money(-R.BudgetLeftM)}));
  }
  if (R.FuelMarginPct < 0) {
    Problems.push_back(
        Format("Not enough fuel to reach the Moon: tank %s gal, trip needs %s gal. Choose a ship with "
               "a bigger tank.",
               {FormatFloat("#,##0", Ship.FuelGal), FormatFloat("#,##0", Mission.FuelNeededGal)}));
  }
  if (!Judged.BurnTime) {
    Problems.push_back("Burn time cannot be judged: the fuel tank or fuel consumption rate in the part data "
                       "files is too large or too small to compute with. Check the part data files.");
  }
  return Problems;
}

std::vector<std::string> WarningsOf(const TMissionSpec& Mission, const TPartSpec& Ship,
                                    const TPlanResult& R) {
  std::vector<std::string> Warnings;
  if (R.TWR > HighTWR) {
    Warnings.push_back(
        Format("Thrust-to-weight %.2f is very high: strong g-forces shake the payload, and you paid "
               "for thrust you do not need.",
               {R.TWR}));
  }
  if (R.BudgetLeftM >= 0 && R.BudgetLeftM < ThinBudgetReserve * Mission.BudgetM) {
    Warnings.push_back(
        Format("Less than %.0f%% of the budget is left as a reserve. Real projects keep 10-30%% "
               "for surprises.",
               {ThinBudgetReserve * 100}, FixedNumberFormat));
  }
  if (R.FuelMarginPct >= 0 && R.FuelMarginPct < ThinFuelMarginPct) {
    Warnings.push_back(
        Format("Fuel margin only %.0f%%: the Moon landing will start with a low tank.", {R.FuelMarginPct}));
  }
  if (R.PayloadMarginT >= 0 && R.PayloadMarginT < AlmostFullPayloadShare * Ship.MaxPayloadT) {
    Warnings.push_back("The ship is almost full: no room for extra instruments if the science team asks.");
  }
  return Warnings;
}

std::vector<std::string> StrengthsOf(const TMissionSpec& Mission, const TPlanResult& R) {
  std::vector<std::string> Strengths;
  if (InSweetSpot(R.TWR)) {
    Strengths.push_back(Format("Thrust-to-weight in the %.1f-%.1f sweet spot used by real launch vehicles.",
                               {SweetSpotMinTWR, SweetSpotMaxTWR}, FixedNumberFormat));
  }
  if (HasHealthyBudgetReserve(Mission, R)) {
    Strengths.push_back(
        Format("Healthy budget reserve (%.0f%% or more).", {HealthyBudgetReserve * 100}, FixedNumberFormat));
  }
  if (HasComfortableFuelMargin(R)) {
    Strengths.push_back("Comfortable fuel margin for the landing.");
  }
  return Strengths;
}

double ThrustPoints(double TWR) {
  if (InSweetSpot(TWR)) {
    return SweetSpotThrustPoints;
  }
  if (TWR >= MinTWR && TWR <= HighTWR) {
    return FlyableThrustPoints;
  }
  return TWR > HighTWR ? HighThrustPoints : 0;
}

int32_t DesignScoreOf(const TMissionSpec& Mission, const TPlanResult& R) {
  const double Budget =
      R.BudgetLeftM >= 0
          ? DesignPartPoints * std::min(1.0, R.BudgetLeftM / (FullPointsBudgetReserve * Mission.BudgetM))
          : 0;
  const double Fuel =
      R.FuelMarginPct >= 0 ? DesignPartPoints * std::min(1.0, R.FuelMarginPct / ComfortableFuelMarginPct) : 0;
  double Sum = Budget + ThrustPoints(R.TWR) + Fuel;
  if (!R.Ready) {
    Sum *= NoGoScoreShare;
  }
  // nearbyint in the default rounding mode sends an exact half to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(Sum));
}

} // namespace

TPlanResult EvaluatePlan(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount) {
  TPlanResult R = FiguresOf(Mission, Ship, Thruster, std::max(BoosterCount, 1));
  const TJudged Judged = KeepFiguresFinite(R);
  R.Problems = ProblemsOf(Mission, Ship, Judged, R);
  R.Warnings = WarningsOf(Mission, Ship, R);
  R.Strengths = StrengthsOf(Mission, R);
  R.Ready = R.Problems.empty();
  R.DesignScore = DesignScoreOf(Mission, R);
  return R;
}

double MoonFuelPercent(const TPlanResult& R) {
  return std::clamp(MoonFuelAtNoMarginPct + MoonFuelPerMarginPct * R.FuelMarginPct, MinMoonFuelPct,
                    MaxMoonFuelPct);
}

bool InSweetSpot(double TWR) {
  return TWR >= SweetSpotMinTWR && TWR <= SweetSpotMaxTWR;
}

bool HasHealthyBudgetReserve(const TMissionSpec& Mission, const TPlanResult& R) {
  return R.BudgetLeftM >= HealthyBudgetReserve * Mission.BudgetM;
}

bool HasComfortableFuelMargin(const TPlanResult& R) {
  return R.FuelMarginPct >= ComfortableFuelMarginPct;
}
