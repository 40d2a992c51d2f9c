#include "PartFileCheck_u.h"

#include "NumberFormat_u.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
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
  const char* Name;
  std::vector<std::string> Units;
  const char* UnitNames;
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
      {F::pfName, nullptr, "the name", {}, "",
       "\"Space-ship: Medium Hull\" or \"Thruster: Light Booster\"", 1, "", ""},
      {F::pfMass, &S::MassKg, "the mass", {"", "t", "kg"}, "t or kg", "\"Mass: 21,000 kg\"", 0.001, "", " t"},
      {F::pfPayload, &S::MaxPayloadT, "the payload", {"", "t", "kg"}, "t or kg", "\"Maximum payload mass: 40 t\"",
       1, "", " t"},
      {F::pfFuel, &S::FuelGal, "the fuel tank", {}, "", "\"Fuel tank: 520,000 gal\"", 1, "", " gal"},
      {F::pfThrust, &S::ThrustN, "the thrust", {"", "n", "kn"}, "N or kN", "\"Thrust force: 1,150 kN\"", 0.001, "",
       " kN"},
      {F::pfBurn, &S::BurnGalPerS, "the burn rate", {}, "", "\"Fuel consumption rate: 1,000 gal/s\"", 1, "",
       " gal/s"},
      {F::pfCost, &S::CostM, "the cost", {}, "", "\"Cost: $25,000,000\"", 1e6, "$", ""},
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
  const char* Fault = nullptr;
};

TNumberEnd GroupedNumberEnd(const std::string& Text, std::size_t Start) {
  std::size_t I = DigitsFrom(Text, Start);
  const bool Groupable = I - Start <= 3;
  while (I + 1 < Text.size() && (Text[I] == ',' || (Text[I] == ' ' && IsDigit(Text[I + 1])))) {
    const std::size_t GroupEnd = DigitsFrom(Text, I + 1);
    if (!Groupable || GroupEnd - (I + 1) != 3) {
      return {I,
              Text[I] == ',' ? "has a comma that does not group thousands (decimals take a point)" : nullptr};
    }
    I = GroupEnd;
  }
  if (I < Text.size() && Text[I] == '.') {
    const std::size_t Decimals = DigitsFrom(Text, I + 1);
    if (Decimals == I + 1 || (Decimals < Text.size() && (Text[Decimals] == '.' || Text[Decimals] == ','))) {
      return {I, "is not a number"};
    }
    I = Decimals;
  }
  return {I, nullptr};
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
std::optional<std::string> ReadSmallFile(const std::string& Path, std::string& Problem) {
  std::error_code Error;
  const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
  if (const std::optional<TPartFault> TooLarge = PartFileSizeFault(Error ? 0 : Size)) {
    Problem = TooLarge->Text;
    return std::nullopt;
  }
  std::ifstream File(Path, std::ios::binary);
  std::string Text(MaxPartFileBytes + 1, '\0');
  File.read(Text.data(), static_cast<std::streamsize>(Text.size()));
  if (File.bad() || (!File && !File.eof())) {
    Problem = "it cannot be read.";
    return std::nullopt;
  }
  Text.resize(static_cast<std::size_t>(File.gcount()));
  if (const std::optional<TPartFault> Grown = PartFileSizeFault(Text.size())) {
    Problem = Grown->Text;
    return std::nullopt;
  }
  return Text;
}

// What is wrong with the way a numeric value is written, if anything.
std::optional<std::string> ValueFault(const std::string& Value, const TFieldText& Text) {
  std::size_t I = Value.starts_with("$") ? 1 : 0;
  while (I < Value.size() && IsBlank(Value[I])) {
    ++I;
  }
  if (I < Value.size() && (Value[I] == '-' || Value[I] == '+')) {
    return "has a sign; a part file gives every figure without one";
  }
  if (I == Value.size() || !IsDigit(Value[I])) {
    return "is not a number";
  }
  const TNumberEnd Number = GroupedNumberEnd(Value, I);
  if (Number.Fault != nullptr) {
    return Number.Fault;
  }
  const std::string Rest = TrimmedPartText(Value.substr(Number.End));
  if (StartsWithExponent(Rest)) {
    return "is written with an exponent; write the number out in full";
  }
  if (std::any_of(Rest.begin(), Rest.end(), IsDigit)) {
    return "holds more than one number";
  }
  std::string UnitName = LoweredAscii(Rest);
  std::erase_if(UnitName, IsBlank);
  if (!Text.Units.empty() && std::find(Text.Units.begin(), Text.Units.end(), UnitName) == Text.Units.end()) {
    return std::string("is in a unit the game does not know here; write ") + Text.UnitNames;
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

std::optional<std::string> LineFault(const TKeyedLine& Keyed) {
  const TFieldText& Text = TextOf(Keyed.Field);
  if (Keyed.Field == TPartField::pfName) {
    return Keyed.Value.empty() ? std::optional<std::string>("the name is empty.") : std::nullopt;
  }
  const std::optional<std::string> Fault = ValueFault(Keyed.Value, Text);
  if (Fault) {
    return std::string(Text.Name) + " " + QuotedValue(Keyed.Value) + " " + *Fault + ".";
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
    const std::string Limit =
        Low ? (Bound.LowExcluded ? "more than " : "at least ") + FigureText(Text, Bound.Low)
            : "at most " + FigureText(Text, Bound.High);
    return TPartFault{Where.Line, std::string(Text.Name) + " " + QuotedValue(Where.Value) +
                                      " is out of range: " + Text.Name + " of a part is " + Limit + "."};
  }
  return std::nullopt;
}

std::optional<TPartFault> MissingFault(TPartKind Kind, const std::vector<TGiven>& Given) {
  for (const TPartField Field : RequiredFields(Kind)) {
    if (Given[static_cast<std::size_t>(Field)].Line == 0) {
      const TFieldText& Text = TextOf(Field);
      // "the mass" becomes "no mass".
      return TPartFault{0, std::string("it gives no ") + (Text.Name + std::string_view("the ").size()) +
                               " (a line such as " + Text.Example + " is needed)."};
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
      return TPartFault{Line, "the line is longer than " + FormatFloat("#,##0", MaxPartLineLength) +
                                  " characters."};
    }
    if (LongestDigitRun(Lines[Index]) > MaxPartFigureDigits) {
      return TPartFault{Line, "the line holds a figure of more than " + std::to_string(MaxPartFigureDigits) +
                                  " digits, too long to read."};
    }
    const TKeyedLine Keyed = KeyedLine(Lines[Index]);
    if (Keyed.Field == TPartField::pfUnknown) {
      continue;
    }
    TGiven& Earlier = Given[static_cast<std::size_t>(Keyed.Field)];
    if (Earlier.Line != 0) {
      return TPartFault{Line, std::string(TextOf(Keyed.Field).Name) +
                                  " is given a second time (first on line " + std::to_string(Earlier.Line) +
                                  ")."};
    }
    if (const std::optional<std::string> Fault = LineFault(Keyed)) {
      return TPartFault{Line, *Fault};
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
  return TPartFault{0, "it is larger than " + FormatFloat("#,##0", MaxPartFileBytes / 1024.0) +
                           " KB; a part file is a few lines of text."};
}

std::string PartFaultReason(const TPartFault& Fault) {
  return (Fault.Line != 0 ? "line " + std::to_string(Fault.Line) + ": " : std::string()) + Fault.Text;
}

std::string PartFaultMessage(const std::string& Path, const TPartFault& Fault) {
  return "Part data file " + Path + " cannot be used: " + PartFaultReason(Fault);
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
  const std::string Problem = FileProblem(Path);
  Read.Missing = Problem == "missing";
  std::optional<TPartFault> Fault;
  if (Read.Missing) {
    Read.Reason = "it is missing.";
    Read.Problem = "Part data file " + Path + " is missing.";
    return Read;
  }
  std::string Refusal = Problem.empty() ? std::string() : "it is " + Problem + ".";
  const std::optional<std::string> Text = Problem.empty() ? ReadSmallFile(Path, Refusal) : std::nullopt;
  TPartSpec Spec;
  std::vector<std::string> Lines;
  if (Text) {
    Lines = SplitLines(*Text);
    Spec = ParsePartLines(Lines);
    Fault = PartFileFault(Lines, Spec, Kind);
  } else {
    Fault = TPartFault{0, Refusal};
  }
  if (Fault) {
    Read.Reason = PartFaultReason(*Fault);
    Read.Problem = PartFaultMessage(Path, *Fault);
    return Read;
  }
  Read.Spec = std::move(Spec);
  Read.Lines = std::move(Lines);
  return Read;
}
