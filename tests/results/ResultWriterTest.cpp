// Writing results into a folder that many machines share, and every way that can fail.
#include "ResultFolder_u.h"
#include "ResultWriter_u.h"
#include "SampleResults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Hidden files count too, so a leftover temporary file cannot escape a check, and sorting by name
// lets two listings be compared directly. A folder that does not exist gives an empty list.
QStringList FilesIn(const QString& Folder) {
  return QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes half of the bytes, then fails as a full disk does.
bool HalfThenFull(QSaveFile& File, const QByteArray& Bytes, QString& Error) {
  // Some bytes go in first, so the failure comes while a partly filled file is open, which is when
  // a leftover could appear.
  File.write(Bytes.left(Bytes.size() / 2));
  Error = QStringLiteral("No space left on device");
  return false;
}

// Runs Script with sh in a mount namespace of its own, where it may mount a small file system
// over $0 without touching the machine's; false when this machine allows no such namespace.
bool RunInOwnMounts(const QString& Script, const QStringList& Args, QString& Output) {
  QProcess Shell;
  // After -c and the script, sh takes the first of Args as $0 and the next ones as $1, $2 and so
  // on. For WriterInMount the order is therefore folder, mount options, writer, count, copy
  // folder.
  Shell.start(QStringLiteral("unshare"),
              QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), Script} + Args);
  // A missing unshare also ends here, because waiting for a process that never started returns
  // false.
  if (!Shell.waitForFinished(60000) || Shell.exitStatus() != QProcess::NormalExit)
    return false;
  Output = QString::fromUtf8(Shell.readAllStandardOutput());
  return Shell.exitCode() != 99;
}

// In its own mounts: a file system of Options over the folder, the writer, then a copy of what
// the folder holds afterwards into Copy.
const QString WriterInMount = QStringLiteral(
    "mount -t tmpfs -o \"$1\" tmpfs \"$0\" || exit 99; \"$2\" \"$0\" \"$3\" Mounted; cp -a \"$0\"/. \"$4\"/");

} // namespace

TEST(ResultWriter, NamesNoTwoResultsAlikeAndKeepsTheNameInItsFolder) {
  // All parts are fixed, so the name is repeatable and each later difference comes from the one
  // part changed.
  const TResultNameParts Base{QDateTime(QDate(2026, 3, 2), QTime(10, 15)), QStringLiteral("pc-12"), 4711, 42};
  const QString Name = ResultFileName(Base);
  EXPECT_TRUE(IsResultFileName(Name));
  TResultNameParts Other = Base;
  Other.At = Other.At.addMSecs(1);
  EXPECT_NE(ResultFileName(Other), Name);
  Other = Base;
  Other.ProcessId = 4712;
  EXPECT_NE(ResultFileName(Other), Name);
  Other = Base;
  Other.Random = 43;
  EXPECT_NE(ResultFileName(Other), Name);
  Other = Base;
  // A slash or backslash kept from the machine's name could lead the file out of its folder, and
  // Windows allows no colon in a file name.
  Other.Machine = QStringLiteral("../../etc/passwd\\x:");
  const QString Odd = ResultFileName(Other);
  EXPECT_FALSE(Odd.contains(QLatin1Char('/')) || Odd.contains(QLatin1Char('\\')) ||
               Odd.contains(QLatin1Char(':')))
      << Odd.toStdString();
  // QSaveFile writes under the final name plus a dot and random letters until it commits, so the
  // name has to be matched to its very end or readers would pick up half-written results.
  EXPECT_FALSE(IsResultFileName(Name + QStringLiteral(".Ab12Cd"))) << "a writer's temporary file";
}

TEST(ResultWriter, WritesOneWholeResultWithTheDateAndMachine) {
  QTemporaryDir Dir;
  const TResultSaved Saved = WriteClassResult(Dir.path(), SampleResult(1, "Eagles"));
  ASSERT_TRUE(Saved.Saved) << Saved.Error.toStdString();
  // Comparing the whole listing shows both that the result is there and that nothing else was left
  // beside it.
  EXPECT_EQ(FilesIn(Dir.path()), QStringList{QFileInfo(Saved.Path).fileName()});
  TClassResult Back;
  QString Why;
  ASSERT_TRUE(ReadResultFile(Saved.Path, Back, Why)) << Why.toStdString();
  EXPECT_EQ(Back.Team, "Eagles");
  EXPECT_FALSE(Back.Machine.empty());
  EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(Back.WrittenAt), Qt::ISODate).isValid());
}

TEST(ResultWriter, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  struct TCase {
    const char* Name;
    std::function<QString(QTemporaryDir&)> Folder; // sets the fault up; gives the folder to write to
    TResultBytesWriter Write;
    const char* Reason;
  };
  const std::vector<TCase> Cases = {
      {"missing", [](QTemporaryDir& D) { return D.filePath("class-7b"); }, WriteAllBytes, "does not exist"},
      {"not a folder",
       [](QTemporaryDir& D) {
         QFile File(D.filePath("class-7b"));
         EXPECT_TRUE(File.open(QIODevice::WriteOnly));
         return File.fileName();
       },
       WriteAllBytes, "not a folder"},
      {"removed mid-lesson",
       [](QTemporaryDir& D) {
         const QString Folder = D.filePath("class-7b");
         QDir().mkdir(Folder);
         // A first result is saved before the folder goes, which shows that the later failure
         // comes from the removal and not from a folder that never worked.
         EXPECT_TRUE(WriteClassResult(Folder, SampleResult(1, "Early")).Saved);
         QDir(Folder).removeRecursively();
         return Folder;
       },
       WriteAllBytes, "does not exist"},
      {"disk full half-way", [](QTemporaryDir& D) { return D.path(); }, HalfThenFull, "No space"},
  };
  for (const TCase& C : Cases) {
    QTemporaryDir Dir;
    const QString Folder = C.Folder(Dir);
    // Listed after the fault is set up, since a case may leave a file of its own: "not a folder"
    // creates class-7b, which must still be the only file afterwards.
    const QStringList Before = FilesIn(Dir.path());
    const TResultSaved Saved = WriteClassResult(Folder, SampleResult(2, "Late"), C.Write);
    EXPECT_FALSE(Saved.Saved) << C.Name;
    // Looks for the reason in the line the player reads, so an error that is noted but not shown
    // fails the case.
    EXPECT_TRUE(NotSavedLine(Saved).contains(QLatin1String(C.Reason)))
        << C.Name << ": " << NotSavedLine(Saved).toStdString();
    EXPECT_EQ(FilesIn(Dir.path()), Before) << C.Name;
    // The listing above covers only the top folder. This catches a writer that creates the missing
    // class-7b again and puts a file into it.
    EXPECT_FALSE(QFileInfo(Folder).isDir() && !FilesIn(Folder).isEmpty()) << C.Name;
  }
}

// A folder's permissions keep new files out on POSIX systems; Windows' read-only attribute does not.
#ifndef _WIN32
TEST(ResultWriter, AReadOnlyFolderSaysSoAndTakesNothing) {
  QTemporaryDir Dir, Copy;
  QString Output;
  if (geteuid() != 0) {
    // Reading and entering stay allowed, so that only the creation of files is refused.
    QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const TResultSaved Saved = WriteClassResult(Dir.path(), SampleResult(1, "Ro"));
    // Write permission comes back before the checks, so the folder is left as QTemporaryDir made
    // it whatever they find.
    QFile::setPermissions(Dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(Saved.Saved);
    EXPECT_FALSE(Saved.Error.isEmpty());
    EXPECT_TRUE(FilesIn(Dir.path()).isEmpty());
    return;
  }
  // The administrator writes anywhere by permissions, so the folder is made a read-only mount.
  if (!RunInOwnMounts(WriterInMount, {Dir.path(), "ro", RESULT_WRITER, "1", Copy.path()}, Output))
    GTEST_SKIP() << "no mount namespace here; the simulated faults cover the rest";
  EXPECT_TRUE(Output.contains(QStringLiteral("not saved"))) << Output.toStdString();
  EXPECT_TRUE(Output.contains(QStringLiteral("Read-only"))) << Output.toStdString();
  // The mount is gone once the shell has ended, so only the copy can tell what it held.
  EXPECT_TRUE(FilesIn(Copy.path()).isEmpty());
}
#endif

TEST(ResultWriter, AReallyFullDiskLeavesOnlyWholeResults) {
  QTemporaryDir Dir, Copy;
  QString Output;
  // 256 KiB for 40 results is 6.4 KiB each, so the test needs sample results that together take
  // more than that. If they shrink, lower the size or raise the count, along with the 40 below.
  if (!RunInOwnMounts(WriterInMount, {Dir.path(), "size=256k", RESULT_WRITER, "40", Copy.path()}, Output))
    GTEST_SKIP() << "no mount namespace here; the simulated full disk covers it";
  EXPECT_TRUE(Output.contains(QStringLiteral("No space left"))) << Output.toStdString();
  const TResultFolder Read = ReadResultFolder(Copy.path());
  EXPECT_FALSE(Read.Results.empty()) << "the first results fit";
  EXPECT_LT(Read.Results.size(), 40u);
  EXPECT_TRUE(Read.Skipped.empty()) << Read.Skipped.front().FileName.toStdString();
  // Each file must have been read as a result. A leftover that the reader passes over without
  // listing it as skipped would make the two numbers differ.
  EXPECT_EQ(static_cast<qsizetype>(Read.Results.size()), FilesIn(Copy.path()).size());
}

TEST(ResultWriter, ThirtyMachinesWritingAtOnceLoseNothing) {
  constexpr int Machines = 30;
  constexpr int Each = 10;
  QTemporaryDir Dir;
  std::vector<std::unique_ptr<QProcess>> Writers;
  for (int M = 0; M < Machines; ++M) {
    Writers.push_back(std::make_unique<QProcess>());
    // Starting does not wait for the process to finish, so the writers overlap. Waiting inside
    // this loop would run them one after another and test nothing shared.
    Writers.back()->start(QStringLiteral(RESULT_WRITER),
                          {Dir.path(), QString::number(Each), QStringLiteral("Table %1").arg(M)});
  }
  for (auto& W : Writers) {
    ASSERT_TRUE(W->waitForFinished(120000));
    // The writer exits with 0 only if each of its results was saved.
    EXPECT_EQ(W->exitCode(), 0) << W->readAllStandardOutput().toStdString();
  }
  const TResultFolder Read = ReadResultFolder(Dir.path());
  EXPECT_TRUE(Read.Skipped.empty());
  // The writer adds a running number to its team, as in "Table 3 #7", so 30 machines with 10
  // results each give 300 different names. With 300 results and 300 names, none is lost or
  // doubled.
  QSet<QString> Teams;
  for (const TFoundResult& F : Read.Results)
    Teams.insert(QString::fromStdString(F.Result.Team));
  EXPECT_EQ(Read.Results.size(), static_cast<std::size_t>(Machines * Each));
  EXPECT_EQ(Teams.size(), Machines * Each) << "every team's every result, once";
}
