/*
 * Checks how numbers become text with given separators, and where the separators come from when
 * none are given. FormatFloat takes patterns such as #,##0.0 and Format takes printf patterns;
 * without a TNumberFormat both use the user's. That is the chosen format if there is one, and
 * otherwise the system's, which follows the regional settings on Windows and LC_NUMERIC elsewhere.
 * The choice and the C locale belong to the whole process, so tests that change them put them
 * back.
 */
#include "NumberFormat_u.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const TNumberFormat English{",", "."};
const TNumberFormat German{".", ","};

struct TPatternCase {
  const char* Pattern;
  double Value;
  const char* EnglishText;
  const char* GermanText;
};

// GoogleTest finds this function by its name and uses it to show a case; without it the struct
// would appear as raw bytes.
void PrintTo(const TPatternCase& Case, std::ostream* Out) {
  *Out << Case.Pattern << " " << Case.Value;
}

class PatternFormatting : public testing::TestWithParam<TPatternCase> {};

TEST_P(PatternFormatting, UsesTheGivenSeparators) {
  const TPatternCase& Case = GetParam();
  EXPECT_EQ(FormatFloat(Case.Pattern, Case.Value, English), Case.EnglishText);
  EXPECT_EQ(FormatFloat(Case.Pattern, Case.Value, German), Case.GermanText);
}

// Rounding can add a digit and with it a group, as when 999.5 gives 1,000. A value that rounds to
// zero loses its minus, so -0.04 is 0.0. A pattern without a comma makes no groups: 1234.5 is
// 1234.50.
INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternFormatting,
    testing::Values(
        TPatternCase{"#,##0.0", 1234.56, "1,234.6", "1.234,6"}, TPatternCase{"#,##0.0", 0, "0.0", "0,0"},
        TPatternCase{"#,##0.0", 0.04, "0.0", "0,0"}, TPatternCase{"#,##0.0", 0.05, "0.1", "0,1"},
        TPatternCase{"#,##0.0", -9, "-9.0", "-9,0"}, TPatternCase{"#,##0.0", -0.04, "0.0", "0,0"},
        TPatternCase{"#,##0", 1167390.0 / 1000, "1,167", "1.167"},
        TPatternCase{"#,##0", 520000, "520,000", "520.000"}, TPatternCase{"#,##0", 999.5, "1,000", "1.000"},
        TPatternCase{"#,##0", 1234567890, "1,234,567,890", "1.234.567.890"},
        TPatternCase{"#,##0", -1234567, "-1,234,567", "-1.234.567"},
        TPatternCase{"#,##0.00", 30480.0 * 3.28084, "100,000.00", "100.000,00"},
        TPatternCase{"#,##0.00", 0.005, "0.01", "0,01"}, TPatternCase{"0.00", 1234.5, "1234.50", "1234,50"},
        TPatternCase{"0.00", 9.995, "10.00", "10,00"}));

// Args does not own its elements; they live as long as the array of cases they are written in. A
// case copied to somewhere longer-lived would be left with dangling Args.
struct TPrintfCase {
  const char* Pattern;
  std::initializer_list<TFormatArg> Args;
  const char* EnglishText;
  const char* GermanText;
};

TEST(PrintfFormatting, FillsPlaceholdersInOrder) {
  // printf patterns take only the decimal separator from the format and do not group, so 1234567
  // stays in one piece. 3.25 is exact in binary, and the expected 3.3 means that halves go up,
  // where rounding to the even digit would give 3.2. The width includes the sign: -42 in %05d is
  // -0042.
  const TPrintfCase Cases[] = {
      {"T/W %.2f  (needs %.2f or more)",
       {1.9702, 1.15},
       "T/W 1.97  (needs 1.15 or more)",
       "T/W 1,97  (needs 1,15 or more)"},
      {"margin %.0f%%", {8.3333}, "margin 8%", "margin 8%"},
      {"DESIGN: %s + %d x %s",
       {"Medium Hull", 2, "Booster"},
       "DESIGN: Medium Hull + 2 x Booster",
       "DESIGN: Medium Hull + 2 x Booster"},
      {"[%4.0f]", {-8.0}, "[  -8]", "[  -8]"},
      {"[%+4.0f]", {12.0}, "[ +12]", "[ +12]"},
      {"[%+4.0f]", {-160.0}, "[-160]", "[-160]"},
      {"[%4.1f]", {3.25}, "[ 3.3]", "[ 3,3]"},
      {"[%-5d|%05d]", {42, -42}, "[42   |-0042]", "[42   |-0042]"},
      {"%.0f t", {1234567.0}, "1234567 t", "1234567 t"},
      {"100%% sure", {}, "100% sure", "100% sure"},
  };
  for (const TPrintfCase& Case : Cases) {
    EXPECT_EQ(Format(Case.Pattern, Case.Args, English), Case.EnglishText) << Case.Pattern;
    EXPECT_EQ(Format(Case.Pattern, Case.Args, German), Case.GermanText) << Case.Pattern;
  }
}

// A wrong type is refused rather than converted, and a percent sign meant as text has to be
// doubled.
TEST(PrintfFormatting, RefusesMismatchedArguments) {
  EXPECT_THROW(Format("%d", {1.5}, English), std::invalid_argument);
  EXPECT_THROW(Format("%s %s", {"one"}, English), std::invalid_argument);
  EXPECT_THROW(Format("%.2f", {"text"}, English), std::invalid_argument);
  EXPECT_THROW(Format("50% off", {}, English), std::invalid_argument);
}

// A width of 200 and a precision of 30 are the most allowed; 201 and 31 throw. 2147483648 no
// longer fits an int and must be refused, not wrapped round to a value that looks allowed.
TEST(PrintfFormatting, BoundsWidthAndPrecision) {
  EXPECT_EQ(Format("%200d", {1}, English).size(), 200u);
  EXPECT_EQ(Format("%.30f", {0.5}, English), "0." + std::string("5") + std::string(29, '0'));
  const std::pair<const char*, TFormatArg> Refused[] = {
      {"%201d", 1},         {"%1000000000d", 1}, {"%2147483648.2f", 1.0},
      {"%757000000s", "x"}, {"%.31f", 1.0},      {"%.9999999999f", 1.0},
  };
  for (const auto& [Pattern, Arg] : Refused) {
    EXPECT_THROW(Format(Pattern, {Arg}, English), std::invalid_argument) << Pattern;
  }
  EXPECT_THROW(FormatFloat("#,##0." + std::string(31, '0'), 1, English), std::invalid_argument);
}

// A run in another country's format without that country's locale on the machine: the chosen
// separators serve every text without its own, and forgetting them asks the system again.
TEST(UserNumberFormat, AChosenFormatServesUntilItIsForgotten) {
  const TNumberFormat System = UserNumberFormat();
  // Other differs from the system in its decimal separator, so the check against the system's text
  // cannot pass by accident.
  const TNumberFormat Other = System.DecimalSeparator == "," ? English : German;
  ChooseUserNumberFormat(Other);
  const TNumberFormat Chosen = UserNumberFormat();
  const std::string Grouped = FormatFloat("#,##0.0", 1234.56);
  const std::string Printed = Format("%.2f s", {2.5});
  // The choice is dropped before the checks, so it is not left behind for other tests.
  ChooseUserNumberFormat(std::nullopt);
  EXPECT_EQ(Chosen.DecimalSeparator, Other.DecimalSeparator);
  EXPECT_EQ(Chosen.ThousandSeparator, Other.ThousandSeparator);
  EXPECT_EQ(Grouped, FormatFloat("#,##0.0", 1234.56, Other));
  EXPECT_EQ(Printed, Format("%.2f s", {2.5}, Other));
  EXPECT_NE(Grouped, FormatFloat("#,##0.0", 1234.56, System)) << "the system's separators still served";
  EXPECT_EQ(UserNumberFormat().DecimalSeparator, System.DecimalSeparator);
  EXPECT_EQ(UserNumberFormat().ThousandSeparator, System.ThousandSeparator);
}

#ifdef _WIN32

struct TLocaleCase {
  const wchar_t* Name;
  TNumberFormat Expected;
};

TEST(UserNumberFormat, ReadsTheSeparatorsOfAWindowsLocale) {
  const TLocaleCase Cases[] = {
      {L"en-US", English},
      {L"de-DE", German},
      {L"no-such-locale", English},
  };
  for (const TLocaleCase& Case : Cases) {
    const TNumberFormat Fmt = NumberFormatOfLocale(Case.Name);
    EXPECT_EQ(Fmt.ThousandSeparator, Case.Expected.ThousandSeparator);
    EXPECT_EQ(Fmt.DecimalSeparator, Case.Expected.DecimalSeparator);
  }
}

TEST(UserNumberFormat, FrenchWindowsLocaleGroupsWithASpaceInUtf8) {
  const TNumberFormat Fmt = NumberFormatOfLocale(L"fr-FR");
  EXPECT_EQ(Fmt.DecimalSeparator, ",");
  // French groups with U+00A0 or the narrow U+202F, two or three bytes in UTF-8, so a separator
  // has to be a string and not a single char.
  const std::string Space = Fmt.ThousandSeparator;
  EXPECT_TRUE(Space == "\xC2\xA0" || Space == "\xE2\x80\xAF") << "a no-break space in UTF-8, not " << Space;
}

// The Wine test run starts this test again as a German user, naming the locale it gave the user in
// ORBIVANE_USER_LOCALE.
TEST(UserNumberFormat, FollowsTheUsersRegionalSettings) {
  wchar_t Name[LOCALE_NAME_MAX_LENGTH];
  ASSERT_GT(GetUserDefaultLocaleName(Name, LOCALE_NAME_MAX_LENGTH), 0);
  const TNumberFormat Named = NumberFormatOfLocale(Name);
  const TNumberFormat User = UserNumberFormat();
  EXPECT_EQ(User.ThousandSeparator, Named.ThousandSeparator);
  EXPECT_EQ(User.DecimalSeparator, Named.DecimalSeparator);
  // The variable is absent in an ordinary run, where only the comparison with the named locale
  // applies.
  const char* Given = std::getenv("ORBIVANE_USER_LOCALE");
  if (Given != nullptr && std::string(Given) == "de-DE") {
    EXPECT_EQ(std::wstring(Name), L"de-DE");
    EXPECT_EQ(FormatFloat("#,##0.0", 1234.56), "1.234,6");
  }
}

#else

TEST(UserNumberFormat, PosixLocaleMeansCommaAndPoint) {
  const char* Previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale may overwrite the text that the pointer refers to.
  const std::string Saved = Previous != nullptr ? Previous : "C";
  std::setlocale(LC_NUMERIC, "C");
  // The C locale has no thousand separator of its own, so the comma has to be supplied by
  // UserNumberFormat.
  const TNumberFormat Fmt = UserNumberFormat();
  EXPECT_EQ(Fmt.ThousandSeparator, ",");
  EXPECT_EQ(Fmt.DecimalSeparator, ".");
  EXPECT_EQ(FormatFloat("#,##0.0", 1234.56), "1,234.6");
  std::setlocale(LC_NUMERIC, Saved.c_str());
}

// Bytes that are not valid in the named charset, and unknown charsets, give an empty text rather
// than the raw bytes.
TEST(UserNumberFormat, ConvertsTheLocalesCharactersToUtf8) {
  EXPECT_EQ(ToUtf8("\xA0", "ISO-8859-1"), "\xC2\xA0");
  EXPECT_EQ(ToUtf8("\xE2\x80\xAF", "UTF-8"), "\xE2\x80\xAF");
  EXPECT_EQ(ToUtf8(".", "ANSI_X3.4-1968"), ".");
  EXPECT_EQ(ToUtf8("\xA0", "UTF-8"), "") << "not a UTF-8 character";
  EXPECT_EQ(ToUtf8(",", "NO-SUCH-CHARSET"), "");
}

TEST(UserNumberFormat, Latin1LocaleGroupsWithANoBreakSpaceInUtf8) {
  const std::string Saved = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale leaves the locale as it was, so there is nothing to restore before
  // skipping.
  if (std::setlocale(LC_NUMERIC, "fr_FR.ISO-8859-1") == nullptr) {
    GTEST_SKIP() << "the locale fr_FR.ISO-8859-1 is not generated here (tools/install-deps makes it as root)";
  }
  const TNumberFormat Fmt = UserNumberFormat();
  const std::string Grouped = FormatFloat("#,##0", 510000);
  std::setlocale(LC_NUMERIC, Saved.c_str());
  EXPECT_EQ(Fmt.ThousandSeparator, "\xC2\xA0");
  EXPECT_EQ(Fmt.DecimalSeparator, ",");
  // The literal is split because a hex escape takes in all the hex digits that follow it, and the
  // zeros would become part of \xA0.
  EXPECT_EQ(Grouped, "510\xC2\xA0"
                     "000");
}

#endif

} // namespace
