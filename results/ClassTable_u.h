// The class results as a table model: one row per result, the columns the teacher sorts and
// filters by. Numbers sort as numbers and times as times.
#pragma once

#include "ResultFolder_u.h"

#include <QAbstractTableModel>

#include <vector>

enum TClassColumn { clTeam, clMission, clDesign, clDesignScore, clOutcome, clFinalScore, clGrade, clTime };
inline constexpr int ClassColumnCount = 8;

class TClassTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetResults(std::vector<TFoundResult> Results);
  const std::vector<TFoundResult>& Results() const { return FResults; }

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
  // The headers and the words of the rows again, in the language now loaded.
  void Retranslate();

private:
  QVariant Shown(const TClassResult& R, int Column) const;
  std::vector<TFoundResult> FResults;
};

// What the class view shows of a saved result's English words: the mission's name, the outcome, the
// grade and the design in the player's language (a name the catalogue does not know stays as saved).
QString ShownMission(const std::string& Mission);
QString ShownOutcome(TResultOutcome Outcome);
QString ShownGrade(const std::string& Grade);
// A design as the design window names its parts: shipped parts from the catalogue, a teacher's as saved.
QString ShownDesign(const std::string& Hull, int Boosters, const std::string& Thruster);

// The role that sorts: numbers for scores, the time itself for times, the text otherwise.
inline constexpr int SortRole = Qt::UserRole + 1;
