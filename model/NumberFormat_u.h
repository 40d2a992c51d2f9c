// Numbers as the player reads them: the patterns "#,##0", "#,##0.0", "#,##0.00" and "0.00", and
// printf-style texts, with the user's grouping and decimal characters.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

struct TNumberFormat {
  std::string ThousandSeparator = ",";
  std::string DecimalSeparator = ".";
};

// The separators of the C locale whatever the user's: a rule that a text states ("the 1.3-2.0 sweet
// spot") reads the same everywhere.
inline const TNumberFormat FixedNumberFormat{};

// The user's separators in UTF-8. On Linux those of the current C locale (LC_NUMERIC), whatever the
// locale's character set (fr_FR.ISO-8859-1 groups with the byte 0xA0, a no-break space); the C/POSIX
// locale, which names no grouping character, gives "," and ".". On Windows those of the user's
// regional settings.
TNumberFormat UserNumberFormat();
// From now on UserNumberFormat gives Fmt whatever the system's settings, or asks the system again
// for std::nullopt: a run in another country's format on a machine that has not generated that
// country's locale. Chosen before any window is built, since windows may keep the format they read.
void ChooseUserNumberFormat(std::optional<TNumberFormat> Fmt);

#ifdef _WIN32
// The separators of a Windows locale ("de-DE"; LOCALE_NAME_USER_DEFAULT for the user's regional
// settings) in UTF-8; "," and "." for a locale Windows does not know.
TNumberFormat NumberFormatOfLocale(const wchar_t* LocaleName);
#else
// Bytes in the character set Charset (a name that iconv knows, as nl_langinfo(CODESET) gives it)
// converted to UTF-8; empty when the charset is unknown or the bytes are not valid in it.
std::string ToUtf8(const std::string& Bytes, const std::string& Charset);
#endif

// The widest padding and the most decimals a pattern may ask for; more is refused with
// std::invalid_argument, like any other malformed pattern.
inline constexpr int MaxFormatWidth = 200;
inline constexpr int MaxFormatPrecision = 30;

// Pattern is one of "#,##0", "#,##0.0", "#,##0.00", "0", "0.0", "0.00" (a leading "#,##" turns
// grouping on; the digits after the point give the decimals). Rounds half away from zero.
std::string FormatFloat(const std::string& Pattern, double Value, const TNumberFormat& Fmt);
std::string FormatFloat(const std::string& Pattern, double Value);

// One argument of a printf-style text: "%s" takes a text, "%d" an integer, "%f" a number.
class TFormatArg {
public:
  enum class TKind { akText, akInteger, akNumber };
  TFormatArg(const std::string& Value) : Kind(TKind::akText), Text(Value) {}
  TFormatArg(const char* Value) : Kind(TKind::akText), Text(Value) {}
  TFormatArg(int Value) : Kind(TKind::akInteger), Integer(Value) {}
  TFormatArg(long Value) : Kind(TKind::akInteger), Integer(Value) {}
  TFormatArg(long long Value) : Kind(TKind::akInteger), Integer(Value) {}
  TFormatArg(double Value) : Kind(TKind::akNumber), Number(Value) {}

  TKind Kind;
  std::string Text;
  long long Integer = 0;
  double Number = 0;
};

// printf-style texts with "%s", "%d", "%%" and "%[flags][width][.precision]f" ("%.0f", "%.2f",
// "%4.1f", "%+4.0f"); numbers are not grouped and use the decimal character of Fmt. A malformed
// pattern, a width above MaxFormatWidth or a precision above MaxFormatPrecision, or an argument of
// the wrong kind throws std::invalid_argument.
std::string Format(const std::string& Pattern, std::initializer_list<TFormatArg> Args,
                   const TNumberFormat& Fmt);
std::string Format(const std::string& Pattern, std::initializer_list<TFormatArg> Args);
