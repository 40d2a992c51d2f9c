/*
 * Runs the export in one pass: read the folder, list the skipped files, write the CSV, print a
 * summary. An unreadable folder or a failed write ends it early with a line on Err, so Out gets
 * its summary only once the file is written.
 */
#include "ClassResultsCli_u.h"

#include "CommandLine_u.h"
#include "ResultCsv_u.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Count fills %n and picks the plural form; -1 is Qt's value for a text without a number.
QString Tr(const char* Text, int Count = -1) {
  return QCoreApplication::translate("ClassResultsCli", Text, nullptr, Count);
}

} // namespace

int RunResultsExport(const std::string& Folder, const std::string& CsvFile, std::ostream& Out,
                     std::ostream& Err) {
  const TResultFolder Read = ReadResultFolder(QString::fromStdString(Folder));
  if (!Read.Problem.isEmpty()) {
    Err << "orbivane: " << Read.Problem.toStdString() << '\n';
    return ExitExportFailed;
  }
  // Skipped files do not fail the export: with 3 results read and 1 file skipped, the summary says
  // 3 and the status is still ExitOk.
  for (const TSkippedFile& Skipped : Read.Skipped)
    //: %1 is a file of the results folder, %2 why it was not read. Keep orbivane.
    Err << Tr(QT_TRANSLATE_NOOP("ClassResultsCli", "orbivane: skipped %1: %2"))
               .arg(Skipped.FileName, Skipped.Why)
               .toStdString()
        << '\n';
  QString Error;
  const QString Target = QString::fromStdString(CsvFile);
  // One arg() call takes both values, so a "%2" inside the path is not replaced.
  if (!WriteResultsCsv(Target, Read.Results, Error)) {
    //: %1 is the file, %2 the system's reason. Keep orbivane.
    Err << Tr(QT_TRANSLATE_NOOP("ClassResultsCli", "orbivane: cannot write %1: %2"))
               .arg(QDir::toNativeSeparators(Target), Error)
               .toStdString()
        << '\n';
    return ExitExportFailed;
  }
  const int Written = static_cast<int>(Read.Results.size());
  //: %n is how many results, %1 the file written.
  Out << (Read.Skipped.empty()
              ? Tr(QT_TRANSLATE_N_NOOP("ClassResultsCli", "Wrote %n results to %1."), Written)
              : Tr(QT_TRANSLATE_N_NOOP("ClassResultsCli",
                                       "Wrote %n results to %1; some files were skipped (see above)."),
                   Written))
             .arg(QDir::toNativeSeparators(Target))
             .toStdString()
      << '\n';
  return ExitOk;
}
