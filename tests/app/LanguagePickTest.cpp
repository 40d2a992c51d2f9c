// The player picks the game's language in the start screen's list: every text switches at once, the
// pick is kept for the next start (and only when the player picks), and --lang still wins over it.
#include "CommandLine_u.h"
#include "LanguagePick_u.h"
#include "Language_u.h"
#include "PlayerSettings_u.h"
#include "StartUp_u.h"
#include "Translate_u.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string PseudoLanguage = "en_XA";

// The file names of the game's catalogues loaded now ("orbivane_de.qm"), Qt's own left out.
QStringList LoadedGameCatalogues() {
  QStringList Files;
  for (const QTranslator* Each : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    const QString File = QFileInfo(Each->filePath()).fileName();
    if (File.startsWith(QStringLiteral("orbivane_"))) {
      Files.append(File);
    }
  }
  return Files;
}

// Loads Language; Qt tells the windows by posted events, which the event loop would deliver next.
void SwitchTo(const std::string& Language) {
  InstallTranslations(Language);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Sets an environment variable for the life of the object, then puts back what was there.
class TScopedVariable {
public:
  TScopedVariable(const char* Name, const QByteArray& Value)
      : FName(Name), FWasSet(qEnvironmentVariableIsSet(Name)), FOld(qgetenv(Name)) {
    qputenv(Name, Value);
  }
  ~TScopedVariable() { FWasSet ? qputenv(FName, FOld) : qunsetenv(FName); }
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
  const char* FName;
  bool FWasSet;
  QByteArray FOld;
};

// Each test keeps the player's and the school's settings in folders of its own and ends in English.
class LanguagePick : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Settings.isValid() && School.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, School.path());
  }
  void TearDown() override {
    SwitchTo(SourceLanguage);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS")));
  }

  // Picks the language with that code ("" for "System default") with the keyboard, as a player does.
  void Pick(const std::string& Code) {
    QComboBox* List = Start.cboLanguage;
    QTest::keyClick(List, Qt::Key_Home);
    while (List->currentData().toString().toStdString() != Code && List->currentIndex() + 1 < List->count()) {
      QTest::keyClick(List, Qt::Key_Down);
    }
    ASSERT_EQ(List->currentData().toString().toStdString(), Code);
  }

  static QStringList PlayerSettingsKeys() { return PlayerSettings()->allKeys(); }
  bool NothingWritten() const {
    return QDir(Settings.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  // Every text the start screen shows or tells a screen reader, with the list's first entry.
  QStringList Texts() const {
    return {Start.lblLoading->text(),
            Start.ProgressBar1->accessibleName(),
            Start.Image1->accessibleName(),
            Start.Image2->accessibleName(),
            Start.btnStart->text(),
            Start.btnHow->text(),
            Start.btnClassResults->text(),
            Start.lblLanguage->text(),
            Start.cboLanguage->accessibleName(),
            Start.cboLanguage->view()->accessibleName(),
            Start.cboLanguage->accessibleDescription(),
            Start.cboLanguage->toolTip(),
            Start.cboLanguage->itemText(0)};
  }
  QStringList LanguageNames() const {
    QStringList Names;
    for (int Row = 1; Row < Start.cboLanguage->count(); ++Row) {
      Names.append(Start.cboLanguage->itemText(Row));
    }
    return Names;
  }

  QTemporaryDir Settings;
  QTemporaryDir School;
  TfrmStart Start;
};

TEST_F(LanguagePick, TheListOffersSystemDefaultThenEveryShippedLanguageButThePseudoOne) {
  ASSERT_GT(Start.cboLanguage->count(), 0);
  EXPECT_EQ(Start.cboLanguage->itemData(0).toString(), QString()) << "System default comes first";
  EXPECT_EQ(Start.cboLanguage->currentIndex(), 0);
  std::vector<std::string> Listed;
  for (int Row = 1; Row < Start.cboLanguage->count(); ++Row) {
    Listed.push_back(Start.cboLanguage->itemData(Row).toString().toStdString());
  }
  std::vector<std::string> Expected = ShippedLanguages();
  std::erase(Expected, PseudoLanguage);
  std::sort(Listed.begin(), Listed.end());
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(Listed, Expected) << "a language the game ships without a name in itself is missing";
  EXPECT_EQ(Start.cboLanguage->itemData(1).toString(), QString::fromStdString(SourceLanguage));
  EXPECT_EQ(Start.lblLanguage->buddy(), Start.cboLanguage) << "Alt and the label's letter reach the list";
  EXPECT_FALSE(Start.cboLanguage->accessibleName().isEmpty());
}

// The pseudo-language marks every translated text; the languages' own names stay as they are.
TEST_F(LanguagePick, EveryTextSwitchesAtOnceExceptTheLanguagesOwnNames) {
  Start.show();
  const QStringList English = Texts();
  const QStringList Names = LanguageNames();
  SwitchTo(PseudoLanguage);
  const QStringList Pseudo = Texts();
  ASSERT_EQ(Pseudo.size(), English.size());
  for (qsizetype I = 0; I < Pseudo.size(); ++I) {
    EXPECT_TRUE(Pseudo[I].startsWith(QLatin1Char('[')) && Pseudo[I].endsWith(QLatin1Char(']')))
        << "not translated: " << English[I].toStdString() << " shows " << Pseudo[I].toStdString();
  }
  EXPECT_GE(Start.lblLoading->width(), Start.lblLoading->sizeHint().width()) << "the longer label is cut";
  EXPECT_EQ(LanguageNames(), Names);
  EXPECT_EQ(Start.windowTitle(), QStringLiteral("Orbivane"));
  SwitchTo(SourceLanguage);
  EXPECT_EQ(Texts(), English);
  EXPECT_TRUE(NothingWritten()) << "a language the player did not pick is not kept";
}

TEST_F(LanguagePick, APickLoadsItsCatalogueAtOnceAndIsKeptUntilSystemDefaultForgetsIt) {
  const TScopedVariable Language("LANGUAGE", "pl");
  Start.show();
  for (int Tick = 0; Tick < 100; ++Tick) {
    Start.Timer1Timer();
  }
  Start.ShowLanguage("de");
  EXPECT_TRUE(NothingWritten()) << "showing the run's language is no pick";

  Pick("de");
  EXPECT_EQ(LoadedGameCatalogues(), QStringList{QStringLiteral("orbivane_de.qm")});
  EXPECT_EQ(PickedLanguage(), "de");
  Pick("pt_BR");
  EXPECT_EQ(LoadedGameCatalogues(), QStringList{QStringLiteral("orbivane_pt_BR.qm")}) << "the first let go";
  EXPECT_EQ(PickedLanguage(), "pt_BR");

  Pick("");
  EXPECT_EQ(LoadedGameCatalogues(), QStringList{QStringLiteral("orbivane_pl.qm")}) << "the system's";
  EXPECT_EQ(PickedLanguage(), "");
  EXPECT_TRUE(PlayerSettingsKeys().isEmpty()) << PlayerSettingsKeys().join(' ').toStdString();
}

TEST_F(LanguagePick, TheListShowsTheLanguageTheRunStartedWith) {
  const struct {
    const char* Language;
    const char* Shown; // the entry's code
  } Cases[] = {
      {"de", "de"},    {"pt_BR", "pt_BR"}, {"pl_PL.UTF-8", "pl"}, {"en", "en"}, {"", ""},
      {"en_XA", "en"}, {"xx", ""},
  };
  for (const auto& Case : Cases) {
    Start.ShowLanguage(Case.Language);
    EXPECT_EQ(Start.cboLanguage->currentData().toString().toStdString(), Case.Shown) << Case.Language;
  }
  EXPECT_TRUE(NothingWritten());
}

// --lang wins, then the player's pick while the game ships it, then the system's languages.
TEST_F(LanguagePick, TheCommandLineBeforeThePickBeforeTheSystem) {
  const TLanguageEnvironment French{"", "", "", "fr_FR.UTF-8", {}};
  const struct {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Picks;  // made in the list, in this order
    std::optional<std::string> Kept; // a pick kept before, as an older game wrote it
    std::string Expected;
  } Cases[] = {
      {"nothing picked: the system's", {}, {}, {}, "fr"},
      {"a pick over the system's", {}, {"pl"}, {}, "pl"},
      {"English picked on a French system", {}, {"en"}, {}, "en"},
      {"the last pick", {}, {"de", "it"}, {}, "it"},
      {"--lang over a pick", {"--lang", "es"}, {"pl"}, {}, "es"},
      {"--lang en over a pick", {"--lang", "en"}, {"de"}, {}, "en"},
      {"System default forgets the pick", {}, {"de", ""}, {}, "fr"},
      {"a kept language the game no longer ships", {}, {}, "xx", "fr"},
      {"a kept locale name", {}, {}, "de_AT", "de"},
  };
  for (const auto& Case : Cases) {
    StorePickedLanguage("");
    for (const std::string& Code : Case.Picks) {
      Pick(Code);
    }
    if (Case.Kept) {
      StorePickedLanguage(*Case.Kept);
    }
    std::string Error;
    EXPECT_EQ(RunLanguage(ParseCommandLine(Case.Args), PickedLanguage(), French, ShippedLanguages(), Error),
              Case.Expected)
        << Case.Name;
    EXPECT_EQ(Error, "") << Case.Name;
  }
}

// A school may set the language for every machine in its system-wide file; a pupil's own pick wins
// over it, and System default brings it back.
TEST_F(LanguagePick, TheSchoolsLanguageUntilAPupilPicksTheirOwn) {
  ASSERT_TRUE(QDir(School.path()).mkpath(QStringLiteral("Orbivane")));
  QFile SchoolFile(School.filePath(QStringLiteral("Orbivane/Orbivane.conf")));
  ASSERT_TRUE(SchoolFile.open(QIODevice::WriteOnly));
  SchoolFile.write("[language]\ncode=it\n");
  SchoolFile.close();
  const TLanguageEnvironment French{"", "", "", "fr_FR.UTF-8", {}};
  const auto Run = [&French] {
    std::string Error;
    return RunLanguage(ParseCommandLine({}), PickedLanguage(), French, ShippedLanguages(), Error);
  };
  EXPECT_EQ(Run(), "it");
  Pick("de");
  EXPECT_EQ(Run(), "de");
  Pick("");
  EXPECT_EQ(Run(), "it");
}

} // namespace
