#include "TeamName_u.h"

#include "Palette_u.h"
#include "Scale_u.h"

#include <QLabel>
#include <QLineEdit>

const QString TeamNameMissingText =
    QStringLiteral("Your team has no name yet.\n"
                   "Type it in the TEAM NAME box: the class results are saved under it.");

TTeamNameBox::TTeamNameBox(const QString& Preset, QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TeamNameBox"));
  lblTeam = new QLabel(QStringLiteral("TEAM &NAME  (for the class results)"), this);
  QFont Bold(QStringLiteral("Segoe UI"));
  Bold.setPointSize(9);
  Bold.setBold(true);
  lblTeam->setFont(Bold);
  QPalette Palette = lblTeam->palette();
  Palette.setColor(QPalette::WindowText, ::Palette::AccentViolet);
  lblTeam->setPalette(Palette);
  lblTeam->adjustSize();
  edtTeam = new QLineEdit(this);
  edtTeam->setMaxLength(MaxTeamNameLength);
  edtTeam->setAccessibleName(QStringLiteral("Team name"));
  edtTeam->setAccessibleDescription(QStringLiteral("Required before launch. A made-up name is fine."));
  edtTeam->setPlaceholderText(QStringLiteral("A made-up name is fine"));
  edtTeam->setText(Preset.simplified().left(MaxTeamNameLength));
  lblTeam->setBuddy(edtTeam);
}

QString TTeamNameBox::TeamName() const {
  return edtTeam->text().simplified();
}

void TTeamNameBox::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  edtTeam->setGeometry(0, Sc(this, 20), width(), Sc(this, 23));
}
