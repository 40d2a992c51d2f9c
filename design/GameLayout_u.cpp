// The design window's building and layout: the rocket build page and the mission panel as
// designed, and the whole design zoomed to the window's size.
#include "Game.h"

#include "Access_u.h"
#include "CheckList_u.h"
#include "Colours_u.h"
#include "ErrorReport_u.h"
#include "Fonts_u.h"
#include "GameLayout_u.h"
#include "NumberFormat_u.h"
#include "Palette_u.h"
#include "Pictures_u.h"
#include "ReviewBoard_u.h"
#include "Scale_u.h"
#include "SoundControls_u.h"
#include "TeamName_u.h"
#include "ZoomedLayout_u.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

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

// The night purple behind the mission panel and the brief, and under the build page's art.
const QColor PanelGround = Palette::NightPanel;

const QString BackgroundArt = QStringLiteral(":/design/design_background.jpg");
const QString LogoArt = QStringLiteral(":/design/design_logo.png");

// The art is decoded again for a box that has grown or shrunk, so that it stays sharp.
void FitArt(QLabel* Box, const QString& Path) {
  if (Box->pixmap().size() != (QSizeF(Box->size()) * Box->devicePixelRatioF()).toSize()) {
    ShowPictureInBox(Box, Path);
  }
}

} // namespace

TDesignZoom DesignZoom(QSize Client, QSize Designed, int DesignedPanelWidth) {
  const double Zoom = std::min(static_cast<double>(Client.width()) / Designed.width(),
                               static_cast<double>(Client.height()) / Designed.height());
  return {Zoom, Zoomed(Designed.width() - DesignedPanelWidth, Zoom)};
}

TfrmGame::TfrmGame(QWidget* Parent, std::optional<QString> TeamNamePreset)
    : QWidget(Parent), FTeamNamePreset(std::move(TeamNamePreset)) {
  resize(Sc(this, 624), Sc(this, 441));
  setFont(SegoeFont(12));
  CreateBuildPage();
  FormCreate();
}

TfrmGame::~TfrmGame() = default;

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

void TfrmGame::ConnectClick(QPushButton* Button, void (TfrmGame::*Handler)()) {
  connect(Button, &QPushButton::clicked, this,
          [this, Handler]() { RunGuarded([this, Handler]() { (this->*Handler)(); }); });
}

// The rocket build page as designed. Pictures come first so that they lie beneath the buttons and
// text boxes; among themselves the later ones cover the earlier ones.
void TfrmGame::CreateBuildPage() {
  CreatePlannerTab();
  AddRocketPictures();
  AddBuildControls();
  WireBuildPage();
}

void TfrmGame::CreatePlannerTab() {
  Orbivane = new QTabWidget(this);
  Orbivane->setGeometry(Sc(this, -9), 0, Sc(this, 633), Sc(this, 441));
  TPlanner = new QWidget();
  // Where the brief is put away the page shows the panel's ground, not an empty white box.
  TPlanner->setAutoFillBackground(true);
  SetColours(TPlanner, QPalette::Window, PanelGround);
  Orbivane->addTab(TPlanner, QString());
  TPlanner->installEventFilter(this);
}

void TfrmGame::AddRocketPictures() {
  Image3 = AddPicture(-24, -46, 649, 465);
  ShowPictureInBox(Image3, BackgroundArt);
  Image4 = AddPicture(88, -112, 441, 281);
  ShowPictureInBox(Image4, LogoArt);
  imgThrust_3 = AddPicture(233, 268, 67, 113);
  imgThrust_4 = AddPicture(307, 268, 67, 113);
  ImgRocket = AddPicture(251, 152, 105, 241);
  imgThrust_2 = AddPicture(289, 280, 67, 113);
  imgThrust_1 = AddPicture(251, 280, 67, 113);
}

void TfrmGame::AddBuildControls() {
  btnBase = AddButton({}, 184, 386, 75, 25);
  btnNext = AddButton(QStringLiteral(">"), 566, 228, 59, 57);
  btnNext->setFont(SegoeFont(43));
  btnPrevious = AddButton(QStringLiteral("<"), 16, 230, 59, 53);
  btnPrevious->setFont(SegoeFont(43));
  btnThrust = AddButton({}, 336, 386, 75, 25);
  meminfo = new QPlainTextEdit(TPlanner);
  meminfo->setGeometry(Sc(this, 464), Sc(this, 40), Sc(this, 161), Sc(this, 182));
  RichEdit1 = new QTextEdit(TPlanner);
  RichEdit1->setGeometry(Sc(this, 3), Sc(this, 288), Sc(this, 626), Sc(this, 120));
  btnClose = AddButton({}, 525, 370, 97, 25);
  btnMoonMission = AddButton({}, 416, 370, 103, 25);
  btnLaunch = AddButton({}, 550, 9, 75, 25);
  lblPictureProblem = new QLabel(TPlanner);
  lblPictureProblem->setGeometry(Sc(this, 196), Sc(this, 160), Sc(this, 215), 0);
  lblPictureProblem->setWordWrap(true);
  lblPictureProblem->setStyleSheet(ProblemNoteStyleSheet());
  lblPictureProblem->hide();
}

void TfrmGame::WireBuildPage() {
  ConnectClick(btnBase, &TfrmGame::btnBaseClick);
  ConnectClick(btnNext, &TfrmGame::btnNextClick);
  ConnectClick(btnPrevious, &TfrmGame::btnPreviousClick);
  ConnectClick(btnThrust, &TfrmGame::btnThrustClick);
  ConnectClick(btnClose, &TfrmGame::btnCloseClick);
  ConnectClick(btnMoonMission, &TfrmGame::btnMoonMissionClick);
  ConnectClick(btnLaunch, &TfrmGame::btnLaunchClick);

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
  RetranslateUi();

  const int BriefTop =
      std::max(btnBase->geometry().bottom() + 1, btnMoonMission->geometry().bottom() + 1) + Sc(this, 10);
  RichEdit1->setGeometry(Sc(this, 3), BriefTop, Sc(this, 626), Sc(this, 120));
  RichEdit1->setAutoFillBackground(true);
  SetColours(RichEdit1, QPalette::Base, PanelGround);
  SetColours(RichEdit1, QPalette::Text, Palette::PanelText);
  RichEdit1->setFont(PointFont(QStringLiteral("Segoe UI"), 10));

  btnBase->raise();
  btnThrust->raise();
  btnMoonMission->raise();
  btnClose->raise();
  SetUpWindowAccess(this);
  SetTabOrder();
  TakeDesign();
}

// The window as built is its design at a zoom of 1; from here on every size shows that design
// zoomed. The brief fills the page below the buttons, 3 px from its right edge and 8 px from its
// bottom, however large the page is.
void TfrmGame::TakeDesign() {
  const QRect Brief = RichEdit1->geometry();
  FPageLayout = std::make_unique<TZoomedLayout>(
      TPlanner, QSize(Brief.right() + 1 + Sc(this, 3), Brief.bottom() + 1 + Sc(this, 8)));
  FPageLayout->Anchor(RichEdit1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  FFonts = std::make_unique<TZoomedFonts>(this);
  FDesignedSize = size();
  setMinimumSize(Zoomed(width(), MinimumZoom), Zoomed(height(), MinimumZoom));
  LayOutWindow();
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

// The mission panel as designed, at the window's right: from the top the mission, the boosters and
// the crew, the team's name while the class results are on, the review board, the sound row and
// the sign-off list.
void TfrmGame::BuildMissionPanel() {
  const int ClientHeight = std::max(height(), Sc(this, 600));
  CreateSidePanel(ClientHeight);
  const int Width = FSidePanel->width() - Sc(this, 24);
  int Top = Sc(this, 8);
  AddMissionChoice(Top, Width);
  Top += Sc(this, 54);
  AddBoosterAndCrewChoices(Top, Width);
  Top += Sc(this, 74);
  if (FTeamNamePreset.has_value()) {
    FTeamBox = new TTeamNameBox(*FTeamNamePreset, FSidePanel);
    FTeamBox->setGeometry(Sc(this, 12), Top, Width, Sc(this, TTeamNameBox::DesignedHeight));
    Top += Sc(this, TTeamNameBox::DesignedHeight + 6);
  }
  AddReviewBoard(QRect(Sc(this, 12), Top, Width, ClientHeight - Top - Sc(this, 158)));
  AddSoundAndSignOff(ClientHeight, Width);
  CrewChanged();
  AnchorMissionPanel();
}

QLabel* TfrmGame::AddPanelLabel(int Top) {
  auto* Label = new QLabel(FSidePanel);
  Label->move(Sc(this, 12), Top);
  Label->setFont(PointFont(QStringLiteral("Segoe UI"), 9, true));
  SetColours(Label, QPalette::WindowText, Palette::AccentViolet);
  return Label;
}

// A selection-only list of Count choices, the first chosen, whose changes Handler answers.
QComboBox* TfrmGame::AddPanelChoice(const QRect& Place, int Count, void (TfrmGame::*Handler)()) {
  auto* Combo = new QComboBox(FSidePanel);
  Combo->setEditable(false);
  Combo->setGeometry(Place);
  Combo->addItems(QStringList(Count, QString()));
  Combo->setCurrentIndex(0);
  connect(Combo, &QComboBox::currentIndexChanged, this,
          [this, Handler]() { RunGuarded([this, Handler]() { (this->*Handler)(); }); });
  return Combo;
}

// The window grows to hold the panel beside the build page, at least 600 px high.
void TfrmGame::CreateSidePanel(int ClientHeight) {
  resize(Orbivane->x() + Orbivane->width() + Sc(this, SidePanelWidth), ClientHeight);
  Orbivane->resize(Orbivane->width(), ClientHeight);
  FSidePanel = new QWidget(this);
  FSidePanel->setGeometry(width() - Sc(this, SidePanelWidth), 0, Sc(this, SidePanelWidth), ClientHeight);
  FSidePanel->setAutoFillBackground(true);
  SetColours(FSidePanel, QPalette::Window, PanelGround);
}

void TfrmGame::AddMissionChoice(int Top, int Width) {
  FMissionTitle = AddPanelLabel(Top);
  FMissionCombo = AddPanelChoice(QRect(Sc(this, 12), Top + Sc(this, 20), Width, Sc(this, 23)), MissionCount,
                                 &TfrmGame::MissionChanged);
  FMissionTitle->setBuddy(FMissionCombo);
}

// Boosters and crew share a row, each with half of it; the hint for browsing the parts lies below.
void TfrmGame::AddBoosterAndCrewChoices(int Top, int Width) {
  const int CrewLeft = Sc(this, 12) + Width / 2 + Sc(this, 6);
  const int HalfWidth = Width / 2 - Sc(this, 6);
  FBoosterTitle = AddPanelLabel(Top);
  FCrewTitle = AddPanelLabel(Top);
  FCrewTitle->move(CrewLeft, FCrewTitle->y());
  FBoosterCombo = AddPanelChoice(QRect(Sc(this, 12), Top + Sc(this, 20), HalfWidth, Sc(this, 23)), 2,
                                 &TfrmGame::MissionChanged);
  FBoosterTitle->setBuddy(FBoosterCombo);
  FCrewCombo =
      AddPanelChoice(QRect(CrewLeft, Top + Sc(this, 20), HalfWidth, Sc(this, 23)), 4, &TfrmGame::CrewChanged);
  FCrewTitle->setBuddy(FCrewCombo);

  FPartHint = AddPanelLabel(Top + Sc(this, 48));
  FPartHint->setFont(PointFont(QStringLiteral("Segoe UI"), 9));
  SetColours(FPartHint, QPalette::WindowText, Palette::QuietText);
}

// The board's title, the verdict strip beside it and the board below, in Area.
void TfrmGame::AddReviewBoard(const QRect& Area) {
  FBoardTitle = AddPanelLabel(Area.top());
  // The verdict at a glance, beside the title and flush with the board's right edge (placed again
  // with the rest of the panel).
  FVerdictStrip = new TVerdictStrip(FSidePanel, QPoint(Area.left() + Area.width(), Area.top()));
  FReviewMemo = new QPlainTextEdit(FSidePanel);
  FBoardTitle->setBuddy(FReviewMemo);
  FReviewMemo->setGeometry(Area.adjusted(0, Sc(this, 20), 0, 0));
  FReviewMemo->setReadOnly(true);
  FReviewMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FReviewMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  FReviewMemo->setFont(PointFont(QStringLiteral("Consolas"), 9));
  SetColours(FReviewMemo, QPalette::Base, Rgb(32, 20, 56));
  SetColours(FReviewMemo, QPalette::Text, Palette::PanelText);
  new TReviewHighlighter(FReviewMemo->document());
}

void TfrmGame::AddSoundAndSignOff(int ClientHeight, int Width) {
  FSoundControls = new TSoundControls(FSidePanel);
  FSoundControls->setGeometry(Sc(this, 6), ClientHeight - Sc(this, 150), Width + Sc(this, 12), Sc(this, 28));
  FSoundControls->setAutoFillBackground(true);
  // The row takes the dark panel's fill, so its words need the panel's light text.
  SetColours(FSoundControls, QPalette::WindowText, Palette::PanelText);
  FSignOffTitle = AddPanelLabel(ClientHeight - Sc(this, 118));
  FSignOffBox = new QListWidget(FSidePanel);
  FSignOffTitle->setBuddy(FSignOffBox);
  TickWholeLines(FSignOffBox);
  FSignOffBox->setGeometry(Sc(this, 12), ClientHeight - Sc(this, 96), Width, Sc(this, 88));
}

// The board and the mission list take extra width; the board takes extra height, with the sound
// row and the sign-off kept at the bottom.
void TfrmGame::AnchorMissionPanel() {
  FPanelLayout = std::make_unique<TZoomedLayout>(FSidePanel, FSidePanel->size());
  FPanelLayout->Anchor(FMissionCombo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  if (FTeamBox != nullptr) {
    FPanelLayout->Anchor(FTeamBox, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  }
  FPanelLayout->Anchor(FReviewMemo, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  FPanelLayout->Anchor(FSoundControls, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  FPanelLayout->Anchor(FSignOffTitle, Qt::LeftEdge | Qt::BottomEdge);
  FPanelLayout->Anchor(FSignOffBox, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  FPanelLayout->Leave(FVerdictStrip);
}

void TfrmGame::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (FFonts != nullptr) {
    LayOutWindow();
  }
}

// The design zoomed as far as both sides allow: the build page with its art, buttons and brief, and
// the mission panel with the review board. Past the design's proportions the panel takes the extra
// width and the board and the brief the extra height.
void TfrmGame::LayOutWindow() {
  const TDesignZoom Zoom = DesignZoom(size(), FDesignedSize, Sc(this, SidePanelWidth));
  FZoom = Zoom.Zoom;
  FFonts->Apply(FZoom);
  const int TabsLeft = Zoomed(Sc(this, -9), FZoom);
  Orbivane->setGeometry(TabsLeft, 0, Zoom.PanelLeft - TabsLeft, height());
  FSidePanel->setGeometry(Zoom.PanelLeft, 0, width() - Zoom.PanelLeft, height());
  FPanelLayout->Place(FZoom);
  FBoardPlaced = FReviewMemo->geometry();
  PlaceVerdictStrip();
  LayOutBuildPage();
}

// The verdict strip stands beside the board's title, flush with the board's right edge. A title too
// long to share its row with the strip (in some languages) keeps the row: the strip then heads the
// board, which starts below it.
void TfrmGame::PlaceVerdictStrip() {
  FReviewMemo->setGeometry(FBoardPlaced);
  FVerdictStrip->SetRightCentre(QPoint(FBoardPlaced.right() + 1, FBoardTitle->geometry().center().y()));
  const int Gap = Zoomed(Sc(this, 6), FZoom);
  if (FBoardTitle->geometry().right() + Gap <= FVerdictStrip->x()) {
    return;
  }
  const int Below = FVerdictStrip->height() + Gap / 2;
  FVerdictStrip->SetRightCentre(
      QPoint(FBoardPlaced.right() + 1, FBoardPlaced.top() + FVerdictStrip->height() / 2));
  FReviewMemo->setGeometry(FBoardPlaced.adjusted(0, Below, 0, 0));
}

bool TfrmGame::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == TPlanner && Event->type() == QEvent::Resize && FPageLayout != nullptr) {
    LayOutBuildPage();
  }
  return QWidget::eventFilter(Watched, Event);
}

void TfrmGame::LayOutBuildPage() {
  FPageLayout->Place(FZoom);
  FitArt(Image3, BackgroundArt);
  FitArt(Image4, LogoArt);
}
