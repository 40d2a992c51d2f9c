/*
 * Lays out an evaluated design as the review board's text: mission, design, resources, findings,
 * score and closing advice, in that order. ReviewLines computes no verdict of its own; it formats
 * the figures in the plan result and writes them through the abstract line list, so the same code
 * fills a window or a plain list. The findings pass through FindingsOfColour, which picks them,
 * and TaggedFinding, which labels them. TStringLines is the plain list, which holds every line
 * both as English text and as a message.
 */
#include "ReviewTexts_u.h"

#include "NumberFormat_u.h"
#include "ShippedParts_u.h"

void TStringLines::Clear() {
  Lines.clear();
  Messages.clear();
}

void TStringLines::Append(const std::string& Line) {
  Lines.push_back(Line);
  // Plain text gets a message too, or the two vectors would drift out of step from this line on.
  Messages.push_back(Verbatim(Line));
}

// Overridden because the inherited version hands only the English text to Append, which would lose
// the template and its arguments.
void TStringLines::AppendMessage(const TMessage& Line) {
  Lines.push_back(EnglishText(Line));
  Messages.push_back(Line);
}

namespace {

// Closes the batch bracket of a line list however the filling ends.
class TBatchUpdate {
public:
  explicit TBatchUpdate(TLineList& Lines) : FLines(Lines) { FLines.BeginUpdate(); }
  ~TBatchUpdate() { FLines.EndUpdate(); }
  // A copy would call EndUpdate a second time for a single BeginUpdate.
  TBatchUpdate(const TBatchUpdate&) = delete;
  TBatchUpdate& operator=(const TBatchUpdate&) = delete;

private:
  TLineList& FLines;
};

} // namespace

// Rules and Findings run in parallel: Rules[I] gives the colour of Findings[I], so Findings must
// be at least as long as Rules.
std::vector<TMessage> FindingsOfColour(const TPlanResult& R, TFindingColour Colour) {
  std::vector<TMessage> Findings;
  for (std::size_t I = 0; I < R.Rules.size(); ++I) {
    if (ColourOf(R.Rules[I]) == Colour) {
      Findings.push_back(R.Findings[I]);
    }
  }
  return Findings;
}

TMessage TaggedFinding(TFindingColour Colour, TMessage Finding) {
  switch (Colour) {
  case fcRed:
    //: The tag of a finding that blocks the launch.
    return Message(ORBIVANE_TR("ReviewBoard", "  [RED] %1"), {std::move(Finding)});
  case fcAmber:
    //: The tag of a finding that warns.
    return Message(ORBIVANE_TR("ReviewBoard", "  [AMBER] %1"), {std::move(Finding)});
  case fcGreen:
    // Green leaves the switch for the return below it, so every path through the function returns
    // a message.
    break;
  }
  //: The tag of a finding that praises.
  return Message(ORBIVANE_TR("ReviewBoard", "  [GREEN] %1"), {std::move(Finding)});
}

TMessage NoBlockingFindings() {
  return Message(ORBIVANE_TR("ReviewBoard", "  GO - no blocking findings."));
}

void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines) {
  // The bracket needs a name: an unnamed temporary would end the update on this very line. Opened
  // before Clear, it covers the emptying as well as the refilling.
  const TBatchUpdate Batch(Lines);
  Lines.Clear();
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "MISSION: %1"), {CatalogueText(Mission.Name)}));
  Lines.AppendMessage(
      Message(ORBIVANE_TR("ReviewBoard", "Target: %1"), {CatalogueText(Mission.Destination)}));
  Lines.AppendMessage(CatalogueText(Mission.Brief));
  Lines.AppendMessage(
      Message(ORBIVANE_TR("ReviewBoard", "Real-world match: %1"), {CatalogueText(Mission.RealMission)}));
  Lines.Append("");
  //: %1 is the space-ship part's name, %2 the number of boosters, %3 the thruster part's name.
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "DESIGN: %1 + %2 x %3"),
                              {PartNameText(Ship.Name), Figure(BoosterCount), PartNameText(Thruster.Name)}));
  Lines.Append("");
  // Mass and forces arrive in kilograms and newtons and are divided by 1000 for display, so
  // 512,300 kg becomes 512.3 t; the payload is already in tonnes.
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "RESOURCES")));
  //: The figures after the words line up in a column: keep each word padded to the same width.
  Lines.AppendMessage(
      Message(ORBIVANE_TR("ReviewBoard", "  Budget    %1 of %2  (left %3)"),
              {Verbatim(Money(R.CostM)), Verbatim(Money(Mission.BudgetM)), Verbatim(Money(R.BudgetLeftM))}));
  //: t is tonnes.
  Lines.AppendMessage(
      Message(ORBIVANE_TR("ReviewBoard", "  Mass      %1 t at lift-off (payload %2 t)"),
              {Verbatim(FormatFloat("#,##0.0", R.LaunchMassKg / 1000)), Figure("%.0f", Mission.PayloadT)}));
  //: kN is kilonewtons.
  Lines.AppendMessage(Message(
      ORBIVANE_TR("ReviewBoard", "  Thrust    %1 kN vs weight %2 kN"),
      {Verbatim(FormatFloat("#,##0", R.ThrustN / 1000)), Verbatim(FormatFloat("#,##0", R.WeightN / 1000))}));
  //: T/W is the thrust-to-weight ratio.
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "  T/W ratio %1  (needs %2 or more)"),
                              {Figure("%.2f", R.TWR), Figure("%.2f", MinTWR)}));
  Lines.AppendMessage(
      Message(ORBIVANE_TR("ReviewBoard", "  Fuel      %1 gal, margin %2%"),
              {Verbatim(FormatFloat("#,##0", Ship.FuelGal)), Figure("%.0f", R.FuelMarginPct)}));
  //: s is seconds.
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "  Burn time %1 s with all engines"),
                              {Verbatim(FormatFloat("#,##0", R.BurnTimeS))}));
  Lines.Append("");
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "REVIEW BOARD")));
  if (R.Problems.empty()) {
    Lines.AppendMessage(NoBlockingFindings());
  }
  // One pass per colour puts red first and green last, while findings of the same colour keep
  // their order.
  for (const TFindingColour Colour : {fcRed, fcAmber, fcGreen}) {
    for (const TMessage& Finding : FindingsOfColour(R, Colour)) {
      Lines.AppendMessage(TaggedFinding(Colour, Finding));
    }
  }
  Lines.Append("");
  Lines.AppendMessage(Message(ORBIVANE_TR("ReviewBoard", "Design score: %1 / %2"),
                              {Figure(R.DesignScore), Figure(DesignScoreMax)}));
  Lines.AppendMessage(R.Ready
                          ? Message(ORBIVANE_TR("ReviewBoard", "Press LAUNCH when the whole team agrees."))
                          : Message(ORBIVANE_TR("ReviewBoard", "Fix the RED findings before launch.")));
}
