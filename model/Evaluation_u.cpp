/*
 * Judges a design in one pass: FiguresOf computes the numbers, KeepFiguresFinite zeroes those that
 * cannot be judged, and the Add functions compare the rest with the review limits. The findings
 * then decide Ready, and Ready in turn scales the design score, so the steps in EvaluatePlan
 * depend on their order. TPlanResult carries everything between the steps, while TJudged remembers
 * which zeros stand for unusable figures. The colour, id and topic lookups at the end depend on
 * TFindingRule, two of them on its order.
 */
#include "Evaluation_u.h"

#include "Message_u.h"
#include "NumberFormat_u.h"
#include "ShippedParts_u.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

TPlanResult FiguresOf(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                      int Boosters) {
  const double B = Boosters;
  TPlanResult R;
  // Part masses are in kilograms and the payload is in tonnes, hence the factor 1000: a 5 t
  // payload adds 5000 kg.
  R.LaunchMassKg = B * Thruster.MassKg + Ship.MassKg + Mission.PayloadT * 1000;
  R.ThrustN = B * Thruster.ThrustN;
  R.WeightN = R.LaunchMassKg * Gravity;
  // Without a positive weight TWR keeps its default of 0, which avoids a division by zero.
  if (R.WeightN > 0) {
    R.TWR = R.ThrustN / R.WeightN;
  }
  R.CostM = B * Thruster.CostM + Ship.CostM + Mission.PayloadCostM;
  R.BudgetLeftM = Mission.BudgetM - R.CostM;
  R.PayloadMarginT = Ship.MaxPayloadT - Mission.PayloadT;
  // The margin is relative to the need: a 1,200 gal tank for a 1,000 gal trip gives (1200 - 1000)
  // / 1000 * 100 = 20. A mission that needs no fuel keeps a margin of 0.
  if (Mission.FuelNeededGal > 0) {
    R.FuelMarginPct = (Ship.FuelGal - Mission.FuelNeededGal) / Mission.FuelNeededGal * 100;
  }
  if (Thruster.BurnGalPerS > 0) {
    // Every booster burns at the same rate from the ship's tank, so doubling the boosters halves
    // the time. The caller passes at least one booster, so B cannot make the divisor zero.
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
  // False when the mass or the thrust is out of range; the thrust-to-weight findings then give way
  // to frThrustUnjudged.
  bool Thrust = true;
  // False when the burn time overflowed, which leads to frBurnTimeUnjudged.
  bool BurnTime = true;
};

TJudged KeepFiguresFinite(TPlanResult& R) {
  TJudged Judged;
  // Both false for an infinite or NaN figure as well.
  const bool MassFlies = R.LaunchMassKg <= MaxLaunchMassKg;
  // The isfinite test is needed because an infinite thrust would pass the comparison against an
  // infinite weight. This must be computed before WeightN is zeroed below, since the limit is a
  // multiple of the weight.
  const bool ThrustFlies = std::isfinite(R.ThrustN) && R.ThrustN <= MaxLaunchThrustToWeight * R.WeightN;
  Judged.Thrust = MassFlies && ThrustFlies;
  if (!MassFlies) {
    R.LaunchMassKg = 0;
    R.WeightN = 0;
  }
  if (!ThrustFlies) {
    R.ThrustN = 0;
  }
  // The ratio is meaningless if either of its two parts is unusable, so one bad part is enough to
  // clear it.
  if (!Judged.Thrust) {
    R.TWR = 0;
  }
  Judged.BurnTime = std::isfinite(R.BurnTimeS);
  if (!Judged.BurnTime) {
    R.BurnTimeS = 0;
  }
  return Judged;
}

// Adds a finding to the list of its colour and notes its rule.
void Add(TPlanResult& R, TFindingRule Rule, TMessage Finding) {
  // The English text has to be made before Finding is moved into R.Findings below.
  std::string Text = EnglishText(Finding);
  switch (ColourOf(Rule)) {
  case fcRed:
    R.Problems.push_back(std::move(Text));
    break;
  case fcAmber:
    R.Warnings.push_back(std::move(Text));
    break;
  case fcGreen:
    R.Strengths.push_back(std::move(Text));
    break;
  }
  // Rules and Findings grow together, so the same index in both describes the same finding.
  R.Rules.push_back(Rule);
  R.Findings.push_back(std::move(Finding));
}

// Adds at most one finding. The unjudged case comes first because TWR has been zeroed then and
// must not be reported as a real ratio; the remaining tests run from the lowest limit upwards.
void AddThrustProblem(TJudged Judged, TPlanResult& R) {
  if (!Judged.Thrust) {
    Add(R, frThrustUnjudged,
        Message(
            ORBIVANE_TR("ReviewBoard",
                        "Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too "
                        "large to compute with. Check the part data files.")));
  } else if (R.TWR < LiftOffTWR) {
    Add(R, frCannotLift,
        Message(ORBIVANE_TR("ReviewBoard", "Thrust-to-weight %1: the rocket weighs more than its engines can "
                                           "lift, so it will not leave the pad. Add boosters or choose "
                                           "stronger thrusters."),
                {Figure("%.2f", R.TWR)}));
  } else if (R.TWR < MinTWR) {
    Add(R, frGravityLosses,
        Message(ORBIVANE_TR("ReviewBoard",
                            "Thrust-to-weight %1 is below %2: the rocket climbs so slowly that "
                            "gravity eats the fuel (\"gravity losses\")."),
                {Figure("%.2f", R.TWR), Figure("%.2f", MinTWR)}));
  }
}

void AddProblems(const TMissionSpec& Mission, const TPartSpec& Ship, TJudged Judged, TPlanResult& R) {
  if (R.PayloadMarginT < 0) {
    //: %1 is the name of a space-ship part, %2 and %3 are masses in tonnes.
    Add(R, frPayloadTooHeavy,
        Message(
            ORBIVANE_TR("ReviewBoard", "Payload too heavy: %1 carries at most %2 t, the mission needs %3 "
                                       "t. Choose a bigger ship."),
            {PartNameText(Ship.Name), Figure("%.0f", Ship.MaxPayloadT), Figure("%.0f", Mission.PayloadT)}));
  }
  AddThrustProblem(Judged, R);
  // BudgetLeftM is negative here, so its sign is flipped for the text: -12.5 is reported as 12.5
  // over budget.
  if (R.BudgetLeftM < 0) {
    Add(R, frOverBudget,
        Message(ORBIVANE_TR("ReviewBoard", "Over budget by %1. Cheaper parts or fewer boosters are needed."),
                {Verbatim(Money(-R.BudgetLeftM))}));
  }
  // A margin of exactly 0 is enough fuel and is left to the amber rule.
  if (R.FuelMarginPct < 0) {
    //: gal is the unit of fuel, US gallons.
    Add(R, frNotEnoughFuel,
        Message(ORBIVANE_TR("ReviewBoard",
                            "Not enough fuel to reach the Moon: tank %1 gal, trip needs %2 gal. "
                            "Choose a ship with a bigger tank."),
                {Verbatim(FormatFloat("#,##0", Ship.FuelGal)),
                 Verbatim(FormatFloat("#,##0", Mission.FuelNeededGal))}));
  }
  if (!Judged.BurnTime) {
    Add(R, frBurnTimeUnjudged,
        Message(ORBIVANE_TR("ReviewBoard",
                            "Burn time cannot be judged: the fuel tank or fuel consumption rate in the part "
                            "data files is too large or too small to compute with. Check the part data "
                            "files.")));
  }
}

void AddWarnings(const TMissionSpec& Mission, const TPartSpec& Ship, TPlanResult& R) {
  if (R.TWR > HighTWR) {
    Add(R, frVeryHighThrust,
        Message(ORBIVANE_TR("ReviewBoard", "Thrust-to-weight %1 is very high: strong g-forces shake the "
                                           "payload, and you paid for thrust you do not need."),
                {Figure("%.2f", R.TWR)}));
  }
  // The lower bound keeps an overspent budget, already RED, from getting an amber finding for the
  // same cause; the fuel and payload tests below do the same.
  if (R.BudgetLeftM >= 0 && R.BudgetLeftM < ThinBudgetReserve * Mission.BudgetM) {
    Add(R, frThinBudget,
        Message(ORBIVANE_TR("ReviewBoard", "Less than %1% of the budget is left as a reserve. Real projects "
                                           "keep 10-30% for surprises."),
                {Figure("%.0f", ThinBudgetReserve * 100, FixedNumberFormat)}));
  }
  if (R.FuelMarginPct >= 0 && R.FuelMarginPct < ThinFuelMarginPct) {
    Add(R, frThinFuel,
        Message(
            ORBIVANE_TR("ReviewBoard", "Fuel margin only %1%: the Moon landing will start with a low tank."),
            {Figure("%.0f", R.FuelMarginPct)}));
  }
  // The limit is a share of the ship's own capacity, so a bigger ship needs more spare tonnes to
  // avoid this warning.
  if (R.PayloadMarginT >= 0 && R.PayloadMarginT < AlmostFullPayloadShare * Ship.MaxPayloadT) {
    Add(R, frAlmostFull,
        Message(
            ORBIVANE_TR("ReviewBoard",
                        "The ship is almost full: no room for extra instruments if the science team asks.")));
  }
}

// Uses the same predicates that the header offers to other callers, so a strength shown here
// agrees with their answers.
void AddStrengths(const TMissionSpec& Mission, TPlanResult& R) {
  if (InSweetSpot(R.TWR)) {
    Add(R, frSweetSpot,
        Message(ORBIVANE_TR("ReviewBoard", "Thrust-to-weight in the %1-%2 sweet spot used by real launch "
                                           "vehicles."),
                {Figure("%.1f", SweetSpotMinTWR, FixedNumberFormat),
                 Figure("%.1f", SweetSpotMaxTWR, FixedNumberFormat)}));
  }
  if (HasHealthyBudgetReserve(Mission, R)) {
    Add(R, frHealthyBudget,
        Message(ORBIVANE_TR("ReviewBoard", "Healthy budget reserve (%1% or more)."),
                {Figure("%.0f", HealthyBudgetReserve * 100, FixedNumberFormat)}));
  }
  if (HasComfortableFuelMargin(R)) {
    Add(R, frComfortableFuel,
        Message(ORBIVANE_TR("ReviewBoard", "Comfortable fuel margin for the landing.")));
  }
}

// The sweet spot is tested first, so the flyable points go to ratios between MinTWR and HighTWR
// outside it. Ratios below MinTWR, including a zeroed one, earn nothing.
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
  // Points rise in proportion to the reserve and stop at DesignPartPoints: half of the full-points
  // reserve earns half of them. Overspending earns 0 rather than a negative amount. Fuel below
  // works the same way.
  const double Budget =
      R.BudgetLeftM >= 0
          ? DesignPartPoints * std::min(1.0, R.BudgetLeftM / (FullPointsBudgetReserve * Mission.BudgetM))
          : 0;
  const double Fuel =
      R.FuelMarginPct >= 0 ? DesignPartPoints * std::min(1.0, R.FuelMarginPct / ComfortableFuelMarginPct) : 0;
  double Sum = Budget + ThrustPoints(R.TWR) + Fuel;
  // Sum is scaled before rounding, so the share applies to the exact total.
  if (!R.Ready) {
    Sum *= NoGoScoreShare;
  }
  // nearbyint in the default rounding mode sends an exact half to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(Sum));
}

} // namespace

TPlanResult EvaluatePlan(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount) {
  // A count of zero or less is evaluated as one booster.
  TPlanResult R = FiguresOf(Mission, Ship, Thruster, std::max(BoosterCount, 1));
  // Must come before the rules, which would otherwise compare and print infinite or NaN figures.
  const TJudged Judged = KeepFiguresFinite(R);
  AddProblems(Mission, Ship, Judged, R);
  AddWarnings(Mission, Ship, R);
  AddStrengths(Mission, R);
  // Only RED findings block a design; amber ones leave it ready.
  R.Ready = R.Problems.empty();
  // Needs Ready to be set already, because a design that is not ready keeps only a share of its
  // points.
  R.DesignScore = DesignScoreOf(Mission, R);
  return R;
}

double MoonFuelPercent(const TPlanResult& R) {
  // A straight line in the fuel margin, held between the two limits. A negative margin lowers the
  // result, but not below MinMoonFuelPct.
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

TFindingColour ColourOf(TFindingRule Rule) {
  // Relies on the enum listing the RED rules first, then the amber, then the green. A new rule
  // must be placed inside its colour's block, and these two boundaries moved if it becomes the
  // last of its block.
  if (Rule <= frBurnTimeUnjudged) {
    return fcRed;
  }
  return Rule <= frAlmostFull ? fcAmber : fcGreen;
}

const char* FindingId(TFindingRule Rule) {
  // Indexed by the rule's value, so the order must match the enum: frThinFuel is 9 and finds
  // "thin-fuel". Class results store these ids, so rewording one would break the match with saved
  // results.
  static constexpr std::array<const char*, frComfortableFuel + 1> Ids = {
      "payload-too-heavy", "thrust-unjudged",    "cannot-lift",      "gravity-losses",  "over-budget",
      "not-enough-fuel",   "burn-time-unjudged", "very-high-thrust", "thin-budget",     "thin-fuel",
      "almost-full",       "sweet-spot",         "healthy-budget",   "comfortable-fuel"};
  // at() throws std::out_of_range for a value beyond the last rule instead of reading past the
  // table.
  return Ids.at(static_cast<std::size_t>(Rule));
}

TFindingTopic TopicOf(TFindingRule Rule) {
  switch (Rule) {
  case frPayloadTooHeavy:
  case frAlmostFull:
    return ftPayload;
  case frThrustUnjudged:
  case frCannotLift:
  case frGravityLosses:
  case frVeryHighThrust:
  case frSweetSpot:
    return ftThrust;
  case frOverBudget:
  case frThinBudget:
  case frHealthyBudget:
    return ftBudget;
  case frNotEnoughFuel:
  case frThinFuel:
  case frComfortableFuel:
    return ftFuel;
  // Leaves the switch for the return below, which also gives a value outside the enum a defined
  // answer.
  case frBurnTimeUnjudged:
    break;
  }
  return ftBurnTime;
}
