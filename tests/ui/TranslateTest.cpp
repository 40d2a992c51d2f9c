// The model's texts reach the player through the translator: with the pseudo-language loaded every
// template of the board, the report, the mission catalogue and the file problems comes out
// pseudo-translated, with its figures and part names as the model formatted them.
#include "FileProblem_u.h"
#include "Language_u.h"
#include "MissionPlan_u.h"
#include "PartFileCheck_u.h"
#include "Translate_u.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string PseudoLanguage = "en_XA";

// A pseudo-translated text: its own words bracketed after any leading blanks.
bool Pseudo(const QString& Text) {
  const QString Trimmed = Text.trimmed();
  return Trimmed.startsWith(QLatin1Char('[')) && Trimmed.endsWith(QLatin1Char(']'));
}

// The texts a template's arguments show as they stand: part names and figures.
void CollectVerbatim(const TMessage& M, std::vector<std::string>& Texts) {
  // An argument without a context is shown as it stands, so its source is collected; the recursion
  // then reaches arguments nested in other templates. For "Team: %1" filled with the verbatim text
  // "Eagles" the result is just "Eagles"; the template's own words are left out because they get
  // translated.
  for (const TMessage& Arg : M.Args) {
    if (Arg.Context.empty()) {
      Texts.push_back(Arg.Source);
    }
    CollectVerbatim(Arg, Texts);
  }
}

// The installed language is shared by the whole program, so TearDown puts the source language
// back; otherwise later tests would read bracketed texts.
class PseudoLanguageTest : public testing::Test {
protected:
  void SetUp() override { InstallTranslations(PseudoLanguage); }
  void TearDown() override { InstallTranslations(SourceLanguage); }

  static void ExpectPseudo(const TMessage& M) {
    // A text without a context has no template to translate, so no brackets can be expected around
    // it.
    if (M.Context.empty()) {
      return;
    }
    const QString Shown = TranslatedText(M);
    EXPECT_TRUE(Pseudo(Shown)) << Shown.toStdString();
    std::vector<std::string> Verbatim;
    CollectVerbatim(M, Verbatim);
    for (const std::string& Text : Verbatim) {
      EXPECT_TRUE(Shown.contains(QString::fromStdString(Text))) << Text << " in " << Shown.toStdString();
    }
  }
};

TEST(ShippedLanguages, EnglishFirstThenEveryEmbeddedTranslation) {
  const std::vector<std::string> Languages = ShippedLanguages();
  ASSERT_FALSE(Languages.empty());
  // Only the first place is fixed; the other languages are looked up wherever they stand in the
  // list.
  EXPECT_EQ(Languages.front(), SourceLanguage);
  for (const char* Language : {"de", "fr", "es", "it", "pl", "pt_BR", "en_XA"}) {
    EXPECT_NE(std::find(Languages.begin(), Languages.end(), Language), Languages.end()) << Language;
  }
}

TEST_F(PseudoLanguageTest, BoardAndReportLinesArePseudoTranslatedAroundTheirFigures) {
  TPartSpec Ship;
  TPartSpec Thruster;
  ASSERT_TRUE(LoadPartSpec("Rocket_2_2.txt", Ship));
  ASSERT_TRUE(LoadPartSpec("Thrust_1_1.txt", Thruster));
  for (int Mission = 0; Mission < MissionCount; ++Mission) {
    for (const int Boosters : {2, 4}) {
      const TPlanResult R = EvaluatePlan(GetMission(Mission), Ship, Thruster, Boosters);
      TStringLines Board;
      ReviewLines(GetMission(Mission), Ship, Thruster, Boosters, R, Board);
      // Collects the board's lines first and then the report lines of each of the three flights,
      // so that one loop checks them all for this mission and booster count.
      std::vector<TMessage> Lines = Board.Messages;
      for (const TMoonFlightFacts& Flight :
           {TMoonFlightFacts{}, TMoonFlightFacts{true, true, 40, false, {}},
            TMoonFlightFacts{true, false, 5, false, {true, 9, 0, 0, false}}}) {
        const std::vector<TMessage> Report = TeamReportMessages(GetMission(Mission), R, Flight, "Eagles");
        Lines.insert(Lines.end(), Report.begin(), Report.end());
      }
      for (const TMessage& Line : Lines) {
        ExpectPseudo(Line);
      }
    }
  }
}

TEST_F(PseudoLanguageTest, CatalogueTextsAndFileAndPartFileProblemsArePseudoTranslated) {
  for (int I = 0; I < MissionCount; ++I) {
    const TMissionSpec Mission = GetMission(I);
    for (const std::string& Text : {Mission.Name, Mission.Destination, Mission.Brief, Mission.RealMission}) {
      ExpectPseudo(CatalogueText(Text));
    }
  }
  const std::optional<TMessage> Missing = FileProblemMessage("Assets/no such folder/none.txt");
  ASSERT_TRUE(Missing.has_value());
  ExpectPseudo(*Missing);
  ExpectPseudo(ReadPartFileStrictly("Assets/no such folder/none.txt", TPartKind::pkHull).ProblemMessage);
  const QTemporaryDir Folder;
  const std::string Path = Folder.filePath(QStringLiteral("Rocket.txt")).toStdString();
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the next line reads it.
  std::ofstream(Path) << "Space-ship: Hull\nStructural mass: 42 tonnes\n";
  const TStrictPartRead Read = ReadPartFileStrictly(Path, TPartKind::pkHull);
  ExpectPseudo(Read.ProblemMessage);
  ExpectPseudo(Read.ReasonMessage);
  const std::optional<TMessage> NoCost = PartFileProblemMessage(Path, TPartFileState::psNoCost);
  ASSERT_TRUE(NoCost.has_value());
  ExpectPseudo(*NoCost);
}

TEST_F(PseudoLanguageTest, EnglishAgainGivesTheModelsOwnTextAndATeachersTextStaysAsWritten) {
  // The team's name brings brackets and a per cent sign of its own, characters that also mark
  // pseudo-translated texts and placeholders.
  const TMessage Line = Message(ORBIVANE_TR("MissionReport", "Team: %1"), {Verbatim("Orbit [7] 100%")});
  EXPECT_TRUE(Pseudo(TranslatedText(Line)));
  EXPECT_EQ(TranslatedText(Verbatim("A teacher's part")), QStringLiteral("A teacher's part"));
  // A template that the translator does not know falls back to its source text without brackets,
  // and its argument is still filled in: %1 becomes x.
  EXPECT_EQ(TranslatedText(Message(ORBIVANE_TR("Nowhere", "Not in the catalogue %1"), {Verbatim("x")})),
            QStringLiteral("Not in the catalogue x"));
  // The same TMessage is shown again after the switch. It holds the template and its arguments
  // rather than finished words, so its text follows the language installed when it is asked for.
  InstallTranslations(SourceLanguage);
  EXPECT_EQ(TranslatedText(Line).toStdString(), EnglishText(Line));
}

// Said before the application's translators exist (no display yet), a message reads as it does once
// they are installed; English is the model's own text.
TEST_F(PseudoLanguageTest, AMessageSaidBeforeTheApplicationReadsAsAfter) {
  // The argument is itself a template with a context, so it has to be translated too before it
  // goes into the outer text.
  const TMessage Nested = Message(ORBIVANE_TR("MissionReport", "Team: %1"),
                                  {Message(ORBIVANE_TR("MissionCatalogue", "Lunar Science Orbiter"))});
  // The count 3 stands for %n and is given apart from the numbered arguments.
  const TMessage Counted =
      CountMessage(ORBIVANE_TR_N("MissionReport", "The design and the flight lost %n points each."), 3);
  for (const TMessage& M : {Nested, Counted}) {
    // The fixture has already installed the pseudo-language, so TranslatedText serves as the
    // reference for the text made from the language's name alone.
    EXPECT_EQ(TranslatedTextIn(PseudoLanguage, M), TranslatedText(M));
    EXPECT_TRUE(Pseudo(TranslatedTextIn(PseudoLanguage, M)));
    // Asks for English while the pseudo-language is installed: the language passed in must decide,
    // not the installed one.
    EXPECT_EQ(TranslatedTextIn(SourceLanguage, M).toStdString(), EnglishText(M));
  }
}

// A voice reads the game's texts in the language installed last.
TEST(SpokenLocale, FollowsTheLanguageInstalled) {
  struct TCase {
    std::string Language;
    QLocale::Language Spoken;
  };
  // These cases run without the fixture, so the test itself has to put the source language back at
  // its end.
  for (const TCase& C : {TCase{"de", QLocale::German}, TCase{"pt_BR", QLocale::Portuguese},
                         TCase{"pl", QLocale::Polish}, TCase{SourceLanguage, QLocale::English}}) {
    InstallTranslations(C.Language);
    EXPECT_EQ(SpokenLocale().language(), C.Spoken) << C.Language;
  }
  InstallTranslations("pt_BR");
  // The territory has to survive as well, since the language alone would not tell Brazilian
  // Portuguese from that of Portugal.
  EXPECT_EQ(SpokenLocale().territory(), QLocale::Brazil);
  InstallTranslations(SourceLanguage);
}

} // namespace
