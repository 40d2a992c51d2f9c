// The whole game in German, as a German class plays it: German picked in the start screen's list,
// a design, the launch, the Moon flight landed by the autopilot and the report saved as a PDF. Each
// text checked is looked up in the German catalogue and must differ from the English, so the run
// cannot pass in English; the figures show German separators whatever locales the machine has.
#include "GameWindows.h"
#include "Language_u.h"
#include "LaunchPilot.h"
#include "MoonPilot.h"
#include "NumberFormat_u.h"
#include "QtTestSupport.h"
#include "RecordedSound.h"
#include "Report_u.h"
#include "SoundMixer_u.h"
#include "Translate_u.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const TNumberFormat GermanNumbers{".", ","};

// The game in German with German figures and the flights' callouts spoken, for the life of the
// object; English, the system's figures and the sound settings as they were afterwards.
class TGermanGame {
public:
  TGermanGame() : FSound(SoundMixer().Settings()) {
    ChooseUserNumberFormat(GermanNumbers);
    TSoundSettings Spoken = FSound;
    Spoken.Enabled = true;
    Spoken.Guidance = true;
    SoundMixer().ApplySettings(Spoken);
    RecordSound().Clear();
  }
  ~TGermanGame() {
    InstallTranslations(SourceLanguage);
    ChooseUserNumberFormat(std::nullopt);
    SoundMixer().ApplySettings(FSound);
  }
  TGermanGame(const TGermanGame&) = delete;
  TGermanGame& operator=(const TGermanGame&) = delete;

private:
  TSoundSettings FSound;
};

// The German words of Source: its translation's pieces between the placeholders (%1, %n), trimmed.
// None when the catalogue gives the English back.
QStringList GermanPieces(const char* Context, const char* Source, int Count = -1) {
  const QString German = QCoreApplication::translate(Context, Source, nullptr, Count);
  QStringList Pieces;
  if (German == QString::fromUtf8(Source)) {
    return Pieces;
  }
  static const QRegularExpression Placeholder(QStringLiteral("%(n|\\d+)"));
  for (const QString& Piece : German.split(Placeholder)) {
    if (!Piece.trimmed().isEmpty()) {
      Pieces.append(Piece.trimmed());
    }
  }
  return Pieces;
}

// Shown holds the German of Source, each of its pieces.
::testing::AssertionResult ShowsGerman(const QString& Shown, const char* Context, const char* Source,
                                       int Count = -1) {
  const QStringList Pieces = GermanPieces(Context, Source, Count);
  if (Pieces.isEmpty()) {
    return ::testing::AssertionFailure() << Context << " \"" << Source << "\" reads the same in German";
  }
  for (const QString& Piece : Pieces) {
    if (!Shown.contains(Piece)) {
      return ::testing::AssertionFailure()
             << "\"" << Piece.toStdString() << "\" (German for \"" << Source << "\") is not shown in:\n"
             << Shown.toStdString();
    }
  }
  return ::testing::AssertionSuccess();
}

// The first line of Text that holds the German of Source.
QString LineShowing(const QString& Text, const char* Context, const char* Source) {
  const QStringList Pieces = GermanPieces(Context, Source);
  for (const QString& Line : Text.split(QLatin1Char('\n'))) {
    if (!Pieces.isEmpty() && std::all_of(Pieces.begin(), Pieces.end(),
                                         [&Line](const QString& Piece) { return Line.contains(Piece); })) {
      return Line;
    }
  }
  return {};
}

// Every figure of Line with a separator reads the German way ("1.234,5", "88,0"), and there is one.
::testing::AssertionResult HasGermanFigures(const QString& Line) {
  static const QRegularExpression Figure(QStringLiteral("\\d[\\d.,]*\\d"));
  static const QRegularExpression German(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d{1,2})?$"));
  int Separated = 0;
  for (const QRegularExpressionMatch& Match : Figure.globalMatch(Line)) {
    const QString Number = Match.captured();
    if (!Number.contains(QLatin1Char('.')) && !Number.contains(QLatin1Char(','))) {
      continue;
    }
    ++Separated;
    if (!German.match(Number).hasMatch()) {
      return ::testing::AssertionFailure()
             << Number.toStdString() << " is not German in: " << Line.toStdString();
    }
  }
  if (Separated == 0) {
    return ::testing::AssertionFailure() << "no figure with a separator in: \"" << Line.toStdString() << "\"";
  }
  return ::testing::AssertionSuccess();
}

// Every text the window shows or tells a screen reader, a line each.
QString ShownTexts(const QWidget& Window) {
  QStringList Texts{Window.windowTitle(), Window.accessibleName(), Window.accessibleDescription()};
  for (const QWidget* Child : Window.findChildren<QWidget*>()) {
    if (!Child->isVisibleTo(&Window)) {
      continue;
    }
    Texts << Child->accessibleName() << Child->accessibleDescription() << Child->toolTip();
    if (const auto* Label = qobject_cast<const QLabel*>(Child)) {
      Texts << Label->text();
    } else if (const auto* Button = qobject_cast<const QAbstractButton*>(Child)) {
      Texts << Button->text();
    } else if (const auto* Plain = qobject_cast<const QPlainTextEdit*>(Child)) {
      Texts << Plain->toPlainText();
    } else if (const auto* Rich = qobject_cast<const QTextEdit*>(Child)) {
      Texts << Rich->toPlainText();
    } else if (const auto* Combo = qobject_cast<const QComboBox*>(Child)) {
      Texts << Combo->currentText();
    } else if (const auto* List = qobject_cast<const QListWidget*>(Child)) {
      for (int Row = 0; Row < List->count(); ++Row) {
        Texts << List->item(Row)->text();
      }
    } else if (const auto* Tabs = qobject_cast<const QTabBar*>(Child)) {
      for (int Tab = 0; Tab < Tabs->count(); ++Tab) {
        Texts << Tabs->tabText(Tab);
      }
    }
  }
  Texts.removeAll(QString());
  return Texts.join(QLatin1Char('\n'));
}

QString SpokenTexts() {
  QStringList Spoken;
  for (const QString& Text : RecordSound().Spoken()) {
    Spoken << Text;
  }
  return Spoken.join(QLatin1Char('\n'));
}

void TickEveryLine(QListWidget* SignOff) {
  for (int Row = 0; Row < SignOff->count(); ++Row) {
    SignOff->item(Row)->setCheckState(Qt::Checked);
  }
}

// Picks German in the start screen's list with the keyboard, as a pupil does.
void PickGerman(TfrmStart& Start) {
  QComboBox* List = Start.cboLanguage;
  QTest::keyClick(List, Qt::Key_Home);
  while (List->currentData().toString() != QStringLiteral("de") && List->currentIndex() + 1 < List->count()) {
    QTest::keyClick(List, Qt::Key_Down);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The whole run in German, step by step through the windows as a pupil goes.
class GermanRun : public ::testing::Test {
protected:
  // German picked on the start screen, which then speaks German.
  void StartInGerman() {
    TfrmStart& Start = Windows.Start;
    Start.show();
    Windows.FinishLoading();
    PickGerman(Start);
    ASSERT_EQ(Start.cboLanguage->currentData().toString(), QStringLiteral("de"));
    const QString StartTexts = ShownTexts(Start);
    for (const char* Source : {"&Start", "&How to play", "&Language:", "Orbivane title logo"}) {
      EXPECT_TRUE(ShowsGerman(StartTexts, "TfrmStart", Source));
    }
    for (const char* Source : {"Sound", "Volume", "Audio guidance"}) {
      EXPECT_TRUE(ShowsGerman(StartTexts, "TSoundControls", Source));
    }
    KeepPicture(&Start, QStringLiteral("de-1-start"));
    Start.btnStart->click();
    ASSERT_TRUE(Windows.Game.isVisible());
  }

  // A design signed off by two players, its board and window in German with German figures.
  void DesignInGerman() {
    TfrmGame& Game = Windows.Game;
    Game.FMissionCombo->setCurrentIndex(0);
    Game.FBoosterCombo->setCurrentIndex(0);
    Game.FCrewCombo->setCurrentIndex(1);
    TickEveryLine(Game.FSignOffBox);
    const QString Board = Game.FReviewMemo->toPlainText();
    for (const char* Source :
         {"REVIEW BOARD", "RESOURCES", "  GO - no blocking findings.", "Design score: %1 / %2"}) {
      EXPECT_TRUE(ShowsGerman(Board, "ReviewBoard", Source));
    }
    for (const char* Source :
         {"  Budget    %1 of %2  (left %3)", "  Mass      %1 t at lift-off (payload %2 t)",
          "  Fuel      %1 gal, margin %2%"}) {
      EXPECT_TRUE(HasGermanFigures(LineShowing(Board, "ReviewBoard", Source))) << Source;
    }
    const QString DesignTexts = ShownTexts(Game);
    for (const char* Source : {"Orbivane | Mission Design", "Rocket Build", "&LAUNCH", "&Moon Mission",
                               "Mission Lead - budget and schedule", "MISSION DIRECTOR: %1 - %2"}) {
      EXPECT_TRUE(ShowsGerman(DesignTexts, "TfrmGame", Source));
    }
    EXPECT_TRUE(ShowsGerman(DesignTexts, "TVerdictStrip", "Design score %1 of %2"));
    KeepPicture(&Game, QStringLiteral("de-2-design"));
    Game.btnLaunch->click();
    ASSERT_TRUE(Windows.Launch.isVisible());
  }

  // The climb to separation, its window and callouts in German.
  void LaunchInGerman() {
    TfrmLaunch& Launch = Windows.Launch;
    TLaunchPilot Pilot(Launch);
    Pilot.CountDown();
    ASSERT_TRUE(Pilot.FlyUntil([&Launch]() { return IsShown(Launch, "ContinueButton"); }));
    const QString LaunchTexts = ShownTexts(Launch);
    for (const char* Source :
         {"Orbivane | Launch", "Orbit reached: &continue to the Moon >", "< &Back to design"}) {
      EXPECT_TRUE(ShowsGerman(LaunchTexts, "TfrmLaunch", Source));
    }
    EXPECT_TRUE(ShowsGerman(LaunchTexts, "LaunchPresenter", "Booster separation: on the way to orbit"));
    for (const char* Source : {"Distance up: %1 ft", "Fuel: %1 / %2 US gal"}) {
      EXPECT_TRUE(HasGermanFigures(LineShowing(LaunchTexts, "LaunchPresenter", Source))) << Source;
    }
    for (const char* Source : {"Lift-off", "Booster separation: on the way to orbit"}) {
      EXPECT_TRUE(ShowsGerman(SpokenTexts(), "Callouts", Source));
    }
    KeepPicture(&Launch, QStringLiteral("de-3-launch-separation"));
  }

  // On to the Moon and down to a touchdown, with German callouts and German figures in them; the
  // flight is then closed with Enter.
  void MoonFlightInGerman() {
    Windows.Launch.ContinueClick();
    auto* Flight = qobject_cast<TForm1*>(QApplication::activeModalWidget());
    ASSERT_NE(Flight, nullptr) << "the Moon flight window did not come up";
    TMoonPilot Moon(
        *Flight, [Flight](int Key, bool Down) { Down ? Flight->FormKeyDown(Key) : Flight->FormKeyUp(Key); });
    ASSERT_TRUE(Moon.FlyToTouchdown())
        << "the flight ended in stage " << EnglishText(Flight->Flight().StageName());
    const QString Spoken = SpokenTexts();
    for (const char* Source : {"Orbit captured", "Auto landing"}) {
      EXPECT_TRUE(ShowsGerman(Spoken, "Callouts", Source));
    }
    EXPECT_TRUE(HasGermanFigures(LineShowing(Spoken, "Callouts", "%1 metres, down %2")))
        << "the height callouts above 1,000 m";
    KeepPicture(Flight, QStringLiteral("de-4-moon-touchdown"));
    Flight->FormKeyDown(vkReturn);
  }

  // The report that followed the flight, in German, saved as a PDF into Pdf and closed.
  void ReportInGerman(const QString& Pdf) {
    auto* Report = qobject_cast<TReportForm*>(QApplication::activeModalWidget());
    ASSERT_NE(Report, nullptr) << "no report followed the flight";
    const QString ReportText = ShownTexts(*Report);
    for (const char* Source : {"MISSION REPORT - %1", "Final score: %1 / %2   Grade: %3", "WHY: THE FLIGHT",
                               "Flight: landed safely with %1% fuel left (%2 / %3)."}) {
      EXPECT_TRUE(ShowsGerman(ReportText, "MissionReport", Source));
    }
    const auto* Plots = Report->findChild<QWidget*>(QStringLiteral("FlightPlots"));
    ASSERT_NE(Plots, nullptr);
    EXPECT_TRUE(HasGermanFigures(Plots->accessibleDescription())) << "the plots' times and speeds";
    KeepPicture(Report, QStringLiteral("de-5-report"));
    QString Error;
    ASSERT_TRUE(Report->SaveReport(Pdf, Error)) << Error.toStdString();
    KeepFile(Pdf);
    Report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  const TGermanGame German;
  TGameWindows Windows;
};

// The saved report's words and the charts' scale figures, read back from the PDF.
void ExpectGermanPdf(const QString& Pdf) {
  const QString PdfText = RunTool(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
  for (const char* Source : {"MISSION REPORT - %1", "Final score: %1 / %2   Grade: %3"}) {
    EXPECT_TRUE(ShowsGerman(PdfText, "MissionReport", Source));
  }
  // Titles without "fl", "fi" or "ff", which the PDF may hold as one ligature glyph.
  for (const char* Source : {"Launch: altitude and speed", "Landing: descent speed over height"}) {
    EXPECT_TRUE(ShowsGerman(PdfText, "ReportCharts", Source));
  }
  static const QRegularExpression ScaleFigure(QStringLiteral("^[\\d.,]+$"));
  const QStringList ChartFigures = PdfText.split(QLatin1Char('\n')).filter(ScaleFigure);
  EXPECT_TRUE(HasGermanFigures(ChartFigures.join(QLatin1Char(' ')))) << "the charts' scales";
}

TEST_F(GermanRun, FromTheStartScreenToTheSavedReportInGermanWithGermanFigures) {
  ASSERT_NO_FATAL_FAILURE(StartInGerman());
  ASSERT_NO_FATAL_FAILURE(DesignInGerman());
  ASSERT_NO_FATAL_FAILURE(LaunchInGerman());
  ASSERT_NO_FATAL_FAILURE(MoonFlightInGerman());
  const QTemporaryDir Folder;
  const QString Pdf = Folder.filePath(QStringLiteral("bericht.pdf"));
  ASSERT_NO_FATAL_FAILURE(ReportInGerman(Pdf));
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext is missing (poppler-utils, tools/install-deps): the saved PDF was not read";
  }
  ExpectGermanPdf(Pdf);
}

} // namespace
