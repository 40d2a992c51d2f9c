// Saving the report when things go wrong: a disk that fills up, a file that takes only part of the
// page, a name typed without its suffix over an existing file, and the folder the dialog offers.
#include "QtTestSupport.h"
#include "Report_u.h"
#include "SampleFlights.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#ifdef __linux__
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace {

// Drives a real TReportForm by clicking its Save button, with ChooseSaveFile replaced so that a
// test supplies the file name, and in one test MakeFile too, so that it supplies the file written
// to. The click runs the whole save, so whatever answers a message box is armed with
// AnswerNextModal beforehand. Each fault is then judged by the message, the old file's bytes and
// the folder's listing. The dialog test calls ChooseReportFile directly, and the folder tests swap
// HOME and XDG_CONFIG_HOME and read back the name the form suggests.
const QByteArray OldReport = "%PDF-1.4 the report saved last week";

// A save file that takes at most Room bytes; then each write takes nothing, and with Fail it also
// fails the way a device error does.
class TCrampedSaveFile : public QSaveFile {
public:
  // Room is a budget for the file's whole life, not for each write.
  TCrampedSaveFile(const QString& Name, qint64 Room, bool Fail) : QSaveFile(Name), FRoom(Room), FFail(Fail) {}

protected:
  // With Room 2048, a first write of 5000 bytes takes 2048 and says so; the next finds no room and
  // returns 0, or -1 with Fail. Both are answers a QIODevice may give, and a saver that checks
  // only for -1 would miss the first.
  qint64 writeData(const char* Data, qint64 Length) override {
    const qint64 Taken = std::min(Length, FRoom);
    if (Taken == 0) {
      if (FFail)
        setErrorString(QStringLiteral("Input/output error"));
      return FFail ? -1 : 0;
    }
    FRoom -= Taken;
    return QSaveFile::writeData(Data, Taken);
  }

private:
  qint64 FRoom;
  bool FFail;
};

class ReportSaveFaults : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Form = std::make_unique<TReportForm>(TMissionReport{QStringLiteral("Cargo Lander"),
                                                        {QStringLiteral("MISSION REPORT - Cargo Lander"),
                                                         QString(), QStringLiteral("Final score: 61 / 100")},
                                                        SampleFlights()},
                                         nullptr);
  }
  // WriteOnly truncates, so a repeated call puts the same bytes back whatever an earlier round
  // left. The file is flushed and closed when Old goes out of scope.
  void WriteOldReport(const QString& Name) const {
    QFile Old(Folder.filePath(Name));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write(OldReport);
  }
  // Saves to Name through the save dialog's seam and returns the message shown, if any.
  QString SaveAndReadMessage(const QString& Name) {
    // Shared with the handler, so the string stays valid even if the handler outlives this call,
    // as it may when a save shows no message.
    auto Message = std::make_shared<QString>();
    AnswerNextModal([Message](QWidget* Modal) {
      if (auto* Box = qobject_cast<QMessageBox*>(Modal))
        *Message = Box->text();
      Modal->close();
    });
    // The hook stays in the form after this call, until another one replaces it. Name may hold a
    // subfolder, such as disk/old.pdf, since it is resolved against Folder.
    Form->ChooseSaveFile = [this, Name](QWidget*, const QString&) { return Folder.filePath(Name); };
    Form->btnSave->click();
    return *Message;
  }
  // Hidden files count too, so a leftover temporary file with a leading dot would show. QDir sorts
  // by name, which lets the tests compare with a fixed list.
  QStringList FilesLeft() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden); }
  // A file that cannot be opened reads as empty, which differs from OldReport, so a lost old file
  // fails the comparison like a damaged one.
  QByteArray Contents(const QString& Name) const {
    QFile File(Folder.filePath(Name));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  // Declared before Form and so destroyed after it: the folder is removed once the form is gone.
  QTemporaryDir Folder;
  std::unique_ptr<TReportForm> Form;
};

struct TCrampedCase {
  const char* What;
  qint64 Room;
  bool Fail;
  // A piece the message must contain: the count of bytes taken when the file gave no error, else
  // the file's own error text.
  const char* Reason;
};

TEST_F(ReportSaveFaults, AFileThatTakesOnlyPartOfThePageKeepsTheOldOneAndLeavesNoHalfFile) {
  const TCrampedCase Cases[] = {
      {"takes nothing, says nothing", 0, false, "only 0 of "},
      {"takes 2 KB, then says nothing", 2048, false, "only 2048 of "},
      {"takes 2 KB, then fails", 2048, true, "Input/output error"},
  };
  for (const TCrampedCase& Case : Cases) {
    for (const QString& Name : {QStringLiteral("old.pdf"), QStringLiteral("new.png")}) {
      // Written anew each round, so all six start alike. With new.png it is the bystander: it must
      // be the one file left, which shows that no part of new.png stayed.
      WriteOldReport(QStringLiteral("old.pdf"));
      // Case is copied because the form keeps this hook beyond the loop's round.
      Form->MakeFile = [Case](const QString& FileName) {
        return std::make_unique<TCrampedSaveFile>(FileName, Case.Room, Case.Fail);
      };
      const QString Message = SaveAndReadMessage(Name);
      EXPECT_TRUE(
          Message.startsWith(QStringLiteral("The report could not be saved to ") + Folder.filePath(Name)))
          << Case.What << ": " << Message.toStdString();
      EXPECT_TRUE(Message.contains(QLatin1String(Case.Reason))) << Case.What << ": " << Message.toStdString();
      EXPECT_EQ(Contents(QStringLiteral("old.pdf")), OldReport) << Case.What;
      EXPECT_EQ(FilesLeft(), QStringList{QStringLiteral("old.pdf")}) << Case.What;
    }
  }
}

// The two faults below come from Linux itself: a limit on a file's size and a small disk mounted
// for the test; Windows has neither.
#ifdef __linux__

// The system's own limit on a file's size: it takes part of a write, then refuses the rest.
TEST_F(ReportSaveFaults, AFileSizeLimitIsToldInTheSystemsWords) {
  WriteOldReport(QStringLiteral("old.pdf"));
  rlimit Before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Before), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the form
  // can report.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit changes; the hard limit stays as it was, so the process may raise the soft
  // one again afterwards.
  rlimit Small = Before;
  Small.rlim_cur = 8 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
  const QString Message = SaveAndReadMessage(QStringLiteral("old.pdf"));
  // The limit holds for the whole process, so it is lifted before the checks, which may themselves
  // lead to output written to a file.
  setrlimit(RLIMIT_FSIZE, &Before);
  std::signal(SIGXFSZ, OldHandler);
  EXPECT_TRUE(Message.endsWith(QStringLiteral(": File too large."))) << Message.toStdString();
  EXPECT_EQ(Contents(QStringLiteral("old.pdf")), OldReport);
  EXPECT_EQ(FilesLeft(), QStringList{QStringLiteral("old.pdf")});
}

// A small disk of its own, where the test may mount one (it needs the right to mount), nearly full.
class ReportSaveOnAFullDisk : public ReportSaveFaults {
protected:
  void SetUp() override {
    ReportSaveFaults::SetUp();
    Disk = QDir(Folder.path()).absoluteFilePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(Disk));
    // 256 KB less the filler's 240 KB leaves 16 KB, enough for the short old report but not for a
    // new page.
    if (mount("tmpfs", Disk.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "no right to mount a small disk here";
    // Set only once the mount has worked: GoogleTest runs TearDown after a skipped SetUp too, and
    // there must be nothing to unmount then.
    Mounted = true;
    QFile Filler(QDir(Disk).filePath(QStringLiteral("filler")));
    ASSERT_TRUE(Filler.open(QIODevice::WriteOnly));
    Filler.write(QByteArray(240 * 1024, 'x'));
  }
  // Runs before the fixture's members are destroyed, so the disk is gone from the folder by the
  // time Folder removes itself. MNT_DETACH takes it out of the tree even if something on it is
  // still in use.
  void TearDown() override {
    if (Mounted)
      umount2(Disk.toLocal8Bit().constData(), MNT_DETACH);
  }
  QString Disk;
  bool Mounted = false;
};

TEST_F(ReportSaveOnAFullDisk, KeepsTheOldFileLeavesNoHalfFileAndSaysWhy) {
  QFile Old(QDir(Disk).filePath(QStringLiteral("old.pdf")));
  ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
  ASSERT_EQ(Old.write(OldReport), OldReport.size());
  // Closed before the first save, so that the buffered bytes reach the disk and Contents can read
  // them.
  Old.close();
  // The disk stays mounted through all three rounds, so a half file left by one would show in the
  // listing of the next as well.
  for (const char* Name : {"disk/old.pdf", "disk/new.pdf", "disk/new.png"}) {
    const QString Message = SaveAndReadMessage(QLatin1String(Name));
    EXPECT_TRUE(Message.endsWith(QStringLiteral(": No space left on device.")))
        << Name << ": " << Message.toStdString();
    EXPECT_EQ(Contents(QStringLiteral("disk/old.pdf")), OldReport) << Name;
    EXPECT_EQ(QDir(Disk).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("old.pdf")}))
        << Name;
  }
}

#endif

// ---- the save dialog ----

struct TDialogCase {
  const char* Typed;
  // Whether the file type is moved one entry down from the one the dialog opens with.
  bool PngChosen;
  bool Exists;        // a file of the name with its suffix is there already
  bool Replace;       // the player's answer to the question
  const char* Chosen; // empty: nothing chosen
  bool Asked;
};

TEST(ReportSaveDialog, AddsTheSuffixBeforeAskingAboutReplacingAFile) {
  const TDialogCase Cases[] = {
      {"report", false, true, false, "", true},
      {"report", false, true, true, "report.pdf", true},
      {"report", true, true, true, "report.png", true},
      {"fresh", false, false, false, "fresh.pdf", false},
      {"fresh", true, false, false, "fresh.png", false},
      {"fresh.png", false, false, false, "fresh.png", false},
  };
  for (const TDialogCase& Case : Cases) {
    QTemporaryDir Folder;
    // The file to put in the way. Where the player refuses, Chosen is empty, and the name that
    // would have been taken, report.pdf, stands in.
    const QString Suffixed = Folder.filePath(
        QLatin1String(Case.Chosen).isEmpty() ? QStringLiteral("report.pdf") : QLatin1String(Case.Chosen));
    if (Case.Exists) {
      QFile Old(Suffixed);
      ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    }
    auto Question = std::make_shared<QString>();
    // Answers the replace question if one comes up while the dialog accepts; otherwise it lets the
    // next window go.
    const auto AnswerQuestion = [Replace = Case.Replace, Question](QWidget* Modal) {
      // Only the first message box is answered; once Question holds its text, later windows are
      // left alone.
      if (auto* Box = qobject_cast<QMessageBox*>(Modal); Box != nullptr && Question->isEmpty()) {
        *Question = Box->text();
        Box->button(Replace ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    };
    AnswerNextModal([&Case, AnswerQuestion](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      // A key press counts as the player's own choice: QComboBox emits activated for it, but not
      // for an index set from code.
      if (Case.PngChosen)
        QTest::keyClick(Dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
      Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QLatin1String(Case.Typed));
      // Armed before the click, because the question comes up while the click on Save is still
      // being handled.
      AnswerNextModal(AnswerQuestion, 1000);
      Dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
          ->button(QDialogButtonBox::Save)
          ->click();
      // After a No the dialog stays open, and ChooseReportFile would go on waiting. Rejecting it
      // gives the empty name that the first case expects.
      if (Dialog->isVisible())
        Dialog->reject();
    });
    const QString Chosen = ChooseReportFile(nullptr, Folder.filePath(QStringLiteral("Orbivane report.pdf")));
    EXPECT_EQ(Chosen,
              QLatin1String(Case.Chosen).isEmpty() ? QString() : Folder.filePath(QLatin1String(Case.Chosen)))
        << Case.Typed;
    EXPECT_EQ(!Question->isEmpty(), Case.Asked) << Case.Typed;
    // The question must name the file with its suffix: for "report" with PNG chosen it has to say
    // report.png, so the suffix was added before the check for an existing file.
    if (Case.Asked) {
      EXPECT_TRUE(Question->contains(QFileInfo(Suffixed).fileName())) << Question->toStdString();
    }
  }
}

// The player's home for the duration of a test, with or without a Documents folder.
class ReportSaveFolder : public ReportSaveFaults {
protected:
  void SetUp() override {
    ReportSaveFaults::SetUp();
    ASSERT_TRUE(Home.isValid());
    SavedHome = qgetenv("HOME");
    SavedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", Home.path().toLocal8Bit());
    // QStandardPaths looks in this folder for the user's own choice of Documents folder; an empty
    // one keeps the machine's settings out of the test.
    qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral(".config")).toLocal8Bit());
  }
  void TearDown() override {
    qputenv("HOME", SavedHome);
    // qgetenv gives an empty value for an unset variable, so empty is put back as unset.
    SavedConfig.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", SavedConfig);
  }
  QString Offered() {
    auto Suggested = std::make_shared<QString>();
    // Notes the suggested name, then returns an empty one as a cancelled dialog does, so asking
    // saves nothing.
    Form->ChooseSaveFile = [Suggested](QWidget*, const QString& Name) {
      *Suggested = Name;
      return QString();
    };
    Form->btnSave->click();
    return QFileInfo(*Suggested).absolutePath();
  }

  QTemporaryDir Home;
  QByteArray SavedHome;
  QByteArray SavedConfig;
};

TEST_F(ReportSaveFolder, OffersDocumentsThenTheFolderOfTheLastSave) {
  EXPECT_EQ(Offered(), Home.path()) << "without a Documents folder, the home folder";
  // Made between two clicks on the same form, so the form has to look for the folder at each save,
  // not once when it is created.
  ASSERT_TRUE(QDir(Home.path()).mkdir(QStringLiteral("Documents")));
  const QString Documents = Home.filePath(QStringLiteral("Documents"));
  EXPECT_EQ(Offered(), Documents);
  // An empty message means the save went through. It goes to Folder, outside Home, so the next
  // offer can only come from that save.
  EXPECT_TRUE(SaveAndReadMessage(QStringLiteral("kept.pdf")).isEmpty());
  EXPECT_EQ(Offered(), Folder.path());
  EXPECT_TRUE(QDir(Documents).isEmpty()) << "offering a name writes nothing";
  const QString Today = QDate::currentDate().toString(Qt::ISODate);
  Form->ChooseSaveFile = [Today](QWidget*, const QString& Name) {
    EXPECT_TRUE(Name.endsWith(QStringLiteral("/Orbivane report - Cargo Lander - %1.pdf").arg(Today)))
        << Name.toStdString();
    return QString();
  };
  Form->btnSave->click();
}

TEST_F(ReportSaveFolder, NamesTheTeamBeforeTheMissionAndKeepsAnyNameInsideTheFolder) {
  const QString Today = QDate::currentDate().toString(Qt::ISODate);
  const struct {
    QString Team;
    bool Verbatim; // a name the system takes as it is
  } Teams[] = {{QStringLiteral("Table 4"), true},
               {QStringLiteral("Équipe Ωμέγα 火箭"), true},
               {QStringLiteral("../../etc/passwd"), false},
               {QStringLiteral("a\\b:c*d?e\"f<g>h|i\tj"), false}};
  for (const auto& T : Teams) {
    const TReportForm Named(TMissionReport{QStringLiteral("Cargo Lander"), {}, SampleFlights(), T.Team},
                            nullptr);
    const QFileInfo Offered(Named.SuggestedFileName());
    // No Documents folder exists here, so the name must lie directly in Home. A slash kept from
    // "../../etc/passwd" would move it elsewhere and fail this check.
    EXPECT_EQ(Offered.absolutePath(), QFileInfo(Home.path()).absoluteFilePath()) << T.Team.toStdString();
    const QString Name = Offered.fileName();
    EXPECT_TRUE(Name.startsWith(QStringLiteral("Orbivane report - "))) << Name.toStdString();
    EXPECT_TRUE(Name.endsWith(QStringLiteral(" - Cargo Lander - %1.pdf").arg(Today))) << Name.toStdString();
    EXPECT_EQ(Name.contains(T.Team), T.Verbatim) << Name.toStdString();
    // The slash is not in this list because fileName() already cuts at the last one; the folder
    // check above covers it.
    for (const QChar Refused : QStringLiteral("\\:*?\"<>|\t"))
      EXPECT_FALSE(Name.contains(Refused)) << Name.toStdString();
  }
}

} // namespace
