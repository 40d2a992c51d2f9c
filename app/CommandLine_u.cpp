#include "CommandLine_u.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

namespace {

std::string PointerToHelp() {
  return " (see 'orbivane --help')";
}

std::string Escaped(unsigned char Byte) {
  static const char Hex[] = "0123456789abcdef";
  return {'\\', 'x', Hex[Byte >> 4], Hex[Byte & 15]};
}

// The length of the UTF-8 sequence at Start that encodes a printable character (U+00A0 and up),
// or 0 when the bytes there are not one.
size_t PrintableSequenceAt(const std::string& Text, size_t Start) {
  const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(Start);
  const size_t Length = Lead >= 0xF0 && Lead <= 0xF4 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC2 ? 2 : 0;
  if (Length == 0 || Lead > 0xF4 || Start + Length > Text.size()) {
    return 0;
  }
  uint32_t Code = Lead & (0x7F >> Length);
  for (size_t I = 1; I < Length; ++I) {
    if ((Byte(Start + I) & 0xC0) != 0x80) {
      return 0;
    }
    Code = Code << 6 | (Byte(Start + I) & 0x3F);
  }
  const uint32_t Shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool Valid = Code >= Shortest[Length] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF);
  return Valid && Code >= 0xA0 ? Length : 0;
}

// The argument split into what each of its characters shows as.
std::vector<std::string> ShownCharacters(const std::string& Argument) {
  std::vector<std::string> Shown;
  for (size_t I = 0; I < Argument.size();) {
    const auto Byte = static_cast<unsigned char>(Argument[I]);
    const size_t Sequence = Byte >= 0x80 ? PrintableSequenceAt(Argument, I) : 0;
    if (Sequence > 0) {
      Shown.push_back(Argument.substr(I, Sequence));
      I += Sequence;
    } else {
      Shown.push_back(Byte < 0x20 || Byte >= 0x7F ? Escaped(Byte) : std::string(1, Argument[I]));
      ++I;
    }
  }
  return Shown;
}

TCommandLine Wrong(const std::string& Why) {
  TCommandLine Line;
  Line.Command = TCommand::cmWrong;
  Line.Error = "orbivane: " + Why + PointerToHelp();
  return Line;
}

// The options that stand alone, and how many values each of the others takes.
const std::map<std::string, TCommand> AloneOptions = {
    {"--help", TCommand::cmHelp}, {"--version", TCommand::cmVersion}, {"--check", TCommand::cmCheck}};
const std::map<std::string, std::size_t> ValueCounts = {
    {"--mute", 0}, {"--audio-guidance", 0}, {"--results-folder", 1},
    {"--team", 1}, {"--class-results", 1},  {"--export-results", 2},
    {"--lang", 1}};

// Puts one option with its values into Line; false when it clashes with what is already there.
// The team and the results folder go with the game; the class view and the export stand alone; the
// language goes with each of them.
bool Apply(const std::string& Option, const std::vector<std::string>& Values, TCommandLine& Line) {
  if (Option == "--lang") {
    const bool Again = !Line.Language.empty();
    Line.Language = Values[0];
    return !Again;
  }
  const bool Game = Line.Command == TCommand::cmGame;
  if (Option == "--mute" || Option == "--audio-guidance") {
    bool& Flag = Option == "--mute" ? Line.Mute : Line.AudioGuidance;
    const bool Again = Flag;
    Flag = true;
    return Game && !Again;
  }
  if (Option == "--team") {
    Line.Team = Values[0];
    return Game;
  }
  const bool FolderFree = Line.ResultsFolder.empty();
  if (Option == "--results-folder") {
    Line.ResultsFolder = Values[0];
    return Game && FolderFree;
  }
  if (!Game || !FolderFree || !Line.Team.empty() || Line.Mute || Line.AudioGuidance)
    return false;
  Line.ResultsFolder = Values[0];
  Line.Command = Option == "--class-results" ? TCommand::cmClassResults : TCommand::cmExportResults;
  if (Line.Command == TCommand::cmExportResults)
    Line.CsvFile = Values[1];
  return true;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  if (Args.size() == 1 && AloneOptions.count(Args.front())) {
    TCommandLine Alone;
    Alone.Command = AloneOptions.at(Args.front());
    return Alone;
  }
  TCommandLine Line;
  for (std::size_t I = 0; I < Args.size();) {
    const std::string& Option = Args[I];
    if (AloneOptions.count(Option))
      return Wrong("give " + Option + " alone");
    const auto Count = ValueCounts.find(Option);
    if (Count == ValueCounts.end())
      return Wrong("unknown option '" + ShownArgument(Option) + "'");
    if (Args.size() - I - 1 < Count->second)
      return Wrong(Option + " needs " + (Count->second == 1 ? "a value" : "two values"));
    const std::vector<std::string> Values(Args.begin() + static_cast<std::ptrdiff_t>(I + 1),
                                          Args.begin() + static_cast<std::ptrdiff_t>(I + 1 + Count->second));
    if (Option == "--lang" && Values[0].empty())
      return Wrong("--lang needs a language code");
    if (!Apply(Option, Values, Line))
      return Wrong(Option + " does not go with the options before it");
    I += 1 + Count->second;
  }
  if (Line.Command == TCommand::cmGame && !Line.Team.empty() &&
      Line.Team.find_first_not_of(" \t") == std::string::npos)
    return Wrong("--team needs a name");
  return Line;
}

std::string HelpText() {
  return "Usage: orbivane [OPTION]\n"
         "Design a Moon rocket, launch it and land it on the Moon.\n"
         "Without an option the game starts.\n"
         "\n"
         "  --mute            start the game without sound, whatever the settings say\n"
         "  --audio-guidance  start the game with audio guidance: the flights' tones and\n"
         "                    spoken callouts (Ctrl+M turns all sound on and off)\n"
         "  --lang CODE       speak the language CODE (such as de or pt_BR) instead of the\n"
         "                    one the system's settings ask for\n"
         "  --check           check that every picture and part file is found and can be\n"
         "                    read; print one line for each file that cannot, then exit\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Class results (see the README's \"For teachers\"):\n"
         "  --results-folder DIR   start the game with DIR as the class results folder\n"
         "                         (instead of the folder the settings give, if any)\n"
         "  --team NAME            start the game with NAME as the team name\n"
         "  --class-results DIR    show the class results saved in DIR\n"
         "  --export-results DIR FILE.csv\n"
         "                         write the results saved in DIR to FILE.csv and exit\n"
         "\n"
         "Exit status: 0 when all is well; 1 when --check finds a missing or broken file,\n"
         "when --export-results cannot read DIR or write FILE.csv, when the output cannot be\n"
         "written, or without a graphical display; 2 for a wrong option.\n";
}

std::string RunLanguage(const TCommandLine& Line, const std::string& Picked,
                        const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped,
                        std::string& Error) {
  if (Line.Language.empty()) {
    const std::string PickedShipped = MatchLanguage(Picked, Shipped);
    return PickedShipped.empty() ? SystemLanguage(Environment, Shipped) : PickedShipped;
  }
  const std::string Language = MatchLanguage(Line.Language, Shipped);
  if (Language.empty()) {
    std::string Known;
    for (const std::string& Each : Shipped) {
      Known += (Known.empty() ? "" : ", ") + Each;
    }
    Error = "orbivane: unknown language '" + ShownArgument(Line.Language) + "'; the game speaks " + Known +
            PointerToHelp();
  }
  return Language;
}

std::string VersionText() {
  return "orbivane " ORBIVANE_VERSION "\n";
}

std::string ShownArgument(const std::string& Argument) {
  const std::vector<std::string> Characters = ShownCharacters(Argument);
  // An escape shows as four characters; a UTF-8 sequence as one.
  const auto Width = [](const std::string& Character) { return Character[0] == '\\' ? Character.size() : 1; };
  size_t Total = 0;
  for (const std::string& Character : Characters) {
    Total += Width(Character);
  }
  const std::string Ellipsis = "...";
  const size_t Room = Total <= MaxShownArgument ? Total : MaxShownArgument - Ellipsis.size();
  std::string Shown;
  size_t Count = 0;
  for (const std::string& Character : Characters) {
    if (Count + Width(Character) > Room) {
      return Shown + Ellipsis;
    }
    Shown += Character;
    Count += Width(Character);
  }
  return Shown;
}

int Written(std::ostream& Out, int Status) {
  errno = 0;
  Out.flush();
  if (Out) {
    return Status;
  }
  std::cerr << "orbivane: the output could not be written" << (errno != 0 ? ": " : "")
            << (errno != 0 ? std::strerror(errno) : "") << '\n';
  return ExitOutputFailed;
}
