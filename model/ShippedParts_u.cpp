#include "ShippedParts_u.h"

#include "PartFile_u.h"

#include <algorithm>
#include <optional>

namespace {

// Every heading, name and description of the shipped part files, as the files write them.
const TMessageTemplate ShippedPartTexts[] = {
    //: The heading of a hull's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "SMALL SCOUT HULL - SPEC SHEET"),
    //: A space-ship hull's name.
    ORBIVANE_TR("ShippedParts", "Small Scout Hull"),
    ORBIVANE_TR("ShippedParts", "A light, cheap hull for small satellites."),
    //: The heading of a hull's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "MEDIUM EXPLORER HULL - SPEC SHEET"),
    //: A space-ship hull's name.
    ORBIVANE_TR("ShippedParts", "Medium Explorer Hull"),
    ORBIVANE_TR("ShippedParts", "Room for a science orbiter and a long trip."),
    //: The heading of a hull's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "LARGE HEAVY-LIFT HULL - SPEC SHEET"),
    //: A space-ship hull's name.
    ORBIVANE_TR("ShippedParts", "Large Heavy-Lift Hull"),
    ORBIVANE_TR("ShippedParts", "Carries heavy cargo, but it is heavy itself."),
    //: The heading of a booster's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "LIGHT BOOSTER - SPEC SHEET"),
    //: A booster's name.
    ORBIVANE_TR("ShippedParts", "Light Booster"),
    ORBIVANE_TR("ShippedParts", "Small and cheap; use several for a heavy rocket."),
    //: The heading of a booster's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "TWIN-CHAMBER BOOSTER - SPEC SHEET"),
    //: A booster's name.
    ORBIVANE_TR("ShippedParts", "Twin-Chamber Booster"),
    ORBIVANE_TR("ShippedParts", "Two combustion chambers give three times the push of the light booster."),
    //: The heading of a booster's data sheet, in capitals.
    ORBIVANE_TR("ShippedParts", "HEAVY LIFT BOOSTER - SPEC SHEET"),
    //: A booster's name.
    ORBIVANE_TR("ShippedParts", "Heavy Lift Booster"),
    ORBIVANE_TR("ShippedParts", "The strongest push, and the thirstiest."),
};

// The captions of the data sheets, as the shipped files write them.
const TMessageTemplate SheetCaptions[] = {
    //: The caption of a hull's name on its data sheet.
    ORBIVANE_TR("PartSheet", "Space-ship"),
    //: The caption of a booster's name on its data sheet.
    ORBIVANE_TR("PartSheet", "Thruster"),
    ORBIVANE_TR("PartSheet", "Structural mass"),
    ORBIVANE_TR("PartSheet", "Maximum payload mass"),
    //: How much fuel the hull's tank holds.
    ORBIVANE_TR("PartSheet", "Fuel tank"),
    //: A booster's mass.
    ORBIVANE_TR("PartSheet", "Mass"),
    ORBIVANE_TR("PartSheet", "Thrust force"),
    ORBIVANE_TR("PartSheet", "Fuel consumption rate"),
    //: The price of the part.
    ORBIVANE_TR("PartSheet", "Cost"),
};

template <std::size_t Size>
std::optional<TMessageTemplate> Known(const TMessageTemplate (&Texts)[Size], const std::string& Text) {
  const auto Found = std::find_if(std::begin(Texts), std::end(Texts),
                                  [&Text](const TMessageTemplate& T) { return Text == T.Source; });
  return Found == std::end(Texts) ? std::nullopt : std::optional<TMessageTemplate>(*Found);
}

bool IsNamePart(const std::string& Name) {
  return Known(ShippedPartTexts, Name).has_value();
}

// The name a part file gives, if it gives one.
std::optional<std::string> NameIn(const std::vector<std::string>& Lines) {
  std::optional<std::string> Name;
  for (const std::string& Line : Lines) {
    const auto Colon = Line.find(':');
    if (Colon != std::string::npos &&
        PartFieldOfKey(LoweredAscii(TrimmedPartText(Line.substr(0, Colon)))) == TPartField::pfName) {
      Name = TrimmedPartText(Line.substr(Colon + 1));
    }
  }
  return Name;
}

bool IsFigureCharacter(char C) {
  return (C >= '0' && C <= '9') || C == ',' || C == '.';
}

// A value as "[$]figure[unit]" with the figure in Fmt's separators, when the figure is written in the
// game's own pattern ("#,##0" with up to two decimals); otherwise as written.
std::string FigureInFormat(const std::string& Value, const TNumberFormat& Fmt) {
  const std::size_t Start = Value.rfind('$', 0) == 0 ? 1 : 0;
  const auto End =
      std::find_if_not(Value.begin() + static_cast<std::ptrdiff_t>(Start), Value.end(), IsFigureCharacter);
  const std::string Written(Value.begin() + static_cast<std::ptrdiff_t>(Start), End);
  const std::size_t Point = Written.find('.');
  const std::size_t Decimals = Point == std::string::npos ? 0 : Written.size() - Point - 1;
  double Number = 0;
  std::string Unit;
  if (Written.empty() || Decimals > 2 || !SplitValue(Written, Number, Unit)) {
    return Value;
  }
  const std::string Pattern = std::string("#,##0") + (Decimals == 0 ? "" : Decimals == 1 ? ".0" : ".00");
  if (FormatFloat(Pattern, Number, FixedNumberFormat) != Written) {
    return Value;
  }
  return Value.substr(0, Start) + FormatFloat(Pattern, Number, Fmt) + std::string(End, Value.end());
}

// A line of a shipped part's sheet: a known text, a caption with its value, or the line as written.
TMessage SheetLine(const std::string& Line, const TNumberFormat& Fmt) {
  if (const auto Text = Known(ShippedPartTexts, Line)) {
    return Message(*Text);
  }
  const auto Colon = Line.find(": ");
  const auto Caption =
      Colon == std::string::npos ? std::nullopt : Known(SheetCaptions, Line.substr(0, Colon));
  if (!Caption) {
    return Verbatim(Line);
  }
  const std::string Value = Line.substr(Colon + 2);
  const bool IsName = PartFieldOfKey(LoweredAscii(Caption->Source)) == TPartField::pfName;
  //: A line of a part's data sheet: %1 is its caption (Mass, Cost, ...), %2 its value.
  return Message(ORBIVANE_TR("PartSheet", "%1: %2"),
                 {Message(*Caption), IsName ? PartNameText(Value) : Verbatim(FigureInFormat(Value, Fmt))});
}

} // namespace

TMessage PartNameText(const std::string& Name) {
  const auto Text = Known(ShippedPartTexts, Name);
  return Text ? Message(*Text) : Verbatim(Name);
}

std::vector<TMessage> PartSheetMessages(const std::vector<std::string>& Lines, const TNumberFormat& Fmt) {
  const std::optional<std::string> Name = NameIn(Lines);
  const bool Shipped = Name.has_value() && IsNamePart(*Name);
  std::vector<TMessage> Sheet;
  Sheet.reserve(Lines.size());
  for (const std::string& Line : Lines) {
    Sheet.push_back(Shipped ? SheetLine(Line, Fmt) : Verbatim(Line));
  }
  return Sheet;
}

std::vector<TMessage> PartSheetMessages(const std::vector<std::string>& Lines) {
  return PartSheetMessages(Lines, UserNumberFormat());
}
