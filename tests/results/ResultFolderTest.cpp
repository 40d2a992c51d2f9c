// Reading a results folder as a teacher's machine finds it, and the CSV made from it.
#include "ClassResultsCli_u.h"
#include "ResultCsv_u.h"
#include "ResultJson_u.h"
#include "ResultWriter_u.h"
#include "SampleResults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sstream>

namespace {

// Fills temporary folders with good, damaged and unrelated files, then checks what the folder
// reader, the CSV writer and the export command make of them. TMixedFolder sets the scene: it
// saves two results through the real writer and uses Put to place damaged or unrelated files
// beside them. The tests compare the reader's lists with the names the folder kept, or pass the
// CSV through ParseCsv and compare the cells with the results it came from. The export is tried
// both as a separate process and as a direct call.
void Put(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  // ASSERT_TRUE leaves only this function, so a caller carries on after a failed open and meets
  // the missing file later.
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
}

// Changes nothing but the version number of a good document, so a reader that refuses it can only
// be objecting to the version.
QByteArray FutureVersion(const QByteArray& Good) {
  QJsonObject Root = QJsonDocument::fromJson(Good).object();
  Root.insert(QStringLiteral("version"), ResultFormatVersion + 1);
  return QJsonDocument(Root).toJson();
}

// A lesson's folder: two good results, and one file of every kind that must be skipped.
struct TMixedFolder {
  // The folder is deleted with this object, so a test has to keep the object alive for as long as
  // it reads the files.
  QTemporaryDir Dir;
  QStringList Good;
  // The constructor fills these by index, so the order here decides which content each name gets.
  QStringList Bad = {"truncated.json", "empty.json", "foreign.json", "future.json", "notes.txt"};
  TMixedFolder() {
    for (int I = 0; I < 2; ++I)
      Good.append(QFileInfo(WriteClassResult(Dir.path(), SampleResult(I, "Team " + std::to_string(I))).Path)
                      .fileName());
    const QByteArray Json = ResultToJson(SampleResult(5, "C"));
    // Cutting the tail off a JSON object takes its closing brace with it, so the text no longer
    // parses.
    Put(Dir.filePath(Bad[0]), Json.left(Json.size() - 40));
    Put(Dir.filePath(Bad[1]), "");
    Put(Dir.filePath(Bad[2]), R"({"kind": "spreadsheet settings"})");
    Put(Dir.filePath(Bad[3]), FutureVersion(Json));
    Put(Dir.filePath(Bad[4]), "remember the milk\n");
    // Another machine's result on its way in: not a result yet, and not an error either.
    Put(Dir.filePath(Good[0] + QStringLiteral(".Xy12Ab")), Json.left(100));
  }
};

// An RFC 4180 reader, written from the standard and not from the writer, for the round trip.
std::vector<QStringList> ParseCsv(const QString& Text) {
  // Starts with one open row. Field collects the current cell until a comma or CRLF outside quotes
  // closes it. For example a,"b""c" and CRLF gives the cells a and b"c, and then opens a new empty
  // row.
  std::vector<QStringList> Rows(1);
  QString Field;
  bool Quoted = false;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text[I];
    // The doubled quote has to be tested before the single one; otherwise each half would toggle
    // Quoted and the quote character would be lost from the cell.
    if (Quoted && C == QLatin1Char('"') && I + 1 < Text.size() && Text[I + 1] == QLatin1Char('"')) {
      Field += C;
      ++I;
    } else if (C == QLatin1Char('"')) {
      Quoted = !Quoted;
    } else if (!Quoted && C == QLatin1Char(',')) {
      Rows.back().append(Field);
      Field.clear();
    } else if (!Quoted && C == QLatin1Char('\r') && I + 1 < Text.size() && Text[I + 1] == QLatin1Char('\n')) {
      Rows.back().append(Field);
      Field.clear();
      Rows.emplace_back();
      ++I;
    } else {
      // Commas and line breaks inside quotes end up here as cell text, and so does a lone CR or LF
      // outside them.
      Field += C;
    }
  }
  // A final CRLF has already opened a row that holds nothing; it is dropped so that the row count
  // is the count of real lines.
  if (Rows.back().isEmpty() && Field.isEmpty())
    Rows.pop_back();
  return Rows;
}

} // namespace

TEST(ResultFolder, ReadsTheGoodResultsAndNamesEveryOtherFile) {
  const TMixedFolder Folder;
  const TResultFolder Read = ReadResultFolder(Folder.Dir.path());
  EXPECT_TRUE(Read.Problem.isEmpty());
  QStringList ReadNames, SkippedNames;
  for (const TFoundResult& F : Read.Results)
    ReadNames.append(F.FileName);
  for (const TSkippedFile& S : Read.Skipped) {
    SkippedNames.append(S.FileName);
    EXPECT_FALSE(S.Why.isEmpty()) << S.FileName.toStdString();
  }
  // Both lists are sorted because the order of the skipped files is not part of what is checked
  // here.
  SkippedNames.sort();
  QStringList Bad = Folder.Bad;
  Bad.sort();
  EXPECT_EQ(ReadNames, Folder.Good);
  // The lists must match exactly, so the half-arrived file with the extra ending may show up
  // neither here nor among the results.
  EXPECT_EQ(SkippedNames, Bad);
}

TEST(ResultFolder, AMissingFolderIsAProblemNotACrash) {
  const TResultFolder Read = ReadResultFolder(QStringLiteral("/nonexistent/class-7b"));
  EXPECT_TRUE(Read.Results.empty());
  // The message has to name the folder that was asked for, not just say that something failed.
  EXPECT_TRUE(Read.Problem.contains(QStringLiteral("class-7b")));
}

TEST(ResultFolder, ARereadTakesKnownResultsAndFindsNewOnes) {
  TMixedFolder Folder;
  TResultFolder First = ReadResultFolder(Folder.Dir.path());
  // A known result is not read again: a marker put into the known copy survives the reread.
  // Names written in the same instant sort by their random part, so the files are picked by name.
  First.Results.front().Result.Team = "known";
  WriteClassResult(Folder.Dir.path(), SampleResult(9, "Late"));
  // The marked result is the front one and this removes the back one, so of the first reading only
  // the marked file is left, next to the new one.
  QFile::remove(Folder.Dir.filePath(First.Results.back().FileName));
  const TResultFolder Second = ReadResultFolder(Folder.Dir.path(), First);
  ASSERT_EQ(Second.Results.size(), 2u);
  std::vector<std::string> Teams;
  for (const auto& Found : Second.Results)
    Teams.push_back(Found.Result.Team);
  // The sort is by byte value, where capitals come before small letters, so "Late" precedes
  // "known".
  std::sort(Teams.begin(), Teams.end());
  EXPECT_EQ(Teams, (std::vector<std::string>{"Late", "known"}));
}

TEST(ResultCsv, ReopenedGivesTheSameRowsWhateverTheTeamsAreCalled) {
  QTemporaryDir Dir;
  // Each name strains one part of the format: separators, quotes, a line break, letters outside
  // ASCII and a leading equals sign.
  const std::vector<std::string> Teams = {"Plain",      "Commas, and more, commas", "Say \"Go\"",
                                          "Two\nlines", "Ракета ωμέγα 月面",        "=1+2"};
  for (std::size_t I = 0; I < Teams.size(); ++I)
    WriteClassResult(Dir.path(), SampleResult(static_cast<int>(I), Teams[I]));
  const TResultFolder Read = ReadResultFolder(Dir.path());
  const QByteArray Csv = ResultsCsv(Read.Results);
  ASSERT_TRUE(Csv.startsWith("\xEF\xBB\xBF")) << "a byte-order mark, so spreadsheets read UTF-8";
  const auto Rows = ParseCsv(QString::fromUtf8(Csv.mid(3)));
  // One header row and one row for each result. A line break in a team name that was not quoted
  // properly would show up here as an extra row.
  ASSERT_EQ(Rows.size(), Read.Results.size() + 1);
  EXPECT_EQ(Rows[0], ResultCsvHeader());
  // Cells are looked up by header text, so the test does not depend on the order of the columns.
  const auto Column = [&Rows](const char* Name) { return Rows[0].indexOf(QLatin1String(Name)); };
  for (std::size_t I = 0; I < Read.Results.size(); ++I) {
    const QStringList& Row = Rows[I + 1];
    const TClassResult& R = Read.Results[I].Result;
    ASSERT_EQ(Row.size(), Rows[0].size());
    const QString Team = QString::fromStdString(R.Team);
    // A formula-looking name is kept as text with an apostrophe in front; every other comes back as it was.
    EXPECT_EQ(Row[Column("team")], Team.startsWith(QLatin1Char('=')) ? QLatin1Char('\'') + Team : Team);
    EXPECT_EQ(Row[Column("mission")].toStdString(), R.Mission);
    EXPECT_EQ(Row[Column("design")].toStdString(), DesignName(R));
    EXPECT_EQ(Row[Column("final score")].toInt(), R.FinalScore);
    EXPECT_EQ(Row[Column("design score")].toInt(), R.DesignScore);
    EXPECT_EQ(Row[Column("outcome")].toStdString(), OutcomeWord(R.Outcome));
    EXPECT_EQ(Row[Column("grade")].toStdString(), R.Grade);
  }
}

TEST(ResultExport, WritesTheCsvWithoutADisplayAndNamesSkippedFiles) {
  const TMixedFolder Folder;
  QTemporaryDir Out;
  const QString Csv = Out.filePath(QStringLiteral("class.csv"));
  QProcess Program;
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  // Without these two variables the program has no display to connect to and no platform plugin
  // chosen for it, so the export has to manage without either.
  Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  Env.remove(QStringLiteral("DISPLAY"));
  Program.setProcessEnvironment(Env);
  Program.start(QStringLiteral(ORBIVANE_PROGRAM),
                {QStringLiteral("--export-results"), Folder.Dir.path(), Csv});
  ASSERT_TRUE(Program.waitForFinished(30000));
  // Skipped files do not make the export fail. The message is evaluated only when the check fails,
  // so on success the error output is still unread for the next line.
  EXPECT_EQ(Program.exitCode(), 0) << Program.readAllStandardError().toStdString();
  const QString Errors = QString::fromUtf8(Program.readAllStandardError());
  for (const QString& Bad : Folder.Bad)
    EXPECT_TRUE(Errors.contains(Bad)) << Bad.toStdString();
  QFile File(Csv);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // The first three bytes are the byte-order mark. Two good results and the header make three
  // rows.
  EXPECT_EQ(ParseCsv(QString::fromUtf8(File.readAll().mid(3))).size(), Folder.Good.size() + 1);
}

TEST(ResultExport, FailsWithAReasonForAMissingFolderOrAnUnwritableFile) {
  const TMixedFolder Folder;
  struct TCase {
    QString From, To;
  };
  // Each case breaks one end only: first the source folder, then the target file. Both bad paths
  // contain "nonexistent", so one search shows that the reason names the path at fault.
  for (const TCase& C : {TCase{QStringLiteral("/nonexistent/results"), Folder.Dir.filePath("out.csv")},
                         TCase{Folder.Dir.path(), QStringLiteral("/nonexistent/folder/out.csv")}}) {
    std::ostringstream Out, Err;
    EXPECT_NE(RunResultsExport(C.From.toStdString(), C.To.toStdString(), Out, Err), 0);
    EXPECT_NE(Err.str().find("nonexistent"), std::string::npos) << Err.str();
  }
}
