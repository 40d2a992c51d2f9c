// The design window: its layout at 96 DPI, the part browser, the review board and the sign-off.
#include "Game.h"
#include "QtTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TDesign {
  int Mission;
  int Hull;
  int ThrusterType;
  int Boosters;
};
// Two designs for the first mission: the first is GO with a design score of 54, the second is over budget.
const TDesign GoDesign{0, 1, 1, 2};
const TDesign NoGoDesign{0, 2, 2, 2};

class DesignWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Rocket = 1;
    Thruster = 1;
    SelectedPart = 1;
    Game = std::make_unique<TfrmGame>();
  }

  void ShowWindow() { Game->show(); }

  void Choose(const TDesign& Design) {
    Rocket = Design.Hull;
    Thruster = Design.ThrusterType;
    Game->FBoosterCombo->setCurrentIndex(Design.Boosters == 4 ? 1 : 0);
    Game->FMissionCombo->setCurrentIndex(Design.Mission);
    Game->MissionChanged();
  }

  void SetPlayers(int Players) { Game->FCrewCombo->setCurrentIndex(Players - 1); }

  void TickAll() {
    for (int Row = 0; Row < Game->FSignOffBox->count(); ++Row) {
      Game->FSignOffBox->item(Row)->setCheckState(Qt::Checked);
    }
  }

  std::vector<bool> Ticks() const {
    std::vector<bool> Result;
    for (int Row = 0; Row < Game->FSignOffBox->count(); ++Row) {
      Result.push_back(Game->FSignOffBox->item(Row)->checkState() == Qt::Checked);
    }
    return Result;
  }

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
    auto Answer = std::make_shared<std::pair<QMessageBox::Icon, QString>>(QMessageBox::NoIcon, QString());
    AnswerNextModal(
        [Answer](QWidget* Modal) {
          auto* Box = qobject_cast<QMessageBox*>(Modal);
          ASSERT_NE(Box, nullptr);
          *Answer = {Box->icon(), Box->text()};
          ASSERT_EQ(Box->buttons().size(), 1);
          Box->buttons().front()->click();
        },
        2000);
    Game->btnLaunchClick();
    return *Answer;
  }

  std::unique_ptr<TfrmGame> Game;
};

const std::vector<bool> AllTicked{true, true, true, true};
const std::vector<bool> NoneTicked{false, false, false, false};

TEST_F(DesignWindow, LaysOutTheMissionPanelAtNinetySixDpi) {
  ShowWindow();
  EXPECT_EQ(Game->size(), QSize(1024, 600));
  EXPECT_EQ(Game->minimumSize(), QSize(1024, 600));
  EXPECT_EQ(Game->windowTitle(), QStringLiteral("Orbivane | Mission Design"));
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 600));
  EXPECT_EQ(Game->Orbivane->geometry(), QRect(-9, 0, 633, 600));
  EXPECT_EQ(Game->Orbivane->count(), 1);
  EXPECT_EQ(Game->Orbivane->tabText(0), QStringLiteral("Rocket Build"));

  const struct {
    QWidget* Control;
    QRect Expected;
  } Controls[] = {
      {Game->FMissionCombo, QRect(12, 28, 376, 23)}, {Game->FBoosterCombo, QRect(12, 82, 182, 23)},
      {Game->FCrewCombo, QRect(206, 82, 182, 23)},   {Game->FReviewMemo, QRect(12, 156, 376, 318)},
      {Game->FSignOffBox, QRect(12, 504, 376, 88)},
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
    ASSERT_NE(Label, nullptr) << L.Text.toStdString();
    EXPECT_EQ(Label->pos(), L.TopLeft) << L.Text.toStdString();
    EXPECT_GE(Label->width(), Label->sizeHint().width()) << L.Text.toStdString();
  }
  // The brief box fills the page below the lowest button, 10 px under it.
  EXPECT_EQ(Game->RichEdit1->y(), 421);
  EXPECT_GE(Game->RichEdit1->height(), 60);
  EXPECT_EQ(Game->RichEdit1->geometry().bottom() + 1, Game->TPlanner->height() - 8);
}

TEST_F(DesignWindow, TallerWindowGrowsTheBoardAndKeepsTheSignOffAtTheBottom) {
  ShowWindow();
  const int BriefHeight = Game->RichEdit1->height();
  Game->resize(1024, 700);
  EXPECT_EQ(Game->FSidePanel->geometry(), QRect(624, 0, 400, 700));
  EXPECT_EQ(Game->FReviewMemo->geometry(), QRect(12, 156, 376, 418));
  EXPECT_EQ(PanelLabel(QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)"))->pos(), QPoint(12, 582));
  EXPECT_EQ(Game->FSignOffBox->geometry(), QRect(12, 604, 376, 88));
  EXPECT_EQ(Game->FMissionCombo->geometry(), QRect(12, 28, 376, 23));
  EXPECT_EQ(Game->FCrewCombo->geometry(), QRect(206, 82, 182, 23));
  EXPECT_EQ(Game->RichEdit1->height(), BriefHeight + 100);
  // The build page's art has a fixed width: the window does not grow sideways.
  Game->resize(1300, 700);
  EXPECT_EQ(Game->width(), 1024);
  EXPECT_EQ(Game->FSidePanel->x(), 624);
}

TEST_F(DesignWindow, PaintsThePanelTheBoardAndTheBriefInTheirColours) {
  ShowWindow();
  const QImage Shot = Game->grab().toImage();
  const auto Area = [this](const QWidget* Control) {
    return QRect(Control->mapTo(Game.get(), QPoint(0, 0)), Control->size());
  };
  // Fills, sampled where nothing is drawn over them.
  const struct {
    const char* Name;
    QWidget* Control;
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
    EXPECT_EQ(Shot.pixelColor(Area(Fill.Control).topLeft() + Fill.Inside), Fill.Expected) << Fill.Name;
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
    const QRect R = Area(Text.Control).intersected(Shot.rect());
    int Strokes = 0;
    for (int Y = R.top(); Y <= R.bottom(); ++Y) {
      for (int X = R.left(); X <= R.right(); ++X) {
        Strokes += Shot.pixelColor(X, Y) == Text.Expected ? 1 : 0;
      }
    }
    EXPECT_GT(Strokes, 10) << Text.Name;
  }
}

TEST_F(DesignWindow, StartsWithTheFirstMissionTwoBoostersAndASoloCrew) {
  ShowWindow();
  EXPECT_EQ(Game->FMissionCombo->currentText(), QStringLiteral("CubeSat Pathfinder  (8 t, cap $150 M)"));
  EXPECT_EQ(Game->FMissionCombo->count(), 3);
  EXPECT_EQ(Game->FBoosterCombo->currentText(), QStringLiteral("2 boosters"));
  EXPECT_EQ(Game->FCrewCombo->currentText(), QStringLiteral("1 player (solo)"));
  EXPECT_EQ(Ticks(), AllTicked);
  EXPECT_FALSE(Game->FSignOffBox->isEnabled());
  EXPECT_TRUE(Game->btnThrust->isVisible());
  EXPECT_FALSE(Game->btnBase->isVisible());
  EXPECT_EQ(Game->Orbivane->currentWidget(), Game->TPlanner);
}

TEST_F(DesignWindow, DealsTheFourRolesOutAmongThePlayers) {
  const struct {
    int Players;
    std::vector<int> Holders;
  } Cases[] = {{1, {1, 1, 1, 1}}, {2, {1, 2, 1, 2}}, {3, {1, 2, 3, 1}}, {4, {1, 2, 3, 4}}};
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
  EXPECT_EQ(Game->FSignOffBox->item(0)->text(),
            QStringLiteral("Player 1: Mission Lead - budget and schedule"));
}

TEST_F(DesignWindow, ChangesOfTheDesignClearTheTicksAndSwitchingListsKeepsThem) {
  const struct {
    const char* Action;
    std::function<void(TfrmGame&)> Do;
    bool Clears;
  } Cases[] = {
      {"mission", [](TfrmGame& G) { G.FMissionCombo->setCurrentIndex(1); }, true},
      {"boosters", [](TfrmGame& G) { G.FBoosterCombo->setCurrentIndex(1); }, true},
      {"> at the last hull", [](TfrmGame& G) { Rocket = 3, G.btnNext->click(); }, true},
      {"< at the first hull", [](TfrmGame& G) { G.btnPrevious->click(); }, true},
      {"> on thrusters", [](TfrmGame& G) { G.btnThrust->click(), G.btnNext->click(); }, true},
      {"Thrusters", [](TfrmGame& G) { G.btnThrust->click(); }, false},
      {"Base", [](TfrmGame& G) { G.btnThrust->click(), G.btnBase->click(); }, false},
      {"showing the window again", [](TfrmGame& G) { G.hide(), G.show(); }, false},
  };
  for (const auto& Case : Cases) {
    SetUp();
    ShowWindow();
    SetPlayers(2);
    TickAll();
    const QString Board = Game->FReviewMemo->toPlainText();
    Case.Do(*Game);
    EXPECT_EQ(Ticks(), Case.Clears ? NoneTicked : AllTicked) << Case.Action;
    if (!Case.Clears) {
      EXPECT_EQ(Game->FReviewMemo->toPlainText(), Board) << Case.Action;
    }
  }
}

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
  EXPECT_EQ(Game->Plan().DesignScore, 54);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("LAUNCH"));
  const QString Board = Game->FReviewMemo->toPlainText();
  EXPECT_TRUE(Board.startsWith(QStringLiteral("MISSION: CubeSat Pathfinder\n"))) << Board.toStdString();
  EXPECT_TRUE(Board.contains(QStringLiteral("Design score: 54 / 60"))) << Board.toStdString();

  Choose(NoGoDesign);
  EXPECT_FALSE(Game->Plan().Ready);
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_TRUE(Game->FReviewMemo->toPlainText().contains(QStringLiteral("[RED]")));
}

TEST_F(DesignWindow, WritesTheMissionDirectorsBrief) {
  ShowWindow();
  EXPECT_EQ(
      Game->RichEdit1->toPlainText(),
      QStringLiteral("MISSION DIRECTOR: CubeSat Pathfinder - Lunar orbit (test flight)\n"
                     "Fly a small, cheap test satellite to prove the orbit that future crews will use. "
                     "Small payload, tight budget.\n"
                     "Budget cap $150 million. Payload 8 t. Fuel needed for the trip: 300,000 US gallons.\n"
                     "Every choice is a trade: watch the review board on the right."));
  Game->btnClose->click();
  EXPECT_FALSE(Game->btnClose->isVisible());
  EXPECT_FALSE(Game->RichEdit1->isVisible());
  Game->FMissionCombo->setCurrentIndex(2);
  EXPECT_TRUE(Game->RichEdit1->toPlainText().startsWith(QStringLiteral("MISSION DIRECTOR: Cargo Lander")));
  Game->hide();
  Game->show();
  EXPECT_FALSE(Game->RichEdit1->isVisible());
}

TEST_F(DesignWindow, RefusesANoGoDesignBeforeAskingForSignOffs) {
  ShowWindow();
  SetPlayers(2);
  Choose(NoGoDesign);
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Warning);
  EXPECT_EQ(Text, QStringLiteral("The review board says NO-GO.\n\nFix the [RED] findings in the review panel "
                                 "first.\nHint: every mission has more than one design that works."));
}

TEST_F(DesignWindow, RefusesAGoDesignUntilEveryRoleHasSignedOff) {
  ShowWindow();
  Choose(GoDesign);
  SetPlayers(3);
  TickAll();
  Game->FSignOffBox->item(2)->setCheckState(Qt::Unchecked);
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Information);
  EXPECT_EQ(Text,
            QStringLiteral("Not every role has signed off.\nEach player ticks their role in the TEAM GO / "
                           "NO-GO list when they agree with the design."));
  EXPECT_TRUE(Game->isVisible());
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false, true}));
}

TEST_F(DesignWindow, BrowsesHullsAndThrustersAndStopsAtTheEnds) {
  ShowWindow();
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnNext->click();
  }
  EXPECT_EQ(Rocket, 3);
  EXPECT_EQ(Thruster, 1);
  Game->btnThrust->click();
  EXPECT_EQ(SelectedPart, 2);
  EXPECT_TRUE(Game->btnBase->isVisible());
  EXPECT_FALSE(Game->btnThrust->isVisible());
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Light Booster")));
  Game->btnPrevious->click();
  EXPECT_EQ(Thruster, 1);
  Game->btnNext->click();
  EXPECT_EQ(Thruster, 2);
  EXPECT_EQ(Rocket, 3);
  Game->btnBase->click();
  EXPECT_EQ(SelectedPart, 1);
  for (int Press = 0; Press < 4; ++Press) {
    Game->btnPrevious->click();
  }
  EXPECT_EQ(Rocket, 1);
  EXPECT_EQ(Thruster, 2);
  EXPECT_TRUE(Game->meminfo->toPlainText().contains(QStringLiteral("Small Scout Hull")));
  EXPECT_FALSE(Game->ImgRocket->pixmap().isNull());
  EXPECT_FALSE(Game->imgThrust_1->pixmap().isNull());
  EXPECT_EQ(Game->imgThrust_1->pixmap().toImage(), Game->imgThrust_2->pixmap().toImage());
}

TEST_F(DesignWindow, TellsOfMissingPartFilesOnTheBoardAndInTheInfoBox) {
  QTemporaryDir Empty;
  ASSERT_TRUE(Empty.isValid());
  const std::string Folder = QDir(Empty.path()).absolutePath().toStdString() + "/";
  TPartFiles Files;
  Files.Locate = [Folder](const std::string& RelPath) { return AssetFileIn(RelPath, Folder, Folder); };
  // Nothing in the empty folder can be read, so every part file is missing.
  Files.Load = [](const std::string&, TPartSpec& Spec) {
    Spec = TPartSpec();
    return false;
  };
  Game->SetPartFiles(Files);
  SetPlayers(2);
  TickAll();
  ShowWindow();
  EXPECT_EQ(
      Game->FReviewMemo->toPlainText(),
      QStringLiteral("Part data files were not found in Assets/TextFile. Keep the Assets folder next to "
                     "the program."));
  EXPECT_EQ(Caption(Game->btnLaunch), QStringLiteral("Launch"));
  EXPECT_FALSE(Game->Plan().Ready);
  EXPECT_EQ(Game->Plan().LaunchMassKg, 0);
  EXPECT_EQ(Game->meminfo->toPlainText(),
            QString::fromStdString("Missing file: " + Folder + "Assets/TextFile/Rocket_1_1.txt"));
  EXPECT_TRUE(Game->ImgRocket->pixmap().isNull());
  EXPECT_TRUE(Game->imgThrust_1->pixmap().isNull());
  const auto [Icon, Text] = PressLaunchAndReadMessage();
  EXPECT_EQ(Icon, QMessageBox::Warning);
  EXPECT_TRUE(Text.startsWith(QStringLiteral("The review board says NO-GO.")));
}

TEST_F(DesignWindow, ShowsTheReportAndThenAsksForFreshSignOffs) {
  ShowWindow();
  Choose(GoDesign);
  SetPlayers(2);
  TickAll();
  struct TSeen {
    QString Title;
    QSize ClientSize;
    QString Text;
    bool ReadOnly = false;
    QString Family;
    bool Centred = false;
  };
  auto Seen = std::make_shared<TSeen>();
  QWidget* Owner = Game.get();
  AnswerNextModal([Seen, Owner](QWidget* Modal) {
    auto* Box = Modal->findChild<QPlainTextEdit*>();
    ASSERT_NE(Box, nullptr);
    *Seen = {Modal->windowTitle(),
             Modal->size(),
             Box->toPlainText(),
             Box->isReadOnly(),
             Box->fontInfo().family(),
             (Modal->frameGeometry().center() - Owner->frameGeometry().center()).manhattanLength() <= 2};
    EXPECT_EQ(Box->geometry(), Modal->rect());
    Modal->close();
  });
  Game->ShowReport(false, false, 0);
  EXPECT_EQ(Seen->Title, QStringLiteral("Orbivane | Mission Report"));
  EXPECT_EQ(Seen->ClientSize, QSize(640, 460));
  EXPECT_TRUE(Seen->ReadOnly);
  EXPECT_TRUE(Seen->Family.contains(QStringLiteral("Mono"))) << Seen->Family.toStdString();
  EXPECT_TRUE(Seen->Centred);
  EXPECT_TRUE(Seen->Text.startsWith(QStringLiteral("MISSION REPORT - CubeSat Pathfinder")))
      << Seen->Text.toStdString();
  EXPECT_TRUE(Seen->Text.contains(QStringLiteral("Final score: 54 / 100")));
  EXPECT_TRUE(Seen->Text.contains(QStringLiteral("Flight: the lunar phase was not completed (0 / 40).")));
  EXPECT_EQ(Game->findChild<QDialog*>(QStringLiteral("ReportForm")), nullptr);
  EXPECT_EQ(Ticks(), NoneTicked);
}

} // namespace
