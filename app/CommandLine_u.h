// What the program does when it is started with an option instead of as the game: the options
// work without a display, so a teacher can check an installation from a terminal or a script.
#pragma once

#include "Language_u.h"
#include "Message_u.h"

#include <functional>

#include <ostream>
#include <string>
#include <vector>

enum class TCommand { cmGame, cmHelp, cmVersion, cmCheck, cmClassResults, cmExportResults, cmWrong };

struct TCommandLine {
  TCommand Command = TCommand::cmGame;
  std::string Error;     // the one-line message for cmWrong, in English
  TMessage ErrorMessage; // the same without the program's name, for the player's language
  // The game's own options, for this run only: silence, and the flights' tones and callouts.
  bool Mute = false;
  bool AudioGuidance = false;
  std::string ResultsFolder; // the game: where results go (--results-folder); the class view and
                             // the export: the folder read
  std::string Team;          // the game: the team name to start with (--team)
  std::string CsvFile;       // the export: the file written
  std::string Language;      // the language asked for (--lang), "" for the system's; on a wrong
                             // line the code the first --lang names, which the error is told in
};

// Args are the program's arguments without the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& Args);
// How a message of the command line is said: in English, or in the run's language.
using TSay = std::function<std::string(const TMessage&)>;
std::string HelpText(const TSay& Say = EnglishText);
// The language the run speaks: the shipped language that --lang names; without --lang the one the
// player picked in the start screen's list (Picked, "" for none) while it is still shipped, or else
// the one the system's settings ask for. Empty, with the one-line Error, when --lang names none of
// Shipped.
std::string RunLanguage(const TCommandLine& Line, const std::string& Picked,
                        const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped,
                        TMessage& Error);
// The same with the error in English.
std::string RunLanguage(const TCommandLine& Line, const std::string& Picked,
                        const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped,
                        std::string& Error);
// A usage error as the terminal shows it: the program's name, then the error as Say says it.
std::string ErrorLine(const TMessage& Error, const TSay& Say = EnglishText);
std::string VersionText();
// An argument as a terminal may show it: control characters and bytes that are not UTF-8 written
// as \xNN, and cut to MaxShownArgument characters (ending in "...").
std::string ShownArgument(const std::string& Argument);
inline constexpr size_t MaxShownArgument = 80;
// Flushes Out. Status when all of it was written; otherwise says so on stderr and gives
// ExitOutputFailed (a full disk or a closed pipe must not look like success to a script).
int Written(std::ostream& Out, int Status);

// Exit statuses of the program.
inline constexpr int ExitOk = 0;
inline constexpr int ExitCheckFailed = 1;
inline constexpr int ExitExportFailed = 1;
inline constexpr int ExitWrongOption = 2;
inline constexpr int ExitOutputFailed = 1;
