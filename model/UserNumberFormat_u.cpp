// The user's regional separators, asked of the system: the C locale (LC_NUMERIC) on Linux, the
// regional settings on Windows, where a program's C locale never follows them.
#include "NumberFormat_u.h"

#include <optional>
#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <clocale>
#include <cstdint>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#endif

namespace {

// A separator the system does not give stays as in the C locale; a locale without a grouping
// character groups with the one its decimal character is not.
TNumberFormat WithSeparators(const std::string& Decimal, const std::string& Thousands) {
  TNumberFormat Fmt;
  if (!Decimal.empty()) {
    Fmt.DecimalSeparator = Decimal;
  }
  if (!Thousands.empty()) {
    Fmt.ThousandSeparator = Thousands;
  } else {
    Fmt.ThousandSeparator = Fmt.DecimalSeparator == "," ? "." : ",";
  }
  return Fmt;
}

} // namespace

#ifdef _WIN32

namespace {

std::string Utf8Of(const wchar_t* Text, int Length) {
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, Length, nullptr, 0, nullptr, nullptr);
  if (Size <= 0) {
    return {};
  }
  std::string Out(static_cast<size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, Length, Out.data(), Size, nullptr, nullptr);
  return Out;
}

std::string LocaleText(const wchar_t* LocaleName, LCTYPE What) {
  wchar_t Buffer[16]; // a separator has at most four characters and the closing zero
  const int Length = GetLocaleInfoEx(LocaleName, What, Buffer, static_cast<int>(std::size(Buffer)));
  return Length > 1 ? Utf8Of(Buffer, Length - 1) : std::string();
}

} // namespace

TNumberFormat NumberFormatOfLocale(const wchar_t* LocaleName) {
  return WithSeparators(LocaleText(LocaleName, LOCALE_SDECIMAL), LocaleText(LocaleName, LOCALE_STHOUSAND));
}

namespace {

TNumberFormat SystemNumberFormat() {
  return NumberFormatOfLocale(LOCALE_NAME_USER_DEFAULT);
}

} // namespace

#else

std::string ToUtf8(const std::string& Bytes, const std::string& Charset) {
  const iconv_t Converter = iconv_open("UTF-8", Charset.c_str());
  if (Converter == reinterpret_cast<iconv_t>(static_cast<intptr_t>(-1))) {
    return {};
  }
  std::string In = Bytes;
  std::string Out(4 * Bytes.size(), '\0'); // no character takes more than four bytes in UTF-8
  char* InNext = In.data();
  size_t InLeft = In.size();
  char* OutNext = Out.data();
  size_t OutLeft = Out.size();
  const size_t Converted = iconv(Converter, &InNext, &InLeft, &OutNext, &OutLeft);
  iconv_close(Converter);
  if (Converted == static_cast<size_t>(-1)) {
    return {};
  }
  Out.resize(Out.size() - OutLeft);
  return Out;
}

namespace {

// The character set in which localeconv() hands out the separators: that of the LC_NUMERIC locale,
// which may differ from LC_CTYPE's.
std::string NumericCharset() {
  const char* Numeric = std::setlocale(LC_NUMERIC, nullptr);
  const locale_t Locale =
      newlocale(LC_CTYPE_MASK, Numeric != nullptr ? Numeric : "C", static_cast<locale_t>(0));
  if (Locale == static_cast<locale_t>(0)) {
    return nl_langinfo(CODESET);
  }
  const std::string Charset = nl_langinfo_l(CODESET, Locale);
  freelocale(Locale);
  return Charset;
}

std::string SeparatorInUtf8(const char* Bytes, const std::string& Charset) {
  return Bytes == nullptr ? std::string() : ToUtf8(Bytes, Charset);
}

} // namespace

namespace {

TNumberFormat SystemNumberFormat() {
  const std::lconv* Conv = std::localeconv();
  if (Conv == nullptr) {
    return TNumberFormat{};
  }
  const std::string Charset = NumericCharset();
  return WithSeparators(SeparatorInUtf8(Conv->decimal_point, Charset),
                        SeparatorInUtf8(Conv->thousands_sep, Charset));
}

} // namespace

#endif

namespace {

std::optional<TNumberFormat>& ChosenNumberFormat() {
  static std::optional<TNumberFormat> Chosen;
  return Chosen;
}

} // namespace

void ChooseUserNumberFormat(std::optional<TNumberFormat> Fmt) {
  ChosenNumberFormat() = std::move(Fmt);
}

TNumberFormat UserNumberFormat() {
  const std::optional<TNumberFormat>& Chosen = ChosenNumberFormat();
  return Chosen ? *Chosen : SystemNumberFormat();
}
