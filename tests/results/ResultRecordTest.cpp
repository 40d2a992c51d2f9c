// The result record and its saved form: what a run puts into it, and what a reader makes of good
// and of damaged documents.
#include "ResultJson_u.h"
#include "SampleResults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Checks the result record in two stages: first how ResultOfRun builds it from a run's plan,
// flights and score, then how it survives being saved as JSON and read back. Expected values come
// from calling the game's own scoring and report functions on the same run, or from small
// hand-made plans whose outcome can be followed. The JSON tests write a good document, edit or cut
// it, and check both the state the reader returns and what it leaves in the target record. At
// makes flight samples whose values all follow from the time, so a sample can be recognised after
// thinning.
TFlightSample At(double TimeS) {
  return {TimeS, TimeS * 2, -TimeS, 100 - TimeS, 1};
}

} // namespace

TEST(ResultRecord, TakesTheRunsDesignFindingsScoreAndReport) {
  const TRunFacts Run = SampleRun(7);
  const TClassResult R = ResultOfRun(Run);
  EXPECT_EQ(R.Mission, Run.Mission.Name);
  EXPECT_EQ(R.Hull, Run.Ship.Name);
  EXPECT_EQ(R.Thruster, Run.Thruster.Name);
  EXPECT_EQ(R.DesignScore, Run.Plan.DesignScore);
  // Problems, warnings and strengths each become one finding, with none merged or dropped.
  ASSERT_EQ(R.Findings.size(),
            Run.Plan.Problems.size() + Run.Plan.Warnings.size() + Run.Plan.Strengths.size());
  std::string Grade;
  // FinalScore also fills in Grade, so this call has to come before the grade is compared.
  EXPECT_EQ(R.FinalScore, FinalScore(Run.Plan, Run.Flown, Run.Landed, Run.FuelLeftPct, Grade));
  EXPECT_EQ(R.Grade, Grade);
  TStringLines Report;
  // Rebuilds the report from the same run, so the saved lines are held to the text that the report
  // function gives and not to a copy kept in the test.
  ReportLines(Run.Mission, Run.Plan, FlightFactsOf(Run.Flown, Run.Landed, Run.FuelLeftPct, Run.Moon), Report);
  EXPECT_EQ(R.ReportLines, Report.Lines);
  EXPECT_NE(DesignName(R).find(Run.Ship.Name), std::string::npos);
}

TEST(ResultRecord, KeepsTheFindingsInTheBoardsOrderWithTheirColours) {
  TRunFacts Run = SampleRun(1);
  Run.Plan.Problems = {"p"};
  Run.Plan.Warnings = {"w1", "w2"};
  Run.Plan.Strengths = {"s"};
  // The plan notes its rules in the order the board tested them, colours mixed.
  Run.Plan.Rules = {frThinFuel, frOverBudget, frSweetSpot, frThinBudget};
  // Findings come out as problems, then warnings, then strengths, and each takes the next unused
  // rule of its own colour. So "p" gets frOverBudget although that rule is second in the list,
  // "w1" gets frThinFuel, "w2" gets frThinBudget and "s" gets frSweetSpot.
  const TClassResult R = ResultOfRun(Run);
  ASSERT_EQ(R.Findings.size(), 4u);
  EXPECT_EQ(R.Findings[0].Kind, TFindingKind::fkRed);
  EXPECT_EQ(R.Findings[2].Text, "w2");
  EXPECT_EQ(R.Findings[2].Kind, TFindingKind::fkAmber);
  EXPECT_EQ(R.Findings[3].Kind, TFindingKind::fkGreen);
  EXPECT_EQ(R.Findings[0].Id, FindingId(frOverBudget));
  EXPECT_EQ(R.Findings[1].Id, FindingId(frThinFuel));
  EXPECT_EQ(R.Findings[2].Id, FindingId(frThinBudget));
  EXPECT_EQ(R.Findings[3].Id, FindingId(frSweetSpot));
}

TEST(ResultRecord, EachFindingOfARealDesignCarriesTheIdOfARuleOfItsColour) {
  for (const int Seed : {1, 4, 7, 11}) {
    const TRunFacts Run = SampleRun(Seed);
    const TClassResult R = ResultOfRun(Run);
    // One rule for each finding is what makes the pairing by colour possible; a finding added to a
    // plan without its rule fails here.
    ASSERT_EQ(R.Findings.size(), Run.Plan.Rules.size()) << Seed;
    for (const TResultFinding& F : R.Findings) {
      bool Known = false;
      for (const TFindingRule Rule : Run.Plan.Rules)
        if (F.Id == FindingId(Rule)) {
          Known = true;
          // The two colours are compared by number, so both enumerations must give the same colour
          // the same value.
          EXPECT_EQ(static_cast<int>(ColourOf(Rule)), static_cast<int>(F.Kind)) << F.Id;
        }
      EXPECT_TRUE(Known) << Seed << ": " << F.Text << " has no rule of its plan";
    }
  }
}

TEST(ResultRecord, NamesEveryWayAFlightEnds) {
  struct TCase {
    bool Flown, Landed;
    TResultOutcome Outcome;
  };
  // The last case shows that Landed counts for nothing unless the flight was flown.
  for (const TCase& C :
       {TCase{true, true, TResultOutcome::roLanded}, TCase{true, false, TResultOutcome::roCrashed},
        TCase{false, false, TResultOutcome::roAbandoned}, TCase{false, true, TResultOutcome::roAbandoned}}) {
    EXPECT_EQ(OutcomeOf(C.Flown, C.Landed), C.Outcome) << C.Flown << C.Landed;
  }
  EXPECT_NE(OutcomeWord(TResultOutcome::roLanded), OutcomeWord(TResultOutcome::roCrashed));
  EXPECT_NE(OutcomeWord(TResultOutcome::roCrashed), OutcomeWord(TResultOutcome::roAbandoned));
}

TEST(ResultRecord, TakesTheTouchdownSpeedsOnlyWhenTheFlightGotDown) {
  TRunFacts Run = SampleRun(3);
  Run.Moon = SampleMoon({6, true, false, 9});
  const TClassResult Crashed = ResultOfRun(Run);
  EXPECT_TRUE(Crashed.TouchedDown);
  EXPECT_GT(Crashed.TouchdownVerticalMPerS, 0) << "downwards counts positive";
  // The same run gets another Moon record and nothing else changes, so the difference in
  // TouchedDown comes from that record alone.
  Run.Moon = SampleMoon({2, false, true, 3.5});
  EXPECT_FALSE(ResultOfRun(Run).TouchedDown);
}

TEST(ResultRecord, ThinsLongFlightsKeepingTheEndsAndAnEvenGrid) {
  // Covers no samples, a single one, a pair, and longer flights, some of them a single sample
  // apart in length.
  for (const std::size_t Count : {0u, 1u, 2u, 513u, 514u, 1025u, 5000u}) {
    std::vector<TFlightSample> Samples;
    for (std::size_t I = 0; I < Count; ++I)
      Samples.push_back(At(static_cast<double>(I)));
    const auto Kept = ThinnedSamples(Samples, MaxResultSamples);
    EXPECT_LE(Kept.size(), MaxResultSamples) << Count;
    // An empty flight has no first or last sample to look at below.
    if (Count == 0)
      continue;
    EXPECT_EQ(Kept.front().TimeS, 0) << Count;
    EXPECT_EQ(Kept.back().TimeS, Samples.back().TimeS) << Count;
    // Thinning may not throw away more than it must: what is left is at least half of the limit,
    // or half of the flight if that is shorter.
    EXPECT_GE(Kept.size() * 2, std::min(Count, MaxResultSamples)) << "no more than halved too far";
    // The last gap is left out because the final sample is kept even when it is off the grid. Six
    // samples thinned to every second one would give 0, 2, 4 and 5: the gaps of 2 are compared,
    // the closing gap of 1 is not. The times are whole numbers, so exact comparison works.
    for (std::size_t I = 1; I + 1 < Kept.size(); ++I)
      EXPECT_EQ(Kept[I].TimeS - Kept[I - 1].TimeS, Kept[1].TimeS - Kept[0].TimeS) << Count;
  }
}

TEST(ResultJson, ReadsBackWhatItWrote) {
  // The name mixes other alphabets, quotes and a line break, which JSON has to escape or encode
  // and then restore.
  TClassResult R = SampleResult(11, "Ракета, \"Ω\"\nteam 7");
  R.WrittenAt = "2026-03-02T10:15:00+01:00";
  R.Machine = "pc-12";
  TClassResult Back;
  ASSERT_EQ(ResultFromJson(ResultToJson(R), Back).State, TResultReadState::rsRead);
  EXPECT_EQ(Back.Team, R.Team);
  EXPECT_EQ(Back.WrittenAt, R.WrittenAt);
  EXPECT_EQ(Back.Machine, R.Machine);
  EXPECT_EQ(DesignName(Back), DesignName(R));
  EXPECT_EQ(Back.Outcome, R.Outcome);
  EXPECT_EQ(Back.FinalScore, R.FinalScore);
  EXPECT_EQ(Back.Grade, R.Grade);
  EXPECT_EQ(Back.ReportLines, R.ReportLines);
  ASSERT_EQ(Back.Findings.size(), R.Findings.size());
  for (std::size_t I = 0; I < R.Findings.size(); ++I) {
    EXPECT_EQ(Back.Findings[I].Text, R.Findings[I].Text);
    EXPECT_EQ(Back.Findings[I].Id, R.Findings[I].Id);
  }
  // Runs the same checks on both flights, each paired with its own copy as read back.
  for (const auto& [Saved, Read] : {std::pair{&R.Launch, &Back.Launch}, std::pair{&R.Moon, &Back.Moon}}) {
    ASSERT_EQ(Read->Samples.size(), Saved->Samples.size());
    ASSERT_EQ(Read->Events.size(), Saved->Events.size());
    for (std::size_t I = 0; I < Saved->Samples.size(); ++I) {
      // The tolerance leaves room for altitudes saved to two decimals: 12.3456 written as 12.35 is
      // off by 0.0044. The stage has to match exactly.
      EXPECT_NEAR(Read->Samples[I].AltitudeM, Saved->Samples[I].AltitudeM, 0.005);
      EXPECT_EQ(Read->Samples[I].Stage, Saved->Samples[I].Stage);
    }
    for (std::size_t I = 0; I < Saved->Events.size(); ++I)
      EXPECT_EQ(Read->Events[I].Kind, Saved->Events[I].Kind);
  }
}

TEST(ResultJson, ReadsFindingsSavedBeforeTheyCarriedIds) {
  const TClassResult R = SampleResult(11, "Early");
  // Without a finding the loop below would strip nothing and the test would prove nothing.
  ASSERT_FALSE(R.Findings.empty());
  QJsonObject Root = QJsonDocument::fromJson(ResultToJson(R)).object();
  QJsonObject Design = Root.value(QLatin1String("design")).toObject();
  QJsonArray Findings;
  for (const QJsonValue& Value : Design.value(QLatin1String("findings")).toArray()) {
    QJsonObject Finding = Value.toObject();
    // Makes sure that the writer does save an id, so that removing it really changes the document.
    ASSERT_TRUE(Finding.contains(QLatin1String("id")));
    Finding.remove(QLatin1String("id"));
    Findings.append(Finding);
  }
  // Qt hands out JSON values as copies, so the edited list has to be put back into the design and
  // the design back into the root.
  Design.insert(QLatin1String("findings"), Findings);
  Root.insert(QLatin1String("design"), Design);
  TClassResult Back;
  ASSERT_EQ(ResultFromJson(QJsonDocument(Root).toJson(), Back).State, TResultReadState::rsRead);
  ASSERT_EQ(Back.Findings.size(), R.Findings.size());
  EXPECT_EQ(Back.Findings.front().Text, R.Findings.front().Text);
  // A missing id is no error: the finding is read with its text and an empty id.
  EXPECT_TRUE(Back.Findings.front().Id.empty());
}

TEST(ResultJson, ATableReadLeavesTheTracesOut) {
  TClassResult Back;
  // The third argument set to false asks for a read without the flight samples; the report lines
  // still come through.
  ASSERT_EQ(ResultFromJson(ResultToJson(SampleResult(2, "A")), Back, false).State, TResultReadState::rsRead);
  EXPECT_TRUE(Back.Moon.Samples.empty());
  EXPECT_FALSE(Back.ReportLines.empty());
}

TEST(ResultJson, TellsDamagedForeignAndOtherVersionDocumentsApart) {
  const QByteArray Good = ResultToJson(SampleResult(4, "B"));
  auto Edited = [&Good](const char* Key, const QJsonValue& Value) {
    QJsonObject Root = QJsonDocument::fromJson(Good).object();
    // An undefined value stands for taking the key out, so one helper makes both the missing and
    // the wrong entries.
    if (Value.isUndefined())
      Root.remove(QLatin1String(Key));
    else
      Root.insert(QLatin1String(Key), Value);
    return QJsonDocument(Root).toJson();
  };
  struct TCase {
    const char* Name;
    QByteArray Json;
    TResultReadState State;
    // A piece of text the reason must contain, so the reader has to say what is wrong and not
    // merely refuse.
    const char* NamedInWhy;
  };
  // The foreign object has a version too and must still count as foreign, so a version alone does
  // not make a document a result. The later version is a plain 2 and has to be raised once the
  // format itself reaches 2.
  const std::vector<TCase> Cases = {
      {"cut short", Good.left(Good.size() / 2), TResultReadState::rsUnreadable, "JSON"},
      {"empty", "", TResultReadState::rsUnreadable, "empty"},
      {"another program's JSON", R"({"name": "x", "version": 1})", TResultReadState::rsForeign, "not"},
      {"a JSON list", "[1, 2]", TResultReadState::rsForeign, "not"},
      {"a later version", Edited("version", 2), TResultReadState::rsOtherVersion, "version 2"},
      {"no version", Edited("version", QJsonValue::Undefined), TResultReadState::rsOtherVersion, "version"},
      {"no team", Edited("team", QJsonValue::Undefined), TResultReadState::rsUnreadable, "team"},
      {"a score as text", Edited("final_score", "73"), TResultReadState::rsUnreadable, "final_score"},
      {"an unknown outcome", Edited("flight", QJsonObject{{"outcome", "exploded"}, {"fuel_left_pct", 1}}),
       TResultReadState::rsUnreadable, "outcome"},
  };
  for (const TCase& C : Cases) {
    TClassResult Kept;
    // The mark shows that a failed read leaves the caller's record alone, even when the fault lies
    // deep in an otherwise good document.
    Kept.Team = "untouched";
    const TResultRead Read = ResultFromJson(C.Json, Kept);
    EXPECT_EQ(Read.State, C.State) << C.Name;
    EXPECT_TRUE(Read.Why.contains(QLatin1String(C.NamedInWhy))) << C.Name << ": " << Read.Why.toStdString();
    EXPECT_EQ(Kept.Team, "untouched") << C.Name;
  }
}
