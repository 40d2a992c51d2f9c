// The design window: its layout at 96 DPI, the part browser, the review board and the sign-off.
#include "Colours_u.h"
#include "Game.h"
#include "PartChoice.h"
#include "QtTestSupport.h"
#include "ReviewBoard_u.h"
#include "SoundControls_u.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Drives a real TfrmGame window through its controls and checks what it shows: geometry, pixel
// colours, review board text, sign-off ticks, the brief, part pictures and message boxes. SetUp
// gives the fixture tests a new, still hidden window; a test may set players or part files first,
// then shows it, picks a design and reads widgets, Plan() or a grabbed picture. Geometry and
// visibility are read after the window is shown. A derived fixture points the window at a
// temporary copy of the Assets folder, so that tests can damage files there. One plain test checks
// the palette helper without a window.
struct TDesign {
  // Counts from 0, because Choose hands it straight to the mission combo as an index.
  int Mission;
  // Hull and ThrusterType count from 1; LoadedPart subtracts 1 before it indexes the file tables.
  int Hull;
  int ThrusterType;
  // Either 2 or 4. Choose maps 4 to the second combo entry and anything else to the first.
  int Boosters;
};
// Two designs for the first mission: the first is GO with a design score of 41, the second is over budget.
// Between them their boards hold the GO line and findings of every kind.
const TDesign GoDesign{0, 1, 1, 2};
// Same mission and boosters as GoDesign; just the hull and the thruster type move from 1 to 2.
const TDesign NoGoDesign{0, 2, 2, 2};

// Where a control lies in a picture grabbed from Top.
QRect AreaIn(const QWidget* Top, const QWidget* Control) {
  // Top must be an ancestor of Control, which mapTo requires. The result is in Top's own
  // coordinates, so it fits a picture grabbed from Top and not one grabbed from a child.
  return QRect(Control->mapTo(Top, QPoint(0, 0)), Control->size());
}

// How many pixels of Shot inside Area have exactly the given colour.
int CountPixels(const QImage& Shot, const QRect& Area, const QColor& Colour) {
  // Clipping keeps pixelColor inside the picture. If Area misses the picture, the result is an
  // empty rectangle whose bottom lies above its top, so the loops do not run and the count is 0.
  const QRect R = Area.intersected(Shot.rect());
  int Count = 0;
  // QRect's bottom() and right() name the last row and column inside the rectangle, hence <= and
  // not <.
  for (int Y = R.top(); Y <= R.bottom(); ++Y) {
    for (int X = R.left(); X <= R.right(); ++X) {
      // The match is exact, so the blended pixels at the edges of smoothed letters do not count.
      Count += Shot.pixelColor(X, Y) == Colour ? 1 : 0;
    }
  }
  return Count;
}

// Sets the items directly and not by clicks, so it also works while the list is disabled.
void TickEveryLine(TfrmGame& Game) {
  for (int Row = 0; Row < Game.FSignOffBox->count(); ++Row) {
    Game.FSignOffBox->item(Row)->setCheckState(Qt::Checked);
  }
}

// Holds one window per test, with helpers that act on it or read from it. Tests that need their
// own files derive from this class and extend SetUp.
class DesignWindow : public ::testing::Test {
protected:
  // Creates the window without showing it. Calling this again inside a test replaces the window
  // with a fresh one, which the tick-clearing test does for each of its cases.
  void SetUp() override { Game = std::make_unique<TfrmGame>(); }

  void ShowWindow() { Game->show(); }

  // Puts a whole design into the window and has it judged. Choosing a design can clear the
  // sign-off ticks, so tests tick the list after this call.
  void Choose(const TDesign& Design) {
    ChooseParts(*Game, Design.Hull, Design.ThrusterType);
    Game->FBoosterCombo->setCurrentIndex(Design.Boosters == 4 ? 1 : 0);
    Game->FMissionCombo->setCurrentIndex(Design.Mission);
    // setCurrentIndex sends no change signal when the index is already current. GoDesign in a new
    // window sets both combos to 0, where they already stand, so this direct call makes sure the
    // design is judged anyway.
    Game->MissionChanged();
  }

  // The combo's first entry is the solo crew, so 1 player is index 0 and 3 players is index 2.
  void SetPlayers(int Players) { Game->FCrewCombo->setCurrentIndex(Players - 1); }

  void TickAll() { TickEveryLine(*Game); }

  // Reads the ticks in row order, one entry per row. A list with a wrong number of rows therefore
  // also differs from AllTicked and NoneTicked.
  std::vector<bool> Ticks() const {
    std::vector<bool> Result;
    for (int Row = 0; Row < Game->FSignOffBox->count(); ++Row) {
      Result.push_back(Game->FSignOffBox->item(Row)->checkState() == Qt::Checked);
    }
    return Result;
  }

  // Finds a label by its exact text, nested children included. It returns null when no text
  // matches, so changed wording shows up as a missing label.
  QLabel* PanelLabel(const QString& Text) const {
    for (QLabel* Label : Game->FSidePanel->findChildren<QLabel*>()) {
      if (Label->text() == Text) {
        return Label;
      }
    }
    return nullptr;
  }

  // Presses LAUNCH and returns the icon and text of the message box it raised (none: empty text).
  std::pair<QMessageBox::Icon, QString> PressLaunchAndReadMessage() {
    // Shared between this call and the handler, so the pair stays alive for as long as either
    // needs it. It starts as NoIcon with empty text, which is what the caller gets if no box
    // appears.
    auto Answer = std::make_shared<std::pair<QMessageBox::Icon, QString>>(QMessageBox::NoIcon, QString());
    // The handler has to be in place before LAUNCH is pressed: the box must be answered while
    // btnLaunchClick is still running, as the answer is read right after it returns.
    AnswerNextModal(
        [Answer](QWidget* Modal) {
          auto* Box = qobject_cast<QMessageBox*>(Modal);
          // An ASSERT inside this lambda leaves the lambda and not the test, so after a failure
          // here the caller still receives the initial empty answer.
          ASSERT_NE(Box, nullptr);
          *Answer = {Box->icon(), Box->text()};
          // With exactly one button on the box, front() below can be no other choice.
          ASSERT_EQ(Box->buttons().size(), 1);
          Box->buttons().front()->click();
        },
        2000);
    // Calls the handler method directly, so the result does not depend on whether the button is
    // enabled or visible.
    Game->btnLaunchClick();
    return *Answer;
  }

  // Loads the data of one hull or thruster apart from the window, for comparison with what the
  // window shows.
  static TPartSpec LoadedPart(const std::array<std::string, 3>& Files, int Choice) {
    TPartSpec Spec;
    // Choice runs from 1 to 3, so choice 1 reads Files[0]. A failed load marks the test as failed
    // but still returns Spec.
    EXPECT_TRUE(LoadPartSpec(Files[static_cast<size_t>(Choice - 1)], Spec));
    return Spec;
  }

  // Owns the window; it is null until SetUp has run.
  std::unique_ptr<TfrmGame> Game;
};

// Four entries, one for each role on the sign-off list.
const std::vector<bool> AllTicked{true, true, true, true};
const std::vector<bool> NoneTicked{false, false, false, false};

// Pins exact positions at the default size, so any shift of a control shows up here first.
TEST_F(DesignWindow, LaysOutTheMissionPanelAtNinetySixDpi) {
  ShowWindow();
  EXPECT_EQ(Game->size(), QSize(1024, 600));
  EXPECT_EQ(Game->windowTitle(), QStringLiteral("Orbivane | Mission Design"));
  // 624 + 400 = 1024, so the panel ends at the window's right edge.
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 600));
  // The page control starts 9 px left of the window, and -9 + 633 = 624 is where the side panel
  // begins, so the two meet without a gap.
  EXPECT_EQ(Game->Orbivane->geometry(), QRect(-9, 0, 633, 600));
  EXPECT_EQ(Game->Orbivane->count(), 1);
  EXPECT_EQ(Game->Orbivane->tabText(0), QStringLiteral("Rocket Build"));

  // Rectangles are in the parent's coordinates. The two half-width combos span the same width as
  // the mission combo: 206 + 182 = 388 = 12 + 376. Downwards, the board ends at 156 + 286 = 442, 8
  // px above the sound row, and the list ends at 504 + 88 = 592.
  const struct {
    QWidget* Control;
    QRect Expected;
  } Controls[] = {
      {Game->FMissionCombo, QRect(12, 28, 376, 23)},  {Game->FBoosterCombo, QRect(12, 82, 182, 23)},
      {Game->FCrewCombo, QRect(206, 82, 182, 23)},    {Game->FReviewMemo, QRect(12, 156, 376, 286)},
      {Game->FSoundControls, QRect(6, 450, 388, 28)}, {Game->FSignOffBox, QRect(12, 504, 376, 88)},
  };
  for (const auto& C : Controls) {
    EXPECT_EQ(C.Control->geometry(), C.Expected) << C.Control->metaObject()->className();
  }
  const struct {
    QString Text;
    QPoint TopLeft;
  } Labels[] = {
      {QStringLiteral("1. MISSION"), {12, 8}},
      {QStringLiteral("2. BOOSTERS"), {12, 62}},
      {QStringLiteral("CREW"), {206, 62}},
      {QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left."), {12, 110}},
      {QStringLiteral("3. REVIEW BOARD  (live)"), {12, 136}},
      {QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"), {12, 482}},
  };
  for (const auto& L : Labels) {
    QLabel* Label = PanelLabel(L.Text);
    // Stops the test before a missing label is used.
    ASSERT_NE(Label, nullptr) << L.Text.toStdString();
    EXPECT_EQ(Label->pos(), L.TopLeft) << L.Text.toStdString();
    // A label narrower than its size hint would cut off its text.
    EXPECT_GE(Label->width(), Label->sizeHint().width()) << L.Text.toStdString();
  }
  // The brief box fills the page below the lowest button, 10 px under it.
  EXPECT_EQ(Game->RichEdit1->y(), 421);
  EXPECT_GE(Game->RichEdit1->height(), 60);
  // bottom() is the last row inside the box, so adding 1 gives the first row below it. That leaves
  // a margin of 8 px to the page's end.
  EXPECT_EQ(Game->RichEdit1->geometry().bottom() + 1, Game->TPlanner->height() - 8);
}

// The extra 100 px go to the board, from 286 to 386, and to the brief. What lies below the board
// moves down by 100, for example the sound row from 450 to 550, while the combos above it stay
// put.
TEST_F(DesignWindow, TallerWindowGrowsTheBoardAndKeepsTheSignOffAtTheBottom) {
  ShowWindow();
  // Has to be read before the resize, as the last check compares growth and not a fixed height.
  const int BriefHeight = Game->RichEdit1->height();
  Game->resize(1024, 700);
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 700));
  EXPECT_EQ(Game->FReviewMemo->geometry(), QRect(12, 156, 376, 386));
  EXPECT_EQ(Game->FSoundControls->geometry(), QRect(6, 550, 388, 28));
  EXPECT_EQ(PanelLabel(QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"))->pos(), QPoint(12, 582));
  EXPECT_EQ(Game->FSignOffBox->geometry(), QRect(12, 604, 376, 88));
  EXPECT_EQ(Game->FMissionCombo->geometry(), QRect(12, 28, 376, 23));
  EXPECT_EQ(Game->FCrewCombo->geometry(), QRect(206, 82, 182, 23));
  EXPECT_EQ(Game->RichEdit1->height(), BriefHeight + 100);
}

TEST_F(DesignWindow, PaintsThePanelTheBoardAndTheBriefInTheirColours) {
  ShowWindow();
  // One picture of the whole window serves all samples, so control positions are converted to
  // window coordinates with AreaIn.
  const QImage Shot = Game->grab().toImage();
  // Fills, sampled where nothing is drawn over them.
  const struct {
    const char* Name;
    QWidget* Control;
    // An offset from the control's own top left corner. The points lie close to an edge, away from
    // the text.
    QPoint Inside;
    QColor Expected;
  } Fills[] = {
      {"panel", Game->FSidePanel, {Game->FSidePanel->width() - 4, 4}, QColor(20, 10, 38)},
      {"review board",
       Game->FReviewMemo->viewport(),
       {Game->FReviewMemo->viewport()->width() - 2, 2},
       QColor(32, 20, 56)},
      {"brief",
       Game->RichEdit1->viewport(),
       {Game->RichEdit1->viewport()->width() - 2, Game->RichEdit1->viewport()->height() - 2},
       QColor(20, 10, 38)},
  };
  for (const auto& Fill : Fills) {
    EXPECT_EQ(Shot.pixelColor(AreaIn(Game.get(), Fill.Control).topLeft() + Fill.Inside), Fill.Expected)
        << Fill.Name;
  }
  // Texts: the strokes of the letters carry the text colour itself.
  const struct {
    const char* Name;
    QWidget* Control;
    QColor Expected;
  } Texts[] = {
      {"section label", PanelLabel(QStringLiteral("1. MISSION")), QColor(190, 132, 252)},
      {"hint", PanelLabel(QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left.")),
       QColor(200, 190, 220)},
      {"review board", Game->FReviewMemo->viewport(), QColor(235, 228, 245)},
      {"brief", Game->RichEdit1->viewport(), QColor(235, 228, 245)},
  };
  for (const auto& Text : Texts) {
    // More than 10 exact matches are asked for, so that a few stray pixels of the same colour
    // cannot pass for text.
    EXPECT_GT(CountPixels(Shot, AreaIn(Game.get(), Text.Control), Text.Expected), 10) << Text.Name;
  }
}

TEST_F(DesignWindow, StartsWithTheFirstMissionTwoBoostersAndASoloCrew) {
  ShowWindow();
  EXPECT_EQ(Game->FMissionCombo->currentText(), QStringLiteral("CubeSat Pathfinder  (8 t, cap $150 M)"));
  EXPECT_EQ(Game->FMissionCombo->count(), 3);
  EXPECT_EQ(Game->FBoosterCombo->currentText(), QStringLiteral("2 boosters"));
  EXPECT_EQ(Game->FCrewCombo->currentText(), QStringLiteral("1 player (solo)"));
  // A solo player has nobody to agree with: the list starts fully ticked and is disabled so that
  // the ticks cannot be changed by hand.
  EXPECT_EQ(Ticks(), AllTicked);
  EXPECT_FALSE(Game->FSignOffBox->isEnabled());
  // isVisible() is true only when the window itself is shown. With the hull on display, the button
  // that leads to the thrusters is offered and its counterpart is hidden.
  EXPECT_TRUE(Game->btnThrust->isVisible());
  EXPECT_FALSE(Game->btnBase->isVisible());
  EXPECT_EQ(Game->Orbivane->currentWidget(), Game->TPlanner);
}

TEST_F(DesignWindow, DealsTheFourRolesOutAmongThePlayers) {
  const struct {
    int Players;
    // The holder of a role is the role's number modulo the player count, plus 1. With 3 players,
    // roles 0 to 3 go to players 1, 2, 3 and 1 again.
    std::vector<int> Holders;
  } Cases[] = {{1, {1, 1, 1, 1}}, {2, {1, 2, 1, 2}}, {3, {1, 2, 3, 1}}, {4, {1, 2, 3, 4}}};
  // The same window goes from 1 to 4 players, so the step from 1 to 2 also checks that the solo
  // ticks are taken away.
  for (const auto& Case : Cases) {
    SetPlayers(Case.Players);
    ASSERT_EQ(Game->FSignOffBox->count(), 4);
    for (int Role = 0; Role < 4; ++Role) {
      const QString Expected = QStringLiteral("Player %1: %2")
                                   .arg(Case.Holders[static_cast<size_t>(Role)])
                                   .arg(QString::fromStdString(RoleNames[static_cast<size_t>(Role)]));
      EXPECT_EQ(Game->FSignOffBox->item(Role)->text(), Expected) << Case.Players << " players";
    }
    EXPECT_EQ(Game->FSignOffBox->isEnabled(), Case.Players > 1);
    EXPECT_EQ(Ticks(), Case.Players == 1 ? AllTicked : NoneTicked) << Case.Players << " players";
    EXPECT_EQ(Game->AllSignedOff(), Case.Players == 1);
  }
  // Pins one line as literal text, since the loop builds its expectations from RoleNames and would
  // follow a change there.
  EXPECT_EQ(Game->FSignOffBox->item(0)->text(),
            QStringLiteral("Player 1: Mission Lead - budget and schedule"));
}

// A tick stands for agreement with one particular design, so actions on the design must clear the
// ticks and mere changes of view must not.
TEST_F(DesignWindow, ChangesOfTheDesignClearTheTicksAndSwitchingListsKeepsThem) {
  const struct {
    const char* Action;
    // Runs on a window with two players and a full set of ticks. The case for the last hull first
    // chooses hull 3, then ticks again, so that the button press alone is left to clear them.
    std::function<void(TfrmGame&)> Do;
    // True also for < and > at the ends, where the hull cannot move any further.
    bool Clears;
  } Cases[] = {
      {"mission", [](TfrmGame& G) { G.FMissionCombo->setCurrentIndex(1); }, true},
      {"boosters", [](TfrmGame& G) { G.FBoosterCombo->setCurrentIndex(1); }, true},
      {"> at the last hull", [](TfrmGame& G) { ChooseParts(G, 3, 1), TickEveryLine(G), G.btnNext->click(); },
       true},
      {"< at the first hull", [](TfrmGame& G) { G.btnPrevious->click(); }, true},
      {"> on thrusters", [](TfrmGame& G) { G.btnThrust->click(), G.btnNext->click(); }, true},
      {"Thrusters", [](TfrmGame& G) { G.btnThrust->click(); }, false},
      {"Base", [](TfrmGame& G) { G.btnThrust->click(), G.btnBase->click(); }, false},
      {"showing the window again", [](TfrmGame& G) { G.hide(), G.show(); }, false},
  };
  for (const auto& Case : Cases) {
    // Replaces the window, so that no case inherits the design or the ticks of the one before.
    SetUp();
    ShowWindow();
    // Two players are needed because a solo list keeps its ticks whatever happens.
    SetPlayers(2);
    TickAll();
    const QString Board = Game->FReviewMemo->toPlainText();
    Case.Do(*Game);
    EXPECT_EQ(Ticks(), Case.Clears ? NoneTicked : AllTicked) << Case.Action;
    if (!Case.Clears) {
      // Switching the view must leave the judgement as it was, not just the ticks.
      EXPECT_EQ(Game->FReviewMemo->toPlainText(), Board) << Case.Action;
    }
  }
}

// The counterpart of the test above: with one player, a new mission and a new hull leave the list
// ticked.
TEST_F(DesignWindow, SoloListKeepsItsTicksWhenTheDesignChanges) {
  ShowWindow();
  Game->FMissionCombo->setCurrentIndex(2);
  Game->btnNext->click();
  EXPECT_EQ(Ticks(), AllTicked);
}

TEST_F(DesignWindow, JudgesTheDesignLiveAndNamesTheLaunchButtonAfterTheVerdict) {
  ShowWindow();
  Choose(GoDesign);
  EXPECT_TRUE(Game->Plan().Ready);
  // The exact score guards the rules and the part data together; a change to either can move it.
  EXPECT_EQ(Game->Plan().DesignScore, 41);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("LAUNCH"));
  const QString Board = Game->FReviewMemo->toPlainText();
  EXPECT_TRUE(Board.startsWith(QStringLiteral("MISSION: CubeSat Pathfinder\n"))) << Board.toStdString();
  EXPECT_TRUE(Board.contains(QStringLiteral("Design score: 41 / 60"))) << Board.toStdString();

  // Reuses the same window, so the caption has to change from LAUNCH to NO-GO and not merely start
  // out right.
  Choose(NoGoDesign);
  EXPECT_FALSE(Game->Plan().Ready);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_TRUE(Game->FReviewMemo->toPlainText().contains(QStringLiteral("[RED]")));
}

TEST_F(DesignWindow, ShowsTheVerdictScoreAndFindingCountsAboveTheBoardAndColoursTheLaunchButton) {
  const struct {
    const char* Name;
    TDesign Design;
    QString Verdict;
    // Also the index into FindingStyles that gives the expected fill.
    TFindingKind Colour;
  } Cases[] = {{"GO", GoDesign, QStringLiteral("GO"), fkGreen},
               {"NO-GO", NoGoDesign, QStringLiteral("NO-GO"), fkRed}};
  ShowWindow();
  // The checks on the strip's place are meant for this window size, so the test stops if it
  // differs.
  ASSERT_EQ(Game->size(), QSize(1024, 600));
  const QLabel* BoardTitle = PanelLabel(QStringLiteral("3. REVIEW BOARD  (live)"));
  for (const auto& Case : Cases) {
    Choose(Case.Design);
    const TPlanResult& Plan = Game->Plan();
    const TVerdictStrip* Strip = Game->FVerdictStrip;
    ASSERT_TRUE(Strip->isVisible()) << Case.Name;
    // Beside the title, above the board and inside the window: seen without scrolling.
    EXPECT_GT(Strip->x(), BoardTitle->geometry().right() + 4) << Case.Name;
    EXPECT_LE(Strip->geometry().right(), Game->FReviewMemo->geometry().right()) << Case.Name;
    EXPECT_LT(Strip->geometry().bottom(), Game->FReviewMemo->y()) << Case.Name;
    EXPECT_GE(Strip->y(),
              PanelLabel(QStringLiteral("Ship and thrusters: Base / Thrusters and < > on the left."))
                  ->geometry()
                  .bottom())
        << Case.Name;
    EXPECT_EQ(Strip->lblVerdict->text(), Case.Verdict);
    EXPECT_EQ(Strip->lblScore->text(), QStringLiteral("%1/60").arg(Plan.DesignScore));
    // Problems count as RED, Warnings as AMBER and Strengths as GREEN.
    EXPECT_EQ(Strip->lblCounts[fkRed]->text(), QStringLiteral("%1 RED").arg(Plan.Problems.size()));
    EXPECT_EQ(Strip->lblCounts[fkAmber]->text(), QStringLiteral("%1 AMBER").arg(Plan.Warnings.size()));
    EXPECT_EQ(Strip->lblCounts[fkGreen]->text(), QStringLiteral("%1 GREEN").arg(Plan.Strengths.size()));
    for (const TFindingKind Kind : {fkRed, fkAmber, fkGreen}) {
      const QString Read = Strip->lblCounts[Kind]->accessibleName();
      // The spoken name starts with the count, and just a count of 1 takes the singular. The space
      // in "1 " matters: without it, 12 findings would be read as the singular too.
      EXPECT_TRUE(Read.endsWith(Read.startsWith(QStringLiteral("1 ")) ? QStringLiteral(" finding")
                                                                      : QStringLiteral(" findings")))
          << Read.toStdString();
    }

    // The verdict chip and the button are filled in the verdict's colour; the caption is unchanged.
    const QImage Shot = Game->grab().toImage();
    const QColor Fill = FindingStyles[Case.Colour].Chip;
    const QRect Chip = AreaIn(Game.get(), Strip->lblVerdict);
    // Sampled 2 px from the left edge at mid-height, to meet the fill and not the letters.
    EXPECT_EQ(Shot.pixelColor(Chip.left() + 2, Chip.center().y()), Fill) << Case.Name;
    const QRect Button = AreaIn(Game.get(), Game->btnLaunch);
    EXPECT_EQ(Shot.pixelColor(Button.left() + 4, Button.center().y()), Fill) << Case.Name;
    EXPECT_EQ(Caption(Game->btnLaunch), Plan.Ready ? QStringLiteral("LAUNCH") : QStringLiteral("NO-GO"));
    // Computed from the style's two colours and not from pixels, so smoothed letters do not affect
    // it.
    EXPECT_GE(ContrastRatio(FindingStyles[Case.Colour].ChipText, Fill), MinTextContrast) << Case.Name;
  }
}

TEST_F(DesignWindow, ColoursEachFindingLineByItsKindAndKeepsTheBoardsText) {
  ShowWindow();
  std::set<QString> KindsSeen;
  // Both designs are needed, because a board with the GO line has no RED finding.
  for (const TDesign& Design : {GoDesign, NoGoDesign}) {
    Choose(Design);
    TStringLines Expected;
    // Builds the expected text anew from the part files and the window's plan, so the board must
    // show these lines unchanged, colours or not.
    ReviewLines(GetMission(Design.Mission), LoadedPart(arrRocketInfo, Design.Hull),
                LoadedPart(arrThrustInfo, Design.ThrusterType), Design.Boosters, Game->Plan(), Expected);
    QStringList ExpectedText;
    for (const std::string& Line : Expected.Lines) {
      ExpectedText << QString::fromStdString(Line);
    }
    EXPECT_EQ(Game->FReviewMemo->toPlainText(), ExpectedText.join(QLatin1Char('\n')));

    // Grabbed from the viewport, because cursorRect further down answers in viewport coordinates.
    const QImage Shot = Game->FReviewMemo->viewport()->grab().toImage();
    for (QTextBlock Block = Game->FReviewMemo->document()->begin(); Block.isValid(); Block = Block.next()) {
      const QString Line = Block.text();
      const TFindingStyle* Kind = nullptr;
      for (const TFindingStyle& Style : FindingStyles) {
        // Stays null for a line that starts with none of the tags.
        Kind = Line.startsWith(Style.Tag) ? &Style : Kind;
      }
      if (Line == QStringLiteral("  GO - no blocking findings.")) {
        // The GO line carries no tag, so it is matched by its full text and expected in the GREEN
        // colour.
        Kind = &FindingStyles[fkGreen];
      }
      // These are the ranges laid over the block for display, separate from the text's own
      // character formats.
      const QList<QTextLayout::FormatRange> Formats = Block.layout()->formats();
      if (Kind == nullptr) {
        // Headings and resource lines must keep the board's default colour.
        EXPECT_TRUE(Formats.isEmpty()) << Line.toStdString();
        continue;
      }
      // Searching from position 2 skips the indent and cuts at the next space: a RED finding gives
      // "  [RED]" and the GO line gives "  GO".
      KindsSeen.insert(Line.left(Line.indexOf(QLatin1Char(' '), 2)));
      // One range from 0 to the line's full length means that the whole line is coloured, not just
      // its tag.
      ASSERT_EQ(Formats.size(), 1) << Line.toStdString();
      EXPECT_EQ(Formats[0].start, 0);
      EXPECT_EQ(Formats[0].length, Line.size());
      EXPECT_EQ(Formats[0].format.foreground().color(), Kind->BoardText) << Line.toStdString();
      // The second colour is the board's fill, the same value the painting test samples.
      EXPECT_GE(ContrastRatio(Kind->BoardText, QColor(32, 20, 56)), MinTextContrast);
      const QRect Start = Game->FReviewMemo->cursorRect(QTextCursor(Block));
      const QRect LineArea(
          0, Start.top(), Shot.width(),
          static_cast<int>(
              Game->FReviewMemo->document()->documentLayout()->blockBoundingRect(Block).height()));
      // Lines that reach past the visible part have no complete pixels in the picture, so for them
      // the format checks above have to do.
      if (LineArea.bottom() < Shot.height()) {
        EXPECT_GE(CountPixels(Shot, LineArea, Kind->BoardText), 3) << Line.toStdString();
      }
    }
  }
  // Fails if one of the four kinds never turned up, in which case its colour checks would not have
  // run.
  EXPECT_EQ(KindsSeen, (std::set<QString>{QStringLiteral("  [RED]"), QStringLiteral("  [AMBER]"),
                                          QStringLiteral("  [GREEN]"), QStringLiteral("  GO")}));
}

TEST_F(DesignWindow, KeepsTheReadersPlaceOnTheBoardWhenTheBoostersChange) {
  ShowWindow();
  Choose(NoGoDesign);
  QScrollBar* Bar = Game->FReviewMemo->verticalScrollBar();
  // Without this much room the bar would clamp the value set below, and the test would say nothing
  // about scrolling.
  ASSERT_GE(Bar->maximum(), 4) << "the board's text is longer than the board";
  Bar->setValue(4);
  const QString Before = Game->FReviewMemo->toPlainText();
  Game->FBoosterCombo->setCurrentIndex(1);
  // Proves that the board was really rewritten; an unchanged text would keep its place anyway.
  EXPECT_NE(Game->FReviewMemo->toPlainText(), Before);
  EXPECT_EQ(Bar->value(), 4);
  Game->btnNext->click();
  EXPECT_EQ(Bar->value(), 4);
}

// The aligned RESOURCES block must read as a table: none of its lines may wrap in any design, measured
// in the board's own font and width. Findings wrap between words.
TEST_F(DesignWindow, NoResourcesLineWrapsInAnyDesign) {
  ShowWindow();
  const QStringList Labels = {QStringLiteral("  Budget "), QStringLiteral("  Mass "),
                              QStringLiteral("  Thrust "), QStringLiteral("  T/W ratio "),
                              QStringLiteral("  Fuel "),   QStringLiteral("  Burn time ")};
  QAbstractTextDocumentLayout* Layout = Game->FReviewMemo->document()->documentLayout();
  int WrappedFindings = 0;
  // Covers 3 hulls x 3 thruster types x 2 booster counts, so 18 designs for each mission.
  for (int Mission = 0; Mission < MissionCount; ++Mission) {
    for (int Hull = 1; Hull <= 3; ++Hull) {
      for (int Type = 1; Type <= 3; ++Type) {
        for (const int Boosters : {2, 4}) {
          Choose({Mission, Hull, Type, Boosters});
          int ResourceLines = 0;
          for (QTextBlock Block = Game->FReviewMemo->document()->begin(); Block.isValid();
               Block = Block.next()) {
            Layout->blockBoundingRect(Block); // lays the block out
            const QString Line = Block.text();
            const QTextLayout* Lines = Block.layout();
            // A block that has not been laid out reports no lines, and a finding would then slip
            // past the wrap check unseen.
            ASSERT_GE(Lines->lineCount(), 1);
            if (std::any_of(Labels.begin(), Labels.end(),
                            [&Line](const QString& L) { return Line.startsWith(L); })) {
              ++ResourceLines;
              EXPECT_EQ(Lines->lineCount(), 1) << Line.toStdString();
            } else if (Line.startsWith(QStringLiteral("  [")) && Lines->lineCount() > 1) {
              ++WrappedFindings;
              // Leaves out the last line, which ends where the text ends and not at a wrap.
              for (int I = 0; I + 1 < Lines->lineCount(); ++I) {
                const QTextLine Part = Lines->lineAt(I);
                // Last character of the wrapped part: one that starts at 40 and holds 30
                // characters ends at index 69. A space or a hyphen there means that no word was
                // split.
                const QChar Last = Line.at(Part.textStart() + Part.textLength() - 1);
                EXPECT_TRUE(Last == QLatin1Char(' ') || Last == QLatin1Char('-')) << Line.toStdString();
              }
            }
          }
          // Matches the six labels above. A renamed label would otherwise drop out of the check
          // without a failure.
          EXPECT_EQ(ResourceLines, 6) << Mission << Hull << Type << Boosters;
        }
      }
    }
  }
  // Makes sure that at least one finding wrapped, or the check on word breaks would never have
  // run.
  EXPECT_GT(WrappedFindings, 0);
}

TEST_F(DesignWindow, ShowsFourBoosterPicturesForFourBoosters) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const auto WritePicture = [&Folder](const QString& RelPath, int Width, int Height, const QColor& Colour) {
    QImage Picture(Width, Height, QImage::Format_ARGB32);
    Picture.fill(Colour);
    // save() does not create folders, so the picture's folder has to exist first.
    QDir(Folder.path()).mkpath(QFileInfo(RelPath).path());
    ASSERT_TRUE(Picture.save(Folder.filePath(RelPath)));
  };
  // Strong red and blue with little green, which sets it apart from the hull's plain grey (40, 40,
  // 40).
  const QColor Booster(200, 40, 200);
  WritePicture(QStringLiteral("Assets/Base_Models/Rocket_1_1.png"), 224, 512, QColor(40, 40, 40));
  WritePicture(QStringLiteral("Assets/Thrusters/Thrust_1_1.png"), 144, 370, Booster);
  const std::string Root = QDir(Folder.path()).absolutePath().toStdString() + "/";
  TPartFiles Files;
  // Sends each lookup to the temporary folder, which holds just these two pictures. The part data
  // is missing there, but this test looks at pictures alone.
  Files.Locate = [Root](const std::string& RelPath) { return AssetFileIn(RelPath, Root, Root); };
  Game->SetPartFiles(Files);
  ShowWindow();
  // A point of each booster that no other picture covers: the front pair over the hull's foot, the
  // second pair beside the hull.
  const struct {
    const char* Name;
    QPoint At;
    // True for the second pair, which may appear only with four boosters.
    bool Behind;
  } Boosters[] = {{"front left", {260, 370}, false},
                  {"front right", {346, 370}, false},
                  {"back left", {241, 330}, true},
                  {"back right", {365, 330}, true}};
  // Judges the hue and not the exact colour, so a shaded booster still counts. Dimmed by half,
  // (100, 20, 100) keeps a lead of 80 over green and passes, while the grey hull has a lead of 0.
  const auto IsBooster = [](const QColor& Seen) {
    return Seen.red() > Seen.green() + 60 && Seen.blue() > Seen.green() + 60;
  };
  for (const int Count : {2, 4}) {
    Game->FBoosterCombo->setCurrentIndex(Count == 4 ? 1 : 0);
    const QImage Shot = Game->TPlanner->grab().toImage();
    for (const auto& B : Boosters) {
      const QColor Seen = Shot.pixelColor(B.At);
      EXPECT_EQ(IsBooster(Seen), Count == 4 || !B.Behind) << Count << " boosters, " << B.Name;
      if (Count == 4) {
        // The second pair stands in the first pair's shadow.
        EXPECT_EQ(Seen == Booster, !B.Behind) << B.Name;
      }
    }
  }
}

TEST_F(DesignWindow, TheSoloSignOffListStaysReadable) {
  ShowWindow();
  ASSERT_FALSE(Game->FSignOffBox->isEnabled());
  const QPalette& Colours = Game->FSignOffBox->palette();
  // The Disabled colours are the ones in use here, because a solo list is disabled.
  const QColor Background = Colours.color(QPalette::Disabled, QPalette::Base);
  EXPECT_GE(ContrastRatio(Colours.color(QPalette::Disabled, QPalette::Text), Background), MinTextContrast);
  // On screen: the darkest stroke of the first line's text against the list's fill.
  const QImage Shot = Game->FSignOffBox->viewport()->grab().toImage();
  const QRect Line = Game->FSignOffBox->visualItemRect(Game->FSignOffBox->item(0));
  // Confirms that the palette's background is what is really painted, as the contrast below is
  // measured against it.
  EXPECT_EQ(Shot.pixelColor(Line.right() - 2, Line.center().y()), Background);
  // 1 is the lowest possible contrast ratio, that of a colour against itself.
  double Strongest = 1;
  for (int Y = Line.top(); Y <= Line.bottom(); ++Y) {
    // Starts one line height plus 4 px in from the left, to pass over the tick box, whose strokes
    // would count as text.
    for (int X = Line.left() + Line.height() + 4; X < Line.right(); ++X) {
      Strongest = std::max(Strongest, ContrastRatio(Shot.pixelColor(X, Y), Background));
    }
  }
  EXPECT_GE(Strongest, MinTextContrast);
  // The upper limit: the text must be weaker than black, so that the list can still be told from
  // an enabled one.
  EXPECT_LT(Strongest, ContrastRatio(Qt::black, Background)) << "the list still looks greyed";
}

TEST_F(DesignWindow, TheSoundRowsWordsStandOutFromTheDarkPanel) {
  ShowWindow();
  // A corner pixel of the row, taken as the background behind the words.
  const QColor Panel = Game->FSoundControls->grab().toImage().pixelColor(1, 1);
  for (QCheckBox* Box : {Game->FSoundControls->chkSound, Game->FSoundControls->chkGuidance}) {
    // Only the words: the tick box is light whatever colour they have.
    QStyleOptionButton Option;
    // Takes over the box's size, state and palette, from which the style works out where the words
    // lie.
    Option.initFrom(Box);
    Option.text = Box->text();
    const QRect Words = Box->style()->subElementRect(QStyle::SE_CheckBoxContents, &Option, Box);
    const QImage Shot = Box->grab().toImage();
    double Strongest = 1;
    for (int Y = Words.top(); Y <= Words.bottom(); ++Y) {
      for (int X = Words.left(); X <= Words.right(); ++X) {
        Strongest = std::max(Strongest, ContrastRatio(Shot.pixelColor(X, Y), Panel));
      }
    }
    EXPECT_GE(Strongest, MinTextContrast) << Box->text().toStdString();
  }
}

// Disabled text is moved away from its background until it reads, in light and dark palettes alike.
TEST(ReadablePalette, GivesEveryDisabledTextAContrastOfFourAndAHalf) {
  // The factory hands over a new style object that the caller must delete, hence the unique_ptr.
  const std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette Dark = Fusion->standardPalette();
  for (const auto Role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    // Without a colour group the call sets the role for all groups, so the disabled background is
    // dark too.
    Dark.setColor(Role, QColor(20, 10, 38));
  }
  for (const auto Role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    // A dark grey that hardly shows on (20, 10, 38). On this palette the text has to become
    // lighter, on the light one darker.
    Dark.setColor(QPalette::Disabled, Role, QColor(60, 60, 60));
  }
  const struct {
    const char* Name;
    QPalette Palette;
  } Cases[] = {{"Fusion", Fusion->standardPalette()}, {"dark", Dark}};
  for (const auto& Case : Cases) {
    const QPalette Readable = WithReadableDisabledText(Case.Palette);
    // Pairs each text role with the background role it is drawn on.
    for (const auto& [Text, Background] :
         {std::pair{QPalette::Text, QPalette::Base}, std::pair{QPalette::WindowText, QPalette::Window},
          std::pair{QPalette::ButtonText, QPalette::Button}}) {
      EXPECT_GE(ContrastRatio(Readable.color(QPalette::Disabled, Text),
                              Readable.color(QPalette::Disabled, Background)),
                MinTextContrast)
          << Case.Name << " " << Text;
      // The helper may touch disabled text alone; active text must come through unchanged.
      EXPECT_EQ(Readable.color(QPalette::Active, Text), Case.Palette.color(QPalette::Active, Text))
          << Case.Name;
    }
  }
  // Checks the measure that the other contrast tests rely on. Black on white is the largest ratio:
  // (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

TEST_F(DesignWindow, WritesTheMissionDirectorsBrief) {
  ShowWindow();
  // Compares the complete text, so wording, number format and line breaks are all fixed. The
  // adjoining literals form one string that breaks just at each \n.
  EXPECT_EQ(
      Game->RichEdit1->toPlainText(),
      QStringLiteral("MISSION DIRECTOR: CubeSat Pathfinder - Lunar orbit (test flight)\n"
                     "Fly a small, cheap test satellite to prove the orbit that future crews will use. "
                     "Small payload, tight budget.\n"
                     "Budget cap $150 million. Payload 8 t. Fuel needed for the trip: 300,000 US gallons.\n"
                     "Every choice is a trade: watch the review board on the right."));
}

// Put away, the brief leaves the page's dark ground behind and its button in place, now named for
// bringing it back; the brief is kept up to date meanwhile and returns with the current mission.
TEST_F(DesignWindow, TheBriefCanBePutAwayAndBroughtBack) {
  ShowWindow();
  const QRect ButtonPlace = Game->btnClose->geometry();
  // Cut to the window, so that the pixel count below expects no pixels outside the picture.
  const QRect BriefArea = AreaIn(Game.get(), Game->RichEdit1).intersected(Game->rect());
  Game->btnClose->click();
  EXPECT_FALSE(Game->RichEdit1->isVisible());
  EXPECT_TRUE(Game->btnClose->isVisible());
  EXPECT_EQ(Game->btnClose->geometry(), ButtonPlace);
  // The ampersand marks the keyboard shortcut and is not part of the visible name. text() returns
  // a copy, so the button keeps its own.
  EXPECT_EQ(Game->btnClose->text().remove(QLatin1Char('&')), QStringLiteral("Brief"));
  const QColor Ground = Game->FSidePanel->palette().color(QPalette::Window);
  const QImage Shot = Game->grab().toImage();
  // Every pixel of the former area has to be ground colour, so a leftover frame or scroll bar
  // would fail.
  EXPECT_EQ(CountPixels(Shot, BriefArea, Ground), BriefArea.width() * BriefArea.height());

  // Changes the mission while the brief is hidden; the text checked after it returns shows that
  // the update was not lost.
  Game->FMissionCombo->setCurrentIndex(2);
  Game->hide();
  Game->show();
  EXPECT_FALSE(Game->RichEdit1->isVisible()) << "showing the window again keeps the brief put away";
  Game->btnClose->click();
  EXPECT_TRUE(Game->RichEdit1->isVisible());
  EXPECT_TRUE(Game->RichEdit1->toPlainText().startsWith(QStringLiteral("MISSION DIRECTOR: Cargo Lander")));
  EXPECT_EQ(Game->btnClose->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
  EXPECT_EQ(Game->btnClose->geometry(), ButtonPlace);
}

// The refusal lists the board's RED findings, each as the board shows it, and nothing of the
// AMBER or GREEN ones.
TEST_F(DesignWindow, RefusesANoGoDesignBeforeAskingForSignOffsAndNamesItsRedFindings) {
  const TDesign NoGoDesigns[] = {NoGoDesign, {2, 1, 1, 2}, {1, 1, 3, 4}};
  size_t MostRed = 0;
  ShowWindow();
  // With two players and no ticks, both reasons to refuse apply. The warning expected below shows
  // that the verdict is checked before the sign-offs.
  SetPlayers(2);
  for (const TDesign& Design : NoGoDesigns) {
    Choose(Design);
    // A copy, so the expectations stay fixed while LAUNCH is pressed.
    const TPlanResult Plan = Game->Plan();
    ASSERT_FALSE(Plan.Problems.empty()) << "a NO-GO design of the table";
    MostRed = std::max(MostRed, Plan.Problems.size());
    const auto [Icon, Text] = PressLaunchAndReadMessage();
    EXPECT_EQ(Icon, QMessageBox::Warning);
    const QStringList Lines = Text.split(QLatin1Char('\n'));
    EXPECT_EQ(Lines.mid(0, 3),
              (QStringList{QStringLiteral("The review board says NO-GO."), QString(),
                           QStringLiteral("Fix the [RED] findings in the review panel first:")}));
    QStringList Board = Game->FReviewMemo->toPlainText().split(QLatin1Char('\n'));
    // Keeps just the lines that start with the indent and the RED tag, in the board's order.
    Board = Board.filter(QRegularExpression(QStringLiteral("^  \\[RED\\] ")));
    EXPECT_EQ(Lines.mid(3, static_cast<int>(Plan.Problems.size())), Board);
    // Three opening lines, one per problem and the closing hint: 2 problems make 6 lines.
    EXPECT_EQ(Lines.size(), 4 + static_cast<int>(Plan.Problems.size()));
    EXPECT_EQ(Lines.back(), QStringLiteral("Hint: every mission has more than one design that works."));
    for (const std::string& Warning : Plan.Warnings) {
      EXPECT_FALSE(Text.contains(QString::fromStdString(Warning)));
    }
  }
  // With single findings alone, the test could not tell a full list from one that stops after the
  // first.
  EXPECT_GE(MostRed, 2u) << "the table holds a design with more than one RED finding";
}

TEST_F(DesignWindow, RefusesAGoDesignUntilEveryRoleHasSignedOff) {
  ShowWindow();
  Choose(GoDesign);
  // Comes after Choose and before TickAll, because a change of design or crew clears the ticks of
  // a crew of several.
  SetPlayers(3);
  TickAll();
  // Row 2 is the third role, held by player 3. One missing tick is enough for a refusal.
  Game->FSignOffBox->item(2)->setCheckState(Qt::Unchecked);
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Information);
  EXPECT_EQ(Text,
            QStringLiteral("Not every role has signed off.\nEach player ticks their role in the TEAM GO / "
                           "NO-GO list when they agree with the design."));
  EXPECT_TRUE(Game->isVisible());
  // The refusal must not reset the ticks already given.
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(DesignWindow, BrowsesHullsAndThrustersAndStopsAtTheEnds) {
  ShowWindow();
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  // Four presses where two are enough: the hull goes 1, 2, 3 and then stays at 3.
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnNext->click();
  }
  EXPECT_EQ(Game->Parts().Rocket, 3);
  EXPECT_EQ(Game->Parts().Thruster, 1);
  Game->btnThrust->click();
  // 2 means that the thrusters are being browsed and 1 the hull; < and > act on whichever is
  // selected.
  EXPECT_EQ(Game->Parts().SelectedPart, 2);
  EXPECT_TRUE(Game->btnBase->isVisible());
  EXPECT_FALSE(Game->btnThrust->isVisible());
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Light Booster")));
  Game->btnPrevious->click();
  // Already at the first thruster, so < leaves it at 1.
  EXPECT_EQ(Game->Parts().Thruster, 1);
  Game->btnNext->click();
  EXPECT_EQ(Game->Parts().Thruster, 2);
  EXPECT_EQ(Game->Parts().Rocket, 3);
  Game->btnBase->click();
  EXPECT_EQ(Game->Parts().SelectedPart, 1);
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnPrevious->click();
  }
  EXPECT_EQ(Game->Parts().Rocket, 1);
  // Browsing hulls must not disturb the thruster chosen earlier.
  EXPECT_EQ(Game->Parts().Thruster, 2);
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_FALSE(Game->imgThrust_1->pixmap().isNull());
  // Both thruster boxes show the same picture.
  EXPECT_EQ(Game->imgThrust_1->pixmap().toImage(), Game->imgThrust_2->pixmap().toImage());
}

TEST_F(DesignWindow, TellsOfMissingPartFilesOnTheBoardAndInTheInfoBox) {
  QTemporaryDir Empty;
  ASSERT_TRUE(Empty.isValid());
  // Ends in a slash, because relative paths are appended to it directly.
  const std::string Folder = QDir(Empty.path()).absolutePath().toStdString() + "/";
  // Nothing is in the empty folder, so every part file is missing.
  Game->SetPartFiles({[Folder](const std::string& RelPath) { return AssetFileIn(RelPath, Folder, Folder); }});
  SetPlayers(2);
  // With all roles signed off, the refusal at the end can come from the design alone.
  TickAll();
  ShowWindow();
  const auto MissingText = [&Folder](const char* Name) {
    return "Part data file " + Folder + "Assets/TextFile/" + Name +
           " is missing. Keep the Assets folder next to the program.";
  };
  const std::string Problems = MissingText("Rocket_1_1.txt") + "\n" + MissingText("Thrust_1_1.txt");
  EXPECT_EQ(Game->FReviewMemo->toPlainText().toStdString(),
            "  [RED] " + MissingText("Rocket_1_1.txt") + "\n  [RED] " + MissingText("Thrust_1_1.txt"));
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_FALSE(Game->Plan().Ready);
  // Without part data there is nothing to add up, so the mass stays 0.
  EXPECT_EQ(Game->Plan().LaunchMassKg, 0);
  EXPECT_EQ(Game->meminfo->toPlainText(),
            QString::fromStdString("Missing file: " + Folder + "Assets/TextFile/Rocket_1_1.txt"));
  EXPECT_TRUE(Game->ImgRocket->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_1->pixmap().isNull());
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Warning);
  // Here the problems follow the blank line directly, without the heading and the closing hint
  // that a refused but readable design gets.
  EXPECT_EQ(Text.toStdString(), "The review board says NO-GO.\n\n" + Problems);
}

// A copy of the shipped Assets folder in a temporary folder, for tests that spoil one file of it.
class DesignWindowWithOwnAssets : public DesignWindow {
protected:
  void SetUp() override {
    // Must come first, as it creates the window that receives the part files below.
    DesignWindow::SetUp();
    // A fatal failure in SetUp makes the framework skip the test body, so nothing runs against a
    // folder that does not exist.
    ASSERT_TRUE(Copy.isValid());
    Folder = QDir(Copy.path()).absolutePath().toStdString() + "/";
    std::filesystem::copy(ProgramFolder() + "Assets", Folder + "Assets",
                          std::filesystem::copy_options::recursive);
    // Reads Folder through this at each lookup, so the window finds the files as they are at that
    // moment.
    Game->SetPartFiles({[this](const std::string& RelPath) { return AssetFileIn(RelPath, Folder, Folder); }});
  }
  // Reads in binary, so that writing the result back with Spoil restores the file byte for byte.
  static std::string Contents(const std::string& Path) {
    std::ifstream File(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the new
  // text is on disk before the window reads it.
  void Spoil(const std::string& RelPath, const std::string& Text) const {
    std::ofstream(Folder + RelPath, std::ios::binary | std::ios::trunc) << Text;
  }
  // Takes out the zero-width spaces (U+200B) at which a long path can wrap, so that the text can
  // be compared with the plain path.
  static QString Unwrapped(const QLabel* Label) { return Label->text().remove(QChar(0x200B)); }

  // Deletes its folder and everything in it when the fixture is destroyed.
  QTemporaryDir Copy;
  std::string Folder;
};

TEST_F(DesignWindowWithOwnAssets, AMissingOrBrokenPictureLeavesItsBoxEmptyAndSaysWhich) {
  std::filesystem::remove(Folder + "Assets/Thrusters/Thrust_1_1.png");
  // A valid PNG signature followed by nonsense: the file exists and looks like a picture, but
  // cannot be decoded.
  Spoil("Assets/Base_Models/Rocket_2_2.png", "\x89PNG\r\n\x1a\n truncated");
  ShowWindow();
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_1->pixmap().isNull());
  // One missing file empties both boxes, as they share the picture.
  EXPECT_TRUE(Game->imgThrust_2->pixmap().isNull());
  EXPECT_TRUE(Game->lblPictureProblem->isVisible());
  EXPECT_EQ(Unwrapped(Game->lblPictureProblem),
            QString::fromStdString("Missing picture: " + Folder + "Assets/Thrusters/Thrust_1_1.png"));

  // Moves to hull 2, whose picture is the damaged one.
  Game->btnNext->click();
  EXPECT_TRUE(Game->ImgRocket->pixmap().isNull()) << "the first hull's picture must not stay";
  // The hull's problem comes first, then the thruster's, one per line.
  EXPECT_EQ(Unwrapped(Game->lblPictureProblem),
            QString::fromStdString("Unreadable picture: " + Folder + "Assets/Base_Models/Rocket_2_2.png\n" +
                                   "Missing picture: " + Folder + "Assets/Thrusters/Thrust_1_1.png"));
  // The label must be tall enough for its text once wrapped to its width, or the second message
  // would be cut off.
  EXPECT_GE(Game->lblPictureProblem->height(),
            Game->lblPictureProblem->heightForWidth(Game->lblPictureProblem->width()));

  // Steps to thruster 2 and back to hull 1, whose pictures are both intact, so the notice has to
  // disappear.
  Game->btnThrust->click();
  Game->btnNext->click();
  Game->btnBase->click();
  Game->btnPrevious->click();
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_FALSE(Game->imgThrust_1->pixmap().isNull());
  EXPECT_FALSE(Game->lblPictureProblem->isVisible());
}

// One damaged version of a part file and the reason the board must give for refusing it.
struct TRefusedPartCase {
  const char* File;
  std::string Text;
  const char* Says; // what the board's RED line says after the file's name
};

TEST_F(DesignWindowWithOwnAssets, ARefusedPartIsARedFindingThatNamesTheFileAndLine) {
  // In order: a file cut off in the middle, a burn rate of zero, an unknown unit, bytes that are
  // no text, and 102,400 line breaks against a limit of 65,536 bytes.
  const TRefusedPartCase Cases[] = {
      {"Thrust_1_1.txt", "Thruster: Light Booster\nMass: 6,000 kg\nThrust fo",
       " cannot be used: it gives no thrust"},
      {"Thrust_1_1.txt",
       "Thruster: Light Booster\nMass: 6,000 kg\nThrust force: 400 kN\nFuel consumption rate: 0 gal/s\n"
       "Cost: $16,000,000",
       " cannot be used: line 4: the burn rate \"0 gal/s\""},
      {"Rocket_1_1.txt",
       "Space-ship: Small Scout Hull\nStructural mass: 16 tonnes\nMaximum payload mass: 20 t\n"
       "Fuel tank: 320,000 gal\nCost: $50,000,000",
       " cannot be used: line 2: the mass \"16 tonnes\" is in a unit"},
      {"Rocket_1_1.txt", std::string(64, '\xFF'), " cannot be used: it gives no name"},
      {"Rocket_1_1.txt", std::string(100 * 1024, '\n'), " cannot be used: it is larger than 64 KB"},
  };
  ShowWindow();
  for (const TRefusedPartCase& Case : Cases) {
    const std::string Path = Folder + "Assets/TextFile/" + Case.File;
    // Kept so that the file can be restored at the end of the round; each case then has a single
    // damaged file.
    const std::string Saved = Contents(Path);
    Spoil(std::string("Assets/TextFile/") + Case.File, Case.Text);
    // Has the window read the part files again, since a change on disk does not announce itself.
    Game->MissionChanged();
    const std::string Board = Game->FReviewMemo->toPlainText().toStdString();
    EXPECT_TRUE(Board.starts_with("  [RED] Part data file " + Path + Case.Says)) << Board;
    EXPECT_FALSE(Game->Plan().Ready) << Board;
    EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
    (std::string(Case.File).starts_with("Thrust") ? Game->btnThrust : Game->btnBase)->click();
    // Cuts off the 8 characters of indent and tag. As the rest of the board must equal the data
    // sheet, the refusal is also the one thing on the board.
    EXPECT_EQ(Game->meminfo->toPlainText().toStdString(), Board.substr(std::string("  [RED] ").size()))
        << "the data sheet tells why instead of laying out the file";
    Spoil(std::string("Assets/TextFile/") + Case.File, Saved);
  }
  Game->MissionChanged();
  // Whether the design is GO does not matter here, just that a verdict was reached again.
  EXPECT_TRUE(Game->Plan().Ready || !Game->Plan().Problems.empty()) << "the shipped files are judged again";
  EXPECT_EQ(Game->FReviewMemo->toPlainText().indexOf(QStringLiteral("Part data file")), -1);
}

TEST_F(DesignWindowWithOwnAssets, AFolderOrALoopingLinkInPlaceOfAPartFileIsNamedSo) {
  const std::string Hull = Folder + "Assets/TextFile/Rocket_1_1.txt";
  std::filesystem::remove(Hull);
  // A folder that bears the hull file's name, so the path exists but cannot be read as a file. The
  // real file had to be removed first to free the name.
  std::filesystem::create_directory(Hull);
  const std::string Thruster = Folder + "Assets/TextFile/Thrust_1_1.txt";
  std::filesystem::remove(Thruster);
  // A relative target is resolved from the link's own folder, so this link points at itself.
  std::filesystem::create_symlink("Thrust_1_1.txt", Thruster);
  ShowWindow();
  // Both problems are reported together, the hull before the thruster; the first does not hide the
  // second.
  EXPECT_EQ(Game->FReviewMemo->toPlainText().toStdString(),
            "  [RED] Part data file " + Hull + " cannot be used: it is a folder, not a file.\n" +
                "  [RED] Part data file " + Thruster +
                " cannot be used: it is a link that loops back on itself.");
}

} // namespace
