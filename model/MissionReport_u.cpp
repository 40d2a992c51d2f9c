/*
 * Scores a Moon mission and writes its report as translatable messages, from the evaluated design
 * and the facts of how the flight ended. One scoring function feeds the final score, the grade and
 * the flight's share, so the figures in a report agree with one another. ReportLines fills the
 * caller's line list block by block: title, score, costs, design advice, flight advice and closing
 * hint. The team variants run it into a list of their own, slip in the team's name and, for plain
 * strings, turn the messages into English. Nothing is kept here between calls.
 */
#include "MissionReport_u.h"

#include "LandingRules_u.h"
#include "NumberFormat_u.h"
#include "ReviewRules_u.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Wraps the advice as the argument of a second message, so the colour tag and the advice remain
// separate templates. Red and amber get a minus sign, green a plus.
TMessage Tagged(TFindingColour Colour, TMessage Advice) {
  switch (Colour) {
  case fcRed:
    //: The tag of a piece of advice from a finding that blocked the launch.
    return Message(ORBIVANE_TR("MissionReport", "- [RED] %1"), {std::move(Advice)});
  case fcAmber:
    //: The tag of a piece of advice from a finding that warned.
    return Message(ORBIVANE_TR("MissionReport", "- [AMBER] %1"), {std::move(Advice)});
  case fcGreen:
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the listed colours.
    break;
  }
  //: The tag of a piece of advice from a finding that praised.
  return Message(ORBIVANE_TR("MissionReport", "+ [GREEN] %1"), {std::move(Advice)});
}

// Maps a finding to untagged advice; the colour is added later by DesignAdviceMessage. An empty
// result means that the report leaves the finding out.
std::optional<TMessage> AdviceText(TFindingRule Rule) {
  switch (Rule) {
  case frThrustUnjudged:
    return Message(
        ORBIVANE_TR("MissionReport", "The thrust could not be judged: check the part data files."));
  case frCannotLift:
    return Message(ORBIVANE_TR("MissionReport", "Too little thrust: the rocket cannot leave the pad."));
  case frGravityLosses:
    return Message(
        ORBIVANE_TR("MissionReport", "Too little thrust: a sluggish climb wastes fuel fighting gravity."));
  case frVeryHighThrust:
    return Message(ORBIVANE_TR("MissionReport", "Too much thrust: extra boosters cost money and add mass."));
  case frSweetSpot:
    return Message(ORBIVANE_TR("MissionReport", "Your thrust-to-weight was in the efficient range."));
  case frOverBudget:
    return Message(ORBIVANE_TR("MissionReport", "Over budget: a cheaper ship or fewer boosters are needed."));
  case frThinBudget:
    return Message(ORBIVANE_TR(
        "MissionReport", "Little budget reserve. A cheaper ship or fewer boosters would have scored more."));
  case frHealthyBudget:
    return Message(ORBIVANE_TR("MissionReport",
                               "You kept a real budget reserve. Agencies cancel missions that overrun."));
  case frNotEnoughFuel:
    return Message(
        ORBIVANE_TR("MissionReport", "Not enough fuel for the trip: choose a ship with a bigger tank."));
  case frThinFuel:
    return Message(
        ORBIVANE_TR("MissionReport", "A thin fuel margin left little room for landing corrections."));
  case frComfortableFuel:
    return Message(ORBIVANE_TR("MissionReport", "The big fuel margin made the landing forgiving."));
  // These findings carry no advice. Naming them instead of using a default label lets a compiler
  // that checks enum switches point out a newly added rule.
  case frPayloadTooHeavy:
  case frAlmostFull:
  case frBurnTimeUnjudged:
    break;
  }
  return std::nullopt;
}

// Starts from the design score and adds flight points when the flight was both flown and landed. A
// crash or an unfinished flight therefore leaves the design score, within the clamp.
int ScoreOf(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct) {
  int S = R.DesignScore;
  if (Flown && Landed) {
    // The percentage is clamped first, so a reading of 104 earns no more than a full tank. At 50
    // percent the fuel share is half of FuelLeftPoints. In the default rounding mode nearbyint
    // sends ties to the even number, so 2.5 becomes 2.
    S += LandingPoints +
         static_cast<int>(std::nearbyint(std::clamp(FuelLeftPct, 0.0, 100.0) * FuelLeftPoints / 100));
  }
  return std::clamp(S, 0, FinalScoreMax);
}

// Takes the flight's share as the difference from the full score instead of computing it
// separately. Design and flight points thus add up to the printed final score, even where ScoreOf
// clamps.
int FlightPoints(const TPlanResult& R, const TMoonFlightFacts& Flight) {
  return ScoreOf(R, Flight.Flown, Flight.Landed, Flight.FuelLeftPct) - R.DesignScore;
}

TMessage FlightLine(const TMoonFlightFacts& Flight, int Points) {
  // Tested before Landed, so a flight that was not completed is reported as such whatever the
  // other flag says. AppendFlightAdvice tests in the same order, which keeps the two texts in
  // step.
  if (!Flight.Flown) {
    return Message(ORBIVANE_TR("MissionReport", "Flight: the lunar phase was not completed (0 / %1)."),
                   {Figure(FlightScoreMax)});
  }
  if (Flight.Landed) {
    return Message(ORBIVANE_TR("MissionReport", "Flight: landed safely with %1% fuel left (%2 / %3)."),
                   {Figure("%.0f", Flight.FuelLeftPct), Figure(Points), Figure(FlightScoreMax)});
  }
  return Message(ORBIVANE_TR("MissionReport", "Flight: the landing failed (0 / %1)."),
                 {Figure(FlightScoreMax)});
}

// Which of the two cost the points, by how many each lost.
TMessage CostLine(int DesignLost, int FlightLost) {
  // Has to come before the equality test, which zero and zero would also pass and then report as a
  // loss of 0 points each.
  if (DesignLost == 0 && FlightLost == 0) {
    return Message(ORBIVANE_TR("MissionReport", "No points lost: a perfect mission."));
  }
  if (DesignLost == FlightLost) {
    return CountMessage(ORBIVANE_TR_N("MissionReport", "The design and the flight lost %n points each."),
                        DesignLost);
  }
  // The larger loss is passed as the count for %n and the smaller as %1. With 5 points lost in the
  // design and 12 in the flight, the line reads 12 lost in the flight, 5 in the design.
  if (FlightLost > DesignLost) {
    return CountMessage(
        ORBIVANE_TR_N("MissionReport",
                      "The flight cost the most points: %n lost in the flight, %1 in the design."),
        FlightLost, {Figure(DesignLost)});
  }
  return CountMessage(
      ORBIVANE_TR_N("MissionReport",
                    "The design cost the most points: %n lost in the design, %1 in the flight."),
      DesignLost, {Figure(FlightLost)});
}

// Writes the advice in the order of R.Rules and skips rules without advice. Any records whether a
// line was written, so that the heading does not stand alone.
void AppendDesignAdvice(const TPlanResult& R, TLineList& Lines) {
  Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "WHY: THE DESIGN")));
  bool Any = false;
  for (const TFindingRule Rule : R.Rules) {
    if (const std::optional<TMessage> Advice = DesignAdviceMessage(Rule)) {
      Lines.AppendMessage(*Advice);
      Any = true;
    }
  }
  // Reached when Rules is empty or holds just findings without advice, such as frAlmostFull.
  if (!Any) {
    Lines.AppendMessage(
        Message(ORBIVANE_TR("MissionReport", "  The board had no finding on budget, thrust or fuel.")));
  }
}

// The limits the touchdown broke, each with its figure.
void AppendCrashFigures(const TTouchdown& Touchdown, TLineList& Lines) {
  // The loop variable is a non-const reference into the temporary vector, which lives until the
  // loop ends, so each text can be moved out instead of copied.
  for (TMessage& Limit : BrokenLandingLimits(Touchdown)) {
    Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "- Crash: %1."), {std::move(Limit)}));
  }
}

void AppendCrashAdvice(const TPlanResult& R, const TMoonFlightFacts& Flight, TLineList& Lines) {
  // A lost orbit gets its own advice and skips the touchdown figures and landing hints, which
  // would not explain that ending.
  if (Flight.OrbitLost) {
    Lines.AppendMessage(Message(ORBIVANE_TR(
        "MissionReport", "- The orbit was lost: follow the hint bar to the purple ring and hold it there.")));
  } else {
    AppendCrashFigures(Flight.Touchdown, Lines);
    // Autopilot describes a touchdown, so it counts here once Reached is set. Without a recorded
    // touchdown the general landing advice below is given.
    if (Flight.Touchdown.Reached && Flight.Touchdown.Autopilot) {
      //: M is the key that switches the autopilot; keep the letter.
      Lines.AppendMessage(Message(
          ORBIVANE_TR("MissionReport",
                      "- The autopilot was flying: switch it on (M) high up, with fuel left to brake.")));
    } else {
      //: AUTO is the landing mode's name on the screen, M the key that switches it; keep both.
      Lines.AppendMessage(
          Message(ORBIVANE_TR("MissionReport", "- Landing: approach slower than %1 m/s and stay over "
                                               "the pad. Try AUTO mode (M) to watch how the "
                                               "autopilot brakes."),
                  {Figure("%.0f", MaxTouchdownSpeedMPerS, FixedNumberFormat)}));
    }
  }
  // Follows both kinds of failure. The design must be ready and also reach GoodDesignScore before
  // the player is told to keep it.
  if (R.Ready && R.DesignScore >= GoodDesignScore) {
    Lines.AppendMessage(Message(
        ORBIVANE_TR("MissionReport", "+ Your design was good: try the landing again, not a new design.")));
  }
}

void AppendLandingAdvice(const TMoonFlightFacts& Flight, int Points, TLineList& Lines) {
  // Without a recorded touchdown there is no descent speed or pilot to name, so the line is left
  // out instead of printing default values.
  if (Flight.Touchdown.Reached) {
    Lines.AppendMessage(Flight.Touchdown.Autopilot
                            ? Message(ORBIVANE_TR("MissionReport", "+ Landed by the autopilot."))
                            : Message(ORBIVANE_TR("MissionReport", "+ Landed by hand at %1 m/s."),
                                      {Figure("%.1f", Flight.Touchdown.DescentMPerS)}));
  }
  // A landing with full flight points has no fuel points left to gain, so it gets no hint.
  if (Points < FlightScoreMax) {
    // Derives the fuel needed for one point from the scoring constant, so the hint follows a
    // change to it. If FuelLeftPoints were 20, the text would say 5%. Writing 100.0 forces a
    // floating-point division.
    Lines.AppendMessage(
        Message(ORBIVANE_TR("MissionReport",
                            "- Each %1% of fuel left at touchdown earns a point: save fuel for the landing."),
                {Figure("%.0f", 100.0 / FuelLeftPoints, FixedNumberFormat)}));
  }
}

void AppendFlightAdvice(const TPlanResult& R, const TMoonFlightFacts& Flight, int Points, TLineList& Lines) {
  Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "WHY: THE FLIGHT")));
  if (!Flight.Flown) {
    Lines.AppendMessage(
        CountMessage(ORBIVANE_TR_N("MissionReport", "- Fly the Moon flight to its end: a landing "
                                                    "earns %n points and up to %1 more for fuel "
                                                    "left."),
                     LandingPoints, {Figure(FuelLeftPoints)}));
  } else if (Flight.Landed) {
    AppendLandingAdvice(Flight, Points, Lines);
  } else {
    AppendCrashAdvice(R, Flight, Lines);
  }
}

// Tests the thresholds from the highest down, so the constants must keep that order. A score equal
// to a threshold earns its grade.
TMessage GradeOf(int Score) {
  if (Score >= GradeAScore) {
    return Message(ORBIVANE_TR("MissionReport", "A - Mission of the decade"));
  }
  if (Score >= GradeBScore) {
    return Message(ORBIVANE_TR("MissionReport", "B - Solid success"));
  }
  if (Score >= GradeCScore) {
    return Message(ORBIVANE_TR("MissionReport", "C - Success with lessons"));
  }
  return Message(ORBIVANE_TR("MissionReport", "D - Back to the drawing board"));
}

TMessage TeamLine(const std::string& Team) {
  return Message(ORBIVANE_TR("MissionReport", "Team: %1"), {Verbatim(Team)});
}

} // namespace

// The initialiser is positional and must match the field order of TMoonFlightFacts. OrbitLost
// starts as false and becomes true if at least one recorded event is ekOrbitLost; an empty event
// list leaves it false.
TMoonFlightFacts FlightFactsOf(bool Flown, bool Landed, double FuelLeftPct, const TFlightRecord& Moon) {
  TMoonFlightFacts Facts{Flown, Landed, FuelLeftPct, false, Moon.Touchdown};
  Facts.OrbitLost = std::any_of(Moon.Events.begin(), Moon.Events.end(),
                                [](const TFlightEvent& Event) { return Event.Kind == ekOrbitLost; });
  return Facts;
}

// Returns the score and overwrites Grade with the English grade text. It shares ScoreOf and
// GradeOf with ReportLines, so both give the same result for the same facts.
int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade) {
  const int S = ScoreOf(R, Flown, Landed, FuelLeftPct);
  Grade = EnglishText(GradeOf(S));
  return S;
}

// The three limits are tested independently, so one touchdown can yield up to three texts, and
// none when no limit was broken.
std::vector<TMessage> BrokenLandingLimits(const TTouchdown& Touchdown) {
  std::vector<TMessage> Broken;
  //: m/s is metres per second.
  if (DescentTooFast(Touchdown)) {
    Broken.push_back(
        Message(ORBIVANE_TR("Landing", "%1 m/s down, the limit is %2 m/s"),
                {Figure("%.1f", Touchdown.DescentMPerS), Figure("%.0f", MaxTouchdownSpeedMPerS)}));
  }
  if (SidewaysTooFast(Touchdown)) {
    // Sideways speed carries a sign for its direction. The text shows its size, so -3.2 is printed
    // as 3.2.
    Broken.push_back(Message(
        ORBIVANE_TR("Landing", "%1 m/s sideways, the limit is %2 m/s"),
        {Figure("%.1f", std::abs(Touchdown.SidewaysMPerS)), Figure("%.0f", MaxTouchdownSidewaysSpeedMPerS)}));
  }
  //: m is metres.
  if (OffThePad(Touchdown)) {
    Broken.push_back(
        Message(ORBIVANE_TR("Landing", "%1 m from the pad, the limit is %2 m"),
                {Figure("%.0f", Touchdown.PadDistanceM), Figure("%.0f", MaxTouchdownPadDistanceM)}));
  }
  return Broken;
}

// Joins the wording from AdviceText with the colour from ColourOf. A finding without wording is
// returned empty and gets no tag.
std::optional<TMessage> DesignAdviceMessage(TFindingRule Rule) {
  std::optional<TMessage> Advice = AdviceText(Rule);
  if (Advice) {
    Advice = Tagged(ColourOf(Rule), std::move(*Advice));
  }
  return Advice;
}

std::string DesignAdvice(TFindingRule Rule) {
  const std::optional<TMessage> Advice = DesignAdviceMessage(Rule);
  return Advice ? EnglishText(*Advice) : std::string();
}

void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, const TMoonFlightFacts& Flight,
                 TLineList& Lines) {
  // Score and Points come from the same facts through ScoreOf. The two losses derived from them
  // choose both the cost line and the closing hint.
  const int Score = ScoreOf(R, Flight.Flown, Flight.Landed, Flight.FuelLeftPct);
  const int Points = FlightPoints(R, Flight);
  const int DesignLost = DesignScoreMax - R.DesignScore;
  const int FlightLost = FlightScoreMax - Points;
  // Drops whatever the caller's list held, so the title becomes the first entry.
  // TeamReportMessages relies on that position.
  Lines.Clear();
  Lines.AppendMessage(
      Message(ORBIVANE_TR("MissionReport", "MISSION REPORT - %1"), {CatalogueText(Mission.Name)}));
  Lines.Append("");
  Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "Final score: %1 / %2   Grade: %3"),
                              {Figure(Score), Figure(FinalScoreMax), GradeOf(Score)}));
  Lines.AppendMessage(CostLine(DesignLost, FlightLost));
  Lines.Append("");
  Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "Design (budget, thrust, fuel): %1 / %2"),
                              {Figure(R.DesignScore), Figure(DesignScoreMax)}));
  Lines.AppendMessage(FlightLine(Flight, Points));
  Lines.Append("");
  AppendDesignAdvice(R, Lines);
  Lines.Append("");
  AppendFlightAdvice(R, Flight, Points, Lines);
  Lines.Append("");
  Lines.AppendMessage(Message(ORBIVANE_TR("MissionReport", "Real mission like yours: %1"),
                              {CatalogueText(Mission.RealMission)}));
  Lines.Append("");
  // Uses the same comparison as CostLine. Equal losses, including none at all, take the second
  // text, about trying another design.
  Lines.AppendMessage(
      FlightLost > DesignLost
          ? Message(ORBIVANE_TR("MissionReport",
                                "Try again: fly the same design and land it with fuel to spare."))
          : Message(ORBIVANE_TR("MissionReport",
                                "Try again: there is more than one good design for every mission.")));
}

// Fills in a default touchdown and no lost orbit. A success then omits how the ship was landed,
// unless the default touchdown counts as reached.
void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines) {
  ReportLines(Mission, R, TMoonFlightFacts{Flown, Landed, FuelLeftPct, false, {}}, Lines);
}

std::vector<TMessage> TeamReportMessages(const TMissionSpec& Mission, const TPlanResult& R,
                                         const TMoonFlightFacts& Flight, const std::string& Team) {
  TStringLines Report;
  ReportLines(Mission, R, Flight, Report);
  if (!Team.empty()) {
    // Index 1 is the place directly under the title. The offset is valid because ReportLines has
    // already appended the title.
    Report.Messages.insert(Report.Messages.begin() + 1, TeamLine(Team));
  }
  return Report.Messages;
}

std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R,
                                         const TMoonFlightFacts& Flight, const std::string& Team) {
  std::vector<std::string> Lines;
  // Renders the finished messages one by one, so the English report has the same lines in the same
  // order as the translatable one.
  for (const TMessage& Line : TeamReportMessages(Mission, R, Flight, Team)) {
    Lines.push_back(EnglishText(Line));
  }
  return Lines;
}

std::vector<std::string> TeamReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown,
                                         bool Landed, double FuelLeftPct, const std::string& Team) {
  return TeamReportLines(Mission, R, TMoonFlightFacts{Flown, Landed, FuelLeftPct, false, {}}, Team);
}
