#include "Game.h"

#include "Access_u.h"
#include "CheckList_u.h"
#include "ErrorReport_u.h"
#include "FileProblem_u.h"
#include "Fonts_u.h"
#include "NumberFormat_u.h"
#include "PartFileCheck_u.h"
#include "Pictures_u.h"
#include "ReviewBoard_u.h"
#include "Scale_u.h"
#include "SoundControls_u.h"
#include "SoundMixer_u.h"
#include "TeamName_u.h"
#include "TextLines_u.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString JoinedLines(const std::vector<std::string>& Lines) {
  QStringList Joined;
  for (const std::string& Line : Lines) {
    Joined << QString::fromStdString(Line);
  }
  return Joined.join(QLatin1Char('\n'));
}

// Puts the picture at Path into the boxes, or empties them and returns what went wrong: another
// part's picture beside this part's data sheet would mislead the player.
QString ShowPartPicture(std::initializer_list<QLabel*> Boxes, const std::string& Path) {
  QPixmap Picture;
  const std::string Problem = FileProblem(Path);
  if (Problem.empty()) {
    Picture = QPixmap::fromImage(ReadPictureFile(Path));
  }
  for (QLabel* Box : Boxes) {
    if (Picture.isNull()) {
      Box->clear();
    } else {
      Box->setPixmap(Picture);
    }
  }
  if (Problem == "missing") {
    return QString::fromStdString("Missing picture: " + Path);
  }
  if (!Problem.empty()) {
    return QString::fromStdString("Unreadable picture: " + Path + " (" + Problem + ")");
  }
  return Picture.isNull() ? QString::fromStdString("Unreadable picture: " + Path) : QString();
}

// The boosters of the second pair stand behind the first, a little in their shadow.
QPixmap InShadow(QPixmap Picture) {
  QPainter Painter(&Picture);
  Painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  Painter.fillRect(Picture.rect(), QColor(0, 0, 0, 80));
  return Picture;
}

const QString NoGoLine = QStringLiteral("The review board says NO-GO.");

// The refusal names the RED findings it asks to fix, each as the board shows it.
QString NoGoText(const TPlanResult& Plan) {
  QStringList Lines = {NoGoLine, QString(),
                       QStringLiteral("Fix the [RED] findings in the review panel first:")};
  for (const std::string& Problem : Plan.Problems) {
    Lines << FindingStyles[fkRed].Tag + QString::fromStdString(Problem);
  }
  Lines << QStringLiteral("Hint: every mission has more than one design that works.");
  return Lines.join(QLatin1Char('\n'));
}

const QString SignOffText = QStringLiteral(
    "Not every role has signed off.\n"
    "Each player ticks their role in the TEAM GO / NO-GO list when they agree with the design.");
const char* const KeepAssetsText = "Keep the Assets folder next to the program.";

} // namespace

const QString TfrmGame::BriefShownCaption = QStringLiteral("&Close");
const QString TfrmGame::BriefPutAwayCaption = QStringLiteral("B&rief");

void TfrmGame::SetPartFiles(TPartFiles Files) {
  FPartFiles = std::move(Files);
}

void TfrmGame::SetMoonFlight(TMoonFlight Flight) {
  FMoonFlight = std::move(Flight);
}

// ---- Showing and closing ----------------------------------------------------------------------

void TfrmGame::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous()) {
    RunGuarded([this]() { FormShow(); });
  }
}

void TfrmGame::FormShow() {
  Orbivane->setCurrentWidget(TPlanner);
  LoadPartImages();
  ShowBoosterPictures();
  ShowPartInfo();
  UpdateBrief();
  RefreshReview();
}

void TfrmGame::closeEvent(QCloseEvent* Event) {
  GameFormClose();
  Event->accept();
}

// Closing the design window ends the program, whatever other windows exist.
void TfrmGame::GameFormClose() {
  QApplication::quit();
}

// ---- Part browser -----------------------------------------------------------------------------

void TfrmGame::btnBaseClick() {
  FParts.SelectedPart = 1;
  SwapBrowseButton(btnBase, btnThrust);
  btnPrevious->setVisible(true);
  btnNext->setVisible(true);
  ShowPartInfo();
}

void TfrmGame::btnThrustClick() {
  FParts.SelectedPart = 2;
  SwapBrowseButton(btnThrust, btnBase);
  btnPrevious->setVisible(true);
  btnNext->setVisible(true);
  ShowPartInfo();
}

// The pressed button gives way to the other one; a keyboard player's focus moves across with it
// instead of falling into the data sheet.
void TfrmGame::SwapBrowseButton(QPushButton* Pressed, QPushButton* Other) {
  Other->setVisible(true);
  if (Pressed->hasFocus()) {
    Other->setFocus(Qt::TabFocusReason);
  }
  Pressed->setVisible(false);
}

void TfrmGame::btnNextClick() {
  BrowseBy(1);
}

void TfrmGame::btnPreviousClick() {
  BrowseBy(-1);
}

// The arrows stop at the ends of the list; a step at an end still reloads and re-judges the design.
void TfrmGame::BrowseBy(int Step) {
  int& Choice = FParts.SelectedPart == 1 ? FParts.Rocket : FParts.Thruster;
  Choice = std::clamp(Choice + Step, 1, 3);
  LoadPartImages();
  ShowPartInfo();
  MissionChanged();
}

// The rocket pictures tell a screen reader what they show, in the part files' own names.
void TfrmGame::NameRocketPictures(bool PartsKnown) {
  const auto NameOr = [PartsKnown](const TPartSpec& Part, const char* Fallback) {
    return PartsKnown && !Part.Name.empty() ? QString::fromStdString(Part.Name)
                                            : QString::fromLatin1(Fallback);
  };
  const QString Hull = NameOr(FShip, "Rocket hull");
  const QString Booster = NameOr(FThrusterSpec, "Booster");
  ImgRocket->setAccessibleName(QStringLiteral("%1 with %2 %3s").arg(Hull).arg(BoosterCount()).arg(Booster));
  imgThrust_1->setAccessibleName(QStringLiteral("Left %1").arg(Booster));
  imgThrust_2->setAccessibleName(QStringLiteral("Right %1").arg(Booster));
  imgThrust_3->setAccessibleName(QStringLiteral("Outer left %1").arg(Booster));
  imgThrust_4->setAccessibleName(QStringLiteral("Outer right %1").arg(Booster));
}

void TfrmGame::LoadPartImages() {
  QStringList Problems;
  Problems << ShowPartPicture({ImgRocket},
                              FPartFiles.Locate("Assets/Base_Models/" + ChosenRocketPicture(FParts)))
           << ShowPartPicture({imgThrust_1, imgThrust_2, imgThrust_3, imgThrust_4},
                              FPartFiles.Locate("Assets/Thrusters/" + ChosenThrusterPicture(FParts)));
  for (QLabel* Behind : {imgThrust_3, imgThrust_4}) {
    if (!Behind->pixmap().isNull()) {
      Behind->setPixmap(InShadow(Behind->pixmap()));
    }
  }
  Problems.removeAll(QString());
  // A path has no blanks to wrap at; let the lines break after each folder.
  lblPictureProblem->setText(
      Problems.join(QLatin1Char('\n')).replace(QLatin1Char('/'), QStringLiteral("/\u200B")));
  lblPictureProblem->resize(lblPictureProblem->width(),
                            lblPictureProblem->heightForWidth(lblPictureProblem->width()));
  lblPictureProblem->setVisible(!Problems.isEmpty());
}

void TfrmGame::ShowBoosterPictures() {
  imgThrust_3->setVisible(BoosterCount() == 4);
  imgThrust_4->setVisible(BoosterCount() == 4);
}

// The data sheet is the part file as its writer wrote it; a file the game refuses shows why
// instead, so no figure the game cannot use (or a file of megabytes) is laid out.
void TfrmGame::ShowPartInfo() {
  const bool Thrusters = FParts.SelectedPart == 2;
  const std::string InfoFile = FPartFiles.Locate(
      "Assets/TextFile/" + (Thrusters ? ChosenThrusterInfo(FParts) : ChosenRocketInfo(FParts)));
  const TStrictPartRead Read =
      ReadPartFileStrictly(InfoFile, Thrusters ? TPartKind::pkThruster : TPartKind::pkHull);
  if (Read.Missing) {
    meminfo->setPlainText(QString::fromStdString("Missing file: " + InfoFile));
  } else if (!Read.Spec) {
    meminfo->setPlainText(QString::fromStdString(Read.Problem));
  } else {
    meminfo->setPlainText(JoinedLines(Read.Lines));
  }
}

// ---- Review, sign-off and mission flow ----------------------------------------------------------

void TfrmGame::CrewChanged() {
  const int Players = FCrewCombo->currentIndex() + 1;
  FSignOffBox->clear();
  for (size_t Role = 0; Role < RoleNames.size(); ++Role) {
    const int Player = static_cast<int>(Role) % Players + 1;
    auto* Line = new QListWidgetItem(
        QString::fromStdString(Format("Player %d: %s", {Player, RoleNames[Role]})), FSignOffBox);
    Line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    Line->setCheckState(Players == 1 ? Qt::Checked : Qt::Unchecked);
  }
  FSignOffBox->setEnabled(Players > 1);
}

void TfrmGame::MissionChanged() {
  if (FSignOffBox != nullptr && FSignOffBox->isEnabled()) {
    for (int Row = 0; Row < FSignOffBox->count(); ++Row) {
      FSignOffBox->item(Row)->setCheckState(Qt::Unchecked);
    }
  }
  ShowBoosterPictures();
  UpdateBrief();
  RefreshReview();
}

bool TfrmGame::AllSignedOff() const {
  for (int Row = 0; Row < FSignOffBox->count(); ++Row) {
    if (FSignOffBox->item(Row)->checkState() != Qt::Checked) {
      return false;
    }
  }
  return true;
}

int TfrmGame::BoosterCount() const {
  return FBoosterCombo != nullptr && FBoosterCombo->currentIndex() == 1 ? 4 : 2;
}

void TfrmGame::UpdateBrief() {
  if (FMissionCombo == nullptr) {
    return;
  }
  const TMissionSpec M = GetMission(FMissionCombo->currentIndex());
  const QStringList Lines = {
      QString::fromStdString("MISSION DIRECTOR: " + M.Name + " - " + M.Destination),
      QString::fromStdString(M.Brief),
      QString::fromStdString(
          Format("Budget cap $%.0f million. Payload %.0f t. Fuel needed for the trip: %s US gallons.",
                 {M.BudgetM, M.PayloadT, FormatFloat("#,##0", M.FuelNeededGal)})),
      QStringLiteral("Every choice is a trade: watch the review board on the right.")};
  RichEdit1->setPlainText(Lines.join(QLatin1Char('\n')));
}

void TfrmGame::RefreshReview() {
  if (FReviewMemo == nullptr || FMissionCombo == nullptr) {
    return;
  }
  const TMissionSpec M = GetMission(FMissionCombo->currentIndex());
  FPartProblem = LoadPartSpecs();
  NameRocketPictures(FPartProblem.isEmpty());
  if (!FPartProblem.isEmpty()) {
    // A part the game cannot judge is a RED finding of its own: the design is never GO.
    FReviewMemo->setPlainText(
        FindingStyles[fkRed].Tag +
        FPartProblem.split(QLatin1Char('\n')).join(QLatin1Char('\n') + FindingStyles[fkRed].Tag));
    FPlan = TPlanResult();
    FVerdictStrip->hide();
    ShowVerdict(false);
    ShowVerdictColour(btnLaunch, false);
    return;
  }
  FPlan = EvaluatePlan(M, FShip, FThrusterSpec, BoosterCount());
  TPlainTextLines Lines(FReviewMemo);
  ReviewLines(M, FShip, FThrusterSpec, BoosterCount(), FPlan, Lines);
  ShowVerdict(FPlan.Ready);
  ShowVerdictColour(btnLaunch, FPlan.Ready);
  if (FHeardVerdict.has_value() && *FHeardVerdict != FPlan.Ready) {
    SoundMixer().PlayCue(FPlan.Ready ? scVerdictGo : scVerdictNoGo);
  }
  FHeardVerdict = FPlan.Ready;
  FVerdictStrip->ShowPlan(FPlan);
}

// "NO-GO" has no L to underline, yet Alt+L stays the launch key whatever the verdict.
void TfrmGame::ShowVerdict(bool Ready) {
  btnLaunch->setText(Ready ? QStringLiteral("&LAUNCH") : QStringLiteral("NO-GO"));
  btnLaunch->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
}

// Reads the chosen hull and thruster files. Returns what keeps the review from judging them, one
// line per file, each naming the file (and the line in it), or nothing when both can be used.
QString TfrmGame::LoadPartSpecs() {
  const std::pair<TPartKind, std::string> Files[] = {
      {TPartKind::pkHull, FPartFiles.Locate("Assets/TextFile/" + ChosenRocketInfo(FParts))},
      {TPartKind::pkThruster, FPartFiles.Locate("Assets/TextFile/" + ChosenThrusterInfo(FParts))},
  };
  QStringList Problems;
  for (const auto& [Kind, Path] : Files) {
    const TStrictPartRead Read = ReadPartFileStrictly(Path, Kind);
    (Kind == TPartKind::pkHull ? FShip : FThrusterSpec) = Read.Spec.value_or(TPartSpec());
    if (!Read.Spec) {
      Problems << QString::fromStdString(Read.Missing ? Read.Problem + " " + KeepAssetsText : Read.Problem);
    }
  }
  return Problems.join(QLatin1Char('\n'));
}

void TfrmGame::btnLaunchClick() {
  RefreshReview();
  if (!FPlan.Ready) {
    // Unusable part files leave no RED finding to fix: the message names what is wrong instead.
    QMessageBox::warning(this, QStringLiteral("Warning"),
                         FPartProblem.isEmpty() ? NoGoText(FPlan)
                                                : NoGoLine + QStringLiteral("\n\n") + FPartProblem);
    return;
  }
  if (!AllSignedOff()) {
    QMessageBox::information(this, QStringLiteral("Information"), SignOffText);
    return;
  }
  if (FTeamBox != nullptr && TeamName().isEmpty()) {
    QMessageBox::information(this, QStringLiteral("Information"), TeamNameMissingText);
    FTeamBox->edtTeam->setFocus(Qt::OtherFocusReason);
    return;
  }
  emit LaunchAccepted(FlownDesign());
}

QString TfrmGame::TeamName() const {
  return FTeamBox != nullptr ? FTeamBox->TeamName() : QString();
}

TFlownDesign TfrmGame::FlownDesign() const {
  return {FMissionCombo->currentIndex(),
          GetMission(FMissionCombo->currentIndex()),
          FParts,
          FShip,
          FThrusterSpec,
          BoosterCount(),
          FCrewCombo->currentIndex() + 1,
          FPlan,
          TeamName().toStdString()};
}

// A practice flight with a full tank; nothing on the design window changes.
void TfrmGame::btnMoonMissionClick() {
  FMoonFlight(this, ChosenRocketPicture(FParts), 100, {});
}

// The brief can be put away and brought back by the same button, which stays where it is; it goes on
// being written while put away.
void TfrmGame::btnCloseClick() {
  const bool PutAway = !RichEdit1->isHidden();
  RichEdit1->setVisible(!PutAway);
  btnClose->setText(PutAway ? BriefPutAwayCaption : BriefShownCaption);
}
