#include "PartFileCheck_u.h"

#include "Message_u.h"
#include "NumberFormat_u.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

// How a field is named in a message, the units it converts (none: the grammar does not look at
// the unit), the line that gives it in a shipped file, and how its figure is shown: the record's
// value times Shown, before or after its unit.
struct TFieldText {
  TPartField Field;
  double TPartSpec::*Member;
  TMessageTemplate Name;
  TMessageTemplate Missing; // the fault of a file without the field; %1 is Example
  std::vector<std::string> Units;
  TMessageTemplate UnitNames;
  const char* Example;
  double Shown;
  const char* Prefix;
  const char* Suffix;
};

const std::vector<TFieldText>& FieldTexts() {
  using F = TPartField;
  using S = TPartSpec;
  // clang-format off
  static const std::vector<TFieldText> Texts = {
      //: The fields of a part file, as a fault names them: "the mass "16 tonnes" is not a number."
      {F::pfName, nullptr, ORBIVANE_TR("PartFile", "the name"),
       ORBIVANE_TR("PartFile", "it gives no name (a line such as %1 is needed)."), {}, {},
       "\"Space-ship: Medium Hull\" or \"Thruster: Light Booster\"", 1, "", ""},
      {F::pfMass, &S::MassKg, ORBIVANE_TR("PartFile", "the mass"),
       ORBIVANE_TR("PartFile", "it gives no mass (a line such as %1 is needed)."), {"", "t", "kg"},
       ORBIVANE_TR("PartFile", "t or kg"), "\"Mass: 21,000 kg\"", 0.001, "", " t"},
      {F::pfPayload, &S::MaxPayloadT, ORBIVANE_TR("PartFile", "the payload"),
       ORBIVANE_TR("PartFile", "it gives no payload (a line such as %1 is needed)."), {"", "t", "kg"},
       ORBIVANE_TR("PartFile", "t or kg"), "\"Maximum payload mass: 40 t\"", 1, "", " t"},
      {F::pfFuel, &S::FuelGal, ORBIVANE_TR("PartFile", "the fuel tank"),
       ORBIVANE_TR("PartFile", "it gives no fuel tank (a line such as %1 is needed)."), {}, {},
       "\"Fuel tank: 520,000 gal\"", 1, "", " gal"},
      {F::pfThrust, &S::ThrustN, ORBIVANE_TR("PartFile", "the thrust"),
       ORBIVANE_TR("PartFile", "it gives no thrust (a line such as %1 is needed)."), {"", "n", "kn"},
       ORBIVANE_TR("PartFile", "N or kN"), "\"Thrust force: 1,150 kN\"", 0.001, "", " kN"},
      {F::pfBurn, &S::BurnGalPerS, ORBIVANE_TR("PartFile", "the burn rate"),
       ORBIVANE_TR("PartFile", "it gives no burn rate (a line such as %1 is needed)."), {}, {},
       "\"Fuel consumption rate: 1,000 gal/s\"", 1, "", " gal/s"},
      {F::pfCost, &S::CostM, ORBIVANE_TR("PartFile", "the cost"),
       ORBIVANE_TR("PartFile", "it gives no cost (a line such as %1 is needed)."), {}, {},
       "\"Cost: $25,000,000\"", 1e6, "$", ""},
  };
  // clang-format on
  return Texts;
}

const TFieldText& TextOf(TPartField Field) {
  const auto& Texts = FieldTexts();
  return *std::find_if(Texts.begin(), Texts.end(), [Field](const TFieldText& T) { return T.Field == Field; });
}

std::vector<TPartField> RequiredFields(TPartKind Kind) {
  if (Kind == TPartKind::pkHull) {
    return {TPartField::pfName, TPartField::pfMass, TPartField::pfPayload, TPartField::pfFuel,
            TPartField::pfCost};
  }
  return {TPartField::pfName, TPartField::pfMass, TPartField::pfThrust, TPartField::pfBurn,
          TPartField::pfCost};
}

std::size_t DigitsFrom(const std::string& Text, std::size_t I) {
  while (I < Text.size() && IsDigit(Text[I])) {
    ++I;
  }
  return I;
}

// Where a number that starts at Start ends: digits grouped by thousands (with "," or one blank),
// then perhaps a point and decimals. Fault says why the digits cannot be one number.
struct TNumberEnd {
  std::size_t End = 0;
  std::optional<TMessageTemplate> Fault;
};

TNumberEnd GroupedNumberEnd(const std::string& Text, std::size_t Start) {
  std::size_t I = DigitsFrom(Text, Start);
  const bool Groupable = I - Start <= 3;
  while (I + 1 < Text.size() && (Text[I] == ',' || (Text[I] == ' ' && IsDigit(Text[I + 1])))) {
    const std::size_t GroupEnd = DigitsFrom(Text, I + 1);
    if (!Groupable || GroupEnd - (I + 1) != 3) {
      if (Text[I] != ',') {
        return {I, std::nullopt};
      }
      return {I,
              ORBIVANE_TR("PartFile", "has a comma that does not group thousands (decimals take a point)")};
    }
    I = GroupEnd;
  }
  if (I < Text.size() && Text[I] == '.') {
    const std::size_t Decimals = DigitsFrom(Text, I + 1);
    if (Decimals == I + 1 || (Decimals < Text.size() && (Text[Decimals] == '.' || Text[Decimals] == ','))) {
      return {I, ORBIVANE_TR("PartFile", "is not a number")};
    }
    I = Decimals;
  }
  return {I, std::nullopt};
}

bool StartsWithExponent(const std::string& Rest) {
  return Rest.size() > 1 && (Rest[0] == 'e' || Rest[0] == 'E') &&
         (IsDigit(Rest[1]) || Rest[1] == '-' || Rest[1] == '+');
}

// Digits in a row, as a figure is read: grouping commas and points do not end the run.
int LongestDigitRun(const std::string& Line) {
  int Longest = 0;
  int Run = 0;
  for (const char C : Line) {
    Run = IsDigit(C) ? Run + 1 : (C == ',' || C == '.' ? Run : 0);
    Longest = std::max(Longest, Run);
  }
  return Longest;
}

// The whole file, unless it is larger than a part file can be: then nothing is read.
std::optional<std::string> ReadSmallFile(const std::string& Path, TMessage& Problem) {
  std::error_code Error;
  const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
  if (const std::optional<TPartFault> TooLarge = PartFileSizeFault(Error ? 0 : Size)) {
    Problem = TooLarge->Reason;
    return std::nullopt;
  }
  std::ifstream File(Path, std::ios::binary);
  std::string Text(MaxPartFileBytes + 1, '\0');
  File.read(Text.data(), static_cast<std::streamsize>(Text.size()));
  if (File.bad() || (!File && !File.eof())) {
    Problem = Message(ORBIVANE_TR("PartFile", "it cannot be read."));
    return std::nullopt;
  }
  Text.resize(static_cast<std::size_t>(File.gcount()));
  if (const std::optional<TPartFault> Grown = PartFileSizeFault(Text.size())) {
    Problem = Grown->Reason;
    return std::nullopt;
  }
  return Text;
}

// What is wrong with the way a numeric value is written, if anything.
std::optional<TMessage> ValueFault(const std::string& Value, const TFieldText& Text) {
  std::size_t I = Value.starts_with("$") ? 1 : 0;
  while (I < Value.size() && IsBlank(Value[I])) {
    ++I;
  }
  if (I < Value.size() && (Value[I] == '-' || Value[I] == '+')) {
    return Message(ORBIVANE_TR("PartFile", "has a sign; a part file gives every figure without one"));
  }
  if (I == Value.size() || !IsDigit(Value[I])) {
    return Message(ORBIVANE_TR("PartFile", "is not a number"));
  }
  const TNumberEnd Number = GroupedNumberEnd(Value, I);
  if (Number.Fault) {
    return Message(*Number.Fault);
  }
  const std::string Rest = TrimmedPartText(Value.substr(Number.End));
  if (StartsWithExponent(Rest)) {
    return Message(ORBIVANE_TR("PartFile", "is written with an exponent; write the number out in full"));
  }
  if (std::any_of(Rest.begin(), Rest.end(), IsDigit)) {
    return Message(ORBIVANE_TR("PartFile", "holds more than one number"));
  }
  std::string UnitName = LoweredAscii(Rest);
  std::erase_if(UnitName, IsBlank);
  if (!Text.Units.empty() && std::find(Text.Units.begin(), Text.Units.end(), UnitName) == Text.Units.end()) {
    //: %1 names the units the field may take, such as "t or kg".
    return Message(ORBIVANE_TR("PartFile", "is in a unit the game does not know here; write %1"),
                   {Message(Text.UnitNames)});
  }
  return std::nullopt;
}

// The grammar's view of a line: the field its key names and its value.
struct TKeyedLine {
  TPartField Field = TPartField::pfUnknown;
  std::string Value;
};

TKeyedLine KeyedLine(const std::string& Line) {
  const auto Colon = Line.find(':');
  if (Colon == std::string::npos) {
    return {};
  }
  return {PartFieldOfKey(LoweredAscii(TrimmedPartText(Line.substr(0, Colon)))),
          TrimmedPartText(Line.substr(Colon + 1))};
}

std::optional<TMessage> LineFault(const TKeyedLine& Keyed) {
  const TFieldText& Text = TextOf(Keyed.Field);
  if (Keyed.Field == TPartField::pfName) {
    return Keyed.Value.empty() ? std::optional(Message(ORBIVANE_TR("PartFile", "the name is empty.")))
                               : std::nullopt;
  }
  std::optional<TMessage> Fault = ValueFault(Keyed.Value, Text);
  if (Fault) {
    //: %1 is a field such as "the mass", %2 its value as the file writes it, %3 what is wrong with it,
    //: such as "is not a number".
    return Message(ORBIVANE_TR("PartFile", "%1 %2 %3."),
                   {Message(Text.Name), Verbatim(QuotedValue(Keyed.Value)), std::move(*Fault)});
  }
  return std::nullopt;
}

std::string FigureText(const TFieldText& Text, double Value) {
  return Text.Prefix + FormatFloat("#,##0", Value * Text.Shown) + Text.Suffix;
}

// Where each field was given and as what.
struct TGiven {
  std::size_t Line = 0;
  std::string Value;
};

std::optional<TPartFault> BoundFault(const TPartSpec& Spec, const std::vector<TGiven>& Given) {
  for (const TPartBound& Bound : PartBounds) {
    const TFieldText& Text = TextOf(Bound.Field);
    const TGiven& Where = Given[static_cast<std::size_t>(Bound.Field)];
    const double Value = Spec.*Text.Member;
    // The grammar leaves a figure that its unit makes infinite at 0: that one is too large.
    double Number = 0;
    std::string UnitName;
    const bool Overflowed = Value == 0 && SplitValue(Where.Value, Number, UnitName) && Number > 1;
    const bool Low = (Bound.LowExcluded ? Value <= Bound.Low : Value < Bound.Low) && !Overflowed;
    if (Where.Line == 0 || (!Low && !Overflowed && Value <= Bound.High)) {
      continue;
    }
    const TMessageTemplate Limit = !Low                ? ORBIVANE_TR("PartFile", "at most %1")
                                   : Bound.LowExcluded ? ORBIVANE_TR("PartFile", "more than %1")
                                                       : ORBIVANE_TR("PartFile", "at least %1");
    //: %1 is a field such as "the mass", %2 its value as the file writes it, %3 the limit, such as
    //: "at most 10,000 t".
    return TPartFault(Where.Line,
                      Message(ORBIVANE_TR("PartFile", "%1 %2 is out of range: %1 of a part is %3."),
                              {Message(Text.Name), Verbatim(QuotedValue(Where.Value)),
                               Message(Limit, {Verbatim(FigureText(Text, Low ? Bound.Low : Bound.High))})}));
  }
  return std::nullopt;
}

std::optional<TPartFault> MissingFault(TPartKind Kind, const std::vector<TGiven>& Given) {
  for (const TPartField Field : RequiredFields(Kind)) {
    if (Given[static_cast<std::size_t>(Field)].Line == 0) {
      const TFieldText& Text = TextOf(Field);
      return TPartFault(0, Message(Text.Missing, {Verbatim(Text.Example)}));
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<TPartFault> PartFileFault(const std::vector<std::string>& Lines, const TPartSpec& Spec,
                                        TPartKind Kind) {
  std::vector<TGiven> Given(static_cast<std::size_t>(TPartField::pfUnknown));
  for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
    const std::size_t Line = Index + 1;
    if (Lines[Index].size() > MaxPartLineLength) {
      return TPartFault(Line, Message(ORBIVANE_TR("PartFile", "the line is longer than %1 characters."),
                                      {Verbatim(FormatFloat("#,##0", MaxPartLineLength))}));
    }
    if (LongestDigitRun(Lines[Index]) > MaxPartFigureDigits) {
      return TPartFault(
          Line, Message(ORBIVANE_TR("PartFile",
                                    "the line holds a figure of more than %1 digits, too long to read."),
                        {Figure(MaxPartFigureDigits)}));
    }
    const TKeyedLine Keyed = KeyedLine(Lines[Index]);
    if (Keyed.Field == TPartField::pfUnknown) {
      continue;
    }
    TGiven& Earlier = Given[static_cast<std::size_t>(Keyed.Field)];
    if (Earlier.Line != 0) {
      return TPartFault(Line,
                        Message(ORBIVANE_TR("PartFile", "%1 is given a second time (first on line %2)."),
                                {Message(TextOf(Keyed.Field).Name), Verbatim(std::to_string(Earlier.Line))}));
    }
    if (std::optional<TMessage> Reason = LineFault(Keyed)) {
      return TPartFault(Line, std::move(*Reason));
    }
    Earlier = {Line, Keyed.Value};
  }
  if (std::optional<TPartFault> Fault = BoundFault(Spec, Given)) {
    return Fault;
  }
  return MissingFault(Kind, Given);
}

std::optional<TPartFault> PartFileSizeFault(std::uintmax_t Size) {
  if (Size <= MaxPartFileBytes) {
    return std::nullopt;
  }
  //: KB is kilobytes.
  return TPartFault(
      0, Message(ORBIVANE_TR("PartFile", "it is larger than %1 KB; a part file is a few lines of text."),
                 {Verbatim(FormatFloat("#,##0", MaxPartFileBytes / 1024.0))}));
}

TPartFault::TPartFault(std::size_t Where, TMessage Sentence)
    : Line(Where), Text(EnglishText(Sentence)), Reason(std::move(Sentence)) {}

TMessage PartFaultReasonMessage(const TPartFault& Fault) {
  TMessage Reason = Fault.Reason.Source.empty() ? Verbatim(Fault.Text) : Fault.Reason;
  if (Fault.Line == 0) {
    return Reason;
  }
  //: %1 is the line's number in the part file, %2 what is wrong with it.
  return Message(ORBIVANE_TR("PartFile", "line %1: %2"),
                 {Verbatim(std::to_string(Fault.Line)), std::move(Reason)});
}

std::string PartFaultReason(const TPartFault& Fault) {
  return EnglishText(PartFaultReasonMessage(Fault));
}

std::string PartFaultMessage(const std::string& Path, const TPartFault& Fault) {
  return EnglishText(UnusablePartFile(Path, PartFaultReasonMessage(Fault)));
}

std::string QuotedValue(const std::string& Value) {
  constexpr std::size_t MaxShown = 32;
  constexpr int MaxDigits = 15;
  std::string Shown;
  int Digits = 0;
  for (const char C : Value) {
    Digits = IsDigit(C) ? Digits + 1 : (C == ',' || C == '.' ? Digits : 0);
    const bool StartsCharacter = (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    if ((Shown.size() >= MaxShown && StartsCharacter) || Digits > MaxDigits) {
      return "\"" + Shown + "...\"";
    }
    Shown += C;
  }
  return "\"" + Shown + "\"";
}

TStrictPartRead ReadPartFileStrictly(const std::string& Path, TPartKind Kind) {
  TStrictPartRead Read;
  const std::optional<TMessage> Problem = FileProblemMessage(Path);
  Read.Missing = Problem && EnglishText(*Problem) == "missing";
  std::optional<TPartFault> Fault;
  if (Read.Missing) {
    Read.ReasonMessage = Message(ORBIVANE_TR("PartFile", "it is missing."));
    Read.ProblemMessage = Message(ORBIVANE_TR("PartFile", "Part data file %1 is missing."), {Verbatim(Path)});
    Read.Reason = EnglishText(Read.ReasonMessage);
    Read.Problem = EnglishText(Read.ProblemMessage);
    return Read;
  }
  //: %1 is what the path is instead of a readable file, such as "a folder, not a file".
  TMessage Refusal = Problem ? Message(ORBIVANE_TR("PartFile", "it is %1."), {*Problem}) : TMessage{};
  const std::optional<std::string> Text = Problem ? std::nullopt : ReadSmallFile(Path, Refusal);
  TPartSpec Spec;
  std::vector<std::string> Lines;
  if (Text) {
    Lines = SplitLines(*Text);
    Spec = ParsePartLines(Lines);
    Fault = PartFileFault(Lines, Spec, Kind);
  } else {
    Fault = TPartFault(0, std::move(Refusal));
  }
  if (Fault) {
    Read.ReasonMessage = PartFaultReasonMessage(*Fault);
    Read.ProblemMessage = UnusablePartFile(Path, Read.ReasonMessage);
    Read.Reason = EnglishText(Read.ReasonMessage);
    Read.Problem = EnglishText(Read.ProblemMessage);
    return Read;
  }
  Read.Spec = std::move(Spec);
  Read.Lines = std::move(Lines);
  return Read;
}
