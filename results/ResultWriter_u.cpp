#include "ResultWriter_u.h"

#include "ResultJson_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSysInfo>

namespace {

const QString FilePrefix = QStringLiteral("orbivane-result-");
const QString FileSuffix = QStringLiteral(".json");

QString SafeMachineName(const QString& Machine) {
  QString Safe;
  for (const QChar C : Machine)
    Safe += (C.isLetterOrNumber() && C.unicode() < 128) || C == QLatin1Char('-') ? C : QLatin1Char('_');
  return Safe.isEmpty() ? QStringLiteral("machine") : Safe.left(40);
}

// Before anything is written: a folder that is gone or is no folder gets a plain reason.
bool FolderIsThere(const QString& Folder, QString& Error) {
  const QFileInfo Info(Folder);
  if (!Info.exists())
    Error = QCoreApplication::translate("ResultWriter", "the results folder %1 does not exist")
                .arg(QDir::toNativeSeparators(Folder));
  else if (!Info.isDir())
    Error = QCoreApplication::translate("ResultWriter", "%1 is not a folder")
                .arg(QDir::toNativeSeparators(Folder));
  return Error.isEmpty();
}

} // namespace

// The file is buffered: a full disk shows only when the bytes go out, so they are sent at once,
// while the system's own reason can still be read.
bool WriteAllBytes(QSaveFile& File, const QByteArray& Bytes, QString& Error) {
  if (File.write(Bytes) == Bytes.size() && File.flush())
    return true;
  Error = File.errorString();
  return false;
}

TResultNameParts ResultNamePartsNow() {
  return {QDateTime::currentDateTimeUtc(), QSysInfo::machineHostName(), QCoreApplication::applicationPid(),
          QRandomGenerator::system()->generate64()};
}

QString ResultFileName(const TResultNameParts& Parts) {
  return FilePrefix + Parts.At.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'")) +
         QLatin1Char('-') + SafeMachineName(Parts.Machine) + QLatin1Char('-') +
         QString::number(Parts.ProcessId) + QLatin1Char('-') +
         QStringLiteral("%1").arg(Parts.Random, 16, 16, QLatin1Char('0')) + FileSuffix;
}

bool IsResultFileName(const QString& FileName) {
  return FileName.startsWith(FilePrefix) && FileName.endsWith(FileSuffix);
}

TResultSaved WriteClassResult(const QString& Folder, TClassResult Result, const TResultBytesWriter& Write) {
  const TResultNameParts Parts = ResultNamePartsNow();
  const QDateTime Local = Parts.At.toLocalTime();
  Result.WrittenAt = Local.toOffsetFromUtc(Local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
  Result.Machine = Parts.Machine.toStdString();
  TResultSaved Saved;
  Saved.Path = QDir(Folder).filePath(ResultFileName(Parts));
  if (!FolderIsThere(Folder, Saved.Error))
    return Saved;
  // QSaveFile writes a temporary file beside the target (not named like a result) and renames it
  // only once every byte is written, so no reader ever sees half a result and a failure leaves nothing
  // behind.
  QSaveFile File(Saved.Path);
  File.setDirectWriteFallback(false);
  if (!File.open(QIODevice::WriteOnly)) {
    Saved.Error = File.errorString();
    return Saved;
  }
  if (!Write(File, ResultToJson(Result), Saved.Error)) {
    File.cancelWriting();
    return Saved;
  }
  Saved.Saved = File.commit();
  if (!Saved.Saved)
    Saved.Error = File.errorString();
  return Saved;
}

QString NotSavedLine(const TResultSaved& Saved) {
  //: %1 is the reason, such as: the results folder /srv/class does not exist
  return QCoreApplication::translate("ResultWriter", "Your class result was not saved: %1.").arg(Saved.Error);
}
