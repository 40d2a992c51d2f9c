// The design window's texts in the player's language: every caption, name and list item, set again
// when the language changes, with the texts that follow the design made anew.
#include "Game.h"

#include "ErrorReport_u.h"
#include "NumberFormat_u.h"
#include "SoundControls_u.h"
#include "Translate_u.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

void TfrmGame::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange) {
    RunGuarded([this]() { RetranslateUi(); });
  }
  QWidget::changeEvent(Event);
}

void TfrmGame::RetranslateUi() {
  setWindowTitle(tr("Orbivane | Mission Design"));
  RetranslateBuildPage();
  RetranslateMissionPanel();
  if (FFonts == nullptr) {
    return;
  }
  // Built: the texts that follow the design, and the labels placed for their new lengths.
  LoadPartImages();
  ShowPartInfo();
  UpdateBrief();
  RefreshReview();
  LayOutWindow();
}

void TfrmGame::RetranslateBuildPage() {
  Orbivane->setTabText(Orbivane->indexOf(TPlanner), tr("Rocket Build"));
  Image3->setAccessibleName(tr("Building site with a crane under a blue sky"));
  Image4->setAccessibleName(tr("Orbivane title logo"));
  //: Shows the space-ship hulls; B is its Alt key.
  btnBase->setText(tr("&Base"));
  //: Shows the booster types; T is its Alt key.
  btnThrust->setText(tr("&Thrusters"));
  btnNext->setAccessibleName(tr("Next part"));
  btnPrevious->setAccessibleName(tr("Previous part"));
  meminfo->setAccessibleName(tr("Part data sheet"));
  RichEdit1->setAccessibleName(tr("Mission director's brief"));
  btnMoonMission->setText(tr("&Moon Mission"));
  btnLaunch->setText(tr("&Launch"));
  ShowBriefButton();
}

void TfrmGame::RetranslateMissionPanel() {
  const auto Title = [](QLabel* Label, const QString& Text) {
    Label->setText(Text);
    Label->adjustSize();
  };
  Title(FMissionTitle, tr("1. MISSION"));
  Title(FBoosterTitle, tr("2. BOOSTERS"));
  //: The number of players, above its list.
  Title(FCrewTitle, tr("CREW"));
  //: Base, Thrusters, < and > are the buttons of the build page.
  Title(FPartHint, tr("Ship and thrusters: Base / Thrusters and < > on the left."));
  Title(FBoardTitle, tr("3. REVIEW BOARD  (live)"));
  Title(FSignOffTitle, tr("4. TEAM GO / NO-GO  (each role signs off)"));
  FReviewMemo->setAccessibleName(tr("Review board"));
  NameMissions();
  FBoosterCombo->setItemText(0, tr("2 boosters"));
  FBoosterCombo->setItemText(1, tr("4 boosters"));
  const QString Crews[] = {tr("1 player (solo)"), tr("2 players"), tr("3 players"), tr("4 players")};
  for (int Index = 0; Index < FCrewCombo->count(); ++Index) {
    FCrewCombo->setItemText(Index, Crews[Index]);
  }
  NameSignOffLines();
}

// Each mission with its payload and budget cap, named as the catalogue names it.
void TfrmGame::NameMissions() {
  for (int Index = 0; Index < FMissionCombo->count(); ++Index) {
    const TMissionSpec Mission = GetMission(Index);
    //: %1 is the mission's name, %2 its payload in tonnes (t), %3 its budget cap in millions of dollars.
    FMissionCombo->setItemText(Index, tr("%1  (%2 t, cap $%3 M)")
                                          .arg(TranslatedText(CatalogueText(Mission.Name)),
                                               QString::fromStdString(Format("%.0f", {Mission.PayloadT})),
                                               QString::fromStdString(Format("%.0f", {Mission.BudgetM}))));
  }
}

// Line i names role i and the player who holds it, dealt out in turn.
void TfrmGame::NameSignOffLines() {
  const int Players = FCrewCombo->currentIndex() + 1;
  for (int Row = 0; Row < FSignOffBox->count(); ++Row) {
    //: %1 is the player's number, %2 the role they sign off for.
    FSignOffBox->item(Row)->setText(
        tr("Player %1: %2")
            .arg(QString::number(Row % Players + 1), tr(RoleNames[static_cast<size_t>(Row)].c_str())));
  }
}

// The brief's button closes the brief while it shows and brings it back while it is put away.
void TfrmGame::ShowBriefButton() {
  btnClose->setText(FBriefPutAway ? tr("B&rief") : tr("&Close"));
}
