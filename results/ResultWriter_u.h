// Writing one class result into the results folder, which many machines may share: the file
// appears whole or not at all, under a name no other writer can take.
#pragma once

#include "ClassResult_u.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

class QSaveFile;

// How the bytes go into the open file. The game writes them; a test can stop half-way and fail,
// as a full disk does, to see that nothing half-written is left behind.
using TResultBytesWriter = std::function<bool(QSaveFile& File, const QByteArray& Bytes, QString& Error)>;
bool WriteAllBytes(QSaveFile& File, const QByteArray& Bytes, QString& Error);

struct TResultSaved {
  bool Saved = false;
  QString Path;  // the file written
  QString Error; // why not, when not saved
};

// The parts that make a file name unique across machines, processes and moments.
struct TResultNameParts {
  QDateTime At;
  QString Machine;
  qint64 ProcessId = 0;
  std::uint64_t Random = 0;
};
TResultNameParts ResultNamePartsNow();
// "orbivane-result-20260302T101500123Z-pc-12-4711-0123456789abcdef.json"; the machine's name is
// reduced to letters, digits and '-', so it cannot lead anywhere outside the folder.
QString ResultFileName(const TResultNameParts& Parts);
// Whether a file of a results folder is a finished result of ours by its name (not a half-written
// one that a writer is still busy with).
bool IsResultFileName(const QString& FileName);

// Fills in the date and the machine, then writes the result to a new file in Folder.
TResultSaved WriteClassResult(const QString& Folder, TClassResult Result,
                              const TResultBytesWriter& Write = WriteAllBytes);

// The player's one line when the result could not be saved.
QString NotSavedLine(const TResultSaved& Saved);
