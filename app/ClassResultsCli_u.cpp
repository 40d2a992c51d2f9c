#include "ClassResultsCli_u.h"

#include "CommandLine_u.h"
#include "ResultCsv_u.h"

#include <QDir>

int RunResultsExport(const std::string& Folder, const std::string& CsvFile, std::ostream& Out,
                     std::ostream& Err) {
  const TResultFolder Read = ReadResultFolder(QString::fromStdString(Folder));
  if (!Read.Problem.isEmpty()) {
    Err << "orbivane: " << Read.Problem.toStdString() << '\n';
    return ExitExportFailed;
  }
  for (const TSkippedFile& Skipped : Read.Skipped)
    Err << "orbivane: skipped " << Skipped.FileName.toStdString() << ": " << Skipped.Why.toStdString()
        << '\n';
  QString Error;
  const QString Target = QString::fromStdString(CsvFile);
  if (!WriteResultsCsv(Target, Read.Results, Error)) {
    Err << "orbivane: cannot write " << QDir::toNativeSeparators(Target).toStdString() << ": "
        << Error.toStdString() << '\n';
    return ExitExportFailed;
  }
  Out << "Wrote " << Read.Results.size() << " results to " << QDir::toNativeSeparators(Target).toStdString()
      << (Read.Skipped.empty() ? "" : "; some files were skipped (see above)") << ".\n";
  return ExitOk;
}
