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
#include "ShippedParts_u.h"
#include "SoundControls_u.h"
#include "SoundMixer_u.h"
#include "TeamName_u.h"
#include "TextLines_u.h"
#include "Translate_u.h"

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

// A part file's data sheet as the player reads it: a shipped part's in the player's language.
QString SheetText(const std::vector<std::string>& Lines) {
  QStringList Sheet;
  for (const TMessage& Line : PartSheetMessages(Lines)) {
    Sheet << TranslatedText(Line);
  }
  return Sheet.join(QLatin1Char('\n'));
}

// Puts the picture at Path into the boxes, or empties them and returns what went wrong: another
// part's picture beside this part's data sheet would mislead the player.
QString ShowPartPicture(std::initializer_list<QLabel*> Boxes, const std::string& Path) {
  const QString Shown = QString::fromStdString(Path);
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
    //: %1 is the picture file's path.
    return TfrmGame::tr("Missing picture: %1").arg(Shown);
  }
  if (!Problem.empty()) {
    //: %1 is the picture file's path, %2 what is wrong with it.
    return TfrmGame::tr("Unreadable picture: %1 (%2)").arg(Shown, TranslatedText(*FileProblemMessage(Path)));
  }
  return Picture.isNull() ? TfrmGame::tr("Unreadable picture: %1").arg(Shown) : QString();
}

// The boosters of the second pair stand behind the first, a little in their shadow.
QPixmap InShadow(QPixmap Picture) {
  QPainter Painter(&Picture);
  Painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  Painter.fillRect(Picture.rect(), QColor(0, 0, 0, 80));
  return Picture;
}

QString NoGoLine() {
  return TfrmGame::tr("The review board says NO-GO.");
}

// The refusal names the RED findings it asks to fix, each as the board shows it.
QString NoGoText(const TPlanResult& Plan) {
  //: [RED] is the tag of the review board's blocking findings, as the board writes it.
  QStringList Lines = {NoGoLine(), QString(),
                       TfrmGame::tr("Fix the [RED] findings in the review panel first:")};
  for (const TMessage& Finding : FindingsOfColour(Plan, fcRed)) {
    Lines << TaggedLine(fkRed, Finding);
  }
  Lines << TfrmGame::tr("Hint: every mission has more than one design that works.");
  return Lines.join(QLatin1Char('\n'));
}

QString SignOffText() {
  //: TEAM GO / NO-GO names the sign-off list under the review board.
  return TfrmGame::tr("Not every role has signed off.\n"
                      "Each player ticks their role in the TEAM GO / NO-GO list when they agree with the "
                      "design.");
}

} // namespace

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
  const auto NameOr = [PartsKnown](const TPartSpec& Part, const QString& Fallback) {
    return PartsKnown && !Part.Name.empty() ? TranslatedText(PartNameText(Part.Name)) : Fallback;
  };
  const QString Hull = NameOr(FShip, tr("Rocket hull"));
  const QString Booster = NameOr(FThrusterSpec, tr("Booster"));
  //: The rocket's picture: %1 is the hull's name, %2 the number of boosters, %3 the booster's name.
  ImgRocket->setAccessibleName(tr("%1 with %2 %3s").arg(Hull, QString::number(BoosterCount()), Booster));
  //: A booster's picture; %1 is the booster's name.
  imgThrust_1->setAccessibleName(tr("Left %1").arg(Booster));
  imgThrust_2->setAccessibleName(tr("Right %1").arg(Booster));
  imgThrust_3->setAccessibleName(tr("Outer left %1").arg(Booster));
  imgThrust_4->setAccessibleName(tr("Outer right %1").arg(Booster));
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

// The data sheet is the part file as its writer wrote it (a shipped part's in the player's language); a file
// the game refuses shows why instead, so no figure the game cannot use (or a file of megabytes) is laid out.
void TfrmGame::ShowPartInfo() {
  const bool Thrusters = FParts.SelectedPart == 2;
  const std::string InfoFile = FPartFiles.Locate(
      "Assets/TextFile/" + (Thrusters ? ChosenThrusterInfo(FParts) : ChosenRocketInfo(FParts)));
  const TStrictPartRead Read =
      ReadPartFileStrictly(InfoFile, Thrusters ? TPartKind::pkThruster : TPartKind::pkHull);
  if (Read.Missing) {
    //: %1 is the part file's path.
    meminfo->setPlainText(tr("Missing file: %1").arg(QString::fromStdString(InfoFile)));
  } else if (!Read.Spec) {
    meminfo->setPlainText(TranslatedText(Read.ProblemMessage));
  } else {
    meminfo->setPlainText(SheetText(Read.Lines));
  }
}

// ---- Review, sign-off and mission flow ----------------------------------------------------------

void TfrmGame::CrewChanged() {
  const int Players = FCrewCombo->currentIndex() + 1;
  FSignOffBox->clear();
  for (size_t Role = 0; Role < RoleNames.size(); ++Role) {
    auto* Line = new QListWidgetItem(FSignOffBox);
    Line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    Line->setCheckState(Players == 1 ? Qt::Checked : Qt::Unchecked);
  }
  NameSignOffLines();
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
  const auto Figure = [](const std::string& Text) { return QString::fromStdString(Text); };
  const QStringList Lines = {
      //: %1 is the mission's name, %2 where it goes.
      tr("MISSION DIRECTOR: %1 - %2")
          .arg(TranslatedText(CatalogueText(M.Name)), TranslatedText(CatalogueText(M.Destination))),
      TranslatedText(CatalogueText(M.Brief)),
      //: %1 is the budget in millions of dollars, %2 the payload in tonnes (t), %3 the fuel in US gallons.
      tr("Budget cap $%1 million. Payload %2 t. Fuel needed for the trip: %3 US gallons.")
          .arg(Figure(Format("%.0f", {M.BudgetM})), Figure(Format("%.0f", {M.PayloadT})),
               Figure(FormatFloat("#,##0", M.FuelNeededGal))),
      tr("Every choice is a trade: watch the review board on the right.")};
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
    QStringList Board;
    for (const QString& Problem : FPartProblem.split(QLatin1Char('\n'))) {
      Board << TaggedLine(fkRed, Verbatim(Problem.toStdString()));
    }
    FReviewMemo->setPlainText(Board.join(QLatin1Char('\n')));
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
  if (!FBoardPlaced.isNull()) {
    PlaceVerdictStrip();
  }
}

// "NO-GO" has no L to underline, yet Alt+L stays the launch key whatever the verdict.
void TfrmGame::ShowVerdict(bool Ready) {
  //: The launch button of a design the review board accepts; L is its Alt key.
  btnLaunch->setText(Ready ? tr("&LAUNCH") : tr("NO-GO"));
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
      Problems << (Read.Missing ? TranslatedText(Read.ProblemMessage) + QLatin1Char(' ') +
                                      tr("Keep the Assets folder next to the program.")
                                : TranslatedText(Read.ProblemMessage));
    }
  }
  return Problems.join(QLatin1Char('\n'));
}

void TfrmGame::btnLaunchClick() {
  RefreshReview();
  if (!FPlan.Ready) {
    // Unusable part files leave no RED finding to fix: the message names what is wrong instead.
    QMessageBox::warning(this, tr("Warning"),
                         FPartProblem.isEmpty() ? NoGoText(FPlan)
                                                : NoGoLine() + QStringLiteral("\n\n") + FPartProblem);
    return;
  }
  if (!AllSignedOff()) {
    QMessageBox::information(this, tr("Information"), SignOffText());
    return;
  }
  if (FTeamBox != nullptr && TeamName().isEmpty()) {
    QMessageBox::information(this, tr("Information"), TeamNameMissingMessage());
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
  FBriefPutAway = !FBriefPutAway;
  RichEdit1->setVisible(!FBriefPutAway);
  ShowBriefButton();
}
