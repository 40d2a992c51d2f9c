// The class results as a CSV file for a spreadsheet: UTF-8 with a byte-order mark (so spreadsheets
// in every locale take it as UTF-8), a header row, fields quoted as RFC 4180 says, CR LF line ends.
#pragma once

#include "ResultFolder_u.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The header, then one row per result in the order given.
QStringList ResultCsvHeader();
QByteArray ResultsCsv(const std::vector<TFoundResult>& Results);
// Writes the CSV file whole or not at all; false with Error when it cannot.
bool WriteResultsCsv(const QString& FileName, const std::vector<TFoundResult>& Results, QString& Error);
