// What the program prints instead of its windows (the help, a wrong option, --check, the export, no
// display) speaks the language the run speaks, in the layout and with the option spellings of the
// English. The pseudo-language shows what escaped the translator.
#include "AssetCheck_u.h"
#include "CommandLine_u.h"
#include "NoDisplay_u.h"
#include "Translate_u.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks the printed texts in two ways: in this process, by handing a translator to HelpText and
// ErrorLine, and from outside, by running the built program through RunProgram and reading its
// exit status and both output streams. Pseudo-language text carries accented letters and opens
// with a bracket, so a line with neither was left in English. For the help and the wrong options,
// the expected output is made here with the same functions and compared whole. ProgramFollowsLang
// adds two prepared environments, so that the language set on the tester's computer does not
// decide the result.
const std::string Pseudo = "en_XA";

// Has the form that HelpText and ErrorLine take as their translator, so a test gets
// pseudo-language text without changing the language installed in this process.
std::string SaidInPseudo(const TMessage& M) {
  return TranslatedTextIn(Pseudo, M).toStdString();
}

// In UTF-8 every byte of a character outside ASCII is 0x80 or more. The cast matters where char is
// signed: there such bytes are negative and the comparison would never hold.
bool HasAccentedLetter(const std::string& Text) {
  return std::any_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) >= 0x80; });
}

// Blank lines are kept, but a closing newline adds no line: "a\n\nb\n" gives "a", "" and "b".
// Without a further newline, find returns npos, which min cuts to the size; Start then lies past
// the end and the loop stops.
std::vector<std::string> LinesOf(const std::string& Text) {
  std::vector<std::string> Lines;
  for (std::size_t Start = 0; Start < Text.size();) {
    const std::size_t End = std::min(Text.find('\n', Start), Text.size());
    Lines.push_back(Text.substr(Start, End - Start));
    Start = End + 1;
  }
  return Lines;
}

// The part of a help line before its words: the indent, the option with its values and the blanks
// up to its description.
std::string OptionPart(const std::string& Line) {
  // Each piece may be absent, so the pattern matches any line. "  --team NAME  Words" gives "
  // --team NAME  ", and a line without an option gives its indent. Value words start with a
  // capital after one blank, so a description must stand at least two blanks away or its first
  // word would be taken for a value.
  static const QRegularExpression Option(QStringLiteral("^ *(--[a-z-]+( [A-Z][A-Za-z.]*)*)? *"));
  return Option.match(QString::fromStdString(Line)).captured(0).toStdString();
}

TEST(HelpInAnotherLanguage, KeepsEveryOptionAndItsColumnAndTranslatesEveryWord) {
  const std::vector<std::string> English = LinesOf(HelpText());
  const std::vector<std::string> Translated = LinesOf(HelpText(SaidInPseudo));
  // The loop reads both lists by the same index, so unequal lengths must end the test here.
  ASSERT_EQ(Translated.size(), English.size()) << HelpText(SaidInPseudo);
  for (std::size_t I = 0; I < English.size(); ++I) {
    const std::string Kept = OptionPart(English[I]);
    EXPECT_TRUE(Translated[I].starts_with(Kept)) << English[I] << "\n" << Translated[I];
    // A blank line, or an option alone on its line, has no words to translate.
    if (English[I].size() > Kept.size()) {
      EXPECT_TRUE(HasAccentedLetter(Translated[I].substr(Kept.size()))) << Translated[I];
    }
  }
}

TEST(UsageErrorInAnotherLanguage, IsOneTranslatedLineThatKeepsTheOptionsSpelling) {
  struct TCase {
    std::vector<std::string> Args;
    std::string Named; // what the line must show as typed
  };
  // Covers an unknown option, options that do not go together, values left out or blank, and an
  // option given twice. Named carries quotes only where the line must show them too.
  const TCase Cases[] = {
      {{"--frobnicate"}, "'--frobnicate'"},
      {{"--mute", "--check"}, "--check"},
      {{"--team"}, "--team"},
      {{"--export-results", "/srv/c"}, "--export-results"},
      {{"--lang", ""}, "--lang"},
      {{"--mute", "--mute"}, "--mute"},
      {{"--team", " "}, "--team"},
  };
  for (const TCase& C : Cases) {
    const TCommandLine Line = ParseCommandLine(C.Args);
    ASSERT_EQ(Line.Command, TCommand::cmWrong) << C.Named;
    // Ties the two forms together: the message spoken without a translator has to equal the ready
    // English text in Error.
    EXPECT_EQ(ErrorLine(Line.ErrorMessage), Line.Error) << "the English line is the message's";
    const std::string Said = ErrorLine(Line.ErrorMessage, SaidInPseudo);
    EXPECT_NE(Said, Line.Error);
    EXPECT_TRUE(Said.starts_with("orbivane: ")) << Said;
    EXPECT_NE(Said.find(C.Named), std::string::npos) << Said;
    EXPECT_NE(Said.find("'orbivane --help'"), std::string::npos) << Said;
    EXPECT_EQ(Said.find('\n'), std::string::npos) << Said;
    EXPECT_TRUE(HasAccentedLetter(Said)) << Said;
  }
}

TEST(UnknownLanguage, IsToldInAnotherLanguageWithTheCodesAsTheyAre) {
  TMessage Error;
  const std::vector<std::string> Shipped = {"en", "de", "pt_BR"};
  // The refusal comes back as a message and not as finished text, so it can be spoken in another
  // language afterwards.
  EXPECT_TRUE(RunLanguage(ParseCommandLine({"--lang", "xx"}), "", {}, Shipped, Error).empty());
  const std::string Said = ErrorLine(Error, SaidInPseudo);
  EXPECT_NE(Said.find("'xx'"), std::string::npos) << Said;
  // The pseudo-language would put accents on these letters if the codes were part of the
  // translated sentence; finding them plain shows that they are filled in as they are.
  EXPECT_NE(Said.find("en, de, pt_BR"), std::string::npos) << Said;
  EXPECT_TRUE(HasAccentedLetter(Said)) << Said;
}

// The running program, with Environment changed as given (an empty value removes the variable).
struct TRun {
  // Stays -1 when the program did not start or did not end in time, which the tests then see as a
  // wrong status.
  int Status = -1;
  QString Out, Err;
};
TRun RunProgram(const QStringList& Args, const std::vector<std::pair<QString, QString>>& Environment) {
  QProcess Program;
  // Starts from the tester's own environment, so whatever else the program needs to run is still
  // there.
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  for (const auto& [Name, Value] : Environment) {
    // An empty value therefore cannot be used to set a variable to the empty string.
    if (Value.isEmpty()) {
      Env.remove(Name);
    } else {
      Env.insert(Name, Value);
    }
  }
  Program.setProcessEnvironment(Env);
  Program.start(QStringLiteral(ORBIVANE_PROGRAM), Args);
  // False both when the program cannot be started and when 30 seconds pass. On the early return
  // the QProcess destructor kills a program that is still running.
  if (!Program.waitForFinished(30000)) {
    return {};
  }
  return {Program.exitCode(), QString::fromUtf8(Program.readAllStandardOutput()),
          QString::fromUtf8(Program.readAllStandardError())};
}

// The translator is in place before anything is printed: the system's language for the options that
// stand alone and for a wrong one, --lang's for the rest.
TEST(ProgramInAnotherLanguage, PrintsItsMessagesInTheRunsLanguage) {
  const std::pair<QString, QString> SystemPseudo{QStringLiteral("LANGUAGE"), QStringLiteral("en_XA")};
  // QT_QPA_PLATFORM goes as well, because a platform set for the test run, such as offscreen,
  // would let the program open its windows without a display.
  const std::vector<std::pair<QString, QString>> NoDisplay = {{QStringLiteral("QT_QPA_PLATFORM"), {}},
                                                              {QStringLiteral("DISPLAY"), {}},
                                                              {QStringLiteral("WAYLAND_DISPLAY"), {}}};

  const TRun Help = RunProgram({QStringLiteral("--help")}, {SystemPseudo});
  EXPECT_EQ(Help.Status, ExitOk);
  EXPECT_EQ(Help.Out.toStdString(), HelpText(SaidInPseudo));

  const TRun Wrong = RunProgram({QStringLiteral("--frobnicate")}, {SystemPseudo});
  EXPECT_EQ(Wrong.Status, ExitWrongOption);
  // ErrorLine gives the line without its end, so the newline the program prints is added here.
  EXPECT_EQ(Wrong.Err.toStdString(),
            ErrorLine(ParseCommandLine({"--frobnicate"}).ErrorMessage, SaidInPseudo) + "\n");

  const TRun Unknown = RunProgram({QStringLiteral("--lang"), QStringLiteral("xx")}, {SystemPseudo});
  EXPECT_EQ(Unknown.Status, ExitWrongOption);
  EXPECT_TRUE(HasAccentedLetter(Unknown.Err.toStdString())) << Unknown.Err.toStdString();

  const TRun Check = RunProgram({QStringLiteral("--check")}, {SystemPseudo});
  EXPECT_EQ(Check.Status, ExitOk) << Check.Out.toStdString();
  EXPECT_TRUE(Check.Out.trimmed().startsWith(QLatin1Char('['))) << Check.Out.toStdString();

  // Nothing in the environment is changed, so the pseudo-language can only come from --lang. The
  // folder does not exist, which makes the export fail.
  const TRun Export =
      RunProgram({QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--export-results"),
                  QStringLiteral("/nonexistent/results"), QStringLiteral("/nonexistent/out.csv")},
                 {});
  EXPECT_EQ(Export.Status, ExitExportFailed);
  // The program's name stays as it is in front; the bracket after it opens the translated part.
  EXPECT_TRUE(Export.Err.startsWith(QStringLiteral("orbivane: ["))) << Export.Err.toStdString();
  EXPECT_TRUE(Export.Err.contains(QStringLiteral("/nonexistent/results"))) << Export.Err.toStdString();

  const TRun Headless = RunProgram({QStringLiteral("--lang"), QStringLiteral("en_XA")}, NoDisplay);
  EXPECT_EQ(Headless.Status, ExitNoDisplay);
  EXPECT_EQ(Headless.Err.toStdString(), TranslatedTextIn(Pseudo, NoDisplayMessage()).toStdString() + "\n");
  EXPECT_TRUE(Headless.Err.startsWith(QLatin1Char('['))) << Headless.Err.toStdString();
}

// --lang, before or after the option, is the language of everything the program prints; without it the
// system's. The unknown code is told in the system's language and names the languages to choose.
class ProgramFollowsLang : public testing::Test {
protected:
  QTemporaryDir NoPick; // a language a player picked on this computer would come before the system's
  // Takes its path from NoPick, and both environments below copy Config. Members are built in the
  // order they are declared, so these have to stay in this order.
  const std::pair<QString, QString> Config{QStringLiteral("XDG_CONFIG_HOME"), NoPick.path()};
  // The three variables removed here come before LANG when a language is looked up, so LANG alone
  // is left to decide. C.UTF-8 names no language, and the program then speaks English.
  const std::vector<std::pair<QString, QString>> EnglishSystem = {
      Config,
      {QStringLiteral("LANGUAGE"), {}},
      {QStringLiteral("LC_ALL"), {}},
      {QStringLiteral("LC_MESSAGES"), {}},
      {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
  // The other language variables stay as the tester has them, so these runs rely on LANGUAGE
  // coming before them.
  const std::vector<std::pair<QString, QString>> PseudoSystem = {
      Config, {QStringLiteral("LANGUAGE"), QString::fromStdString(Pseudo)}};

  const std::vector<std::pair<QString, QString>>& System(bool SystemPseudo) const {
    return SystemPseudo ? PseudoSystem : EnglishSystem;
  }
};

TEST_F(ProgramFollowsLang, HelpWhereverLangStandsThenTheSystem) {
  struct TCase {
    QStringList Args;
    bool SystemPseudo;
    std::string Speaks;
  };
  // The row with en under a pseudo-language system shows that asking for English outright also
  // beats the system. The last two rows give no --lang and so follow the system, once each way.
  const TCase Helps[] = {
      {{QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--help")}, false, "de"},
      {{QStringLiteral("--help"), QStringLiteral("--lang"), QStringLiteral("pl")}, false, "pl"},
      {{QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--help")}, false, Pseudo},
      {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, true, "en"},
      {{QStringLiteral("--help")}, true, Pseudo},
      {{QStringLiteral("--help")}, false, "en"},
  };
  for (const TCase& C : Helps) {
    const TRun Help = RunProgram(C.Args, System(C.SystemPseudo));
    const std::string Expected =
        HelpText([&C](const TMessage& M) { return TranslatedTextIn(C.Speaks, M).toStdString(); });
    EXPECT_EQ(Help.Status, ExitOk) << C.Args.join(' ').toStdString();
    EXPECT_EQ(Help.Out.toStdString(), Expected) << C.Args.join(' ').toStdString();
  }
  // Guards the table above: if the German text fell back to English, the German row would compare
  // English with English and still pass.
  EXPECT_NE(HelpText([](const TMessage& M) { return TranslatedTextIn("de", M).toStdString(); }), HelpText())
      << "the German help is German";
}

TEST_F(ProgramFollowsLang, CheckWhereverLangStands) {
  // The system is English in both runs, so the bracket at the start can only be due to --lang,
  // whichever side of --check it stands on.
  const QStringList Langs[] = {
      {QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--check")},
      {QStringLiteral("--check"), QStringLiteral("--lang"), QStringLiteral("en_XA")}};
  for (const QStringList& Args : Langs) {
    const TRun Check = RunProgram(Args, EnglishSystem);
    EXPECT_EQ(Check.Status, ExitOk) << Check.Out.toStdString();
    EXPECT_TRUE(Check.Out.trimmed().startsWith(QLatin1Char('['))) << Check.Out.toStdString();
  }
}

// A wrong option is told in the pseudo-language that --lang names, or, when --lang names no
// language, in the system's.
TEST_F(ProgramFollowsLang, WrongOptionInLangsLanguageOrTheSystems) {
  // Every row must end up in the pseudo-language, but by different ways: the first three through
  // --lang, the last through the system, because xx is no language the program has. The third is
  // wrong for its combination and not for an unknown option.
  const struct {
    QStringList Args;
    bool SystemPseudo;
  } Wrongs[] = {
      {{QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--frobnicate")}, false},
      {{QStringLiteral("--frobnicate"), QStringLiteral("--lang"), QStringLiteral("en_XA")}, false},
      {{QStringLiteral("--lang"), QStringLiteral("en_XA"), QStringLiteral("--help"),
        QStringLiteral("--mute")},
       false},
      {{QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--frobnicate")}, true},
  };
  for (const auto& [Args, SystemPseudo] : Wrongs) {
    const TRun Wrong = RunProgram(Args, System(SystemPseudo));
    // The same arguments are parsed again in this process, so the expected line follows the
    // parser's own message and not a copy of its words.
    std::vector<std::string> Typed;
    for (const QString& Arg : Args) {
      Typed.push_back(Arg.toStdString());
    }
    EXPECT_EQ(Wrong.Status, ExitWrongOption);
    EXPECT_EQ(Wrong.Err.toStdString(), ErrorLine(ParseCommandLine(Typed).ErrorMessage, SaidInPseudo) + "\n");
  }
}

TEST_F(ProgramFollowsLang, UnknownLanguageIsToldInTheSystemsWithTheLanguagesToChoose) {
  const TRun Unknown =
      RunProgram({QStringLiteral("--lang"), QStringLiteral("xx"), QStringLiteral("--help")}, PseudoSystem);
  EXPECT_EQ(Unknown.Status, ExitWrongOption);
  // The refused language stops the run before --help is answered, so nothing may reach standard
  // output.
  EXPECT_TRUE(Unknown.Out.isEmpty()) << Unknown.Out.toStdString();
  EXPECT_TRUE(HasAccentedLetter(Unknown.Err.toStdString())) << Unknown.Err.toStdString();
  // Goes through the languages on offer instead of a fixed list, so one added later is checked
  // without a change here.
  for (const TPickableLanguage& Offered : PickableLanguages(ShippedLanguages())) {
    EXPECT_TRUE(Unknown.Err.contains(QString::fromStdString(Offered.Code))) << Unknown.Err.toStdString();
  }
  EXPECT_FALSE(Unknown.Err.contains(QString::fromStdString(Pseudo))) << Unknown.Err.toStdString();
}

// Each line of --check names the file as it is and says the rest in the installed language.
TEST(AssetCheckInAnotherLanguage, NamesTheFileAsItIsAndSaysWhyInTheLanguage) {
  // Changes the language for this whole process. It is set back before the first assertion,
  // because a failing ASSERT leaves the test at once and later tests would run in the
  // pseudo-language.
  InstallTranslations(Pseudo);
  const TAssetCheck Check = CheckAssetsIn("/nonexistent/program/", "/nonexistent/working/");
  InstallTranslations(SourceLanguage);
  // With no problems at all the loop below would check nothing and pass.
  ASSERT_FALSE(Check.Problems.empty());
  for (const std::string& Problem : Check.Problems) {
    // The bracket opens the translated text, so this finds where the file's name ends. A name
    // starting with ":/" is a Qt resource path and has no blank and bracket after its colon.
    const std::size_t Said = Problem.find(": [");
    ASSERT_NE(Said, std::string::npos) << Problem;
    EXPECT_TRUE(Problem.starts_with("/nonexistent/") || Problem.starts_with(":/")) << Problem;
    EXPECT_TRUE(HasAccentedLetter(Problem.substr(Said))) << Problem;
  }
}

} // namespace
