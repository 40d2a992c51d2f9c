/*
 * Lets widget tests answer modal windows, keep pictures and files of a run, run outside tools and
 * read what a window shows. Controls and timers are found by object name through one lookup that
 * throws when nothing fits, so a wrong name fails the test instead of giving a false reading. A
 * modal window blocks its caller, so its answer must be queued before it opens.
 */
#include "QtTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <stdexcept>

// The timer keeps ticking inside the modal window's own event loop, which is how Answer gets its
// turn. If the time runs out, polling ends silently and no failure is reported here.
void AnswerNextModal(std::function<void(QWidget* Modal)> Answer, int TimeoutMs) {
  auto* Poll = new QTimer(qApp);
  auto Clock = std::make_shared<QElapsedTimer>();
  Clock->start();
  QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Clock, Answer = std::move(Answer), TimeoutMs]() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal != nullptr && Modal->isVisible()) {
      // Stopped before Answer runs, so that events handled inside Answer cannot start it again.
      // Deletion is put off because the timer's own handler is still running.
      Poll->stop();
      Poll->deleteLater();
      Answer(Modal);
    } else if (Clock->elapsed() > TimeoutMs) {
      Poll->stop();
      Poll->deleteLater();
    }
  });
  Poll->start(10);
}

namespace {

QString KeptFolder() {
  const QString Folder = qEnvironmentVariable("ORBIVANE_TEST_PICTURES");
  if (!Folder.isEmpty())
    QDir().mkpath(Folder);
  return Folder;
}

} // namespace

void KeepPicture(QWidget* Window, const QString& Name) {
  const QString Folder = KeptFolder();
  if (!Folder.isEmpty() && !Window->grab().save(QDir(Folder).filePath(Name + QStringLiteral(".png"))))
    ADD_FAILURE() << "the picture " << Name.toStdString() << " could not be kept in " << Folder.toStdString();
}

void KeepFile(const QString& File) {
  const QString Folder = KeptFolder();
  if (Folder.isEmpty())
    return;
  const QString Copy = QDir(Folder).filePath(QFileInfo(File).fileName());
  // QFile::copy does not overwrite, so a copy kept earlier has to go first.
  QFile::remove(Copy);
  if (!QFile::copy(File, Copy))
    ADD_FAILURE() << File.toStdString() << " could not be kept in " << Folder.toStdString();
}

QString Caption(const QAbstractButton* Button) {
  const QString Text = Button->text();
  QString Shown;
  for (qsizetype Index = 0; Index < Text.size(); ++Index) {
    // The character after '&' is taken as it stands: "A && &B" becomes "A & B", and a lone '&' at
    // the end stays.
    if (Text[Index] == QLatin1Char('&') && Index + 1 < Text.size()) {
      ++Index;
    }
    Shown += Text[Index];
  }
  return Shown;
}

void PrintTo(const QString& Text, std::ostream* Out) {
  *Out << '"' << Text.toStdString() << '"';
}

QString RunTool(const QString& Program, const QStringList& Arguments) {
  QProcess Process;
  Process.start(Program, Arguments);
  if (!Process.waitForFinished(20000) || Process.exitCode() != 0)
    return {};
  return QString::fromUtf8(Process.readAllStandardOutput());
}

namespace {

template <typename TChild> TChild& Child(const QObject& Owner, const char* Name) {
  // Searches the whole tree below Owner; a child of that name but of another type counts as
  // missing.
  auto* Found = Owner.findChild<TChild*>(QString::fromUtf8(Name));
  if (Found == nullptr) {
    throw std::logic_error(std::string("no child named ") + Name);
  }
  return *Found;
}

} // namespace

std::string ShownText(const QWidget& Window, const char* Name) {
  QWidget& Control = Child<QWidget>(Window, Name);
  if (const auto* Button = qobject_cast<const QAbstractButton*>(&Control)) {
    return Caption(Button).toStdString();
  }
  if (const auto* Label = qobject_cast<const QLabel*>(&Control)) {
    return Label->text().toStdString();
  }
  throw std::logic_error(std::string(Name) + " shows no text");
}

bool IsShown(const QWidget& Window, const char* Name) {
  // Answers as if Window were shown, so it also works before the window is; a hidden parent in
  // between gives false.
  return Child<QWidget>(Window, Name).isVisibleTo(&Window);
}

const QProgressBar& ProgressBar(const QWidget& Window, const char* Name) {
  return Child<QProgressBar>(Window, Name);
}

bool TimerRuns(const QObject& Owner, const char* Name) {
  return Child<QTimer>(Owner, Name).isActive();
}

int TimerInterval(const QObject& Owner, const char* Name) {
  return Child<QTimer>(Owner, Name).interval();
}
