#include "ResultFolder_u.h"

#include "ResultJson_u.h"
#include "ResultWriter_u.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A result is a few tens of kilobytes; anything far larger is not one, and is not read whole.
constexpr qint64 MaxResultBytes = 16 * 1024 * 1024;

// A writer's temporary file ("<result>.json.XXXXXX") is a result still on its way.
bool IsBeingWritten(const QString& FileName) {
  const qsizetype Json = FileName.lastIndexOf(QStringLiteral(".json."));
  return Json > 0 && IsResultFileName(FileName.left(Json + 5));
}

TResultRead ReadResult(const QString& Path, TClassResult& Result, bool WithTrace) {
  QFile File(Path);
  if (File.size() > MaxResultBytes)
    return {TResultReadState::rsForeign,
            QCoreApplication::translate("ResultFolder", "too large to be a class result")};
  if (!File.open(QIODevice::ReadOnly))
    return {TResultReadState::rsUnreadable, //: %1 is the system's reason.
            QCoreApplication::translate("ResultFolder", "cannot be opened (%1)").arg(File.errorString())};
  return ResultFromJson(File.readAll(), Result, WithTrace);
}

} // namespace

TResultFolder ReadResultFolder(const QString& Folder, const TResultFolder& Known) {
  TResultFolder Read;
  const QDir Dir(Folder);
  if (!Dir.exists()) {
    Read.Problem = QCoreApplication::translate("ResultFolder", "The folder %1 does not exist.")
                       .arg(QDir::toNativeSeparators(Folder));
    return Read;
  }
  // Unreadable files are listed too, so that they are named; hidden ones are the system's.
  QStringList Names = Dir.entryList(QDir::Files, QDir::Unsorted);
  std::sort(Names.begin(), Names.end());
  for (const QString& Name : Names) {
    if (IsBeingWritten(Name))
      continue;
    const auto Seen =
        std::lower_bound(Known.Results.begin(), Known.Results.end(), Name,
                         [](const TFoundResult& F, const QString& N) { return F.FileName < N; });
    if (Seen != Known.Results.end() && Seen->FileName == Name) {
      Read.Results.push_back(*Seen);
      continue;
    }
    TFoundResult Found{Name, {}};
    const TResultRead State = ReadResult(Dir.filePath(Name), Found.Result, false);
    if (State.State == TResultReadState::rsRead)
      Read.Results.push_back(std::move(Found));
    else
      Read.Skipped.push_back({Name, State.Why});
  }
  return Read;
}

bool ReadResultFile(const QString& Path, TClassResult& Result, QString& Why) {
  const TResultRead State = ReadResult(Path, Result, true);
  Why = State.Why;
  return State.State == TResultReadState::rsRead;
}
