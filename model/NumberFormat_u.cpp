/*
 * Formats numbers and printf-like patterns with separators taken from a TNumberFormat instead of
 * the C locale. Both public routes to a decimal number go through RoundedDigits, which rounds on
 * decimal text, and Compose, which adds sign and separators. Format walks its pattern once,
 * reading a placeholder, converting the next argument and padding the result. Errors in a pattern
 * or its arguments are thrown as std::invalid_argument. The overloads without a TNumberFormat use
 * UserNumberFormat.
 */
#include "NumberFormat_u.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Digits of |Value| rounded to Decimals places, half away from zero on the shortest decimal text
// that reads back as Value, so 0.05 rounds to 0.1 as a reader expects.
struct TDigits {
  // Set for a value that still shows a nonzero digit after rounding, or for negative infinity.
  bool Negative = false;
  std::string IntegerPart;
  std::string Fraction;
};

TDigits RoundedDigits(double Value, int Decimals) {
  TDigits Result;
  // Infinity and NaN have no digits to round. They become words without a fraction, and the sign
  // of a NaN is dropped.
  if (!std::isfinite(Value)) {
    Result.IntegerPart = std::isnan(Value) ? "NAN" : "INF";
    Result.Negative = std::signbit(Value) && !std::isnan(Value);
    return Result;
  }
  // Large enough for fixed notation of a double: the largest has 309 digits before the point, and
  // the smallest needs about 324 places after it.
  char Buffer[400];
  const auto End =
      std::to_chars(Buffer, Buffer + sizeof Buffer, std::fabs(Value), std::chars_format::fixed).ptr;
  std::string Text(Buffer, End);
  const auto Point = Text.find('.');
  std::string IntegerPart = Text.substr(0, Point);
  std::string Fraction = Point == std::string::npos ? "" : Text.substr(Point + 1);
  // Looks at the first digit to be dropped, before resize cuts it off. The size test comes first
  // because the text may have fewer decimals than requested.
  const bool RoundUp =
      Fraction.size() > static_cast<size_t>(Decimals) && Fraction[static_cast<size_t>(Decimals)] >= '5';
  Fraction.resize(static_cast<size_t>(Decimals), '0');
  // Joining both parts lets a carry cross the decimal point. For 9.96 with one decimal, 99 turns
  // into 00, a leading 1 makes it 100, and the split below gives 10.0.
  std::string All = IntegerPart + Fraction;
  if (RoundUp) {
    size_t I = All.size();
    while (I > 0 && All[I - 1] == '9') {
      All[--I] = '0';
    }
    if (I == 0) {
      All.insert(All.begin(), '1');
    } else {
      ++All[I - 1];
    }
  }
  Result.IntegerPart = All.substr(0, All.size() - static_cast<size_t>(Decimals));
  Result.Fraction = All.substr(All.size() - static_cast<size_t>(Decimals));
  // Checked after rounding, so -0.04 with one decimal gives 0.0 and not -0.0.
  Result.Negative = Value < 0 && All.find_first_not_of('0') != std::string::npos;
  return Result;
}

std::string Grouped(const std::string& IntegerPart, const std::string& Separator) {
  std::string Result;
  const size_t Count = IntegerPart.size();
  for (size_t I = 0; I < Count; ++I) {
    // Counts the digits still to come, so groups form from the right: 1234567 gets separators
    // before the 2 and the 5.
    if (I > 0 && (Count - I) % 3 == 0) {
      Result += Separator;
    }
    Result += IntegerPart[I];
  }
  return Result;
}

std::string Compose(const TDigits& Digits, bool Grouping, const TNumberFormat& Fmt) {
  std::string Result = Digits.Negative ? "-" : "";
  Result += Grouping ? Grouped(Digits.IntegerPart, Fmt.ThousandSeparator) : Digits.IntegerPart;
  if (!Digits.Fraction.empty()) {
    Result += Fmt.DecimalSeparator + Digits.Fraction;
  }
  return Result;
}

struct TSpec {
  bool LeftAlign = false;
  bool ZeroPad = false;
  bool PlusSign = false;
  int Width = 0;
  // -1 means that no precision was given, which differs from an explicit 0.
  int Precision = -1;
  char Conversion = 0;
};

// Reads the digits of a width or precision. A number above Limit is a programming error in the
// pattern; refusing it here keeps the int from overflowing and the padding from asking for gigabytes.
int ReadBoundedNumber(const std::string& Pattern, size_t& I, int Limit, const char* What) {
  int Value = 0;
  for (; I < Pattern.size() && Pattern[I] >= '0' && Pattern[I] <= '9'; ++I) {
    Value = Value * 10 + (Pattern[I] - '0');
    if (Value > Limit) {
      throw std::invalid_argument(std::string("Format ") + What + " above " + std::to_string(Limit) +
                                  " in: " + Pattern);
    }
  }
  return Value;
}

// Reads "%[flags][width][.precision]conversion" starting after the '%'; returns the index past it.
size_t ReadSpec(const std::string& Pattern, size_t I, TSpec& Spec) {
  // Flags may come in any order and may repeat. A leading 0 is taken here as a flag, so %05d means
  // zero padding with width 5.
  for (; I < Pattern.size(); ++I) {
    const char C = Pattern[I];
    if (C == '-') {
      Spec.LeftAlign = true;
    } else if (C == '0') {
      Spec.ZeroPad = true;
    } else if (C == '+') {
      Spec.PlusSign = true;
    } else {
      break;
    }
  }
  Spec.Width = ReadBoundedNumber(Pattern, I, MaxFormatWidth, "width");
  if (I < Pattern.size() && Pattern[I] == '.') {
    ++I;
    // A point without digits reads as precision 0, so %.f prints no decimals.
    Spec.Precision = ReadBoundedNumber(Pattern, I, MaxFormatPrecision, "precision");
  }
  if (I >= Pattern.size()) {
    throw std::invalid_argument("Unfinished format placeholder in: " + Pattern);
  }
  Spec.Conversion = Pattern[I];
  return I + 1;
}

// Width is a minimum counted in bytes; longer text is not cut. Left alignment takes precedence
// over zero padding.
std::string Padded(std::string Text, const TSpec& Spec) {
  const size_t Width = static_cast<size_t>(Spec.Width);
  if (Text.size() >= Width) {
    return Text;
  }
  const size_t Fill = Width - Text.size();
  if (Spec.LeftAlign) {
    return Text + std::string(Fill, ' ');
  }
  if (Spec.ZeroPad && Spec.Conversion != 's') {
    // Zeros go between the sign and the digits: -5 under %05d becomes -0005.
    const size_t SignLength = (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) ? 1 : 0;
    return Text.insert(SignLength, std::string(Fill, '0'));
  }
  return std::string(Fill, ' ') + Text;
}

std::string Signed(std::string Text, const TSpec& Spec) {
  if (Spec.PlusSign && (Text.empty() || Text[0] != '-')) {
    Text.insert(Text.begin(), '+');
  }
  return Text;
}

// The argument kind must suit the conversion. An integer is accepted for %f, but a floating-point
// number is refused for %d.
std::string ArgumentText(const TSpec& Spec, const TFormatArg& Arg, const TNumberFormat& Fmt) {
  using TKind = TFormatArg::TKind;
  switch (Spec.Conversion) {
  case 's':
    if (Arg.Kind != TKind::akText) {
      throw std::invalid_argument("%s needs a text");
    }
    return Arg.Text;
  case 'd':
    if (Arg.Kind != TKind::akInteger) {
      throw std::invalid_argument("%d needs an integer");
    }
    return Signed(std::to_string(Arg.Integer), Spec);
  case 'f': {
    if (Arg.Kind == TKind::akText) {
      throw std::invalid_argument("%f needs a number");
    }
    const double Value = Arg.Kind == TKind::akNumber ? Arg.Number : static_cast<double>(Arg.Integer);
    const int Decimals = Spec.Precision < 0 ? 6 : Spec.Precision;
    return Signed(Compose(RoundedDigits(Value, Decimals), false, Fmt), Spec);
  }
  default:
    throw std::invalid_argument(std::string("Unknown format placeholder %") + Spec.Conversion);
  }
}

} // namespace

std::string FormatFloat(const std::string& Pattern, double Value, const TNumberFormat& Fmt) {
  const bool Grouping = Pattern.find(',') != std::string::npos;
  const auto Point = Pattern.find('.');
  // Counts the characters after the point, whatever they are: #,##0.00 gives two decimals, and its
  // comma switches grouping on.
  const size_t Decimals = Point == std::string::npos ? 0 : Pattern.size() - Point - 1;
  if (Decimals > static_cast<size_t>(MaxFormatPrecision)) {
    throw std::invalid_argument("Number pattern with more than " + std::to_string(MaxFormatPrecision) +
                                " decimals: " + Pattern);
  }
  return Compose(RoundedDigits(Value, static_cast<int>(Decimals)), Grouping, Fmt);
}

std::string FormatFloat(const std::string& Pattern, double Value) {
  return FormatFloat(Pattern, Value, UserNumberFormat());
}

std::string Format(const std::string& Pattern, std::initializer_list<TFormatArg> Args,
                   const TNumberFormat& Fmt) {
  std::string Result;
  auto Next = Args.begin();
  for (size_t I = 0; I < Pattern.size();) {
    if (Pattern[I] != '%') {
      Result += Pattern[I++];
      continue;
    }
    if (I + 1 < Pattern.size() && Pattern[I + 1] == '%') {
      Result += '%';
      I += 2;
      continue;
    }
    TSpec Spec;
    // ReadSpec returns the index just past the conversion character, where the copying of plain
    // text resumes.
    I = ReadSpec(Pattern, I + 1, Spec);
    if (Next == Args.end()) {
      throw std::invalid_argument("Too few arguments for: " + Pattern);
    }
    // Takes arguments strictly in order, one per placeholder; %% above uses none.
    Result += Padded(ArgumentText(Spec, *Next++, Fmt), Spec);
  }
  return Result;
}

std::string Format(const std::string& Pattern, std::initializer_list<TFormatArg> Args) {
  return Format(Pattern, Args, UserNumberFormat());
}
