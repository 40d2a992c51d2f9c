// Reading a results folder: every result in it, and every other file named with the reason it
// was skipped.
#pragma once

#include "ClassResult_u.h"

#include <QString>

#include <vector>

struct TFoundResult {
  QString FileName; // within the folder
  TClassResult Result;
};
struct TSkippedFile {
  QString FileName;
  QString Why;
};
struct TResultFolder {
  std::vector<TFoundResult> Results; // by file name, which sorts them by the time they were written
  std::vector<TSkippedFile> Skipped;
  QString Problem; // the folder itself cannot be read; empty when it can
};

// The results without their flight traces, which only a report needs. A result is written once and
// never changed, so those already in Known are taken from there instead of being read again.
TResultFolder ReadResultFolder(const QString& Folder, const TResultFolder& Known = {});
// One result with its traces, for its report; false with Why when it cannot be read.
bool ReadResultFile(const QString& Path, TClassResult& Result, QString& Why);
