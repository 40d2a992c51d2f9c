// The design window in the player's language: a language switch changes every text at once, keeps
// the design and the ticks as they were, and going back to English gives every text as before.
#include "Game.h"
#include "Language_u.h"
#include "PartChoice.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "ReviewBoard_u.h"
#include "SampleFlights.h"
#include "SoundControls_u.h"
#include "TeamName_u.h"
#include "Translate_u.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

const std::string PseudoLanguage = "en_XA";

// A pseudo-translated text: its own words bracketed after any leading blanks.
bool Pseudo(const QString& Text) {
  const QString Trimmed = Text.trimmed();
  return Trimmed.startsWith(QLatin1Char('[')) && Trimmed.endsWith(QLatin1Char(']'));
}

bool HasWords(const QString& Text) {
  return std::any_of(Text.begin(), Text.end(), [](QChar C) { return C.isLetter(); });
}

// Every text the window shows or tells a screen reader, each line of a text box on its own, with
// where it comes from; the rows of Skipped (a part file's own text, say) are left out.
QStringList WindowTexts(const QWidget& Window, const QList<const QWidget*>& Skipped) {
  QStringList Texts = {QStringLiteral("title: ") + Window.windowTitle()};
  const auto Add = [&Texts](const QObject* Control, const QString& Kind, const QString& Text) {
    for (const QString& Line : Text.split(QLatin1Char('\n'))) {
      Texts << Control->metaObject()->className() + QStringLiteral(" ") + Kind + QStringLiteral(": ") + Line;
    }
  };
  for (const QWidget* Control : Window.findChildren<QWidget*>()) {
    if (std::any_of(Skipped.begin(), Skipped.end(), [Control](const QWidget* Skip) {
          return Skip == Control || Skip->isAncestorOf(Control);
        })) {
      continue;
    }
    Add(Control, QStringLiteral("name"), Control->accessibleName());
    Add(Control, QStringLiteral("description"), Control->accessibleDescription());
    if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
      Add(Control, QStringLiteral("text"), Label->text());
    } else if (const auto* Button = qobject_cast<const QAbstractButton*>(Control)) {
      Add(Control, QStringLiteral("caption"), Button->text());
    } else if (const auto* Combo = qobject_cast<const QComboBox*>(Control)) {
      for (int Index = 0; Index < Combo->count(); ++Index) {
        Add(Control, QStringLiteral("item"), Combo->itemText(Index));
      }
    } else if (const auto* List = qobject_cast<const QListWidget*>(Control)) {
      for (int Row = 0; Row < List->count(); ++Row) {
        Add(Control, QStringLiteral("line"), List->item(Row)->text());
      }
    } else if (const auto* Box = qobject_cast<const QPlainTextEdit*>(Control)) {
      Add(Control, QStringLiteral("text"), Box->toPlainText());
    } else if (const auto* Rich = qobject_cast<const QTextEdit*>(Control)) {
      Add(Control, QStringLiteral("text"), Rich->toPlainText());
    } else if (const auto* Edit = qobject_cast<const QLineEdit*>(Control)) {
      Add(Control, QStringLiteral("placeholder"), Edit->placeholderText());
    } else if (const auto* Tabs = qobject_cast<const QTabBar*>(Control)) {
      for (int Index = 0; Index < Tabs->count(); ++Index) {
        Add(Control, QStringLiteral("tab"), Tabs->tabText(Index));
      }
    }
  }
  return Texts;
}

void SwitchLanguage(const std::string& Language) {
  InstallTranslations(Language);
  QCoreApplication::processEvents();
}

// The board's lines drawn in Colour.
QStringList BoardLinesIn(const QPlainTextEdit& Board, const QColor& Colour) {
  QStringList Lines;
  for (QTextBlock Block = Board.document()->begin(); Block.isValid(); Block = Block.next()) {
    const QList<QTextLayout::FormatRange> Formats = Block.layout()->formats();
    if (!Formats.isEmpty() && Formats.front().format.foreground().color() == Colour) {
      Lines << Block.text();
    }
  }
  return Lines;
}

// Presses LAUNCH and returns the text of the message box it raised.
QString LaunchRefusal(TfrmGame& Game) {
  auto Text = std::make_shared<QString>();
  AnswerNextModal(
      [Text](QWidget* Modal) {
        if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
          *Text = Box->text() + QLatin1Char('\n') + Box->windowTitle();
        }
        Modal->close();
      },
      2000);
  Game.btnLaunchClick();
  return *Text;
}

class DesignWindowLanguage : public ::testing::Test {
protected:
  void SetUp() override {
    Game = std::make_unique<TfrmGame>(nullptr, QStringLiteral("Table 4"));
    Game->show();
  }
  void TearDown() override { SwitchLanguage(SourceLanguage); }

  // The texts this window makes, without the sound row (a control of its own), the data sheet (the
  // part file's own text) and the tab bar's scroll buttons (named by Qt's own catalogue).
  QStringList OwnTexts() const {
    QList<const QWidget*> Skipped = {Game->FSoundControls, Game->meminfo};
    for (const QToolButton* Scroll : Game->Orbivane->tabBar()->findChildren<QToolButton*>()) {
      Skipped << Scroll;
    }
    return WindowTexts(*Game, Skipped);
  }

  std::unique_ptr<TfrmGame> Game;
};

// A NO-GO design with four boosters, two players, one role ticked and the brief put away.
TEST_F(DesignWindowLanguage, SwitchesEveryTextAtOnceKeepsTheDesignAndComesBackAsItWas) {
  ChooseParts(*Game, 1, 3);
  Game->FBoosterCombo->setCurrentIndex(1);
  Game->FMissionCombo->setCurrentIndex(1);
  Game->FCrewCombo->setCurrentIndex(1);
  Game->FSignOffBox->item(1)->setCheckState(Qt::Checked);
  Game->btnCloseClick();
  ASSERT_FALSE(Game->Plan().Ready);
  const QColor Red = FindingStyles[fkRed].BoardText;
  ASSERT_FALSE(BoardLinesIn(*Game->FReviewMemo, Red).isEmpty());
  const QStringList English = OwnTexts();
  const QString EnglishRefusal = LaunchRefusal(*Game);

  SwitchLanguage(PseudoLanguage);
  for (const QString& Text : OwnTexts()) {
    const QString Shown = Text.mid(Text.indexOf(QStringLiteral(": ")) + 2);
    EXPECT_TRUE(!HasWords(Shown) || Pseudo(Shown)) << Text.toStdString();
  }
  EXPECT_EQ(Game->FMissionCombo->currentIndex(), 1);
  EXPECT_EQ(Game->FBoosterCombo->currentIndex(), 1);
  EXPECT_EQ(Game->FCrewCombo->currentIndex(), 1);
  EXPECT_EQ(Game->FSignOffBox->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(Game->FSignOffBox->item(0)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(Game->RichEdit1->isHidden());
  EXPECT_FALSE(Game->Plan().Ready);
  // The board still colours its findings by their translated tags, and the refusal lists the same
  // RED lines as the board.
  const QStringList RedLines = BoardLinesIn(*Game->FReviewMemo, Red);
  EXPECT_EQ(RedLines.size(), static_cast<int>(Game->Plan().Problems.size()));
  EXPECT_EQ(BoardLinesIn(*Game->FReviewMemo, FindingStyles[fkAmber].BoardText).size(),
            static_cast<int>(Game->Plan().Warnings.size()));
  const QString Refusal = LaunchRefusal(*Game);
  for (const QString& Line : Refusal.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(Pseudo(Line)) << Line.toStdString();
  }
  for (const QString& Line : RedLines) {
    EXPECT_TRUE(Refusal.contains(Line)) << Line.toStdString();
  }

  SwitchLanguage(SourceLanguage);
  EXPECT_EQ(OwnTexts(), English);
  EXPECT_EQ(LaunchRefusal(*Game), EnglishRefusal);
}

TEST_F(DesignWindowLanguage, TellsOfMissingPartFilesInThePlayersLanguageAndKeepsTheirPaths) {
  QTemporaryDir Empty;
  ASSERT_TRUE(Empty.isValid());
  const QString Folder = QDir(Empty.path()).absolutePath() + QLatin1Char('/');
  Game->SetPartFiles({[Folder](const std::string& RelPath) {
    return AssetFileIn(RelPath, Folder.toStdString(), Folder.toStdString());
  }});
  SwitchLanguage(PseudoLanguage);
  const QStringList Board = Game->FReviewMemo->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(Board.size(), 2);
  for (QString Line : Board + QStringList{Game->meminfo->toPlainText(), Game->lblPictureProblem->text()}) {
    EXPECT_TRUE(Pseudo(Line.section(QLatin1Char('\n'), 0, 0))) << Line.toStdString();
    EXPECT_TRUE(Line.remove(QChar(0x200B)).contains(Folder + QStringLiteral("Assets/")))
        << Line.toStdString();
  }
  EXPECT_EQ(BoardLinesIn(*Game->FReviewMemo, FindingStyles[fkRed].BoardText), Board);
}

// A shipped part's data sheet reads in the player's language; a sheet a teacher wrote stays as written.
TEST_F(DesignWindowLanguage, ShowsAShippedPartsSheetTranslatedAndATeachersAsWritten) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const std::string TeachersFile = QDir(Folder.path()).filePath(QStringLiteral("Rocket.txt")).toStdString();
  const std::string Teachers = "MOON HOPPER - SPEC SHEET\nSpace-ship: Moon Hopper\nStructural mass: 20 t\n"
                               "Maximum payload mass: 40 t\n"
                               "Fuel tank: 400,000 gal\nCost: $60,000,000\n\nA light, cheap hull for small "
                               "satellites.";
  std::ofstream(TeachersFile, std::ios::binary) << Teachers;
  SwitchLanguage(PseudoLanguage);
  for (const QString& Line : Game->meminfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(Pseudo(Line)) << Line.toStdString();
  }
  Game->SetPartFiles({[TeachersFile](const std::string& RelPath) {
    return RelPath == "Assets/TextFile/" + arrRocketInfo[0] ? TeachersFile : AssetFile(RelPath);
  }});
  Game->MissionChanged();
  Game->btnThrust->click();
  Game->btnBase->click();
  EXPECT_EQ(Game->meminfo->toPlainText().toStdString(), Teachers);
  EXPECT_TRUE(Game->FReviewMemo->toPlainText().contains(QStringLiteral("Moon Hopper")));
}

TMissionReport LandedReport() {
  TPartSpec Ship;
  TPartSpec Thruster;
  EXPECT_TRUE(LoadPartSpec(arrRocketInfo[1], Ship));
  EXPECT_TRUE(LoadPartSpec(arrThrustInfo[0], Thruster));
  const TMissionSpec Mission = GetMission(0);
  const TReportFlights Flights = SampleFlights();
  return MissionReport(Mission, EvaluatePlan(Mission, Ship, Thruster, 2), Flights.Launch,
                       TMoonOutcome{true, true, 40, Flights.Moon}, "Table 4");
}

// The report made from the model follows a language switch at once, its saved page and file name
// too; back in English it reads as it did.
TEST(ReportLanguage, FollowsALanguageSwitchAndComesBackAsItWas) {
  TReportForm Report(LandedReport(), nullptr);
  const QStringList English = WindowTexts(Report, {});
  const QString EnglishName = Report.SuggestedFileName();
  SwitchLanguage(PseudoLanguage);
  for (const QString& Text : WindowTexts(Report, {})) {
    const QString Shown = Text.mid(Text.indexOf(QStringLiteral(": ")) + 2);
    EXPECT_TRUE(!HasWords(Shown) || Pseudo(Shown)) << Text.toStdString();
  }
  EXPECT_NE(Report.SuggestedFileName(), EnglishName);
  EXPECT_TRUE(Report.SuggestedFileName().contains(QStringLiteral("Table 4")));
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Pdf = QDir(Folder.path()).filePath(QStringLiteral("report.pdf"));
  QString Error;
  ASSERT_TRUE(Report.SaveReport(Pdf, Error)) << Error.toStdString();
  const QString PageText = RunTool(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
  if (!PageText.isEmpty()) {
    EXPECT_TRUE(PageText.contains(Report.Text->toPlainText().section(QLatin1Char('\n'), 0, 0)));
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {Pdf}).contains(QStringLiteral("[")));
  }
  SwitchLanguage(SourceLanguage);
  EXPECT_EQ(WindowTexts(Report, {}), English);
  EXPECT_EQ(Report.SuggestedFileName(), EnglishName);
}

// A report read back from a saved result has its English lines alone, and keeps them.
TEST(ReportLanguage, ASavedReportKeepsItsOwnLines) {
  TMissionReport Saved = LandedReport();
  Saved.LineMessages.clear();
  Saved.MissionMessage = {};
  TReportForm Report(Saved, nullptr);
  SwitchLanguage(PseudoLanguage);
  EXPECT_EQ(Report.Text->toPlainText(), Saved.Lines.join(QLatin1Char('\n')));
  EXPECT_TRUE(Pseudo(Report.windowTitle()));
  SwitchLanguage(SourceLanguage);
}

} // namespace
