// `orbivane --export-results DIR FILE.csv`: the class table as CSV, without a display.
#pragma once

#include <ostream>
#include <string>

// Reads the results in Folder and writes them to CsvFile; tells Out what was written and Err
// which files were skipped and why. Returns the exit status.
int RunResultsExport(const std::string& Folder, const std::string& CsvFile, std::ostream& Out,
                     std::ostream& Err);
