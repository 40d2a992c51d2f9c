// The team's name in the crew box, asked for only when the school collects class results: the name
// the team's results and report are filed under. A pseudonym is all it asks for.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

class TTeamNameBox : public QWidget {
  Q_OBJECT
public:
  // Long enough for a table's or a pseudonym's name, short enough for a table column and a file name.
  static constexpr int MaxTeamNameLength = 40;
  // The label above the box and the box, one below the other.
  static constexpr int DesignedHeight = 46;

  TTeamNameBox(const QString& Preset, QWidget* Parent);

  // The name as typed, with blanks and line breaks folded into single blanks; empty when none is given.
  QString TeamName() const;

  QLabel* lblTeam = nullptr;
  QLineEdit* edtTeam = nullptr;

protected:
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void RetranslateUi();
};

// What LAUNCH tells a team that has not named itself while the class results are on: in English, and
// in the player's language.
extern const char* const TeamNameMissingText;
QString TeamNameMissingMessage();
