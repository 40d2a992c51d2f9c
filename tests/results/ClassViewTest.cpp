// The class view as the teacher uses it: the table, the skipped files, the filter, the summary,
// a team's report, the reloading and the exports; and the start screen's way in.
#include "ClassPlots_u.h"
#include "ClassTable_u.h"
#include "ClassView_u.h"
#include "Language_u.h"
#include "NumberFormat_u.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "ResultJson_u.h"
#include "ResultWriter_u.h"
#include "SampleResults.h"
#include "Translate_u.h"
#include "Windows_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Runs the class results window over a temporary folder of result files and reads back what it
// shows. The fixture writes twelve good results and one broken file before it builds the window,
// and each test then sorts, filters, adds files or exports through the window's own widgets. Rows
// and Cell go through the table's model, so they follow the current sorting and filter. The
// fixture does not undo a change of language, so a test that switches it has to switch back. The
// ClassSummary tests work on results in memory, and the button test builds the start screen
// instead.
class ClassView : public testing::Test {
protected:
  void SetUp() override {
    // A failed ASSERT here ends SetUp, and gtest then skips the test's body, so no test runs on a
    // half-filled folder.
    for (int I = 0; I < 12; ++I)
      ASSERT_TRUE(WriteClassResult(Dir.path(), SampleResult(I, "Team " + std::to_string(I))).Saved);
    QFile Cut(Dir.filePath(QStringLiteral("cut.json")));
    ASSERT_TRUE(Cut.open(QIODevice::WriteOnly));
    // The first 300 bytes of a valid result leave its JSON object unclosed, like a file whose
    // writing was interrupted.
    Cut.write(ResultToJson(SampleResult(1, "Cut")).left(300));
    // QFile buffers what it writes. Without this close the bytes could reach the disk only at the
    // end of SetUp, after the window below has read the folder.
    Cut.close();
    // Built last because the window reads the folder as it is constructed: the tests find their
    // rows without calling Reload.
    View = std::make_unique<TfrmClassResults>(Dir.path());
  }
  int Rows() const { return View->tblResults->model()->rowCount(); }
  QString Cell(int Row, int Column) const {
    return View->tblResults->model()->index(Row, Column).data().toString();
  }

  // Declared before View and therefore destroyed after it: the window is gone before its folder is
  // removed.
  QTemporaryDir Dir;
  std::unique_ptr<TfrmClassResults> View;
};

} // namespace

TEST_F(ClassView, ShowsEveryGoodResultAndNamesTheFileItSkipped) {
  EXPECT_EQ(Rows(), 12);
  // The window is never shown in this test, so isVisible would be false for every widget in it;
  // isHidden tells whether the list itself was hidden.
  EXPECT_FALSE(View->memSkipped->isHidden());
  EXPECT_TRUE(View->memSkipped->toPlainText().contains(QStringLiteral("cut.json")));
  EXPECT_EQ(View->SummaryView->Summary().Results, 12);
  EXPECT_TRUE(View->lblFolder->text().contains(QStringLiteral("12")));
}

namespace {

// Every text the teacher reads in the view, the table's words and the summary's sentences included.
QStringList ShownTexts(const TfrmClassResults& View) {
  const QAbstractItemModel* Table = View.tblResults->model();
  // The order is fixed, 14 texts and then one header per column, so two calls can be compared text
  // by text. The cells come from row 0: the table needs at least one row, or they read as empty.
  QStringList Texts{View.windowTitle(),
                    View.edtFilter->placeholderText(),
                    View.edtFilter->accessibleName(),
                    Caption(View.btnExportCsv),
                    Caption(View.btnExportPdf),
                    View.tblResults->accessibleName(),
                    View.SummaryView->accessibleName(),
                    View.SummaryView->accessibleDescription(),
                    View.memSkipped->accessibleName(),
                    View.memSkipped->toPlainText(),
                    View.lblFolder->text(),
                    Table->index(0, clMission).data().toString(),
                    Table->index(0, clOutcome).data().toString(),
                    Table->index(0, clGrade).data(Qt::ToolTipRole).toString()};
  for (int Column = 0; Column < ClassColumnCount; ++Column)
    Texts.append(Table->headerData(Column, Qt::Horizontal).toString());
  return Texts;
}

void SwitchLanguage(const std::string& Language) {
  InstallTranslations(Language);
  // Qt posts the language change to the windows instead of delivering it at once. Sending the
  // posted events here lets them renew their texts before the caller reads any.
  QCoreApplication::sendPostedEvents();
}

} // namespace

TEST_F(ClassView, SpeaksTheLanguageChosenAndSwitchesBackWhole) {
  const QStringList English = ShownTexts(*View);
  SwitchLanguage("en_XA");
  const QStringList Pseudo = ShownTexts(*View);
  EXPECT_TRUE(View->lblFolder->text().contains(QDir::toNativeSeparators(Dir.path())))
      << "the folder as it is";
  EXPECT_TRUE(View->memSkipped->toPlainText().contains(QStringLiteral("cut.json"))) << "the file as it is";
  // Switched back before the first ASSERT below, so that a failure cannot leave the
  // pseudo-language on for the tests that follow.
  SwitchLanguage(SourceLanguage);
  ASSERT_EQ(Pseudo.size(), English.size());
  // The pseudo-language puts each translated text in brackets, so a text without the leading
  // bracket never went through translation.
  for (qsizetype I = 0; I < English.size(); ++I)
    EXPECT_TRUE(Pseudo[I].startsWith(QLatin1Char('[')))
        << English[I].toStdString() << ": " << Pseudo[I].toStdString();
  EXPECT_EQ(ShownTexts(*View), English);
}

// A design reads as the design window names its parts: the shipped parts in the player's language,
// a teacher's part as its file names it; in English, exactly as the result saved it.
TEST_F(ClassView, NamesEachDesignsPartsAsTheDesignWindowDoes) {
  // Number 30 lies outside the fixture's 0 to 11, so this result joins the twelve as a thirteenth.
  TClassResult Teachers = SampleResult(30, "Teachers");
  Teachers.Hull = "Moon Hopper";
  ASSERT_TRUE(WriteClassResult(Dir.path(), Teachers).Saved);
  // Reloads directly instead of waiting for the folder's watcher.
  View->Reload();
  // Keyed by team, so the comparison does not depend on the order of the rows. Two rows with one
  // team name would fall together, which the size check of 13 below would show.
  const auto Designs = [this]() {
    std::map<QString, QString> ByTeam;
    for (int Row = 0; Row < Rows(); ++Row)
      ByTeam[Cell(Row, clTeam)] = Cell(Row, clDesign);
    return ByTeam;
  };
  const std::map<QString, QString> English = Designs();
  ASSERT_EQ(English.size(), 13u);
  for (int I = 0; I < 12; ++I)
    EXPECT_EQ(English.at(QStringLiteral("Team %1").arg(I)).toStdString(), DesignName(SampleResult(I, "")));
  SwitchLanguage("en_XA");
  const std::map<QString, QString> Pseudo = Designs();
  // Read while the pseudo-language is still on; the checks come after the switch back.
  const QString Summary = View->SummaryView->accessibleDescription();
  SwitchLanguage(SourceLanguage);
  for (int I = 0; I < 12; ++I) {
    const TClassResult R = SampleResult(I, "");
    const QString Shown = Pseudo.at(QStringLiteral("Team %1").arg(I));
    EXPECT_TRUE(Shown.startsWith(QLatin1Char('['))) << Shown.toStdString();
    for (const std::string& Part : {R.Hull, R.Thruster})
      EXPECT_FALSE(Shown.contains(QString::fromStdString(Part))) << Part << " in " << Shown.toStdString();
  }
  EXPECT_TRUE(Pseudo.at(QStringLiteral("Teachers")).contains(QStringLiteral("Moon Hopper")));
  EXPECT_FALSE(Summary.contains(QStringLiteral(" Hull"))) << Summary.toStdString();
  EXPECT_EQ(Designs(), English) << "and back";
}

TEST_F(ClassView, SortsScoresAsNumbers) {
  // Sorted as text, 100 would come before 95. Comparing the cells as integers catches that, and
  // equal scores may stand in either order.
  View->tblResults->sortByColumn(clFinalScore, Qt::AscendingOrder);
  for (int Row = 1; Row < Rows(); ++Row)
    EXPECT_LE(Cell(Row - 1, clFinalScore).toInt(), Cell(Row, clFinalScore).toInt()) << Row;
  View->tblResults->sortByColumn(clTeam, Qt::DescendingOrder);
  // Team names sort as text: descending, "Team 9" comes before "Team 11".
  for (int Row = 1; Row < Rows(); ++Row)
    EXPECT_GE(Cell(Row - 1, clTeam), Cell(Row, clTeam)) << Row;
}

TEST_F(ClassView, TheFilterNarrowsTheTableAndTheSummaryAlike) {
  // Taken from a row of the table, so the filter is sure to have something to match.
  const QString Mission = Cell(0, clMission);
  QTest::keyClicks(View->edtFilter, Mission);
  ASSERT_GT(Rows(), 0);
  EXPECT_LT(Rows(), 12) << "the sample class flies more than one mission";
  for (int Row = 0; Row < Rows(); ++Row)
    EXPECT_EQ(Cell(Row, clMission), Mission);
  // The summary has to be counted again from the filtered rows, not from the whole folder.
  EXPECT_EQ(View->SummaryView->Summary().Results, Rows());
  EXPECT_EQ(View->SummaryView->Summary().GradesPerMission.size(), 1u);
  EXPECT_EQ(static_cast<int>(View->ShownResults().size()), Rows());
}

TEST_F(ClassView, ARowOpensThatTeamsWholeReportWithItsPlots) {
  View->tblResults->sortByColumn(clTeam, Qt::AscendingOrder);
  // Emits the signal that opening a row sends. In text order the teams run 0, 1, 10, 11, so row 3
  // is "Team 11" and not "Team 3": an index that is not mapped back through the sorting could open
  // another team's report.
  View->tblResults->activated(View->tblResults->model()->index(3, clTeam));
  auto* Report = View->findChild<TReportForm*>();
  ASSERT_NE(Report, nullptr);
  const QString Team = Cell(3, clTeam);
  EXPECT_TRUE(Report->windowTitle().contains(Team));
  const std::string Expected = Team.mid(5).toStdString(); // "Team N": the sample's number
  TStringLines Lines;
  // The sample run is made again from its number, "Team 11" giving 11, and the report written from
  // it must agree with the one read from the file in its number of lines and its first line.
  const TRunFacts Run = SampleRun(std::stoi(Expected));
  ReportLines(Run.Mission, Run.Plan, FlightFactsOf(Run.Flown, Run.Landed, Run.FuelLeftPct, Run.Moon), Lines);
  EXPECT_EQ(Report->Text->toPlainText().split(QLatin1Char('\n')).size(),
            static_cast<qsizetype>(Lines.Lines.size()));
  EXPECT_TRUE(Report->Text->toPlainText().startsWith(QString::fromStdString(Lines.Lines.front())));
  // A run with fewer than three events need not name a touchdown or a crash.
  EXPECT_TRUE(Report->Plots->accessibleDescription().contains(QStringLiteral("Touchdown")) ||
              Report->Plots->accessibleDescription().contains(QStringLiteral("Crash")) ||
              Run.Moon.Events.size() < 3)
      << Report->Plots->accessibleDescription().toStdString();
  Report->close();
}

TEST_F(ClassView, ReloadsWhenResultsArriveAndWhenTheFolderIsLookedAtAgain) {
  ASSERT_TRUE(WriteClassResult(Dir.path(), SampleResult(20, "Latecomers")).Saved);
  // Waiting this way keeps the event loop running, without which the watcher's notice would never
  // arrive.
  EXPECT_TRUE(QTest::qWaitFor([this]() { return Rows() == 13; }, 5000)) << "the watcher's reload";
  // A network share tells nobody: the timer's look finds the file.
  View->blockSignals(true);
  ASSERT_TRUE(WriteClassResult(Dir.path(), SampleResult(21, "Later still")).Saved);
  // Nothing runs the event loop after the write above, so the fourteenth row comes from this call:
  // twelve from the fixture, one latecomer and this one.
  View->PollTimerTimer();
  EXPECT_EQ(Rows(), 14);
}

TEST_F(ClassView, ExportsTheSummaryAsOnePdfPage) {
  const QString FileName = Dir.filePath(QStringLiteral("summary.pdf"));
  QString Error;
  ASSERT_TRUE(View->ExportSummaryPdf(FileName, Error)) << Error.toStdString();
  // An outside tool reads the file, so the test checks a PDF that other programs can open.
  const QString Info = RunTool(QStringLiteral("pdfinfo"), {FileName});
  ASSERT_FALSE(Info.isEmpty()) << "pdfinfo (poppler-utils) is needed; tools/install-deps installs it";
  EXPECT_TRUE(Info.contains(QStringLiteral("Pages:           1"))) << Info.toStdString();
  // The PDF's text may keep the font's ligatures for "fi" and "fl".
  const QString Text = RunTool(QStringLiteral("pdftotext"), {FileName, QStringLiteral("-")})
                           .replace(QChar(0xFB01), QStringLiteral("fi"))
                           .replace(QChar(0xFB02), QStringLiteral("fl"));
  EXPECT_TRUE(Text.contains(QStringLiteral("12 results"))) << Text.toStdString();
  for (const char* Title : {"Grades per mission", "Design score against final score", "Most flown designs"})
    EXPECT_TRUE(Text.contains(QLatin1String(Title))) << Title;
  // The folder does not exist, so the file cannot be created: the export has to return false and
  // give a reason in Error.
  EXPECT_FALSE(View->ExportSummaryPdf(QStringLiteral("/nonexistent/summary.pdf"), Error));
  EXPECT_FALSE(Error.isEmpty());
}

TEST_F(ClassView, ExportsTheRowsItShowsAsCsv) {
  // A team's name can match more than one row, as "Team 1" also begins "Team 10" and "Team 11", so
  // the expected count below comes from Rows.
  QTest::keyClicks(View->edtFilter, Cell(0, clTeam));
  const QString FileName = Dir.filePath(QStringLiteral("class.csv"));
  // Stands in for the file dialog, which would wait for a person. It holds FileName by reference,
  // so FileName must outlive the click.
  View->ChooseFile = [&FileName](QWidget*, const QString& Suggested, const QString&) {
    EXPECT_TRUE(Suggested.endsWith(QStringLiteral(".csv")));
    return FileName;
  };
  View->btnExportCsv->click();
  QFile File(FileName);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // One line for the header and one for each row shown, each ended by CR LF.
  EXPECT_EQ(File.readAll().count("\r\n"), Rows() + 1);
}

TEST(ClassResultsButton, IsOfferedOnlyWhenAResultsFolderIsSet) {
  QTemporaryDir Dir;
  for (const bool On : {false, true}) {
    TOrbivaneWindows Windows(On ? TResultsSetup{Dir.path(), {}} : TResultsSetup{});
    EXPECT_TRUE(Windows.frmStart.btnClassResults->isHidden());
    // The ticks are called by hand, so the start screen reaches the state that offers the button
    // without waiting for its timer.
    for (int Tick = 0; Tick < 100; ++Tick)
      Windows.frmStart.Timer1Timer();
    EXPECT_EQ(!Windows.frmStart.btnClassResults->isHidden(), On);
    if (On) {
      Windows.frmStart.btnClassResults->click();
      EXPECT_TRUE(Windows.ClassResults().isVisible());
      Windows.ClassResults().close();
    }
  }
}

TEST(ClassSummary, CountsGradesPerMissionAndRanksTheDesignsFlown) {
  std::vector<TClassResult> Class;
  for (int I = 0; I < 60; ++I)
    Class.push_back(SampleResult(I, "T"));
  std::vector<const TClassResult*> All;
  // The pointers are taken only once Class is full: a later push_back could move the results and
  // leave them dangling.
  for (const TClassResult& R : Class)
    All.push_back(&R);
  const TClassSummary S = SummariseClass(All);
  EXPECT_EQ(S.Results, 60);
  int Graded = 0, Dots = 0;
  for (const TMissionGrades& M : S.GradesPerMission)
    for (int Count : M.Grades)
      Graded += Count;
  // Flights with the same pair of scores share one dot and raise its count, so the counts add up
  // to 60 even where there are fewer dots.
  for (const auto& [Scores, Count] : S.DesignAgainstFinal) {
    Dots += Count;
    EXPECT_GE(Scores.second, Scores.first) << "a flight only adds points";
  }
  EXPECT_EQ(Graded, 60);
  EXPECT_EQ(Dots, 60);
  ASSERT_FALSE(S.MostFlown.empty());
  EXPECT_LE(S.MostFlown.size(), MostFlownShown);
  for (std::size_t I = 0; I < S.MostFlown.size(); ++I) {
    const TDesignTally& T = S.MostFlown[I];
    // Each flight has exactly one outcome, so the three counts add up to the flights flown.
    EXPECT_EQ(T.Landed + T.Crashed + T.Abandoned, T.Flown) << T.Design;
    if (I > 0) {
      EXPECT_GE(S.MostFlown[I - 1].Flown, T.Flown);
    }
  }
  EXPECT_EQ(SummariseClass({}).Results, 0);
}

TEST_F(ClassView, TheTableFitsItsWidthAndEveryDesignIsThereWhole) {
  View->show();
  // Sizes and scroll bars are settled only once the window is on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  EXPECT_FALSE(View->tblResults->horizontalScrollBar()->isVisible()) << "no sideways scrolling";
  const QHeaderView* Header = View->tblResults->horizontalHeader();
  EXPECT_LE(Header->length(), View->tblResults->viewport()->width());
  for (int Column = 0; Column < ClassColumnCount; ++Column)
    EXPECT_GT(Header->sectionSize(Column), 0) << Column;
  EXPECT_GE(Header->sectionSize(clDesign), Header->sectionSize(clMission)) << "room to read a design";
  for (int Row = 0; Row < Rows(); ++Row) {
    const QModelIndex Design = View->tblResults->model()->index(Row, clDesign);
    EXPECT_EQ(Design.data(Qt::ToolTipRole), Design.data()) << "an elided name is whole in its tool tip";
    const QModelIndex Grade = View->tblResults->model()->index(Row, clGrade);
    EXPECT_TRUE(Grade.data(Qt::ToolTipRole).toString().startsWith(Grade.data().toString() + " - "))
        << "the grade's letter, and its words in the tool tip";
  }
}

// From the window's least width to a wide screen, in English and in the longer pseudo-language:
// every column is in view, and the summary stands beside the table only where both have room,
// below it otherwise; once beside, a wider window keeps it there.
TEST_F(ClassView, EveryColumnIsInViewAndTheSummaryMovesBelowWhenNarrow) {
  View->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
  for (const std::string& Language : {std::string(SourceLanguage), std::string("en_XA")}) {
    SwitchLanguage(Language);
    // Reset for each language; within one the widths only grow, which the check against WasBeside
    // relies on.
    bool WasBeside = false;
    // At its least width the window is narrow by design; from the width it opens at, wide.
    const std::vector<std::pair<int, std::optional<bool>>> Widths{
        {View->minimumWidth(), false}, {1024, std::nullopt}, {1360, true}, {1920, true}};
    for (const auto& [Width, Wide] : Widths) {
      View->resize(Width, 600);
      // Lets the resize and the layout that follows take effect before anything is measured.
      QCoreApplication::processEvents();
      const std::string Case = Language + " at " + std::to_string(View->width());
      const QHeaderView* Header = View->tblResults->horizontalHeader();
      EXPECT_LE(Header->length(), View->tblResults->viewport()->width()) << Case;
      EXPECT_FALSE(View->tblResults->horizontalScrollBar()->isVisible()) << Case;
      for (int Column = 0; Column < ClassColumnCount; ++Column)
        EXPECT_GE(Header->sectionSize(Column), Header->sectionSizeHint(Column))
            << Case << ", column " << Column;
      // The table's geometry is relative to its own parent. Adding the parent's position brings it
      // into the coordinates the summary's rectangle uses.
      const QRect Table = View->tblResults->geometry().translated(View->tblResults->parentWidget()->pos());
      const QRect Summary = View->SummaryView->geometry();
      const bool Beside = Summary.left() >= Table.right();
      EXPECT_TRUE(Beside || Summary.top() >= Table.bottom()) << Case << ": beside or below, never over";
      // Fails only where the summary stood beside the table at the last width and has left it at
      // this one.
      EXPECT_TRUE(Beside || !WasBeside) << Case << ": a wider window keeps the summary beside";
      if (Wide) {
        EXPECT_EQ(Beside, *Wide) << Case;
      }
      EXPECT_GE(Summary.width(), TfrmClassResults::WideSummary.width()) << Case;
      WasBeside = Beside;
    }
  }
  SwitchLanguage(SourceLanguage);
}

// A large class reads its counts with the same digit grouping as every other figure of the game.
TEST(ClassSummary, GroupsLargeCountsAsTheGameWritesFigures) {
  TClassSummary Large;
  Large.Results = 12345;
  Large.MostFlown.push_back(TDesignTally{"Scout", 6789, 6789, 0, 0, 0.0});
  const QString Text = ClassSummaryText(Large);
  for (const double Count : {12345.0, 6789.0}) {
    const QString Grouped = QString::fromStdString(FormatFloat("#,##0", Count));
    // Ungrouped, 6789 is four characters long, so a fifth proves the separator. Without this
    // check, an ungrouped expectation would match an ungrouped text.
    EXPECT_GT(Grouped.size(), 4) << "the figure is grouped";
    EXPECT_TRUE(Text.contains(Grouped)) << Text.toStdString();
  }
}
