#include "ResultCsv_u.h"

#include <QSaveFile>

namespace {

// A text that a spreadsheet would take for a formula gets a leading apostrophe, so a team name
// typed by a pupil never runs as one on the teacher's machine.
QString Text(const std::string& Value) {
  QString Field = QString::fromStdString(Value);
  if (!Field.isEmpty() && QStringLiteral("=+-@").contains(Field.front()))
    Field.prepend(QLatin1Char('\''));
  return Field;
}

// A field with a separator, a quote or a line break is quoted, its quotes doubled.
QString CsvField(QString Field) {
  if (Field.contains(QLatin1Char(',')) || Field.contains(QLatin1Char('"')) ||
      Field.contains(QLatin1Char('\n')) || Field.contains(QLatin1Char('\r')))
    return QLatin1Char('"') + Field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  return Field;
}

// Numbers with a "." whatever the locale: a spreadsheet told the file is CSV reads them so.
QString Decimal(double Value) {
  return QString::number(Value, 'f', 1);
}

QStringList CsvRow(const TFoundResult& Found) {
  const TClassResult& R = Found.Result;
  return {Text(R.Team),
          Text(R.Mission),
          Text(DesignName(R)),
          Text(R.Hull),
          Text(R.Thruster),
          QString::number(R.Boosters),
          QString::number(R.Players),
          QString::number(R.DesignScore),
          Text(OutcomeWord(R.Outcome)),
          Decimal(R.FuelLeftPct),
          R.TouchedDown ? Decimal(R.TouchdownVerticalMPerS) : QString(),
          R.TouchedDown ? Decimal(R.TouchdownSidewaysMPerS) : QString(),
          QString::number(R.FinalScore),
          Text(R.Grade),
          Text(R.WrittenAt),
          Text(R.Machine),
          Text(Found.FileName.toStdString())};
}

void AppendRow(QByteArray& Csv, const QStringList& Fields) {
  QStringList Quoted;
  for (const QString& Field : Fields)
    Quoted.append(CsvField(Field));
  Csv += Quoted.join(QLatin1Char(',')).toUtf8();
  Csv += "\r\n";
}

} // namespace

QStringList ResultCsvHeader() {
  return {QStringLiteral("team"),
          QStringLiteral("mission"),
          QStringLiteral("design"),
          QStringLiteral("hull"),
          QStringLiteral("thruster"),
          QStringLiteral("boosters"),
          QStringLiteral("players"),
          QStringLiteral("design score"),
          QStringLiteral("outcome"),
          QStringLiteral("fuel left %"),
          QStringLiteral("touchdown down m/s"),
          QStringLiteral("touchdown sideways m/s"),
          QStringLiteral("final score"),
          QStringLiteral("grade"),
          QStringLiteral("time"),
          QStringLiteral("machine"),
          QStringLiteral("file")};
}

QByteArray ResultsCsv(const std::vector<TFoundResult>& Results) {
  QByteArray Csv("\xEF\xBB\xBF");
  AppendRow(Csv, ResultCsvHeader());
  for (const TFoundResult& Found : Results)
    AppendRow(Csv, CsvRow(Found));
  return Csv;
}

bool WriteResultsCsv(const QString& FileName, const std::vector<TFoundResult>& Results, QString& Error) {
  QSaveFile File(FileName);
  const QByteArray Csv = ResultsCsv(Results);
  if (!File.open(QIODevice::WriteOnly) || File.write(Csv) != Csv.size() || !File.commit()) {
    Error = File.errorString();
    return false;
  }
  return true;
}
