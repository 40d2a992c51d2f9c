#include "MissionReport_u.h"

#include "LandingRules_u.h"
#include "NumberFormat_u.h"
#include "ReviewRules_u.h"

#include <algorithm>
#include <cmath>

namespace {

std::string ColourTag(TFindingColour Colour) {
  switch (Colour) {
  case fcRed:
    return "- [RED] ";
  case fcAmber:
    return "- [AMBER] ";
  case fcGreen:
    break;
  }
  return "+ [GREEN] ";
}

std::string AdviceText(TFindingRule Rule) {
  switch (Rule) {
  case frThrustUnjudged:
    return "The thrust could not be judged: check the part data files.";
  case frCannotLift:
    return "Too little thrust: the rocket cannot leave the pad.";
  case frGravityLosses:
    return "Too little thrust: a sluggish climb wastes fuel fighting gravity.";
  case frVeryHighThrust:
    return "Too much thrust: extra boosters cost money and add mass.";
  case frSweetSpot:
    return "Your thrust-to-weight was in the efficient range.";
  case frOverBudget:
    return "Over budget: a cheaper ship or fewer boosters are needed.";
  case frThinBudget:
    return "Little budget reserve. A cheaper ship or fewer boosters would have scored more.";
  case frHealthyBudget:
    return "You kept a real budget reserve. Agencies cancel missions that overrun.";
  case frNotEnoughFuel:
    return "Not enough fuel for the trip: choose a ship with a bigger tank.";
  case frThinFuel:
    return "A thin fuel margin left little room for landing corrections.";
  case frComfortableFuel:
    return "The big fuel margin made the landing forgiving.";
  case frPayloadTooHeavy:
  case frAlmostFull:
  case frBurnTimeUnjudged:
    break;
  }
  return {};
}

int FlightPoints(const TPlanResult& R, const TMoonFlightFacts& Flight) {
  std::string Grade;
  return FinalScore(R, Flight.Flown, Flight.Landed, Flight.FuelLeftPct, Grade) - R.DesignScore;
}

std::string FlightLine(const TMoonFlightFacts& Flight, int Points) {
  if (!Flight.Flown) {
    return Format("Flight: the lunar phase was not completed (0 / %d).", {FlightScoreMax});
  }
  if (Flight.Landed) {
    return Format("Flight: landed safely with %.0f%% fuel left (%d / %d).",
                  {Flight.FuelLeftPct, Points, FlightScoreMax});
  }
  return Format("Flight: the landing failed (0 / %d).", {FlightScoreMax});
}

// Which of the two cost the points, by how many each lost.
std::string CostLine(int DesignLost, int FlightLost) {
  if (DesignLost == 0 && FlightLost == 0) {
    return "No points lost: a perfect mission.";
  }
  if (DesignLost == FlightLost) {
    return Format("The design and the flight lost %d points each.", {DesignLost});
  }
  if (FlightLost > DesignLost) {
    return Format("The flight cost the most points: %d lost in the flight, %d in the design.",
                  {FlightLost, DesignLost});
  }
  return Format("The design cost the most points: %d lost in the design, %d in the flight.",
                {DesignLost, FlightLost});
}

void AppendDesignAdvice(const TPlanResult& R, TLineList& Lines) {
  Lines.Append("WHY: THE DESIGN");
  bool Any = false;
  for (const TFindingRule Rule : R.Rules) {
    const std::string Advice = DesignAdvice(Rule);
    if (!Advice.empty()) {
      Lines.Append(Advice);
      Any = true;
    }
  }
  if (!Any) {
    Lines.Append("  The board had no finding on budget, thrust or fuel.");
  }
}

// The limits the touchdown broke, each with its figure.
void AppendCrashFigures(const TTouchdown& Touchdown, TLineList& Lines) {
  if (DescentTooFast(Touchdown)) {
    Lines.Append(Format("- Crash: %.1f m/s down, the limit is %.0f m/s.",
                        {Touchdown.DescentMPerS, MaxTouchdownSpeedMPerS}));
  }
  if (SidewaysTooFast(Touchdown)) {
    Lines.Append(Format("- Crash: %.1f m/s sideways, the limit is %.0f m/s.",
                        {std::abs(Touchdown.SidewaysMPerS), MaxTouchdownSidewaysSpeedMPerS}));
  }
  if (OffThePad(Touchdown)) {
    Lines.Append(Format("- Crash: %.0f m from the pad, the limit is %.0f m.",
                        {Touchdown.PadDistanceM, MaxTouchdownPadDistanceM}));
  }
}

void AppendCrashAdvice(const TPlanResult& R, const TMoonFlightFacts& Flight, TLineList& Lines) {
  if (Flight.OrbitLost) {
    Lines.Append("- The orbit was lost: follow the hint bar to the purple ring and hold it there.");
  } else {
    AppendCrashFigures(Flight.Touchdown, Lines);
    if (Flight.Touchdown.Reached && Flight.Touchdown.Autopilot) {
      Lines.Append("- The autopilot was flying: switch it on (M) high up, with fuel left to brake.");
    } else {
      Lines.Append(Format("- Landing: approach slower than %.0f m/s and stay over the pad. Try AUTO mode (M) "
                          "to watch how the autopilot brakes.",
                          {MaxTouchdownSpeedMPerS}, FixedNumberFormat));
    }
  }
  if (R.Ready && R.DesignScore >= GoodDesignScore) {
    Lines.Append("+ Your design was good: try the landing again, not a new design.");
  }
}

void AppendLandingAdvice(const TMoonFlightFacts& Flight, int Points, TLineList& Lines) {
  if (Flight.Touchdown.Reached) {
    Lines.Append(Flight.Touchdown.Autopilot
                     ? std::string("+ Landed by the autopilot.")
                     : Format("+ Landed by hand at %.1f m/s.", {Flight.Touchdown.DescentMPerS}));
  }
  if (Points < FlightScoreMax) {
    Lines.Append(Format("- Each %.0f%% of fuel left at touchdown earns a point: save fuel for the landing.",
                        {100.0 / FuelLeftPoints}, FixedNumberFormat));
  }
}

void AppendFlightAdvice(const TPlanResult& R, const TMoonFlightFacts& Flight, int Points, TLineList& Lines) {
  Lines.Append("WHY: THE FLIGHT");
  if (!Flight.Flown) {
    Lines.Append(Format("- Fly the Moon flight to its end: a landing earns %d points and up to %d more for "
                        "fuel left.",
                        {LandingPoints, FuelLeftPoints}));
  } else if (Flight.Landed) {
    AppendLandingAdvice(Flight, Points, Lines);
  } else {
    AppendCrashAdvice(R, Flight, Lines);
  }
}

} // namespace

TMoonFlightFacts FlightFactsOf(bool Flown, bool Landed, double FuelLeftPct, const TFlightRecord& Moon) {
  TMoonFlightFacts Facts{Flown, Landed, FuelLeftPct, false, Moon.Touchdown};
  Facts.OrbitLost = std::any_of(Moon.Events.begin(), Moon.Events.end(),
                                [](const TFlightEvent& Event) { return Event.Kind == ekOrbitLost; });
  return Facts;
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

std::string DesignAdvice(TFindingRule Rule) {
  const std::string Text = AdviceText(Rule);
  return Text.empty() ? Text : ColourTag(ColourOf(Rule)) + Text;
}

void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, const TMoonFlightFacts& Flight,
                 TLineList& Lines) {
  std::string Grade;
  const int Score = FinalScore(R, Flight.Flown, Flight.Landed, Flight.FuelLeftPct, Grade);
  const int Points = FlightPoints(R, Flight);
  const int DesignLost = DesignScoreMax - R.DesignScore;
  const int FlightLost = FlightScoreMax - Points;
  Lines.Clear();
  Lines.Append("MISSION REPORT - " + Mission.Name);
  Lines.Append("");
  Lines.Append(Format("Final score: %d / %d   Grade: %s", {Score, FinalScoreMax, Grade}));
  Lines.Append(CostLine(DesignLost, FlightLost));
  Lines.Append("");
  Lines.Append(Format("Design (budget, thrust, fuel): %d / %d", {R.DesignScore, DesignScoreMax}));
  Lines.Append(FlightLine(Flight, Points));
  Lines.Append("");
  AppendDesignAdvice(R, Lines);
  Lines.Append("");
  AppendFlightAdvice(R, Flight, Points, Lines);
  Lines.Append("");
  Lines.Append("Real mission like yours: " + Mission.RealMission);
  Lines.Append("");
  Lines.Append(FlightLost > DesignLost ? "Try again: fly the same design and land it with fuel to spare."
                                       : "Try again: there is more than one good design for every mission.");
}

void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines) {
  ReportLines(Mission, R, TMoonFlightFacts{Flown, Landed, FuelLeftPct, false, {}}, Lines);
}

std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R,
                                         const TMoonFlightFacts& Flight, const std::string& Team) {
  TStringLines Report;
  ReportLines(Mission, R, Flight, Report);
  if (!Team.empty()) {
    Report.Lines.insert(Report.Lines.begin() + 1, "Team: " + Team);
  }
  return Report.Lines;
}

std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown,
                                         bool Landed, double FuelLeftPct, const std::string& Team) {
  return TeamReportLines(Mission, R, TMoonFlightFacts{Flown, Landed, FuelLeftPct, false, {}}, Team);
}
