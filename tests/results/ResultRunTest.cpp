// A finished mission's class result as the run saves it when the report opens: one file for each
// mission that says what the report says, one plain line on the report when it cannot be saved, and
// nothing written anywhere while the results are off.
#include "ClassResult_u.h"
#include "GameWindows.h"
#include "LaunchPilot.h"
#include "MoonPilot.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "ResultFolder_u.h"
#include "SampleResults.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Plays missions through the game's real windows and compares the saved class result with the
// report on screen. Build opens the windows with a results setup; FlyOnce or FlyTheWholeRun then
// notes the review board, launches, and leaves through ReadAndCloseReport, which takes the text
// and notice before the report goes away. ExpectResultSaysWhatTheReportSays holds the saved record
// against that text and the board. Tests using the replaced Moon flight must set Outcome before
// flying. ResultRunWithoutAFolder moves the player's folders into a temporary one and compares
// file listings before and after.
struct TOpenReport {
  QString Text;
  QString Notice; // the line above the report; empty when it is hidden
};

// Reads the report that is open now and closes it; the report is gone afterwards.
TOpenReport ReadAndCloseReport() {
  auto* Report = qobject_cast<TReportForm*>(QApplication::activeModalWidget());
  // With no report open the placeholder text is returned, so the test fails on a readable text and
  // not on a null pointer.
  if (Report == nullptr)
    return {QStringLiteral("(no report)"), {}};
  // isVisibleTo asks whether the line is hidden within the report itself, whatever the state of
  // the window around it.
  const TOpenReport Read{Report->Text->toPlainText(),
                         Report->lblNotice->isVisibleTo(Report) ? Report->lblNotice->text() : QString()};
  Report->close();
  // Deferred deletions normally wait for the event loop; sending them here removes the closed
  // report before the next mission is flown.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Read;
}

QStringList ResultFiles(const QString& Folder) {
  // Hidden files are listed too, so a temporary file left behind under a dotted name would be
  // counted.
  return QDir(Folder).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden);
}

// Every file and folder under Roots with its size and time, to see that nothing was written.
std::map<QString, QString> FileTree(const QStringList& Roots) {
  std::map<QString, QString> Tree;
  for (const QString& Root : Roots) {
    QDirIterator It(Root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (It.hasNext()) {
      const QFileInfo Info(It.next());
      // Path as key, size and time as value: comparing two such maps shows files that were added,
      // removed or rewritten.
      Tree[Info.filePath()] = QString::number(Info.size()) + QLatin1Char(' ') +
                              QString::number(Info.lastModified().toMSecsSinceEpoch());
    }
  }
  return Tree;
}

QString LineStartingWith(const QStringList& Lines, const QString& Start) {
  for (const QString& Line : Lines)
    if (Line.startsWith(Start))
      return Line;
  // With no match the result is empty, so the caller's check on the line fails and prints nothing
  // after it.
  return QString();
}

// The saved result says what the report and the review board said.
void ExpectResultSaysWhatTheReportSays(const TClassResult& R, const QString& Report, const QString& Board) {
  const QStringList Lines = Report.split(QLatin1Char('\n'));
  QStringList Saved;
  for (const std::string& Line : R.ReportLines)
    Saved << QString::fromStdString(Line);
  // The whole report is compared line by line; the checks below then tie the single fields of the
  // record to that same text.
  EXPECT_EQ(Saved, Lines);
  EXPECT_TRUE(Lines.value(0).endsWith(QString::fromStdString(R.Mission))) << R.Mission;
  const QString Score = LineStartingWith(Lines, QStringLiteral("Final score: "));
  // The colon and the slash fence the number in: a score of 7 looks for ": 7 /" and is not found
  // in ": 73 /".
  EXPECT_TRUE(Score.contains(QStringLiteral(": %1 /").arg(R.FinalScore))) << Score.toStdString();
  EXPECT_TRUE(Score.endsWith(QString::fromStdString(R.Grade))) << Score.toStdString();
  const QString Design = LineStartingWith(Lines, QStringLiteral("Design ("));
  EXPECT_TRUE(Design.contains(QStringLiteral(": %1 /").arg(R.DesignScore))) << Design.toStdString();
  EXPECT_TRUE(Board.contains(QString::fromStdString("DESIGN: " + DesignName(R)))) << DesignName(R);
  const QString Flight = LineStartingWith(Lines, QStringLiteral("Flight: "));
  const std::map<TResultOutcome, QString> Says = {
      {TResultOutcome::roLanded, QStringLiteral("landed safely")},
      {TResultOutcome::roCrashed, QStringLiteral("landing failed")},
      {TResultOutcome::roAbandoned, QStringLiteral("not completed")}};
  EXPECT_TRUE(Flight.contains(Says.at(R.Outcome))) << OutcomeWord(R.Outcome) << ": " << Flight.toStdString();
  // The team line is the second line of the report and is expected only when a team name was set.
  if (!R.Team.empty()) {
    EXPECT_EQ(Lines.value(1), QString::fromStdString("Team: " + R.Team));
  }
}

class ResultRun : public testing::Test {
protected:
  // The game's windows with the results set up so; the Moon flight ends at once with Outcome,
  // unless a test flies it for real.
  void Build(TResultsSetup Results, bool StandInMoonFlight = true) {
    // A second Build in the same test replaces the windows of the first, so references into the
    // old ones must not be kept.
    Windows = std::make_unique<TGameWindows>(std::move(Results));
    // The replacement reports the end of the flight straight from the call. It reads the fixture's
    // Outcome at that moment, so a test may set it after Build and change it between missions.
    if (StandInMoonFlight)
      Windows->Run.SetMoonFlight(
          [this](QWidget*, const std::string&, double, const TMoonFlightEnded& Ended) { Ended(Outcome); });
    Windows->Game.show();
  }
  TOpenReport FlyOnce() {
    // The board is read before the launch, so that the saved design is compared with what the
    // player was shown when deciding to fly.
    Board = Windows->Game.FReviewMemo->toPlainText();
    Windows->Game.btnLaunch->click();
    // A refused launch leaves the launch window hidden; the text returned says so in place of a
    // report.
    if (!Windows->Launch.isVisible())
      return {QStringLiteral("(the launch was refused)"), {}};
    // Continues without flying the launch. The replaced Moon flight ends within this call, so the
    // report should be the open modal window when it returns.
    Windows->Launch.ContinueClick();
    return ReadAndCloseReport();
  }
  // Design, launch to separation, Moon flight to touchdown, as a player flies them.
  TOpenReport FlyTheWholeRun() {
    Board = Windows->Game.FReviewMemo->toPlainText();
    Windows->Game.btnLaunch->click();
    TLaunchPilot Pilot(Windows->Launch);
    Pilot.CountDown();
    // Flies until the Continue button is shown, which marks the separation; a pilot that gives up
    // before that ends the run with its own text.
    if (!Pilot.FlyUntil([this]() { return IsShown(Windows->Launch, "ContinueButton"); }))
      return {QStringLiteral("(no separation)"), {}};
    Windows->Launch.ContinueClick();
    // The real Moon flight is a modal window, so it is found the same way as the report is later
    // on.
    auto* Flight = qobject_cast<TForm1*>(QApplication::activeModalWidget());
    if (Flight == nullptr)
      return {QStringLiteral("(no Moon flight)"), {}};
    // The pilot's key presses go directly to the form's handlers and need no keyboard focus.
    TMoonPilot Moon(
        *Flight, [Flight](int Key, bool Down) { Down ? Flight->FormKeyDown(Key) : Flight->FormKeyUp(Key); });
    Moon.FlyToTouchdown();
    // After touchdown the Return key leaves the flight, and the report is expected to be open
    // next.
    Flight->FormKeyDown(vkReturn);
    return ReadAndCloseReport();
  }
  TClassResult ReadResult(const QString& Name) const {
    TClassResult Result;
    QString Why;
    // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. After a
    // failed read the caller still gets a record, and its own checks go on.
    EXPECT_TRUE(ReadResultFile(QDir(Folder.path()).filePath(Name), Result, Why)) << Why.toStdString();
    return Result;
  }

  QTemporaryDir Folder;
  // Declared after Folder and so destroyed before it: the windows are gone by the time the results
  // folder is deleted.
  std::unique_ptr<TGameWindows> Windows;
  TMoonOutcome Outcome;
  QString Board;
};

TEST_F(ResultRun, EveryEndOfAMissionIsSavedOnceAndSaysWhatTheReportSays) {
  Build({Folder.path(), QStringLiteral("Table 4")});
  // The third entry of the list, index 2, is expected to be saved as three players.
  Windows->Game.FCrewCombo->setCurrentIndex(2);
  const TResultOutcome Ends[] = {TResultOutcome::roLanded, TResultOutcome::roCrashed,
                                 TResultOutcome::roAbandoned};
  for (const TResultOutcome End : Ends) {
    // The two flags are worked out from the wanted end: a crash is flown but not landed, and an
    // abandoned flight is neither. The Moon record is picked to match.
    Outcome = {End != TResultOutcome::roAbandoned, End == TResultOutcome::roLanded, 37.5,
               SampleFlightsFor(End).Moon};
    const QStringList Before = ResultFiles(Folder.path());
    for (int Row = 0; Row < Windows->Game.FSignOffBox->count(); ++Row)
      Windows->Game.FSignOffBox->item(Row)->setCheckState(Qt::Checked);
    const TOpenReport Report = FlyOnce();
    EXPECT_TRUE(Report.Notice.isEmpty()) << Report.Notice.toStdString();
    // The files of earlier missions are taken out of the new listing, so what remains is what this
    // mission wrote. The folder keeps filling up over the three rounds.
    QStringList Added = ResultFiles(Folder.path());
    for (const QString& Old : Before)
      Added.removeAll(Old);
    ASSERT_EQ(Added.size(), 1) << OutcomeWord(End) << ": one new file, and no temporary one left";
    const TClassResult R = ReadResult(Added[0]);
    EXPECT_EQ(R.Outcome, End);
    EXPECT_EQ(R.Team, "Table 4");
    EXPECT_EQ(R.Players, 3);
    // A crash touches down as well; only the abandoned flight has no touchdown.
    EXPECT_EQ(R.TouchedDown, End != TResultOutcome::roAbandoned) << OutcomeWord(End);
    ExpectResultSaysWhatTheReportSays(R, Report.Text, Board);
  }
}

TEST_F(ResultRun, AResultThatCannotBeSavedIsToldInOneLineAndTheReportStaysWhole) {
  const QString Gone = Folder.filePath(QStringLiteral("gone"));
  const QString NotAFolder = Folder.filePath(QStringLiteral("a-file"));
  QFile File(NotAFolder);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.close();
  // One path that was never made and one that is an ordinary file; each must give its own reason
  // in the notice.
  const struct {
    QString ResultsFolder;
    QString Reason;
  } Faults[] = {{Gone, QStringLiteral("does not exist")}, {NotAFolder, QStringLiteral("is not a folder")}};
  for (const auto& Fault : Faults) {
    Build({Fault.ResultsFolder, QStringLiteral("Eagles")});
    Outcome = {true, true, 50, SampleFlightsFor(TResultOutcome::roLanded).Moon};
    const TOpenReport Report = FlyOnce();
    EXPECT_TRUE(Report.Notice.startsWith(QStringLiteral("Your class result was not saved: ")))
        << Report.Notice.toStdString();
    EXPECT_TRUE(Report.Notice.contains(Fault.Reason)) << Report.Notice.toStdString();
    EXPECT_FALSE(Report.Notice.contains(QLatin1Char('\n')));
    const TPlanResult& Plan = Windows->Game.Plan();
    QStringList Whole;
    // The expected report is built from the same plan and outcome, so a failed save may add the
    // notice but must not change or shorten the text.
    for (const std::string& Line : TeamReportLines(
             GetMission(0), Plan,
             FlightFactsOf(Outcome.Flown, Outcome.Landed, Outcome.FuelLeft, Outcome.Record), "Eagles"))
      Whole << QString::fromStdString(Line);
    EXPECT_EQ(Report.Text, Whole.join(QLatin1Char('\n'))) << "the report is whole";
  }
  EXPECT_FALSE(QFileInfo::exists(Gone)) << "the game never makes the folder";
  // The ordinary file is still alone in there, so the failed saves left no result or temporary
  // file beside it.
  EXPECT_EQ(ResultFiles(Folder.path()), QStringList{QStringLiteral("a-file")});
}

TEST_F(ResultRun, AWholeRunFlownToTouchdownWritesExactlyOneResultLikeItsReport) {
  // False keeps the game's own Moon flight, so the samples checked below come from real flying and
  // not from a prepared record.
  Build({Folder.path(), QStringLiteral("Eagles")}, false);
  const TOpenReport Report = FlyTheWholeRun();
  ASSERT_TRUE(Report.Text.startsWith(QStringLiteral("MISSION REPORT - "))) << Report.Text.toStdString();
  EXPECT_TRUE(Report.Notice.isEmpty()) << Report.Notice.toStdString();
  const QStringList Files = ResultFiles(Folder.path());
  // Exactly one file also rules out a second save when the report is closed, because the listing
  // is made after that.
  ASSERT_EQ(Files.size(), 1);
  const TClassResult R = ReadResult(Files[0]);
  EXPECT_EQ(R.Outcome, TResultOutcome::roLanded);
  EXPECT_TRUE(R.TouchedDown);
  EXPECT_FALSE(R.Launch.Samples.empty()) << "the launch as flown";
  EXPECT_FALSE(R.Moon.Samples.empty()) << "the Moon flight as flown";
  ExpectResultSaysWhatTheReportSays(R, Report.Text, Board);
}

// The player's home, settings, temporary and working folders are the test's own while it runs.
class ResultRunWithoutAFolder : public ResultRun {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.isValid());
    for (const char* Name : {"home", "tmp", "work"})
      ASSERT_TRUE(QDir(Root.path()).mkdir(QString::fromLatin1(Name)));
    // The old values are saved before any of them is changed; TearDown depends on this to put them
    // back.
    for (const char* Variable : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      Saved[Variable] = qgetenv(Variable);
    qputenv("HOME", Root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("TMPDIR", Root.filePath(QStringLiteral("tmp")).toLocal8Bit());
    // With these unset, the usual defaults lie under HOME, which now points into Root, so such
    // writes would land in a watched folder.
    for (const char* Variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      qunsetenv(Variable);
    SavedWorkingFolder = QDir::currentPath();
    QDir::setCurrent(Root.filePath(QStringLiteral("work")));
  }
  void TearDown() override {
    // Leaves the work folder first, because Root is deleted later together with the fixture.
    QDir::setCurrent(SavedWorkingFolder);
    // A null value is taken as a variable that was not set before, so it is removed again and not
    // set to an empty text.
    for (const auto& [Variable, Value] : Saved)
      Value.isNull() ? qunsetenv(Variable) : qputenv(Variable, Value);
  }
  // The two configuration variables are not redirected by SetUp, so their folders are watched
  // where they are.
  QStringList Watched() const {
    return {Root.path(), qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_DIRS")};
  }

  QTemporaryDir Root;
  // The keys are pointers to string literals, which last for the whole program; the map is walked
  // through and not searched by name.
  std::map<const char*, QByteArray> Saved;
  QString SavedWorkingFolder;
};

TEST_F(ResultRunWithoutAFolder, AWholeRunWritesNothingAnywhere) {
  // An empty setup means that class results are off.
  Build({}, false);
  // Taken after Build, so files made while the windows start up are not counted, only what the run
  // itself writes.
  const std::map<QString, QString> Before = FileTree(Watched());
  const TOpenReport Report = FlyTheWholeRun();
  ASSERT_TRUE(Report.Text.startsWith(QStringLiteral("MISSION REPORT - "))) << Report.Text.toStdString();
  EXPECT_TRUE(Report.Notice.isEmpty());
  EXPECT_FALSE(Report.Text.contains(QStringLiteral("Team:")));
  // No new, missing or altered entry is allowed, and that covers temporary files left behind as
  // well as results.
  EXPECT_EQ(FileTree(Watched()), Before);
}

} // namespace
