// What the command line echoes back (an unknown option as a terminal can show it safely), and the
// options of the class results, alone and together with the others.
#include "CommandLine_u.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Characters as a terminal counts them: every byte but UTF-8 continuation bytes starts one.
size_t CharacterCount(const std::string& Text) {
  size_t Count = 0;
  for (const char C : Text) {
    // Continuation bytes have the form 10xxxxxx, which the mask turns into 0x80. "ü" is 0xC3 0xBC:
    // the first byte masks to 0xC0 and counts, the second to 0x80 and does not, so it is one
    // character.
    Count += (static_cast<unsigned char>(C) & 0xC0) != 0x80 ? 1 : 0;
  }
  return Count;
}

// Looks for bytes below 0x20 and for 0x7F, so tabs and newlines count too. A C1 control written in
// UTF-8 is not noticed here; the table of escapes below has a case for it.
bool HasControlBytes(const std::string& Text) {
  for (const char C : Text) {
    // Without the cast, a signed char would make the bytes of "ü" negative and so smaller than
    // 0x20.
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x20 || Byte == 0x7F) {
      return true;
    }
  }
  return false;
}

// Shared by the two ShownArgument tests: what was typed, and exactly what should be shown for it.
struct TShownCase {
  std::string Argument;
  std::string Shown;
};

TEST(ShownArgument, EscapesWhatATerminalWouldObeyAndKeepsTheRest) {
  // Control bytes and bytes that are not valid UTF-8 turn into \x and two small hex digits, byte
  // by byte, while sound UTF-8 such as "größe" stays. The literal with \x9b is split in two
  // because a hex escape in C++ takes every hex digit that follows and would swallow the 31.
  const TShownCase Cases[] = {
      {"--frobnicate", "--frobnicate"},
      {"--größe", "--größe"},
      {"--\x1b[2J\x1b[31mred", "--\\x1b[2J\\x1b[31mred"},
      {"a\tb\rc\nd\x7f", "a\\x09b\\x0dc\\x0ad\\x7f"},
      {"--\xc2\x9b"
       "31m",
       "--\\xc2\\x9b31m"},                     // the one-byte CSI of a C1 terminal, as UTF-8
      {"--\xff\xfe", "--\\xff\\xfe"},          // not UTF-8 at all
      {"--\xc0\xaf", "--\\xc0\\xaf"},          // an overlong "/"
      {"--\xe2\x82", "--\\xe2\\x82"},          // cut short
      {"--\xed\xa0\x80", "--\\xed\\xa0\\x80"}, // a surrogate
  };
  for (const TShownCase& Case : Cases) {
    EXPECT_EQ(ShownArgument(Case.Argument), Case.Shown) << Case.Shown;
  }
}

// Piece may be longer than one character: an escape of four repeated 19 times makes 76. Zero times
// gives an empty text.
std::string Repeated(const std::string& Piece, size_t Times) {
  std::string Text;
  for (size_t I = 0; I < Times; ++I) {
    Text += Piece;
  }
  return Text;
}

TEST(ShownArgument, ALongArgumentIsCutToEightyCharactersAndSaysSo) {
  // Eighty characters fit whole; from 81 on, 77 are kept and three dots fill the rest. An escape
  // takes four places: 20 of them are exactly 80 and stay, while 21 would be 84, so 19 are kept,
  // which makes 76 and with the dots 79.
  const TShownCase Cases[] = {
      {Repeated("a", 80), Repeated("a", 80)},
      {Repeated("a", 81), Repeated("a", 77) + "..."},
      {Repeated("a", 5000), Repeated("a", 77) + "..."},
      {Repeated("ü", 100), Repeated("ü", 77) + "..."},
      {Repeated("\x07", 100), Repeated("\\x07", 19) + "..."}, // an escape is never cut in half
      {Repeated("\xe4", 20), Repeated("\\xe4", 20)},          // Latin-1 text: 80 characters shown
      {Repeated("\xe4", 21), Repeated("\\xe4", 19) + "..."},
  };
  for (const TShownCase& Case : Cases) {
    const std::string Shown = ShownArgument(Case.Argument);
    EXPECT_EQ(Shown, Case.Shown);
    // At most and not exactly the limit, since a cut in front of an escape can end at 79.
    EXPECT_LE(CharacterCount(Shown), MaxShownArgument) << Shown;
    EXPECT_FALSE(HasControlBytes(Shown)) << Shown;
  }
}

TEST(ParseCommandLine, EchoesAnUnknownOptionOnOneSafeLine) {
  // Holds control bytes and is far too long as well, so one error line shows both the escaping and
  // the cut.
  const TCommandLine Line = ParseCommandLine({"--\x1b]0;owned\x07" + std::string(500, 'x')});
  EXPECT_EQ(Line.Command, TCommand::cmWrong);
  EXPECT_FALSE(HasControlBytes(Line.Error)) << Line.Error;
  EXPECT_TRUE(Line.Error.starts_with("orbivane: unknown option '--\\x1b]0;owned\\x07xxx")) << Line.Error;
  // The dots stand inside the quotes: only the argument is shortened, and the hint at the help
  // survives whatever its length.
  EXPECT_TRUE(Line.Error.ends_with("...' (see 'orbivane --help')")) << Line.Error;
}

TEST(CommandLine, SoundOptionsStartTheGameAndCombineOnlyWithEachOther) {
  struct TCase {
    std::vector<std::string> Args;
    TCommand Command;
    bool Mute;
    bool Guidance;
  };
  // An option given twice is refused and not ignored, and "--muted" shows that an option has to
  // match as a whole word, not just at its start.
  const std::vector<TCase> Cases = {
      {{}, TCommand::cmGame, false, false},
      {{"--mute"}, TCommand::cmGame, true, false},
      {{"--audio-guidance"}, TCommand::cmGame, false, true},
      {{"--audio-guidance", "--mute"}, TCommand::cmGame, true, true},
      {{"--mute", "--mute"}, TCommand::cmWrong, false, false},
      {{"--mute", "--check"}, TCommand::cmWrong, false, false},
      {{"--check"}, TCommand::cmCheck, false, false},
      {{"--muted"}, TCommand::cmWrong, false, false},
  };
  for (const TCase& Case : Cases) {
    const TCommandLine Line = ParseCommandLine(Case.Args);
    const std::string Name = Case.Args.empty() ? "(none)" : Case.Args.front();
    EXPECT_EQ(Line.Command, Case.Command) << Name;
    // The two sound settings are compared only when the game starts; in the other rows their
    // values are not looked at.
    if (Line.Command == TCommand::cmGame) {
      EXPECT_EQ(Line.Mute, Case.Mute) << Name;
      EXPECT_EQ(Line.AudioGuidance, Case.Guidance) << Name;
    } else if (Line.Command == TCommand::cmWrong) {
      EXPECT_NE(Line.Error.find("--help"), std::string::npos) << Line.Error;
    }
  }
  for (const char* Option : {"--mute", "--audio-guidance"}) {
    EXPECT_NE(HelpText().find(Option), std::string::npos) << Option;
  }
}

TEST(ParseCommandLine, ReadsTheClassResultsOptions) {
  struct TCase {
    std::vector<std::string> Args;
    TCommand Command;
    std::string Folder, Team, Csv;
  };
  // Every row compares all three texts, so an option that was not given must leave its text empty.
  // The order of options does not matter, but --export-results takes its folder first and the CSV
  // file second. Quotes, commas and letters outside ASCII in a team's name come through unchanged.
  const std::vector<TCase> Cases = {
      {{}, TCommand::cmGame, "", "", ""},
      {{"--results-folder", "/srv/class-7b"}, TCommand::cmGame, "/srv/class-7b", "", ""},
      {{"--team", "Red Rockets"}, TCommand::cmGame, "", "Red Rockets", ""},
      {{"--team", "Ω, \"x\"", "--results-folder", "/srv/c"}, TCommand::cmGame, "/srv/c", "Ω, \"x\"", ""},
      {{"--results-folder", "/srv/c", "--team", "T"}, TCommand::cmGame, "/srv/c", "T", ""},
      {{"--class-results", "/srv/c"}, TCommand::cmClassResults, "/srv/c", "", ""},
      {{"--export-results", "/srv/c", "out.csv"}, TCommand::cmExportResults, "/srv/c", "", "out.csv"},
      {{"--check"}, TCommand::cmCheck, "", "", ""},
  };
  for (const TCase& C : Cases) {
    const TCommandLine Line = ParseCommandLine(C.Args);
    EXPECT_EQ(Line.Command, C.Command) << Line.Error;
    EXPECT_EQ(Line.ResultsFolder, C.Folder);
    EXPECT_EQ(Line.Team, C.Team);
    EXPECT_EQ(Line.CsvFile, C.Csv);
  }
}

TEST(ParseCommandLine, RefusesClassResultsOptionsThatDoNotFit) {
  // A value left out, a team of blanks only, and the same option twice even with another folder
  // are all refused. Options of the game do not go with a command of its own, in either order, and
  // a good option in front does not save an unknown one after it.
  const std::vector<std::vector<std::string>> Wrong = {
      {"--results-folder"},
      {"--export-results", "/srv/c"},
      {"--team", " "},
      {"--class-results", "/a", "--team", "T"},
      {"--team", "T", "--class-results", "/a"},
      {"--results-folder", "/a", "--export-results", "/a", "x.csv"},
      {"--results-folder", "/a", "--results-folder", "/b"},
      {"--class-results", "/a", "--check"},
      {"--team", "T", "--frobnicate"},
  };
  for (const auto& Args : Wrong) {
    const TCommandLine Line = ParseCommandLine(Args);
    EXPECT_EQ(Line.Command, TCommand::cmWrong) << Args.front();
    EXPECT_NE(Line.Error.find("--help"), std::string::npos) << Line.Error;
    // The message must stay on one line, as the program prints it to a terminal as a single line.
    EXPECT_EQ(Line.Error.find('\n'), std::string::npos) << Line.Error;
  }
}

// --lang goes with everything, before or after; a wrong line keeps the code its first --lang names,
// so that its error is told in that language.
TEST(ParseCommandLine, TakesOneLanguageBesideEveryCommand) {
  struct TCase {
    std::vector<std::string> Args;
    TCommand Command;
    std::string Language;
  };
  // The wrong rows show that parsing goes on after the first mistake: "--frobnicate --lang pl"
  // still yields pl. With two languages the first is kept, so de and fr give de, and a --lang with
  // no value or an empty one leaves the language empty.
  const std::vector<TCase> Cases = {
      {{"--lang", "de"}, TCommand::cmGame, "de"},
      {{"--mute", "--lang", "pt_BR", "--team", "T"}, TCommand::cmGame, "pt_BR"},
      {{"--lang", "pl", "--class-results", "/srv/c"}, TCommand::cmClassResults, "pl"},
      {{"--class-results", "/srv/c", "--lang", "fr"}, TCommand::cmClassResults, "fr"},
      {{"--lang", "es", "--export-results", "/srv/c", "x.csv"}, TCommand::cmExportResults, "es"},
      {{"--lang", "de", "--help"}, TCommand::cmHelp, "de"},
      {{"--help", "--lang", "de"}, TCommand::cmHelp, "de"},
      {{"--lang", "de", "--check"}, TCommand::cmCheck, "de"},
      {{"--check", "--lang", "it"}, TCommand::cmCheck, "it"},
      {{"--version", "--lang", "pl"}, TCommand::cmVersion, "pl"},
      {{"--lang"}, TCommand::cmWrong, ""},
      {{"--lang", ""}, TCommand::cmWrong, ""},
      {{"--lang", "de", "--lang", "fr"}, TCommand::cmWrong, "de"},
      {{"--lang", "de", "--help", "--check"}, TCommand::cmWrong, "de"},
      {{"--help", "--help"}, TCommand::cmWrong, ""},
      {{"--help", "--mute"}, TCommand::cmWrong, ""},
      {{"--team", "T", "--check"}, TCommand::cmWrong, ""},
      {{"--check", "--results-folder", "/srv/c"}, TCommand::cmWrong, ""},
      {{"--help", "--class-results", "/srv/c", "--lang", "fr"}, TCommand::cmWrong, "fr"},
      {{"--frobnicate", "--lang", "pl"}, TCommand::cmWrong, "pl"},
  };
  for (const TCase& C : Cases) {
    const TCommandLine Line = ParseCommandLine(C.Args);
    // Joins the whole line for the failure text, since many rows begin with the same option and
    // its first word would not tell them apart.
    std::string Name;
    for (const std::string& Arg : C.Args) {
      Name += Arg + " ";
    }
    EXPECT_EQ(Line.Command, C.Command) << Name << Line.Error;
    EXPECT_EQ(Line.Language, C.Language) << Name;
    if (Line.Command == TCommand::cmWrong) {
      EXPECT_NE(Line.Error.find("--help"), std::string::npos) << Line.Error;
    }
  }
  EXPECT_NE(HelpText().find("--lang"), std::string::npos);
}

TEST(RunLanguage, TheCommandLineBeforeTheSystemAndAnUnknownCodeRefusedOnOneLine) {
  const std::vector<std::string> Shipped = {"en", "de", "en_XA", "pl", "pt_BR"};
  // The system asks for de_DE.UTF-8, and the row without options expects de from it: region and
  // encoding are dropped to reach a shipped language.
  const TLanguageEnvironment German{"", "", "", "de_DE.UTF-8", {}};
  struct TCase {
    std::vector<std::string> Args;
    std::string Language;
  };
  // A hyphen is accepted for the underscore, so pt-BR finds pt_BR. The last row starts with a
  // shipped code but must not pass for it, and its newline must not break the error into two
  // lines.
  const std::vector<TCase> Cases = {
      {{}, "de"},
      {{"--lang", "pl"}, "pl"},
      {{"--lang", "pt-BR"}, "pt_BR"},
      {{"--lang", "en"}, "en"},
      {{"--lang", "en_XA"}, "en_XA"},
      {{"--lang", "xx"}, ""},
      {{"--lang", "de\nfake line"}, ""},
  };
  for (const TCase& C : Cases) {
    // Made anew for each row, so an error left by one row cannot be taken for the next one's.
    std::string Error;
    const std::string Language = RunLanguage(ParseCommandLine(C.Args), "", German, Shipped, Error);
    const std::string Name = C.Args.empty() ? "(none)" : C.Args.back();
    EXPECT_EQ(Language, C.Language) << Name;
    // Exactly one of the two is filled: a language to run in, or the reason there is none.
    EXPECT_EQ(Error.empty(), !Language.empty()) << Name;
    if (!Error.empty()) {
      EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
      // The blanks at both ends pin down the whole list. In Shipped en_XA stands between de and
      // pl, so finding these two side by side shows that it was left out.
      EXPECT_NE(Error.find(" en, de, pl, pt_BR "), std::string::npos)
          << "names the languages to choose: " << Error;
      EXPECT_EQ(Error.find("en_XA"), std::string::npos) << "not the testers' pseudo-language: " << Error;
      EXPECT_NE(Error.find("--help"), std::string::npos) << Error;
    }
  }
}

} // namespace
