#include "ReportFile_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString PdfFilter() {
  //: A file type in the save dialog; keep (*.pdf) as it is.
  return QCoreApplication::translate("ReportFile", "PDF document (*.pdf)");
}

QString PngFilter() {
  //: A file type in the save dialog; keep (*.png) as it is.
  return QCoreApplication::translate("ReportFile", "PNG picture (*.png)");
}

// Kept for this run only: the program remembers nothing between runs.
QString& LastReportFolder() {
  static QString Folder;
  return Folder;
}

QString SuffixOfFilter(const QString& Filter) {
  return Filter == PngFilter() ? QStringLiteral("png") : QStringLiteral("pdf");
}

// Writes until every byte is out. The system may take part of a write and report nothing (a disk
// that fills up half-way); the next write then fails and says why.
bool WriteAll(QSaveFile& File, const QByteArray& Bytes, QString& Error) {
  qint64 Done = 0;
  while (Done < Bytes.size()) {
    const qint64 Written = File.write(Bytes.constData() + Done, Bytes.size() - Done);
    if (Written <= 0) {
      Error = Written < 0 ? File.errorString()
                          //: Why a report could not be saved: %1 and %2 are numbers of bytes.
                          : QCoreApplication::translate("ReportFile", "only %1 of %2 bytes could be written")
                                .arg(Done)
                                .arg(Bytes.size());
      return false;
    }
    Done += Written;
  }
  if (!File.flush()) {
    Error = File.errorString();
    return false;
  }
  return true;
}

} // namespace

std::unique_ptr<QSaveFile> MakeSaveFile(const QString& FileName) {
  return std::make_unique<QSaveFile>(FileName);
}

bool WriteWholeFile(const QString& FileName, const QByteArray& Bytes, const TSaveFileMaker& Make,
                    QString& Error) {
  // The save file writes beside the target and renames only on commit; left uncommitted, it
  // removes what it wrote. Unbuffered, every write reaches the system and its answer is seen here.
  const std::unique_ptr<QSaveFile> File = Make(FileName);
  if (!File->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Error = File->errorString();
    return false;
  }
  if (!WriteAll(*File, Bytes, Error)) {
    File->cancelWriting();
    return false;
  }
  if (!File->commit()) {
    Error = File->errorString();
    return false;
  }
  return true;
}

QString ChooseReportFile(QWidget* Parent, const QString& Suggested) {
  // Qt's own dialog everywhere: it adds the suffix before it asks about replacing a file, which a
  // desktop's dialog may not do.
  QFileDialog Dialog(Parent, QCoreApplication::translate("ReportFile", "Save report"), Suggested,
                     PdfFilter() + QStringLiteral(";;") + PngFilter());
  Dialog.setObjectName(QStringLiteral("SaveReportDialog"));
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  Dialog.setFileMode(QFileDialog::AnyFile);
  Dialog.selectNameFilter(
      QFileInfo(Suggested).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0 ? PngFilter()
                                                                                             : PdfFilter());
  Dialog.setDefaultSuffix(SuffixOfFilter(Dialog.selectedNameFilter()));
  QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog,
                   [&Dialog](const QString& Filter) { Dialog.setDefaultSuffix(SuffixOfFilter(Filter)); });
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return {};
  return Dialog.selectedFiles().constFirst();
}

QString ReportFolder() {
  if (!LastReportFolder().isEmpty() && QFileInfo(LastReportFolder()).isDir())
    return LastReportFolder();
  const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
}

void RememberReportFolder(const QString& SavedFileName) {
  LastReportFolder() = QFileInfo(SavedFileName).absolutePath();
}
