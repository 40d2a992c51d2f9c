// The mission report tells one judgement twice: its design advice comes from the review board's own
// findings, so no line can contradict the board; its flight advice tells how the flight ended, with
// the touchdown's figures against the limits, who flew, and which of design and flight cost the
// points.
#include "LandingRules_u.h"
#include "ShippedDesigns.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return Text;
}

// A text's topic as a pupil reads it: the first of these words it mentions.
std::string TopicWord(const std::string& Text) {
  // The order decides when a text names several: one that speaks of fuel and of burn time counts
  // as "burn time", because "fuel" is tried last. Both the board's findings and the report's lines
  // go through this function, so they are sorted alike.
  for (const char* Word : {"thrust", "budget", "burn time", "fuel"}) {
    if (Lower(Text).find(Word) != std::string::npos) {
      return Word;
    }
  }
  return "other";
}

// Colour and topic together are what two judgements are compared by, never their wording. The
// defaulted equality is what std::find and the comparisons below use.
struct TJudgement {
  std::string Colour;
  std::string Topic;
  bool operator==(const TJudgement& Other) const = default;
};

std::vector<TJudgement> BoardJudgements(const TPlanResult& R) {
  std::vector<TJudgement> All;
  // The pairs hold pointers to R's own lists, so no finding is copied just to be visited.
  for (const auto& [Colour, List] :
       {std::pair{"RED", &R.Problems}, std::pair{"AMBER", &R.Warnings}, std::pair{"GREEN", &R.Strengths}}) {
    for (const std::string& Finding : *List) {
      All.push_back({Colour, TopicWord(Finding)});
    }
  }
  return All;
}

std::vector<std::string> Report(const TMissionSpec& Mission, const TPlanResult& R,
                                const TMoonFlightFacts& Flight) {
  TStringLines Lines;
  // The report is written into a line list held in memory, so the tests can look at single lines
  // by position.
  ReportLines(Mission, R, Flight, Lines);
  return Lines.Lines;
}

// The lines between a block's heading and the next empty line.
std::vector<std::string> Block(const std::vector<std::string>& Lines, const std::string& Heading) {
  auto At = std::find_if(Lines.begin(), Lines.end(),
                         [&](const std::string& Line) { return Line.rfind(Heading, 0) == 0; });
  std::vector<std::string> Found;
  if (At != Lines.end()) {
    // The first step skips the heading itself. If there is no such heading, the result is empty,
    // which a caller cannot tell from a block without lines.
    for (++At; At != Lines.end() && !At->empty(); ++At) {
      Found.push_back(*At);
    }
  }
  return Found;
}

std::vector<std::string> DesignBlock(const std::vector<std::string>& Lines) {
  return Block(Lines, "WHY: THE DESIGN");
}

std::vector<std::string> FlightBlock(const std::vector<std::string>& Lines) {
  return Block(Lines, "WHY: THE FLIGHT");
}

bool Mentions(const std::vector<std::string>& Lines, const std::string& Words) {
  return std::any_of(Lines.begin(), Lines.end(),
                     [&](const std::string& Line) { return Line.find(Words) != std::string::npos; });
}

// "- [RED] ..." gives RED.
std::string ColourOfLine(const std::string& Line) {
  // For "- [RED] ..." the brackets are at 2 and 6, so three characters from 3 are taken. A line
  // without both brackets gives an empty colour, which matches no board finding.
  const auto Open = Line.find('[');
  const auto Close = Line.find(']');
  return Open == std::string::npos || Close == std::string::npos ? ""
                                                                 : Line.substr(Open + 1, Close - Open - 1);
}

} // namespace

TEST_F(ShippedParts, EveryDesignLineOfTheReportAgreesWithABoardFinding) {
  // Without this an empty design list would pass, because the loops below would have nothing to
  // check.
  ASSERT_EQ(Designs.size(), 54U);
  // Landed, crashed, and a record left at its defaults: the design lines have to agree with the
  // board however the flight went.
  const TMoonFlightFacts Outcomes[] = {{true, true, 60, false, {}}, {true, false, 20, false, {}}, {}};
  for (const TDesign& D : Designs) {
    const std::vector<TJudgement> Board = BoardJudgements(D.Result);
    for (const TMoonFlightFacts& Flight : Outcomes) {
      for (const std::string& Line : DesignBlock(Report(GetMission(D.Mission), D.Result, Flight))) {
        // Other lines of the block carry no judgement and are skipped.
        const bool Judges = Line.rfind("+ ", 0) == 0 || Line.rfind("- ", 0) == 0;
        if (!Judges) {
          continue;
        }
        const TJudgement Told{ColourOfLine(Line), TopicWord(Line)};
        // The sign and the colour have to agree both ways: a plus exactly for GREEN, a minus for
        // anything else.
        EXPECT_EQ(Line[0] == '+', Told.Colour == "GREEN") << Line;
        // The finding must match in colour and topic. A RED line about the budget fails if the
        // board gave the budget only an AMBER.
        EXPECT_NE(std::find(Board.begin(), Board.end(), Told), Board.end())
            << "mission " << D.Mission << " hull " << D.Hull << " thruster " << D.Thruster << " x"
            << D.Boosters << ": the board never said " << Told.Colour << " about " << Told.Topic << ": "
            << Line;
      }
    }
  }
}

// The other way round: what the board weighs for the score, the report tells.
TEST_F(ShippedParts, EveryScoredBoardFindingIsToldInTheReport) {
  for (const TDesign& D : Designs) {
    const std::vector<std::string> Told = DesignBlock(Report(GetMission(D.Mission), D.Result, {}));
    for (const TJudgement& Finding : BoardJudgements(D.Result)) {
      // Burn time and "other" findings may be left out of the report, so only these three topics
      // are demanded.
      if (Finding.Topic == "thrust" || Finding.Topic == "budget" || Finding.Topic == "fuel") {
        EXPECT_TRUE(std::any_of(Told.begin(), Told.end(),
                                [&](const std::string& Line) {
                                  return TJudgement{ColourOfLine(Line), TopicWord(Line)} == Finding;
                                }))
            << Finding.Colour << " " << Finding.Topic << " of mission " << D.Mission << " is not told";
      }
    }
  }
}

struct TTouchdownCase {
  const char* Name;
  TTouchdown Touchdown;
};

// GoogleTest picks this up to print the parameter, so a failure shows the case's name instead of
// raw bytes.
void PrintTo(const TTouchdownCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// The numbers of a line, in order.
std::vector<double> Numbers(const std::string& Line) {
  std::vector<double> Found;
  for (std::size_t I = 0; I < Line.size(); ++I) {
    // Only a digit starts a number, so a minus sign is lost: "-30" gives 30.
    if (std::isdigit(static_cast<unsigned char>(Line[I]))) {
      char* End = nullptr;
      Found.push_back(std::strtod(Line.c_str() + I, &End));
      // Jumps to where strtod stopped; the loop's own step then passes the character after the
      // number. For "15.7 m" the scan goes on at 5, so the 7 is not read again as a number of its
      // own.
      I = static_cast<std::size_t>(End - Line.c_str());
    }
  }
  return Found;
}

class TouchdownReportTest : public ::testing::TestWithParam<TTouchdownCase> {};

TEST_P(TouchdownReportTest, CrashGivesEachBrokenLimitWithItsFigureAndLandingSaysWhoFlew) {
  const TTouchdown& Touchdown = GetParam().Touchdown;
  // Whether the flight counts as landed comes from the landing rules themselves, so the facts
  // given to the report cannot contradict the touchdown.
  const bool Landed = IsSafeLanding(Touchdown);
  const TPlanResult R = EvaluatePlan(WorkedMission(), WorkedHull(), WorkedThruster(), 2);
  const std::vector<std::string> Flight =
      FlightBlock(Report(WorkedMission(), R, {true, Landed, 30, false, Touchdown}));
  ASSERT_FALSE(Flight.empty());
  // Each crash line quotes the touchdown's figure and then the limit it broke.
  const std::pair<const char*, std::pair<bool, double>> Limits[] = {
      {" down,", {DescentTooFast(Touchdown), Touchdown.DescentMPerS}},
      {" sideways,", {SidewaysTooFast(Touchdown), std::abs(Touchdown.SidewaysMPerS)}},
      {" from the pad,", {OffThePad(Touchdown), Touchdown.PadDistanceM}}};
  for (const auto& [Words, Broken] : Limits) {
    const auto Line = std::find_if(Flight.begin(), Flight.end(), [&](const std::string& Text) {
      return Text.find("Crash:") != std::string::npos && Text.find(Words) != std::string::npos;
    });
    // Works both ways: a broken limit needs its line, and a limit that was kept must not have one.
    // After a landing no crash line may appear at all.
    ASSERT_EQ(Line != Flight.end(), Broken.first) << Words;
    if (Line != Flight.end()) {
      const std::vector<double> Figures = Numbers(*Line);
      ASSERT_EQ(Figures.size(), 2U) << *Line;
      // The tolerance leaves room for a figure rounded to a whole number, such as 16 for 15.7.
      EXPECT_NEAR(Figures[0], Broken.second, 0.51) << *Line;
      // Strictly greater: rounding must not make a broken limit look as if it had just been met.
      EXPECT_GT(Figures[0], Figures[1]) << "the figure lies past the limit: " << *Line;
    }
  }
  EXPECT_EQ(Mentions(Flight, "Landed by the autopilot"), Landed && Touchdown.Autopilot);
  EXPECT_EQ(Mentions(Flight, "Landed by hand at"), Landed && !Touchdown.Autopilot);
  if (Landed && !Touchdown.Autopilot) {
    const std::string Line = *std::find_if(Flight.begin(), Flight.end(), [](const std::string& Text) {
      return Text.find("by hand") != std::string::npos;
    });
    // The tolerance is ten times tighter than for a crash: a landing by hand has to tell its
    // descent speed to a tenth.
    EXPECT_NEAR(Numbers(Line).at(0), Touchdown.DescentMPerS, 0.051) << Line;
  }
  // The autopilot is named in other words after a crash, and not at all when a person was flying.
  EXPECT_EQ(Mentions(Flight, "The autopilot was flying"), !Landed && Touchdown.Autopilot);
}

// AtEveryLimit lies exactly on the limits. If that counted as broken, figure and limit would be
// equal and the strict comparison above would fail. The names become part of the test names, so
// they have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Touchdowns, TouchdownReportTest,
    ::testing::Values(TTouchdownCase{"GentleByHand", {true, 4.1, 1, 10, false}},
                      TTouchdownCase{"GentleByTheAutopilot", {true, 1.5, 0.2, 0.5, true}},
                      TTouchdownCase{"AtEveryLimit",
                                     {true, MaxTouchdownSpeedMPerS, -MaxTouchdownSidewaysSpeedMPerS,
                                      MaxTouchdownPadDistanceM, false}},
                      TTouchdownCase{"TooHard", {true, 15.7, 0, 5, false}},
                      TTouchdownCase{"OffThePad", {true, 3, 0, 300, false}},
                      TTouchdownCase{"DriftingLeft", {true, 3, -30, 20, false}},
                      TTouchdownCase{"EverythingWrong", {true, 40, 25, 180, false}},
                      TTouchdownCase{"AutopilotOutOfFuel", {true, 25, 0, 2, true}}),
    [](const ::testing::TestParamInfo<TTouchdownCase>& Info) { return std::string(Info.param.Name); });

struct TCostCase {
  const char* Name;
  int DesignScore;
  bool Ready;
  TMoonFlightFacts Flight;
};

void PrintTo(const TCostCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class CostTest : public ::testing::TestWithParam<TCostCase> {};

// The line under the grade blames the part that lost more points; a good design that crashed is
// sent back to the landing, a weak one to the drawing board. Score and grade are those of FinalScore.
TEST_P(CostTest, GradeLineSaysWhatCostThePoints) {
  const TCostCase& Case = GetParam();
  // Only the score and readiness are set, so a case does not depend on any real design and can sit
  // exactly on a boundary.
  TPlanResult R;
  R.DesignScore = Case.DesignScore;
  R.Ready = Case.Ready;
  const std::vector<std::string> Lines = Report(WorkedMission(), R, Case.Flight);
  std::string Grade;
  const int Score = FinalScore(R, Case.Flight.Flown, Case.Flight.Landed, Case.Flight.FuelLeftPct, Grade);
  // All points lost, less those the design lost, are the flight's. It is worked out from
  // FinalScore, which also fills Grade, so the test keeps no scoring table of its own.
  const int FlightLost = FinalScoreMax - Score - (DesignScoreMax - Case.DesignScore);
  const int DesignLost = DesignScoreMax - Case.DesignScore;
  EXPECT_EQ(Lines[2], "Final score: " + std::to_string(Score) + " / 100   Grade: " + Grade);
  // Both comparisons are strict, so when the losses are equal neither sentence may start the line.
  EXPECT_EQ(Lines[3].find("The flight cost the most") == 0, FlightLost > DesignLost) << Lines[3];
  EXPECT_EQ(Lines[3].find("The design cost the most") == 0, DesignLost > FlightLost) << Lines[3];
  const bool Crashed = Case.Flight.Flown && !Case.Flight.Landed;
  // Trying the landing again is advised only when all three hold: the flight crashed, the design
  // was ready, and its score reached GoodDesignScore.
  EXPECT_EQ(Mentions(Lines, "try the landing again"),
            Crashed && Case.Ready && Case.DesignScore >= GoodDesignScore);
  // Here a tie counts for the design, unlike in the grade line, so even a perfect run with nothing
  // lost on either side gets this advice.
  EXPECT_EQ(Mentions(Lines, "more than one good design"), DesignLost >= FlightLost) << Lines.back();
}

// The two cases at GoodDesignScore and one below it fix that limit as inclusive. LeftEarly has a
// ready design but never flew, so it may not be told to try the landing again. EvenLoss is there
// for equal losses.
INSTANTIATE_TEST_SUITE_P(
    Runs, CostTest,
    ::testing::Values(
        TCostCase{"GoodDesignCrashed", 52, true, {true, false, 40, false, {true, 15.7, 0, 4, false}}},
        TCostCase{"WeakDesignCrashed", 18, true, {true, false, 40, false, {true, 15.7, 0, 4, false}}},
        TCostCase{"JustGoodEnoughCrashed", GoodDesignScore, true, {true, false, 40, false, {}}},
        TCostCase{"JustShortOfGoodCrashed", GoodDesignScore - 1, true, {true, false, 40, false, {}}},
        TCostCase{"OrbitLost", 52, true, {true, false, 70, true, {}}},
        TCostCase{"WeakDesignLanded", 30, true, {true, true, 50, false, {true, 3, 0, 0, true}}},
        TCostCase{"PerfectDesignLandedLow", 60, true, {true, true, 20, false, {true, 3, 0, 0, false}}},
        TCostCase{"Perfect", 60, true, {true, true, 100, false, {true, 3, 0, 0, true}}},
        TCostCase{"LeftEarly", 45, true, {false, false, 80, false, {}}},
        TCostCase{"EvenLoss", 50, true, {true, true, 0, false, {true, 3, 0, 0, true}}}),
    [](const ::testing::TestParamInfo<TCostCase>& Info) { return std::string(Info.param.Name); });
