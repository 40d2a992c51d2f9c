/*
 * Finds the translation to use by trying ever looser matches of a locale name against the list of
 * shipped languages. SystemLanguage goes through the settings in order of precedence and hands
 * each candidate to MatchLanguage, where an empty result means no match. The functions keep no
 * state, and the shipped list comes from the caller.
 */
#include "Language_u.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Variable(const char* Name) {
  const char* Value = std::getenv(Name);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return Value != nullptr ? Value : "";
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
std::string LanguageAndRegion(const std::string& Code) {
  std::string Name = Code.substr(0, Code.find_first_of(".@"));
  std::replace(Name.begin(), Name.end(), '-', '_');
  return Name;
}

std::string LanguageOf(const std::string& Name) {
  return Name.substr(0, Name.find('_'));
}

bool Shipped(const std::vector<std::string>& Languages, const std::string& Name) {
  return std::find(Languages.begin(), Languages.end(), Name) != Languages.end();
}

// An empty List gives one empty part, which MatchLanguage turns into no match.
std::vector<std::string> Split(const std::string& List, char Separator) {
  std::vector<std::string> Parts;
  std::size_t Start = 0;
  while (Start <= List.size()) {
    const std::size_t End = std::min(List.find(Separator, Start), List.size());
    Parts.push_back(List.substr(Start, End - Start));
    // After the last part this lands one past List.size(), which ends the loop.
    Start = End + 1;
  }
  return Parts;
}

// Every language the game has a translation for, in the order the list offers them.
const TPickableLanguage NamedLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"pt_BR", "Portugu\u00eas (Brasil)"},
};

} // namespace

TLanguageEnvironment LanguageEnvironment() {
  // Desktop is left empty here, since no variable holds it.
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), {}};
}

std::string MatchLanguage(const std::string& Code, const std::vector<std::string>& Languages) {
  const std::string Name = LanguageAndRegion(Code);
  if (Name.empty()) {
    return {};
  }
  if (Shipped(Languages, Name)) {
    return Name;
  }
  const std::string Language = LanguageOf(Name);
  if (Shipped(Languages, Language)) {
    return Language;
  }
  // With several regions of one language shipped, the first in the order of Languages wins.
  const auto SameLanguage = std::find_if(Languages.begin(), Languages.end(), [&](const std::string& Each) {
    return LanguageOf(Each) == Language;
  });
  return SameLanguage != Languages.end() ? *SameLanguage : std::string();
}

std::string SystemLanguage(const TLanguageEnvironment& Environment,
                           const std::vector<std::string>& Languages) {
  for (const std::string& Preferred : Split(Environment.Language, ':')) {
    const std::string Match = MatchLanguage(Preferred, Languages);
    if (!Match.empty()) {
      return Match;
    }
  }
  for (const std::string* Locale : {&Environment.LcAll, &Environment.LcMessages, &Environment.Lang}) {
    if (!Locale->empty()) {
      const std::string Match = MatchLanguage(*Locale, Languages);
      // A locale that is set ends the search even without a match, so Desktop is not consulted
      // after it.
      return Match.empty() ? SourceLanguage : Match;
    }
  }
  for (const std::string& Preferred : Environment.Desktop) {
    const std::string Match = MatchLanguage(Preferred, Languages);
    if (!Match.empty()) {
      return Match;
    }
  }
  return SourceLanguage;
}

std::vector<TPickableLanguage> PickableLanguages(const std::vector<std::string>& Languages) {
  std::vector<TPickableLanguage> Result;
  // Walking the named table, not Languages, gives the result the table's order.
  for (const TPickableLanguage& Language : NamedLanguages) {
    if (Shipped(Languages, Language.Code)) {
      Result.push_back(Language);
    }
  }
  return Result;
}
