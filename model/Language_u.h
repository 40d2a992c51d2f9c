// Which of the game's languages the player reads: the one the command line names, or else the one
// the system's settings ask for, or else English, the language the game is written in.
#pragma once

#include <string>
#include <vector>

inline const std::string SourceLanguage = "en";

// The settings that name the system's language, as the environment gives them ("" when unset).
struct TLanguageEnvironment {
  std::string Language;   // LANGUAGE: languages in order of preference, "de:fr"
  std::string LcAll;      // LC_ALL
  std::string LcMessages; // LC_MESSAGES
  std::string Lang;       // LANG
  // The desktop's display languages in order of preference, where the system keeps them outside the
  // environment (Windows sets none of the variables above): "pl-PL", "en-US".
  std::vector<std::string> Desktop;
};
TLanguageEnvironment LanguageEnvironment();

// The shipped language that Code names, empty for none. Code may carry a region ("pt_BR", "pt-BR"),
// a character set and a modifier ("de_DE.UTF-8@euro"); a region the game does not ship falls back to
// its language ("de_AT" reads "de"), and a language shipped only for one region takes that region
// ("pt" reads "pt_BR").
std::string MatchLanguage(const std::string& Code, const std::vector<std::string>& Shipped);

// A language the player can pick: its code and its name as its own speakers write it ("Deutsch").
struct TPickableLanguage {
  std::string Code;
  std::string Name;
};
// The shipped languages a player can pick, each named in itself, English first; a shipped language
// without such a name (the pseudo-language, a check for developers) is not offered.
std::vector<TPickableLanguage> PickableLanguages(const std::vector<std::string>& Shipped);

// LANGUAGE's list in its order, then the locale that LC_ALL, LC_MESSAGES or LANG sets (the first of
// them that is set, as for every other program); when none is set, the desktop's languages in their
// order; English when none names a shipped language.
std::string SystemLanguage(const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped);
