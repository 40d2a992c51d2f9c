#include "CommandLine_u.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

namespace {

// A usage error points to the help, whose command keeps its spelling.
TMessage UsageLine(TMessage Why) {
  //: A wrong command line: %1 says what is wrong, %2 is the command that shows the help.
  return Message(ORBIVANE_TR("CommandLine", "%1 (see '%2')"), {std::move(Why), Verbatim("orbivane --help")});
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

TCommandLine Wrong(TMessage Why) {
  TCommandLine Line;
  Line.Command = TCommand::cmWrong;
  Line.ErrorMessage = UsageLine(std::move(Why));
  Line.Error = ErrorLine(Line.ErrorMessage);
  return Line;
}

// A usage error about Option, which the message names as it is spelt.
TCommandLine WrongOption(TMessageTemplate Why, const std::string& Option) {
  return Wrong(Message(Why, {Verbatim(Option)}));
}

// The options that stand alone, and how many values each of the others takes.
const std::map<std::string, TCommand> AloneOptions = {
    {"--help", TCommand::cmHelp}, {"--version", TCommand::cmVersion}, {"--check", TCommand::cmCheck}};
const std::map<std::string, std::size_t> ValueCounts = {{"--help", 0},           {"--version", 0},
                                                        {"--check", 0},          {"--mute", 0},
                                                        {"--audio-guidance", 0}, {"--results-folder", 1},
                                                        {"--team", 1},           {"--class-results", 1},
                                                        {"--export-results", 2}, {"--lang", 1}};

// True when Line asks for nothing but the game, in the language it may name.
bool OnlyTheGame(const TCommandLine& Line) {
  return Line.Command == TCommand::cmGame && Line.ResultsFolder.empty() && Line.Team.empty() && !Line.Mute &&
         !Line.AudioGuidance;
}

// Puts one option with its values into Line; false when it clashes with what is already there.
// The team and the results folder go with the game; the help, the version, the check, the class view
// and the export stand alone; the language goes with each of them.
bool Apply(const std::string& Option, const std::vector<std::string>& Values, TCommandLine& Line) {
  if (Option == "--lang") {
    const bool Again = !Line.Language.empty();
    Line.Language = Values[0];
    return !Again;
  }
  if (AloneOptions.count(Option)) {
    const bool Free = OnlyTheGame(Line);
    Line.Command = AloneOptions.at(Option);
    return Free;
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
  if (!OnlyTheGame(Line))
    return false;
  Line.ResultsFolder = Values[0];
  Line.Command = Option == "--class-results" ? TCommand::cmClassResults : TCommand::cmExportResults;
  if (Line.Command == TCommand::cmExportResults)
    Line.CsvFile = Values[1];
  return true;
}

struct THelpOption {
  const char* Option; // as it is typed, with its values
  TMessageTemplate Says;
};

// Where an option's description starts; an option that reaches it has its description on the next line.
constexpr std::size_t GameOptionColumn = 20;
constexpr std::size_t ClassOptionColumn = 25;

// The translators keep each description's lines under 60 characters, as the English does.
std::vector<THelpOption> GameOptions() {
  return {
      {"--mute", ORBIVANE_TR("CommandLine", "start the game without sound, whatever the settings say")},
      //: Ctrl+M is a key.
      {"--audio-guidance",
       ORBIVANE_TR("CommandLine", "start the game with audio guidance: the flights' tones and\n"
                                  "spoken callouts (Ctrl+M turns all sound on and off)")},
      //: CODE stands for a language code; keep "de" and "pt_BR".
      {"--lang CODE",
       ORBIVANE_TR("CommandLine", "speak the language CODE (such as de or pt_BR) instead of the\n"
                                  "one the system's settings ask for")},
      {"--check", ORBIVANE_TR("CommandLine", "check that every picture and part file is found and can be\n"
                                             "read; print one line for each file that cannot, then exit")},
      {"--help", ORBIVANE_TR("CommandLine", "show this help and exit")},
      {"--version", ORBIVANE_TR("CommandLine", "show the version and exit")},
  };
}

std::vector<THelpOption> ClassOptions() {
  return {
      //: DIR stands for a folder.
      {"--results-folder DIR",
       ORBIVANE_TR("CommandLine", "start the game with DIR as the class results folder\n"
                                  "(instead of the folder the settings give, if any)")},
      //: NAME stands for the team's name.
      {"--team NAME", ORBIVANE_TR("CommandLine", "start the game with NAME as the team name")},
      {"--class-results DIR", ORBIVANE_TR("CommandLine", "show the class results saved in DIR")},
      //: DIR stands for a folder, FILE.csv for the file written.
      {"--export-results DIR FILE.csv",
       ORBIVANE_TR("CommandLine", "write the results saved in DIR to FILE.csv and exit")},
  };
}

// Each option indented by two, its description from Column on, each further line of it too.
std::string OptionLines(const std::vector<THelpOption>& Options, std::size_t Column, const TSay& Say) {
  const std::string Indent(Column, ' ');
  std::string Text;
  for (const THelpOption& Each : Options) {
    std::string Line = "  " + std::string(Each.Option);
    Line += Line.size() + 2 <= Column ? std::string(Column - Line.size(), ' ') : "\n" + Indent;
    const std::string Says = Say(Message(Each.Says));
    for (std::size_t Start = 0; Start <= Says.size();) {
      const std::size_t End = std::min(Says.find('\n', Start), Says.size());
      Text += (Start == 0 ? Line : Indent) + Says.substr(Start, End - Start) + "\n";
      Start = End + 1;
    }
  }
  return Text;
}

} // namespace

namespace {

TCommandLine ParseOptions(const std::vector<std::string>& Args) {
  TCommandLine Line;
  for (std::size_t I = 0; I < Args.size();) {
    const std::string& Option = Args[I];
    const auto Count = ValueCounts.find(Option);
    //: %1 is what was typed, as a terminal can show it.
    if (Count == ValueCounts.end())
      return WrongOption(ORBIVANE_TR("CommandLine", "unknown option '%1'"), ShownArgument(Option));
    if (Args.size() - I - 1 < Count->second)
      return WrongOption(Count->second == 1 ? ORBIVANE_TR("CommandLine", "%1 needs a value")
                                            : ORBIVANE_TR("CommandLine", "%1 needs two values"),
                         Option);
    const std::vector<std::string> Values(Args.begin() + static_cast<std::ptrdiff_t>(I + 1),
                                          Args.begin() + static_cast<std::ptrdiff_t>(I + 1 + Count->second));
    if (Option == "--lang" && Values[0].empty())
      return WrongOption(ORBIVANE_TR("CommandLine", "%1 needs a language code"), Option);
    if (!Apply(Option, Values, Line))
      return WrongOption(ORBIVANE_TR("CommandLine", "%1 does not go with the options before it"), Option);
    I += 1 + Count->second;
  }
  if (Line.Command == TCommand::cmGame && !Line.Team.empty() &&
      Line.Team.find_first_not_of(" \t") == std::string::npos)
    return WrongOption(ORBIVANE_TR("CommandLine", "%1 needs a name"), "--team");
  return Line;
}

// The code that the first --lang names, wherever it stands: a wrong command line is still told in it.
std::string LanguageAsked(const std::vector<std::string>& Args) {
  const auto Lang = std::find(Args.begin(), Args.end(), "--lang");
  return Lang != Args.end() && Lang + 1 != Args.end() ? *(Lang + 1) : std::string();
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  TCommandLine Line = ParseOptions(Args);
  if (Line.Command == TCommand::cmWrong) {
    Line.Language = LanguageAsked(Args);
  }
  return Line;
}

std::string HelpText(const TSay& Say) {
  //: The help's opening lines. Keep "orbivane"; no line longer than 80 characters.
  std::string Text =
      Say(Message(ORBIVANE_TR("CommandLine", "Usage: orbivane [OPTION]\n"
                                             "Design a Moon rocket, launch it and land it on "
                                             "the Moon.\nWithout an option the game starts."))) +
      "\n\n";
  Text += OptionLines(GameOptions(), GameOptionColumn, Say) + "\n";
  //: Keep the quoted title: it is the README's own.
  Text +=
      Say(Message(ORBIVANE_TR("CommandLine", "Class results (see the README's \"For teachers\"):"))) + "\n";
  Text += OptionLines(ClassOptions(), ClassOptionColumn, Say) + "\n";
  //: The help's last lines. Keep the options as they are; no line longer than 80 characters.
  return Text +
         Say(Message(ORBIVANE_TR("CommandLine",
                                 "Exit status: 0 when all is well; 1 when --check finds a missing or "
                                 "broken file,\nwhen --export-results cannot read DIR or write FILE.csv, "
                                 "when the output cannot be\nwritten, or without a graphical display; 2 "
                                 "for a wrong option."))) +
         "\n";
}

std::string RunLanguage(const TCommandLine& Line, const std::string& Picked,
                        const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped,
                        TMessage& Error) {
  if (Line.Language.empty()) {
    const std::string PickedShipped = MatchLanguage(Picked, Shipped);
    return PickedShipped.empty() ? SystemLanguage(Environment, Shipped) : PickedShipped;
  }
  const std::string Language = MatchLanguage(Line.Language, Shipped);
  if (Language.empty()) {
    // The pseudo-language is there for testers, who know its code; a player is offered the others.
    std::string Known;
    for (const TPickableLanguage& Each : PickableLanguages(Shipped)) {
      Known += (Known.empty() ? "" : ", ") + Each.Code;
    }
    //: %1 is the code asked for, %2 the list of codes the game has, such as: en, de, fr
    Error = UsageLine(Message(ORBIVANE_TR("CommandLine", "unknown language '%1'; the game speaks %2"),
                              {Verbatim(ShownArgument(Line.Language)), Verbatim(Known)}));
  }
  return Language;
}

std::string RunLanguage(const TCommandLine& Line, const std::string& Picked,
                        const TLanguageEnvironment& Environment, const std::vector<std::string>& Shipped,
                        std::string& Error) {
  TMessage Why;
  const std::string Language = RunLanguage(Line, Picked, Environment, Shipped, Why);
  if (Language.empty()) {
    Error = ErrorLine(Why);
  }
  return Language;
}

std::string ErrorLine(const TMessage& Error, const TSay& Say) {
  return "orbivane: " + Say(Error);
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
