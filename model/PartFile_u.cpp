/*
 * Reads the "key: value" lines of a part file into a TPartSpec and judges whether the record has
 * the mass and cost it needs. Text is cut into lines, each line is matched to a field by its key,
 * and its value is split into number and unit, then converted to the unit of the record. A line
 * that cannot be read is skipped without a word, so its field keeps what it had. The resulting
 * state can then be turned into a sentence for the player. The strict check calls the same line,
 * key and value helpers, so a change to one of them moves both readings.
 */
#include "PartFile_u.h"

#include "AssetLookup_u.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// An empty file gives an empty text, not nullopt. Binary mode leaves the line endings as they are
// for SplitLines to sort out.
std::optional<std::string> ReadWholeFile(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) {
    return std::nullopt;
  }
  std::string Text(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>{});
  if (File.bad()) {
    return std::nullopt;
  }
  return Text;
}

// Where a numeric key's value goes.
double TPartSpec::*FieldMember(TPartField Field) {
  switch (Field) {
  case TPartField::pfMass:
    return &TPartSpec::MassKg;
  case TPartField::pfPayload:
    return &TPartSpec::MaxPayloadT;
  case TPartField::pfFuel:
    return &TPartSpec::FuelGal;
  case TPartField::pfThrust:
    return &TPartSpec::ThrustN;
  case TPartField::pfBurn:
    return &TPartSpec::BurnGalPerS;
  case TPartField::pfCost:
  case TPartField::pfName:
  case TPartField::pfUnknown:
    break;
  }
  // Name and unknown keys would end up here as well; ParsePartLine returns before asking for
  // either.
  return &TPartSpec::CostM;
}

// The number in the unit its field holds.
double Converted(TPartField Field, double Number, const std::string& UnitName) {
  // Units arrive in lower case from SplitValue, hence "kn". Any other unit, or none, leaves the
  // number alone: a bare mass is in kg, a bare payload in t. A payload of "40,000 kg" becomes 40,
  // and a cost of $25,000,000 becomes 25.
  switch (Field) {
  case TPartField::pfMass:
    return UnitName == "t" ? Number * 1000 : Number;
  case TPartField::pfPayload:
    return UnitName == "kg" ? Number / 1000 : Number;
  case TPartField::pfThrust:
    return UnitName == "kn" ? Number * 1000 : Number;
  case TPartField::pfCost:
    return Number / 1000000;
  case TPartField::pfFuel:
  case TPartField::pfBurn:
  case TPartField::pfName:
  case TPartField::pfUnknown:
    break;
  }
  return Number;
}

// Only the first colon separates, so a name may contain others. When a key comes twice, the later
// readable value replaces the earlier one.
void ParsePartLine(const std::string& Line, TPartSpec& Spec) {
  const auto Colon = Line.find(':');
  if (Colon == std::string::npos) {
    return;
  }
  const TPartField Field = PartFieldOfKey(LoweredAscii(TrimmedPartText(Line.substr(0, Colon))));
  const std::string RawValue = TrimmedPartText(Line.substr(Colon + 1));
  if (Field == TPartField::pfName) {
    Spec.Name = RawValue;
    return;
  }
  double Number = 0;
  std::string UnitName;
  if (Field == TPartField::pfUnknown || !SplitValue(RawValue, Number, UnitName)) {
    return;
  }
  // A number that its unit turns into infinity (300 digits and "kN") is as unreadable as "1.2.3".
  const double Value = Converted(Field, Number, UnitName);
  if (std::isfinite(Value)) {
    Spec.*FieldMember(Field) = Value;
  }
}

} // namespace

// Blanks, "$" and commas are dropped wherever they stand, then the leading digits and points are
// the number and the rest is the unit: "1,150 kN" gives 1150 and "kn", but "16,5 t" gives 165 and
// "t". A leading sign leaves no number and fails. On failure Value is 0, while UnitName still
// holds what followed the digits.
bool SplitValue(const std::string& Text, double& Value, std::string& UnitName) {
  UnitName.clear();
  Value = 0;
  std::string Compact;
  for (char C : Text) {
    if (C != ' ' && C != '\t' && C != '$' && C != ',') {
      Compact += C;
    }
  }
  const auto NumberEnd = std::find_if_not(Compact.begin(), Compact.end(),
                                          [](char C) { return (C >= '0' && C <= '9') || C == '.'; });
  const std::string NumberText(Compact.begin(), NumberEnd);
  UnitName = LoweredAscii(std::string(NumberEnd, Compact.end()));
  if (NumberText.empty()) {
    return false;
  }
  double Number = 0;
  const char* const End = NumberText.data() + NumberText.size();
  // from_chars ignores the locale, so the decimal character is a point on every machine. It stops
  // early at "1.2" in "1.2.3", which the comparison with End turns into a failure; a number out of
  // range fails through Error.
  const auto [Stop, Error] = std::from_chars(NumberText.data(), End, Number, std::chars_format::fixed);
  if (Error != std::errc() || Stop != End) {
    return false;
  }
  Value = Number;
  return true;
}

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  // A UTF-8 byte order mark is skipped, since trimming would not remove it and the first key would
  // then match no field.
  size_t Start = Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (Start < Text.size()) {
    const size_t End = Text.find_first_of("\r\n", Start);
    if (End == std::string::npos) {
      Lines.push_back(Text.substr(Start));
      break;
    }
    Lines.push_back(Text.substr(Start, End - Start));
    // "\r\n" counts as one break, a lone "\r" or "\n" as one too. Blank lines are kept, so index +
    // 1 is the line number that faults report: "a\r\n\r\nb" gives "a", "" and "b". A break at the
    // very end adds no empty line.
    Start = End + ((Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ? 2 : 1);
  }
  return Lines;
}

TPartSpec ParsePartLines(const std::vector<std::string>& Lines) {
  TPartSpec Spec;
  for (const std::string& Line : Lines) {
    ParsePartLine(Line, Spec);
  }
  return Spec;
}

TPartFileRead ReadPartFile(const std::string& Path) {
  if (!FileExists(Path)) {
    return {TPartFileState::psMissing, {}};
  }
  const std::optional<std::string> Text = ReadWholeFile(Path);
  if (!Text) {
    return {TPartFileState::psUnreadable, {}};
  }
  TPartFileRead Read;
  Read.Spec = ParsePartLines(SplitLines(*Text));
  Read.State = PartSpecState(Read.Spec);
  return Read;
}

// Only mass and cost decide, and 0 counts as not given. A thruster without thrust is still usable
// here; PartFileFault is what insists on the other fields.
TPartFileState PartSpecState(const TPartSpec& Spec) {
  const bool HasMass = Spec.MassKg > 0;
  const bool HasCost = Spec.CostM > 0;
  if (HasMass && HasCost) {
    return TPartFileState::psUsable;
  }
  if (HasMass) {
    return TPartFileState::psNoCost;
  }
  return HasCost ? TPartFileState::psNoMass : TPartFileState::psNoMassNoCost;
}

TMessage UnusablePartFile(const std::string& Path, TMessage Reason) {
  //: %1 is the part file's path, %2 why it cannot be used.
  return Message(ORBIVANE_TR("PartFile", "Part data file %1 cannot be used: %2"),
                 {Verbatim(Path), std::move(Reason)});
}

// A missing file yields nullopt just as a usable one does, so no message does not mean that the
// file can be used.
std::optional<TMessage> PartFileProblemMessage(const std::string& Path, TPartFileState State) {
  const auto Unusable = [&](TMessageTemplate Reason) { return UnusablePartFile(Path, Message(Reason)); };
  switch (State) {
  case TPartFileState::psUnreadable:
    return Unusable(ORBIVANE_TR("PartFile", "it cannot be read."));
  case TPartFileState::psNoMass:
    return Unusable(ORBIVANE_TR("PartFile", "it gives no mass above 0 (a line such as "
                                            "\"Mass: 21,000 kg\" is needed)."));
  case TPartFileState::psNoCost:
    return Unusable(ORBIVANE_TR("PartFile", "it gives no cost above 0 (a line such as "
                                            "\"Cost: $25,000,000\" is needed)."));
  case TPartFileState::psNoMassNoCost:
    return Unusable(ORBIVANE_TR("PartFile", "it gives no mass and no cost above 0 (lines "
                                            "such as \"Mass: 21,000 kg\" "
                                            "and \"Cost: $25,000,000\" are needed)."));
  case TPartFileState::psUsable:
  case TPartFileState::psMissing:
    break;
  }
  return std::nullopt;
}

std::string PartFileProblem(const std::string& Path, TPartFileState State) {
  const std::optional<TMessage> Problem = PartFileProblemMessage(Path, State);
  return Problem ? EnglishText(*Problem) : std::string();
}

std::optional<TPartSpec> LoadPartSpecFile(const std::string& Path) {
  TPartFileRead Read = ReadPartFile(Path);
  if (Read.State != TPartFileState::psUsable) {
    return std::nullopt;
  }
  return std::move(Read.Spec);
}

// Spec is replaced even when the result is false, by a default record or by whatever fields could
// be read.
bool LoadPartSpec(const std::string& TextFileName, TPartSpec& Spec) {
  TPartFileRead Read = ReadPartFile(AssetFile("Assets/TextFile/" + TextFileName));
  Spec = std::move(Read.Spec);
  return Read.State == TPartFileState::psUsable;
}

namespace {

bool IsTrimmed(char C) {
  // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and would be
  // trimmed as if they were blanks.
  return static_cast<unsigned char>(C) <= ' ';
}

} // namespace

std::string TrimmedPartText(const std::string& Text) {
  const auto First = std::find_if_not(Text.begin(), Text.end(), IsTrimmed);
  // base() points just past the last character to keep. In a text of blanks only, First is the end
  // and Last the beginning, hence the comparison below.
  const auto Last = std::find_if_not(Text.rbegin(), Text.rend(), IsTrimmed).base();
  return First < Last ? std::string(First, Last) : std::string();
}

// Bytes outside A-Z stay untouched, so UTF-8 text survives and the locale plays no part.
std::string LoweredAscii(std::string Text) {
  for (char& C : Text) {
    if (C >= 'A' && C <= 'Z') {
      C = static_cast<char>(C - 'A' + 'a');
    }
  }
  return Text;
}

// Key must already be trimmed and in lower case, as the match is exact. "mass" and "structural
// mass" are one field, so the strict check refuses a file that gives both.
TPartField PartFieldOfKey(const std::string& Key) {
  if (Key == "space-ship" || Key == "thruster" || Key == "name") {
    return TPartField::pfName;
  }
  if (Key == "structural mass" || Key == "mass") {
    return TPartField::pfMass;
  }
  const std::pair<const char*, TPartField> Others[] = {
      {"maximum payload mass", TPartField::pfPayload},
      {"fuel tank", TPartField::pfFuel},
      {"thrust force", TPartField::pfThrust},
      {"fuel consumption rate", TPartField::pfBurn},
      {"cost", TPartField::pfCost},
  };
  for (const auto& [Name, Field] : Others) {
    if (Key == Name) {
      return Field;
    }
  }
  return TPartField::pfUnknown;
}
