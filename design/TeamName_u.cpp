#include "TeamName_u.h"

#include "Palette_u.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

//: TEAM NAME is the box's label above the review board.
const char* const TeamNameMissingText =
    QT_TRANSLATE_NOOP("TTeamNameBox", "Your team has no name yet.\n"
                                      "Type it in the TEAM NAME box: the class "
                                      "results are saved under it.");

QString TeamNameMissingMessage() {
  return TTeamNameBox::tr(TeamNameMissingText);
}

TTeamNameBox::TTeamNameBox(const QString& Preset, QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TeamNameBox"));
  lblTeam = new QLabel(this);
  QFont Bold(QStringLiteral("Segoe UI"));
  Bold.setPointSize(9);
  Bold.setBold(true);
  lblTeam->setFont(Bold);
  QPalette Palette = lblTeam->palette();
  Palette.setColor(QPalette::WindowText, ::Palette::AccentViolet);
  lblTeam->setPalette(Palette);
  edtTeam = new QLineEdit(this);
  edtTeam->setMaxLength(MaxTeamNameLength);
  edtTeam->setText(Preset.simplified().left(MaxTeamNameLength));
  lblTeam->setBuddy(edtTeam);
  RetranslateUi();
}

void TTeamNameBox::RetranslateUi() {
  //: N is its Alt key.
  lblTeam->setText(tr("TEAM &NAME  (for the class results)"));
  lblTeam->adjustSize();
  edtTeam->setAccessibleName(tr("Team name"));
  edtTeam->setAccessibleDescription(tr("Required before launch. A made-up name is fine."));
  edtTeam->setPlaceholderText(tr("A made-up name is fine"));
}

void TTeamNameBox::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
  QWidget::changeEvent(Event);
}

QString TTeamNameBox::TeamName() const {
  return edtTeam->text().simplified();
}

// The design window zooms the box with its fonts: the label keeps the size of its text, and the line
// edit keeps its designed share of the box below it (from 20 to 43 of 46 px).
void TTeamNameBox::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  lblTeam->adjustSize();
  const int Top = height() * 20 / DesignedHeight;
  edtTeam->setGeometry(0, Top, width(), height() * 43 / DesignedHeight - Top);
}
