#include "Game.h"

#include "Access_u.h"
#include "Anchors_u.h"
#include "CheckList_u.h"
#include "Colours_u.h"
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

QColor Rgb(int Red, int Green, int Blue) {
  return QColor(Red, Green, Blue);
}

void SetColours(QWidget* Widget, QPalette::ColorRole Role, const QColor& Colour) {
  QPalette Palette = Widget->palette();
  Palette.setColor(Role, Colour);
  Widget->setPalette(Palette);
}

QFont PointFont(const QString& Family, int Points, bool Bold = false) {
  QFont Font(Family);
  Font.setPointSize(Points);
  Font.setBold(Bold);
  return Font;
}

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
const QString NoGoText =
    NoGoLine + QStringLiteral("\n\n"
                              "Fix the [RED] findings in the review panel first.\n"
                              "Hint: every mission has more than one design that works.");
const QString SignOffText = QStringLiteral(
    "Not every role has signed off.\n"
    "Each player ticks their role in the TEAM GO / NO-GO list when they agree with the design.");
const char* const KeepAssetsText = "Keep the Assets folder next to the program.";

} // namespace

TfrmGame::TfrmGame(QWidget* Parent, std::optional<QString> TeamNamePreset)
    : QWidget(Parent), FTeamNamePreset(std::move(TeamNamePreset)) {
  resize(Sc(this, 624), Sc(this, 441));
  setFont(SegoeFont(12));
  CreateBuildPage();
  FormCreate();
}

void TfrmGame::SetPartFiles(TPartFiles Files) {
  FPartFiles = std::move(Files);
}

void TfrmGame::SetMoonFlight(TMoonFlight Flight) {
  FMoonFlight = std::move(Flight);
}

// ---- Building the window ----------------------------------------------------------------------

QLabel* TfrmGame::AddPicture(int Left, int Top, int Width, int Height) {
  auto* Picture = new QLabel(TPlanner);
  Picture->setGeometry(Sc(this, Left), Sc(this, Top), Sc(this, Width), Sc(this, Height));
  Picture->setScaledContents(true);
  return Picture;
}

QPushButton* TfrmGame::AddButton(const QString& Caption, int Left, int Top, int Width, int Height) {
  auto* Button = new QPushButton(Caption, TPlanner);
  Button->setGeometry(Sc(this, Left), Sc(this, Top), Sc(this, Width), Sc(this, Height));
  return Button;
}

// The rocket build page as designed. Pictures come first so that they lie beneath the buttons and
// text boxes; among themselves the later ones cover the earlier ones.
void TfrmGame::CreateBuildPage() {
  Orbivane = new QTabWidget(this);
  Orbivane->setGeometry(Sc(this, -9), 0, Sc(this, 633), Sc(this, 441));
  TPlanner = new QWidget();
  Orbivane->addTab(TPlanner, QStringLiteral("Rocket Build"));
  TPlanner->installEventFilter(this);

  Image3 = AddPicture(-24, -46, 649, 465);
  ShowPictureInBox(Image3, QStringLiteral(":/design/design_background.jpg"));
  Image3->setAccessibleName(QStringLiteral("Building site with a crane under a blue sky"));
  Image4 = AddPicture(88, -112, 441, 281);
  ShowPictureInBox(Image4, QStringLiteral(":/design/design_logo.png"));
  Image4->setAccessibleName(QStringLiteral("Orbivane title logo"));
  imgThrust_3 = AddPicture(233, 268, 67, 113);
  imgThrust_4 = AddPicture(307, 268, 67, 113);
  ImgRocket = AddPicture(251, 152, 105, 241);
  imgThrust_2 = AddPicture(289, 280, 67, 113);
  imgThrust_1 = AddPicture(251, 280, 67, 113);

  btnBase = AddButton(QStringLiteral("&Base"), 184, 386, 75, 25);
  btnNext = AddButton(QStringLiteral(">"), 566, 228, 59, 57);
  btnNext->setFont(SegoeFont(43));
  btnNext->setAccessibleName(QStringLiteral("Next part"));
  btnPrevious = AddButton(QStringLiteral("<"), 16, 230, 59, 53);
  btnPrevious->setFont(SegoeFont(43));
  btnPrevious->setAccessibleName(QStringLiteral("Previous part"));
  btnThrust = AddButton(QStringLiteral("&Thrusters"), 336, 386, 75, 25);
  meminfo = new QPlainTextEdit(TPlanner);
  meminfo->setGeometry(Sc(this, 464), Sc(this, 40), Sc(this, 161), Sc(this, 182));
  meminfo->setAccessibleName(QStringLiteral("Part data sheet"));
  RichEdit1 = new QTextEdit(TPlanner);
  RichEdit1->setGeometry(Sc(this, 3), Sc(this, 288), Sc(this, 626), Sc(this, 120));
  RichEdit1->setAccessibleName(QStringLiteral("Mission director's brief"));
  btnClose = AddButton(QStringLiteral("&Close"), 525, 370, 97, 25);
  btnMoonMission = AddButton(QStringLiteral("&Moon Mission"), 416, 370, 103, 25);
  btnLaunch = AddButton(QStringLiteral("&Launch"), 550, 9, 75, 25);
  lblPictureProblem = new QLabel(TPlanner);
  lblPictureProblem->setGeometry(Sc(this, 196), Sc(this, 160), Sc(this, 215), 0);
  lblPictureProblem->setWordWrap(true);
  lblPictureProblem->setStyleSheet(ProblemNoteStyleSheet());
  lblPictureProblem->hide();

  const auto Wire = [this](QPushButton* Button, void (TfrmGame::*Handler)()) {
    connect(Button, &QPushButton::clicked, this,
            [this, Handler]() { RunGuarded([this, Handler]() { (this->*Handler)(); }); });
  };
  Wire(btnBase, &TfrmGame::btnBaseClick);
  Wire(btnNext, &TfrmGame::btnNextClick);
  Wire(btnPrevious, &TfrmGame::btnPreviousClick);
  Wire(btnThrust, &TfrmGame::btnThrustClick);
  Wire(btnClose, &TfrmGame::btnCloseClick);
  Wire(btnMoonMission, &TfrmGame::btnMoonMissionClick);
  Wire(btnLaunch, &TfrmGame::btnLaunchClick);

  // The arrow keys browse the parts while the build page has the focus; a text box on the page
  // keeps them for its cursor.
  const auto ArrowKey = [this](Qt::Key Key, QPushButton* Button) {
    auto* Shortcut = new QShortcut(QKeySequence(Key), TPlanner);
    Shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(Shortcut, &QShortcut::activated, Button, &QPushButton::click);
  };
  ArrowKey(Qt::Key_Left, btnPrevious);
  ArrowKey(Qt::Key_Right, btnNext);
}

void TfrmGame::FormCreate() {
  meminfo->clear();
  RichEdit1->clear();
  btnPrevious->setVisible(true);
  btnNext->setVisible(true);
  btnBase->setVisible(false);
  btnThrust->setVisible(true);
  BuildMissionPanel();

  const int BriefTop =
      std::max(btnBase->geometry().bottom() + 1, btnMoonMission->geometry().bottom() + 1) + Sc(this, 10);
  RichEdit1->move(RichEdit1->x(), BriefTop);
  RichEdit1->setAutoFillBackground(true);
  SetColours(RichEdit1, QPalette::Base, Rgb(20, 10, 38));
  SetColours(RichEdit1, QPalette::Text, Rgb(235, 228, 245));
  RichEdit1->setFont(PointFont(QStringLiteral("Segoe UI"), 10));
  TPlannerResize();

  btnBase->raise();
  btnThrust->raise();
  btnMoonMission->raise();
  btnClose->raise();
  SetUpWindowAccess(this);
  SetTabOrder();
}

// Tab follows the reading order: the build page from top to bottom and left to right, then the
// mission panel.
void TfrmGame::SetTabOrder() {
  QWidget* const Order[] = {Orbivane->tabBar(),
                            btnLaunch,
                            meminfo,
                            btnPrevious,
                            btnNext,
                            btnBase,
                            btnThrust,
                            btnMoonMission,
                            btnClose,
                            RichEdit1,
                            FMissionCombo,
                            FBoosterCombo,
                            FCrewCombo,
                            FReviewMemo,
                            FSoundControls->chkSound,
                            FSoundControls->trkVolume,
                            FSoundControls->chkGuidance,
                            FSignOffBox};
  for (size_t Index = 1; Index < std::size(Order); ++Index) {
    setTabOrder(Order[Index - 1], Order[Index]);
  }
  if (FTeamBox != nullptr) {
    setTabOrder(FCrewCombo, FTeamBox->edtTeam);
    setTabOrder(FTeamBox->edtTeam, FReviewMemo);
  }
}

void TfrmGame::BuildMissionPanel() {
  const auto Sc = [this](int Value) { return ::Sc(this, Value); };
  const auto AddLabel = [this, Sc](const QString& Text, int Top) {
    auto* Label = new QLabel(Text, FSidePanel);
    Label->move(Sc(12), Top);
    Label->setFont(PointFont(QStringLiteral("Segoe UI"), 9, true));
    SetColours(Label, QPalette::WindowText, Rgb(190, 132, 252));
    Label->adjustSize();
    return Label;
  };
  const auto AddCombo = [this, Sc](int Left, int Top, int Width) {
    auto* Combo = new QComboBox(FSidePanel);
    Combo->setEditable(false);
    Combo->setGeometry(Left, Top, Width, Sc(23));
    return Combo;
  };
  const auto OnChange = [this](QComboBox* Combo, void (TfrmGame::*Handler)()) {
    connect(Combo, &QComboBox::currentIndexChanged, this,
            [this, Handler]() { RunGuarded([this, Handler]() { (this->*Handler)(); }); });
  };

  const int ClientHeight = std::max(height(), Sc(600));
  resize(Orbivane->x() + Orbivane->width() + Sc(SidePanelWidth), ClientHeight);
  Orbivane->resize(Orbivane->width(), ClientHeight);
  setWindowTitle(QStringLiteral("Orbivane | Mission Design"));
  // Smaller than this, the board and the sign-off list would slide over the combos. The build page's
  // art has a fixed width, so a wider window would only open an empty strip beside it: the window
  // grows in height, where the review board and the brief take the room.
  setMinimumSize(width(), ClientHeight);
  setMaximumWidth(width());

  FSidePanel = new QWidget(this);
  FSidePanel->setGeometry(width() - Sc(SidePanelWidth), 0, Sc(SidePanelWidth), ClientHeight);
  FSidePanel->setAutoFillBackground(true);
  SetColours(FSidePanel, QPalette::Window, Rgb(20, 10, 38));

  const int W = FSidePanel->width() - Sc(24);
  int Y = Sc(8);
  QLabel* MissionLabel = AddLabel(QStringLiteral("1. MISSION"), Y);
  FMissionCombo = AddCombo(Sc(12), Y + Sc(20), W);
  MissionLabel->setBuddy(FMissionCombo);
  for (int Index = 0; Index < MissionCount; ++Index) {
    const TMissionSpec Mission = GetMission(Index);
    FMissionCombo->addItem(QString::fromStdString(
        Format("%s  (%.0f t, cap $%.0f M)", {Mission.Name, Mission.PayloadT, Mission.BudgetM})));
  }
  FMissionCombo->setCurrentIndex(0);
  OnChange(FMissionCombo, &TfrmGame::MissionChanged);

  Y += Sc(54);
  QLabel* BoosterLabel = AddLabel(QStringLiteral("2. BOOSTERS"), Y);
  QLabel* CrewLabel = AddLabel(QStringLiteral("CREW"), Y);
  CrewLabel->move(Sc(12) + W / 2 + Sc(6), CrewLabel->y());
  FBoosterCombo = AddCombo(Sc(12), Y + Sc(20), W / 2 - Sc(6));
  BoosterLabel->setBuddy(FBoosterCombo);
  FBoosterCombo->addItems({QStringLiteral("2 boosters"), QStringLiteral("4 boosters")});
  FBoosterCombo->setCurrentIndex(0);
  OnChange(FBoosterCombo, &TfrmGame::MissionChanged);
  FCrewCombo = AddCombo(Sc(12) + W / 2 + Sc(6), Y + Sc(20), W / 2 - Sc(6));
  CrewLabel->setBuddy(FCrewCombo);
  FCrewCombo->addItems({QStringLiteral("1 player (solo)"), QStringLiteral("2 players"),
                        QStringLiteral("3 players"), QStringLiteral("4 players")});
  FCrewCombo->setCurrentIndex(0);
  OnChange(FCrewCombo, &TfrmGame::CrewChanged);

  QLabel* Hint =
      AddLabel(QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left."), Y + Sc(48));
  Hint->setFont(PointFont(QStringLiteral("Segoe UI"), 9));
  SetColours(Hint, QPalette::WindowText, Rgb(200, 190, 220));
  Hint->adjustSize();

  Y += Sc(74);
  if (FTeamNamePreset.has_value()) {
    FTeamBox = new TTeamNameBox(*FTeamNamePreset, FSidePanel);
    FTeamBox->setGeometry(Sc(12), Y, W, Sc(TTeamNameBox::DesignedHeight));
    Y += Sc(TTeamNameBox::DesignedHeight + 6);
  }
  QLabel* BoardLabel = AddLabel(QStringLiteral("3. REVIEW BOARD  (live)"), Y);
  // The verdict at a glance, beside the title and flush with the board's right edge.
  FVerdictStrip = new TVerdictStrip(FSidePanel, QPoint(Sc(12) + W, BoardLabel->geometry().center().y()));
  FReviewMemo = new QPlainTextEdit(FSidePanel);
  FReviewMemo->setAccessibleName(QStringLiteral("Review board"));
  BoardLabel->setBuddy(FReviewMemo);
  FReviewMemo->setGeometry(Sc(12), Y + Sc(20), W, ClientHeight - (Y + Sc(20)) - Sc(158));
  Anchor(FReviewMemo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  FReviewMemo->setReadOnly(true);
  FReviewMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FReviewMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  FReviewMemo->setFont(PointFont(QStringLiteral("Consolas"), 9));
  SetColours(FReviewMemo, QPalette::Base, Rgb(32, 20, 56));
  SetColours(FReviewMemo, QPalette::Text, Rgb(235, 228, 245));
  new TReviewHighlighter(FReviewMemo->document());

  FSoundControls = new TSoundControls(FSidePanel);
  FSoundControls->setGeometry(Sc(6), ClientHeight - Sc(150), W + Sc(12), Sc(28));
  FSoundControls->setAutoFillBackground(true);
  // The row takes the dark panel's fill, so its words need the panel's light text.
  SetColours(FSoundControls, QPalette::WindowText, Rgb(235, 228, 245));
  Anchor(FSoundControls, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  QLabel* SignOffLabel =
      AddLabel(QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"), ClientHeight - Sc(118));
  Anchor(SignOffLabel, Qt::LeftEdge | Qt::BottomEdge);
  FSignOffBox = new QListWidget(FSidePanel);
  SignOffLabel->setBuddy(FSignOffBox);
  TickWholeLines(FSignOffBox);
  FSignOffBox->setGeometry(Sc(12), ClientHeight - Sc(96), W, Sc(88));
  Anchor(FSignOffBox, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  CrewChanged();
}

void TfrmGame::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (FSidePanel != nullptr) {
    FSidePanel->setGeometry(width() - FSidePanel->width(), 0, FSidePanel->width(), height());
    Orbivane->resize(Orbivane->width(), height());
  }
}

bool TfrmGame::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == TPlanner && Event->type() == QEvent::Resize) {
    TPlannerResize();
  }
  return QWidget::eventFilter(Watched, Event);
}

// The brief box fills the page below the buttons, however tall the page is, but never shrinks
// below a few lines.
void TfrmGame::TPlannerResize() {
  const int Top = RichEdit1->y();
  const int Height = std::max(Sc(this, 60), TPlanner->height() - Top - Sc(this, 8));
  RichEdit1->setGeometry(RichEdit1->x(), Top, TPlanner->width() - RichEdit1->x() - Sc(this, 3), Height);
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
                         FPartProblem.isEmpty() ? NoGoText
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

// The brief can be put away for good; it goes on being written while hidden.
void TfrmGame::btnCloseClick() {
  btnClose->setVisible(false);
  RichEdit1->setVisible(false);
}
