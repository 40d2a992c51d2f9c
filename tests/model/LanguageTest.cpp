// The game speaks the language the system asks for, in the order the system's settings rank, and
// English when none of them names a language it ships.
#include "Language_u.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Portuguese is the one language here that is listed with a region, so it gets cases of its own
// below.
const std::vector<std::string> Languages = {"en", "de", "fr", "es", "it", "pl", "pt_BR"};

// An empty Expected means that no shipped language fits.
struct TMatchCase {
  const char* Code;
  const char* Expected;
};

class MatchLanguageTest : public testing::TestWithParam<TMatchCase> {};

TEST_P(MatchLanguageTest, NamesAShippedLanguageOrNone) {
  EXPECT_EQ(MatchLanguage(GetParam().Code, Languages), GetParam().Expected) << GetParam().Code;
}

// Only the part before a point or an @ counts, and a hyphen serves as an underscore. A region that
// is not shipped falls back to the language, so de_AT gives de, and both pt and pt_PT give pt_BR.
// The language itself must match whole and in lower case: deu and DE find nothing, nor does _BR,
// whose language is empty.
INSTANTIATE_TEST_SUITE_P(Codes, MatchLanguageTest,
                         testing::Values(TMatchCase{"de", "de"}, TMatchCase{"pt_BR", "pt_BR"},
                                         TMatchCase{"pt-BR", "pt_BR"}, TMatchCase{"de_DE.UTF-8", "de"},
                                         TMatchCase{"de_AT@euro", "de"}, TMatchCase{"pl_PL.ISO-8859-2", "pl"},
                                         TMatchCase{"pt_PT.UTF-8", "pt_BR"}, TMatchCase{"pt", "pt_BR"},
                                         TMatchCase{"en_GB.UTF-8", "en"}, TMatchCase{"ja_JP.UTF-8", ""},
                                         TMatchCase{"C", ""}, TMatchCase{"POSIX", ""},
                                         TMatchCase{"C.UTF-8", ""}, TMatchCase{"", ""},
                                         TMatchCase{".UTF-8", ""}, TMatchCase{"_BR", ""},
                                         TMatchCase{"deu", ""}, TMatchCase{"DE", ""}));

// Environment is filled in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG and then the desktop's
// ranked list; an empty string stands for a variable that is not set.
struct TSystemCase {
  const char* Name;
  TLanguageEnvironment Environment;
  const char* Expected;
};

class SystemLanguageTest : public testing::TestWithParam<TSystemCase> {};

TEST_P(SystemLanguageTest, FollowsTheSettingsInTheirOrder) {
  EXPECT_EQ(SystemLanguage(GetParam().Environment, Languages), GetParam().Expected);
}

// LANGUAGE is a list to search, while the locale is a single choice. With ja:ko in LANGUAGE the
// search goes on to LANG, but ja_JP in LC_ALL settles on English even though LANG says de_DE. The
// desktop's list counts only when no locale variable is set, and unshipped entries in it are
// passed over.
INSTANTIATE_TEST_SUITE_P(
    Settings, SystemLanguageTest,
    testing::Values(
        TSystemCase{"NothingSet", {}, "en"}, TSystemCase{"LangAlone", {"", "", "", "fr_FR.UTF-8", {}}, "fr"},
        TSystemCase{"LanguageBeforeLang", {"it", "", "", "de_DE.UTF-8", {}}, "it"},
        TSystemCase{"LanguageListInItsOrder", {"ja:pl:de", "", "", "", {}}, "pl"},
        TSystemCase{"LanguageListWithEmptyEntries", {"::es:", "", "", "", {}}, "es"},
        TSystemCase{"UnshippedLanguageListFallsToTheLocale", {"ja:ko", "", "", "de_DE", {}}, "de"},
        TSystemCase{"LcAllBeforeLcMessages", {"", "es_ES", "pl_PL", "de_DE", {}}, "es"},
        TSystemCase{"LcMessagesBeforeLang", {"", "", "pl_PL", "de_DE", {}}, "pl"},
        TSystemCase{"TheFirstSetLocaleDecidesEvenUnshipped", {"", "ja_JP", "", "de_DE", {}}, "en"},
        TSystemCase{"CLocaleIsEnglish", {"", "C", "", "de_DE", {}}, "en"},
        TSystemCase{"BrazilianPortuguese", {"", "", "", "pt_BR.UTF-8", {}}, "pt_BR"},
        TSystemCase{"DesktopWhenNothingIsSet", {"", "", "", "", {"pl-PL", "en-US"}}, "pl"},
        TSystemCase{"DesktopListInItsOrder", {"", "", "", "", {"ja-JP", "pt-BR", "de-DE"}}, "pt_BR"},
        TSystemCase{"AnySetLocaleBeforeTheDesktop", {"", "", "", "ja_JP", {"de-DE"}}, "en"},
        TSystemCase{"LanguageListBeforeTheDesktop", {"it", "", "", "", {"fr-FR"}}, "it"},
        TSystemCase{"UnshippedDesktopIsEnglish", {"", "", "", "", {"ja-JP", "ko-KR"}}, "en"}),
    [](const testing::TestParamInfo<TSystemCase>& Info) { return std::string(Info.param.Name); });

// The list offers only what the game ships, English first, each language under a name of its own.
TEST(PickableLanguages, OnlyShippedLanguagesEnglishFirstAndNeverThePseudoLanguage) {
  // The first case holds the pseudo-language and an empty code, the third the unknown code xx;
  // these are dropped without disturbing the rest.
  const struct {
    std::vector<std::string> Shipped;
    std::vector<std::string> Offered;
  } Cases[] = {
      {{"en", "de", "en_XA", "pl", {}}, {"en", "de", "pl"}},
      {{"pl", "en"}, {"en", "pl"}},
      {{"en", "xx"}, {"en"}},
  };
  for (const auto& Case : Cases) {
    std::vector<std::string> Codes;
    for (const TPickableLanguage& Language : PickableLanguages(Case.Shipped)) {
      Codes.push_back(Language.Code);
    }
    EXPECT_EQ(Codes, Case.Offered);
  }
  const std::vector<TPickableLanguage> All = PickableLanguages(Languages);
  ASSERT_EQ(All.size(), Languages.size());
  for (size_t I = 0; I < All.size(); ++I) {
    EXPECT_NE(All[I].Name, All[I].Code);
    for (size_t J = 0; J < I; ++J) {
      EXPECT_NE(All[I].Name, All[J].Name);
    }
  }
}

} // namespace
