/*
 * Presents the loaded results to Qt's views, one row each, and puts their saved English words into
 * the player's language. SetResults replaces the rows; data then answers each role from the stored
 * result, passing display text through Shown and giving sorting its own values. Translation
 * happens on every request and nothing translated is stored, so Retranslate only has to tell the
 * views to ask again. The free functions at the end do the translating and can be used without a
 * model.
 */
#include "ClassTable_u.h"

#include "MissionCatalogue_u.h"
#include "ShippedParts_u.h"
#include "Translate_u.h"

#include <QDateTime>

namespace {

QDateTime WrittenAt(const TClassResult& R) {
  // Text that is not an ISO date gives an invalid time, which Shown turns into an empty cell.
  return QDateTime::fromString(QString::fromStdString(R.WrittenAt), Qt::ISODate);
}

} // namespace

void TClassTableModel::SetResults(std::vector<TFoundResult> Results) {
  // The rows may change only between the two reset calls; views and proxies drop their old indexes
  // there.
  beginResetModel();
  FResults = std::move(Results);
  endResetModel();
}

int TClassTableModel::rowCount(const QModelIndex& Parent) const {
  // A valid parent is a cell, and cells in a flat table have no children.
  return Parent.isValid() ? 0 : static_cast<int>(FResults.size());
}

int TClassTableModel::columnCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : ClassColumnCount;
}

QVariant TClassTableModel::Shown(const TClassResult& R, int Column) const {
  auto S = [](const std::string& Text) { return QString::fromStdString(Text); };
  switch (Column) {
  case clTeam:
    return S(R.Team);
  case clMission:
    return ShownMission(R.Mission);
  case clDesign:
    return ShownDesign(R.Hull, R.Boosters, R.Thruster);
  case clDesignScore:
    return R.DesignScore;
  case clOutcome:
    return ShownOutcome(R.Outcome);
  case clFinalScore:
    return R.FinalScore;
  case clGrade:
    return S(GradeLetter(R.Grade));
  default:
    break;
  }
  // The time column ends up here. The saved offset is converted, so results from machines in
  // different zones all read in this computer's local time.
  return QLocale().toString(WrittenAt(R).toLocalTime(), QLocale::ShortFormat);
}

QVariant TClassTableModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid() || Index.row() >= rowCount())
    return {};
  const TClassResult& R = FResults[static_cast<std::size_t>(Index.row())].Result;
  // The design's tool tip repeats the cell's text in full, for a column too narrow to show it.
  if (Role == Qt::DisplayRole || (Role == Qt::ToolTipRole && Index.column() == clDesign))
    return Shown(R, Index.column());
  // The table shows the grade's letter; its words are the tool tip.
  if (Role == Qt::ToolTipRole && Index.column() == clGrade)
    return ShownGrade(R.Grade);
  // Times sort as moments, not as text: 10:15+01:00 is 09:15 UTC and comes before 09:30 UTC.
  // Scores are already integers in Shown, so 9 sorts below 10. The outcome sorts by its translated
  // word.
  if (Role == SortRole)
    return Index.column() == clTime ? QVariant(WrittenAt(R)) : Shown(R, Index.column());
  if (Role == Qt::TextAlignmentRole && (Index.column() == clDesignScore || Index.column() == clFinalScore))
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant TClassTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  // The titles stand in the order of TClassColumn and must be changed together with it. They are
  // built on each call, so they follow a change of language.
  const std::array<QString, ClassColumnCount> Titles = {tr("Team"),         tr("Mission"), tr("Design"),
                                                        tr("Design score"), tr("Outcome"), tr("Final score"),
                                                        tr("Grade"),        tr("Time")};
  if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 || Section >= ClassColumnCount)
    return QAbstractTableModel::headerData(Section, Orientation, Role);
  return Titles.at(static_cast<std::size_t>(Section));
}

void TClassTableModel::Retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, ClassColumnCount - 1);
  // With no rows the last index would have row -1, so nothing is announced. Sending a change
  // instead of a reset lets the views keep their selection.
  if (!FResults.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, ClassColumnCount - 1));
}

QString ShownMission(const std::string& Mission) {
  return TranslatedText(CatalogueText(Mission));
}

QString ShownOutcome(TResultOutcome Outcome) {
  switch (Outcome) {
  case TResultOutcome::roLanded:
    //: How a mission ended, in the class table; the saved files keep the English word.
    return TClassTableModel::tr("landed");
  case TResultOutcome::roCrashed:
    return TClassTableModel::tr("crashed");
  case TResultOutcome::roAbandoned:
    break;
  }
  return TClassTableModel::tr("abandoned");
}

// A result keeps the report's English grade, which the report's own catalogue translates.
QString ShownGrade(const std::string& Grade) {
  return TranslatedText(TMessage{"MissionReport", Grade, {}, -1});
}

// All three values are filled in by one arg call, so a teacher's part name that happens to contain
// %2 is left as it is.
QString ShownDesign(const std::string& Hull, int Boosters, const std::string& Thruster) {
  //: A design in the class results: %1 is the hull, %2 how many boosters, %3 the boosters' name.
  return TClassTableModel::tr("%1 + %2 x %3")
      .arg(TranslatedText(PartNameText(Hull)), QString::number(Boosters),
           TranslatedText(PartNameText(Thruster)));
}
