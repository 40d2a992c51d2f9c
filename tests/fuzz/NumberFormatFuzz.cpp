// Number formatting: the first 8 bytes are a double, the next 4 an integer, the rest a printf-style
// pattern. Every fixed pattern formats the double so that it reads back as the number rounded to the
// pattern's decimals; a printf-style pattern either gives a text of bounded length or is refused with
// std::invalid_argument, never a crash, an overflow or a huge allocation.
#include "FuzzChecks.h"
#include "NumberFormat_u.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const TNumberFormat English{",", "."};
const TNumberFormat French{"\xE2\x80\xAF", ","};

// The formatted number as from_chars reads it: no grouping, "." for the decimal character.
std::string Unformatted(const std::string& Text, const TNumberFormat& Fmt) {
  std::string Plain;
  for (size_t I = 0; I < Text.size();) {
    if (Text.compare(I, Fmt.ThousandSeparator.size(), Fmt.ThousandSeparator) == 0) {
      I += Fmt.ThousandSeparator.size();
    } else if (Text.compare(I, Fmt.DecimalSeparator.size(), Fmt.DecimalSeparator) == 0) {
      Plain += '.';
      I += Fmt.DecimalSeparator.size();
    } else {
      Plain += Text[I++];
    }
  }
  return Plain;
}

void CheckPattern(const char* Pattern, int Decimals, double Value, const TNumberFormat& Fmt) {
  const std::string Text = FormatFloat(Pattern, Value, Fmt);
  if (!std::isfinite(Value)) {
    return;
  }
  Require(ShowsNoNonFinite(Text), "a finite number prints as digits", Text);
  const std::string Plain = Unformatted(Text, Fmt);
  double Back = 0;
  const auto [End, Error] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Back);
  Require(Error == std::errc() && End == Plain.data() + Plain.size(), "the text reads back as a number",
          Text);
  const double Step = std::pow(10.0, -Decimals);
  Require(std::fabs(Back - Value) <= Step / 2 + std::fabs(Value) * 1e-15, "the text is the rounded number",
          Text);
}

void CheckPrintf(const std::string& Pattern, std::initializer_list<TFormatArg> Args) {
  try {
    const std::string Text = Format(Pattern, Args, English);
    // Each placeholder adds at most a padded number: 309 integer digits, a sign, a point and the
    // decimals, or the padding itself.
    const size_t PerArgument =
        static_cast<size_t>(MaxFormatWidth) + 320 + static_cast<size_t>(MaxFormatPrecision);
    Require(Text.size() <= Pattern.size() + Args.size() * PerArgument, "printf-style text of bounded length",
            Pattern);
  } catch (const std::invalid_argument&) {
    // A malformed pattern is refused: the expected answer to most fuzzed patterns.
  }
}

} // namespace

int FuzzNumberFormat(const uint8_t* Data, size_t Size) {
  double Value = 0;
  int32_t Integer = 0;
  if (Size < sizeof Value + sizeof Integer) {
    return 0;
  }
  std::memcpy(&Value, Data, sizeof Value);
  std::memcpy(&Integer, Data + sizeof Value, sizeof Integer);
  const std::string Pattern(reinterpret_cast<const char*>(Data + sizeof Value + sizeof Integer),
                            Size - sizeof Value - sizeof Integer);
  const std::pair<const char*, int> Patterns[] = {{"#,##0", 0}, {"#,##0.0", 1}, {"#,##0.00", 2},
                                                  {"0", 0},     {"0.0", 1},     {"0.00", 2}};
  for (const auto& [Fixed, Decimals] : Patterns) {
    CheckPattern(Fixed, Decimals, Value, English);
    CheckPattern(Fixed, Decimals, Value, French);
  }
  CheckPrintf(Pattern, {Value});
  CheckPrintf(Pattern, {Integer});
  CheckPrintf(Pattern, {Value, Integer, "text"});
  try {
    FormatFloat(Pattern, Value, English);
  } catch (const std::invalid_argument&) {
    // A pattern with more decimals than any number can show is refused.
  }
  return 0;
}

#ifdef ORBIVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  return FuzzNumberFormat(Data, Size);
}
#endif
