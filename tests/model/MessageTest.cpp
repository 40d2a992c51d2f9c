// The model's texts are message templates that a window translates and fills: the English filling
// keeps every text as it was, and each template carries its figures as arguments, never inside it.
#include "PartFileCheck_u.h"
#include "ShippedDesigns.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Count is -1 when no count is given; otherwise it is the number that %n shows.
struct TFillCase {
  const char* Name;
  const char* Template;
  std::vector<std::string> Args;
  int Count;
  const char* Expected;
};

class FillTemplateTest : public testing::TestWithParam<TFillCase> {};

TEST_P(FillTemplateTest, PlaceholdersTakeTheirArgumentsInOnePass) {
  const TFillCase& Case = GetParam();
  EXPECT_EQ(FillTemplate(Case.Template, Case.Args, Case.Count), Case.Expected);
}

// Whatever has no argument to take stays as written: %0, %3 with one argument, %n without a count,
// a lone percent sign. Two digits are read as one number, so %10 takes the tenth argument and not
// the first followed by a 0. In ArgumentsAreNotFilledAgain the first argument brings in %2 and %n,
// and both stay although there is a second argument and a count.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTemplateTest,
    testing::Values(
        TFillCase{"InOrder", "%1 of %2", {"a", "b"}, -1, "a of b"},
        TFillCase{"Reordered", "%2 before %1", {"a", "b"}, -1, "b before a"},
        TFillCase{"UsedTwice", "%1, %1", {"go"}, -1, "go, go"},
        TFillCase{"PercentSignAfterAPlaceholder", "margin %1%", {"7"}, -1, "margin 7%"},
        TFillCase{"LonePercentSigns", "keep 10-30% for 100%", {}, -1, "keep 10-30% for 100%"},
        TFillCase{"ArgumentsAreNotFilledAgain", "%1 and %2", {"%2 %n", "x"}, 4, "%2 %n and x"},
        TFillCase{"MissingArgumentStays", "%1 and %3", {"a"}, -1, "a and %3"},
        TFillCase{"NoArgumentZero", "%0 %1", {"a"}, -1, "%0 a"},
        TFillCase{"TwoDigits", "%10|%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, -1, "ten|1"},
        TFillCase{"Count", "%n points, %1 more", {"5"}, 3, "3 points, 5 more"},
        TFillCase{"NoCountGiven", "%n points", {}, -1, "%n points"},
        TFillCase{"PercentAtTheEnd", "50%", {}, -1, "50%"}),
    [](const testing::TestParamInfo<TFillCase>& Info) { return std::string(Info.param.Name); });

TEST(EnglishText, VerbatimTextIsNeverFilledAndNestedMessagesAre) {
  EXPECT_EQ(EnglishText(Verbatim("100%1 %n")), "100%1 %n");
  // The first argument puts a literal %2 into the text, which must not be taken for the template's
  // own second placeholder. The second argument is a message itself and is filled to "inner x"
  // with its own arguments.
  const TMessage Tag = Message(ORBIVANE_TR("Test", "[%1] %2"),
                               {Verbatim("%2"), Message(ORBIVANE_TR("Test", "inner %1"), {Verbatim("x")})});
  EXPECT_EQ(EnglishText(Tag), "[%2] inner x");
}

// Which of %1 to %99 a template names.
std::set<std::size_t> Placeholders(const std::string& Template) {
  // A set, so a placeholder that is used twice counts once.
  std::set<std::size_t> Numbers;
  // The bound is written I + 1 < size() because size() - 1 would wrap round to a huge number for
  // an empty template; it also keeps the look at the next character inside the text.
  for (std::size_t I = 0; I + 1 < Template.size(); ++I) {
    if (Template[I] == '%' && Template[I + 1] >= '1' && Template[I + 1] <= '9') {
      Numbers.insert(static_cast<std::size_t>(Template[I + 1] - '0'));
    }
  }
  return Numbers;
}

// Every translatable template in a message, its own and its arguments', checked as Check says.
void ForEachTemplate(const TMessage& M, const std::function<void(const TMessage&)>& Check) {
  // A message without a Context is not up for translation, so its percent signs are plain text and
  // go unchecked. Its arguments are still visited.
  if (!M.Context.empty()) {
    Check(M);
  }
  for (const TMessage& Arg : M.Args) {
    ForEachTemplate(Arg, Check);
  }
}

// A translator sees %1 to %k for k arguments, each at least once, and %n exactly when a count picks
// the plural form.
void ExpectArgumentsMatchPlaceholders(const TMessage& M) {
  // Two arguments call for exactly {1, 2}: a %3 would be left unfilled, and without %2 a figure
  // would be lost. No arguments call for the empty set.
  std::set<std::size_t> Expected;
  for (std::size_t I = 1; I <= M.Args.size(); ++I) {
    Expected.insert(I);
  }
  EXPECT_EQ(Placeholders(M.Source), Expected) << M.Source;
  EXPECT_EQ(M.Source.find("%n") != std::string::npos, M.Count >= 0) << M.Source;
}

// The flags and figures vary so that the report can take different turns; each shipped design is
// reported with all six.
std::vector<TMoonFlightFacts> Flights() {
  std::vector<TMoonFlightFacts> All = {{false, false, 0, false, {}},
                                       {true, true, 37, false, {true, 1.2, 0.3, 4, false}},
                                       {true, true, 100, false, {true, 0.8, 0, 0, true}},
                                       {true, false, 12, false, {true, 9.5, 4.0, 80, false}},
                                       {true, false, 12, false, {true, 9.5, 0, 0, true}},
                                       {true, false, 3, true, {}}};
  return All;
}

TEST_F(ShippedParts, EveryFindingIsItsTemplateFilledAndTheSameRuleAlwaysHasTheSameTemplate) {
  std::map<TFindingRule, std::string> TemplateOf;
  for (const TDesign& D : Designs) {
    const TPlanResult& R = D.Result;
    // Findings and Rules run in parallel, and the findings follow the order problems, warnings,
    // strengths. The sizes are asserted first because the loop below uses one index for all three
    // lists.
    ASSERT_EQ(R.Findings.size(), R.Rules.size());
    std::vector<std::string> Listed = R.Problems;
    Listed.insert(Listed.end(), R.Warnings.begin(), R.Warnings.end());
    Listed.insert(Listed.end(), R.Strengths.begin(), R.Strengths.end());
    ASSERT_EQ(Listed.size(), R.Findings.size());
    for (std::size_t I = 0; I < R.Findings.size(); ++I) {
      EXPECT_EQ(EnglishText(R.Findings[I]), Listed[I]);
      // emplace stores the template when a rule is first met and afterwards hands back the stored
      // one, so later designs are compared with it. A figure written into the template would make
      // two designs with different figures disagree here.
      const auto [Known, New] = TemplateOf.emplace(R.Rules[I], R.Findings[I].Source);
      EXPECT_EQ(Known->second, R.Findings[I].Source) << "a figure inside the template of rule " << R.Rules[I];
      ForEachTemplate(R.Findings[I], ExpectArgumentsMatchPlaceholders);
    }
  }
  EXPECT_GT(TemplateOf.size(), 5U) << "the shipped designs meet most of the board's rules";
}

TEST_F(ShippedParts, BoardAndReportLinesAreTemplatesWhoseArgumentsMatchTheirPlaceholders) {
  for (const TDesign& D : Designs) {
    const TMissionSpec Mission = GetMission(D.Mission);
    TStringLines Board;
    ReviewLines(Mission, Hulls[static_cast<size_t>(D.Hull)], Thrusters[static_cast<size_t>(D.Thruster)],
                D.Boosters, D.Result, Board);
    std::vector<TMessage> Lines = Board.Messages;
    for (const TMoonFlightFacts& Flight : Flights()) {
      // The percent sign in the team's name checks that such text comes through as it was given.
      const std::vector<TMessage> Report = TeamReportMessages(Mission, D.Result, Flight, "Team 100%");
      const std::vector<std::string> English = TeamReportLines(Mission, D.Result, Flight, "Team 100%");
      ASSERT_EQ(Report.size(), English.size());
      for (std::size_t I = 0; I < Report.size(); ++I) {
        EXPECT_EQ(EnglishText(Report[I]), English[I]);
      }
      Lines.insert(Lines.end(), Report.begin(), Report.end());
    }
    for (const TMessage& Line : Lines) {
      ForEachTemplate(Line, ExpectArgumentsMatchPlaceholders);
    }
  }
}

TEST(PartFileFault, EveryKindOfFaultIsATemplateFilledAsItsSentence) {
  // A hull file with all its lines. The faulty ones are added after these, so nothing is missing
  // and the fault comes from the addition. Cost has to stay last, as the missing-line case below
  // removes it with pop_back.
  const std::vector<std::string> Hull = {"Space-ship: Medium Hull", "Structural mass: 42 t",
                                         "Maximum payload mass: 40 t", "Fuel tank: 520,000 gal",
                                         "Cost: $120,000,000"};
  const std::vector<std::string> Faulty[] = {
      {"Structural mass: -42 t"},
      {"Structural mass: heavy"},
      {"Structural mass: 42,5 t"},
      {"Structural mass: 4e2 t"},
      {"Structural mass: 42 43 t"},
      {"Structural mass: 42 tonnes"},
      {"Space-ship:"},
      {"Cost: $1,000,000", "Cost: $2"},
      {"Structural mass: 20,000 t"},
      {"Cost: $1"},
      {std::string(2000, 'x')},
      {"Fuel tank: 1234567890123456 gal"},
      {"Structural mass: 0 t"},
  };
  std::set<std::string> Templates;
  for (const std::vector<std::string>& Lines : Faulty) {
    std::vector<std::string> File = Hull;
    File.insert(File.end(), Lines.begin(), Lines.end());
    const std::optional<TPartFault> Fault = PartFileFault(File, ParsePartLines(File), TPartKind::pkHull);
    ASSERT_TRUE(Fault.has_value()) << Lines.front();
    EXPECT_EQ(EnglishText(Fault->Reason), Fault->Text);
    const TMessage Reason = PartFaultReasonMessage(*Fault);
    EXPECT_EQ(EnglishText(Reason), PartFaultReason(*Fault));
    ForEachTemplate(Reason, ExpectArgumentsMatchPlaceholders);
    // Templates are gathered here, not filled texts: if all 13 faults shared one template that
    // takes the whole sentence as its argument, the set would hold a single entry and the count at
    // the end would fail.
    ForEachTemplate(Fault->Reason, [&](const TMessage& M) { Templates.insert(M.Source); });
  }
  std::vector<std::string> NoCost = Hull;
  NoCost.pop_back();
  const std::optional<TPartFault> Missing = PartFileFault(NoCost, ParsePartLines(NoCost), TPartKind::pkHull);
  ASSERT_TRUE(Missing.has_value());
  EXPECT_EQ(EnglishText(Missing->Reason), Missing->Text);
  ForEachTemplate(Missing->Reason, ExpectArgumentsMatchPlaceholders);
  EXPECT_GT(Templates.size(), 5U)
      << "the faults are told by templates of their own, not one filled with text";
}

} // namespace
