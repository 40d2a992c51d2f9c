// Every window tells assistive technology what each of its controls and pictures is.
#include "AccessTestSupport.h"
#include "Clock_u.h"
#include "LanguageSwitch.h"
#include "Launch_u.h"
#include "PartChoice.h"
#include "QtTestSupport.h"
#include "Unit1.h"
#include "Windows_u.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Start and Game refer into Windows, so Windows has to stay declared before them.
class AccessibleNames : public ::testing::Test {
protected:
  // Calls the timer's handler 100 times by hand, so loading ends without waiting for real time.
  void FinishLoading() {
    for (int Tick = 0; Tick < 100; ++Tick) {
      Windows.frmStart.Timer1Timer();
    }
  }
  TOrbivaneWindows Windows;
  TfrmStart& Start = Windows.frmStart;
  TfrmGame& Game = Windows.Game();
};

TEST_F(AccessibleNames, TheStartScreenNamesItsPicturesBarAndButtons) {
  Start.show();
  // Asked both while loading and when ready, since a control could lack its name in just one of
  // the two states.
  EXPECT_EQ(UnnamedControls(&Start), QStringList()) << "while loading";
  EXPECT_EQ(AccessibleName(Start.ProgressBar1), QStringLiteral("Loading"));
  EXPECT_EQ(AccessibleName(Start.Image2), QStringLiteral("Orbivane title logo"));
  FinishLoading();
  EXPECT_EQ(UnnamedControls(&Start), QStringList()) << "ready";
  EXPECT_EQ(AccessibleName(Start.btnStart), QStringLiteral("Start"));
  EXPECT_EQ(AccessibleName(Start.btnHow), QStringLiteral("How to play"));
}

// Each state on a fresh window: without a screen reader listening, Qt keeps what it once told of a
// list's lines even after the lines change.
TEST(AccessibleNamesOf, TheDesignWindowInEveryState) {
  const struct {
    int Players;
    bool BrowseThrusters;
    bool PutBriefAway;
    const char* State;
  } Cases[] = {
      {1, false, false, "solo, browsing hulls"},
      {2, true, false, "two players, browsing thrusters"},
      {4, false, true, "four players, brief put away"},
  };
  for (const auto& Case : Cases) {
    TfrmGame Game;
    // Players is a head count but the list is indexed from zero, so 4 players choose index 3. More
    // than two players also take booster index 1, which puts both booster choices through the
    // check.
    Game.FCrewCombo->setCurrentIndex(Case.Players - 1);
    Game.FBoosterCombo->setCurrentIndex(Case.Players > 2 ? 1 : 0);
    if (Case.BrowseThrusters) {
      Game.btnThrust->click();
    }
    if (Case.PutBriefAway) {
      Game.btnClose->click();
    }
    Game.show();
    EXPECT_EQ(UnnamedControls(&Game), QStringList()) << Case.State;
  }
}

TEST_F(AccessibleNames, ControlsSayWhatTheyAreAndListsAreNamedByTheirLabels) {
  Game.show();
  const struct {
    const QWidget* Control;
    QString Name;
  } Cases[] = {
      {Game.btnPrevious, QStringLiteral("Previous part")},
      {Game.btnNext, QStringLiteral("Next part")},
      {Game.btnThrust, QStringLiteral("Thrusters")},
      {Game.btnMoonMission, QStringLiteral("Moon Mission")},
      {Game.btnLaunch, QStringLiteral("LAUNCH")},
      {Game.meminfo, QStringLiteral("Part data sheet")},
      {Game.RichEdit1, QStringLiteral("Mission director's brief")},
      {Game.FReviewMemo, QStringLiteral("Review board")},
      {Game.FMissionCombo, QStringLiteral("1. MISSION")},
      {Game.FBoosterCombo, QStringLiteral("2. BOOSTERS")},
      {Game.FCrewCombo, QStringLiteral("CREW")},
      {Game.FSignOffBox, QStringLiteral("4. TEAM GO / NO-GO  (each role signs off)")},
      {Game.Image4, QStringLiteral("Orbivane title logo")},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(AccessibleName(Case.Control), Case.Name) << Case.Control->metaObject()->className();
  }
  // A drop-down list still tells its current choice, as its value.
  Game.FCrewCombo->setCurrentIndex(2);
  // Index 2 reads as "3 players": the value follows the choice while the name stays CREW.
  QAccessibleInterface* Crew = QAccessible::queryAccessibleInterface(Game.FCrewCombo);
  EXPECT_EQ(Crew->text(QAccessible::Value), QStringLiteral("3 players"));
  EXPECT_EQ(Crew->text(QAccessible::Name), QStringLiteral("CREW"));
  EXPECT_EQ(Crew->role(), QAccessible::ComboBox);
  // Asserted rather than expected, because the next line dereferences the first child, which has
  // to be the pop-up's list.
  ASSERT_EQ(Crew->childCount(), 1);
  EXPECT_EQ(Crew->child(0)->object(), Game.FCrewCombo->view());
}

// A drop-down list's pop-up is named as the drop-down list, and a list by its label, in the language of
// the moment: a switch names them again, and switching back gives the names they had.
TEST_F(AccessibleNames, PopUpListsAndListsAreNamedAgainInEachLanguage) {
  Game.show();
  const QComboBox* DropDowns[] = {Game.FMissionCombo, Game.FBoosterCombo, Game.FCrewCombo, Start.cboLanguage};
  // Puts the sign-off list first and then the pop-ups in the order of DropDowns, so the same index
  // means the same control in each language.
  const auto Names = [&]() {
    QStringList Shown{AccessibleName(Game.FSignOffBox)};
    for (const QComboBox* DropDown : DropDowns) {
      Shown << AccessibleName(DropDown->view());
    }
    return Shown;
  };
  const QStringList English = Names();
  Speak(PseudoLanguage);
  const QStringList Pseudo = Names();
  for (qsizetype I = 0; I < Pseudo.size(); ++I) {
    EXPECT_TRUE(IsPseudo(Pseudo[I])) << English[I].toStdString() << " -> " << Pseudo[I].toStdString();
  }
  // Compared while the pseudo language is still spoken, so a pop-up that kept its English name
  // would show here.
  for (const QComboBox* DropDown : DropDowns) {
    EXPECT_EQ(AccessibleName(DropDown->view()), AccessibleName(DropDown));
  }
  Speak(SourceLanguage);
  // The whole list has to match the one taken before the first switch, so no pseudo text may stay
  // behind.
  EXPECT_EQ(Names(), English);
}

TEST_F(AccessibleNames, TheRocketPicturesAreNamedFromThePartFilesAndTheBoosterCount) {
  // Booster index 0 means 2 boosters and index 1 means 4. The row {2, 3, 1} is therefore hull 2
  // with thruster type 3 and 4 boosters: "Medium Explorer Hull with 4 Heavy Lift Boosters".
  const struct {
    int Hull;
    int ThrusterType;
    int BoosterIndex;
    QString Rocket;
    QString LeftBooster;
  } Cases[] = {
      {1, 1, 0, QStringLiteral("Small Scout Hull with 2 Light Boosters"),
       QStringLiteral("Left Light Booster")},
      {2, 3, 1, QStringLiteral("Medium Explorer Hull with 4 Heavy Lift Boosters"),
       QStringLiteral("Left Heavy Lift Booster")},
      {3, 2, 0, QStringLiteral("Large Heavy-Lift Hull with 2 Twin-Chamber Boosters"),
       QStringLiteral("Left Twin-Chamber Booster")},
  };
  Game.show();
  for (const auto& Case : Cases) {
    ChooseParts(Game, Case.Hull, Case.ThrusterType);
    Game.FBoosterCombo->setCurrentIndex(Case.BoosterIndex);
    Game.MissionChanged();
    EXPECT_EQ(AccessibleName(Game.ImgRocket), Case.Rocket);
    EXPECT_EQ(AccessibleName(Game.imgThrust_1), Case.LeftBooster);
    // replace() changes the string it is called on, so it works on a copy of the constant case.
    EXPECT_EQ(AccessibleName(Game.imgThrust_2), QString(Case.LeftBooster).replace("Left", "Right"));
  }
  // Browsing renames the picture at once.
  Game.btnBaseClick();
  // The last case left hull 3, thruster type 2 and 2 boosters. One step back gives hull 2, and
  // only the hull's part of the name changes.
  Game.btnPrevious->click();
  EXPECT_EQ(AccessibleName(Game.ImgRocket),
            QStringLiteral("Medium Explorer Hull with 2 Twin-Chamber Boosters"));
}

TEST_F(AccessibleNames, WithoutPartFilesThePicturesStillSayWhatTheyAre) {
  TPartFiles Files;
  // Sends each part file lookup to a path under /nowhere/, so the names have to do without the
  // files' text and fall back to general words.
  Files.Locate = [](const std::string& RelPath) { return "/nowhere/" + RelPath; };
  Game.SetPartFiles(Files);
  Game.show();
  EXPECT_EQ(AccessibleName(Game.ImgRocket), QStringLiteral("Rocket hull with 2 Boosters"));
  EXPECT_EQ(AccessibleName(Game.imgThrust_2), QStringLiteral("Right Booster"));
  EXPECT_EQ(UnnamedControls(&Game), QStringList());
}

TEST_F(AccessibleNames, TheReportNamesItsText) {
  Game.show();
  // The report is still open when this call returns, which is why it can be found as the active
  // modal widget and has to be closed at the end.
  Windows.Run().MoonFlightEnded({true, true, 60});
  QWidget* Report = QApplication::activeModalWidget();
  ASSERT_NE(Report, nullptr);
  EXPECT_EQ(UnnamedControls(Report), QStringList());
  EXPECT_EQ(AccessibleName(Report->findChild<QPlainTextEdit*>()), QStringLiteral("Mission report"));
  Report->close();
}

TEST_F(AccessibleNames, TheLaunchWindowNamesEveryControlOnThePadInTheClimbAndAtSeparation) {
  TfrmLaunch& Launch = Windows.Launch();
  double Now = 100;
  // The launch window reads its time from Now, so the flight moves on only when the test adds to
  // it and calls the timer handler.
  Launch.SetStopwatchClock([&Now]() { return Now; });
  Launch.PrepareLaunch({1000, 40000, 3000, 10}, "Rocket_1_1.png", "Thrust_1_1.png", 4);
  Launch.show();
  EXPECT_EQ(UnnamedControls(&Launch), QStringList()) << "on the pad";
  // The limit of 18 ticks keeps a countdown that never ends from hanging the test; the assertion
  // after the loop tells whether the flight began.
  for (int Step = 0; Step < 18 && !Launch.Flight().FlightRunning(); ++Step) {
    Launch.CountdownTimerTimer();
  }
  ASSERT_TRUE(Launch.Flight().FlightRunning());
  Now += 0.5;
  Launch.AnimationTimerTimer();
  EXPECT_EQ(UnnamedControls(&Launch), QStringList()) << "climbing";
  // 20000 steps of 0.05 seconds allow 1000 seconds of flight time before the loop gives up. The
  // assertion below tells a separation from a loop that ran out.
  for (int Step = 0; Step < 20000 && !IsShown(Launch, "ContinueButton"); ++Step) {
    Now += 0.05;
    Launch.AnimationTimerTimer();
  }
  ASSERT_TRUE(IsShown(Launch, "ContinueButton"));
  EXPECT_EQ(UnnamedControls(&Launch), QStringList()) << "at booster separation";
  Launch.hide();
  // The window belongs to the fixture and outlives this function, while the test's clock refers to
  // the local Now, so the steady clock is put back before Now is gone.
  Launch.SetStopwatchClock(SteadySeconds);
}

TEST_F(AccessibleNames, TheMoonFlightNamesItsScene) {
  TForm1 Flight;
  Flight.show();
  EXPECT_EQ(UnnamedControls(&Flight), QStringList());
}

} // namespace
