// Every window works with the keyboard alone: Tab visits every control in reading order, Enter and
// Space press buttons, Alt keys reach the main buttons, the arrows browse the parts and Space ticks
// a role.
#include "AccessTestSupport.h"
#include "QtTestSupport.h"
#include "Windows_u.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One flag for each row, top to bottom: {true, false, false, false} means that only the first role
// is ticked.
std::vector<bool> TicksOf(const QListWidget* SignOff) {
  std::vector<bool> Result;
  for (int Row = 0; Row < SignOff->count(); ++Row) {
    Result.push_back(SignOff->item(Row)->checkState() == Qt::Checked);
  }
  return Result;
}

// Both windows share one replacement for the Moon flight, so Flights lists practice flights in the
// order they were started, from whichever window.
class Keyboard : public ::testing::Test {
protected:
  void SetUp() override {
    // Opens no window: it notes the rocket file and the fuel cut to a whole number, as in
    // "Rocket_1_1.png at 100". It does not call Ended, so nothing that follows a finished flight
    // happens here.
    const auto Practice = [this](QWidget* /*Owner*/, const std::string& RocketFile, double StartFuel,
                                 const TMoonFlightEnded& /*Ended*/) {
      Flights.push_back(RocketFile + " at " + std::to_string(static_cast<int>(StartFuel)));
    };
    Start.SetMoonFlight(Practice);
    Game.SetMoonFlight(Practice);
  }
  void ReadyStartScreen() {
    // The window becomes active before the ticks, because QApplication::focusWidget only answers
    // for the active window.
    ShowActive(&Start);
    for (int Tick = 0; Tick < 100; ++Tick) {
      Start.Timer1Timer();
    }
  }
  // Puts the focus on the tab bar, so that each walk through the design window begins at the same
  // known stop.
  void ShowDesign(int Players) {
    Game.FCrewCombo->setCurrentIndex(Players - 1);
    ShowActive(&Game);
    Game.Orbivane->tabBar()->setFocus(Qt::TabFocusReason);
  }

  TOrbivaneWindows Windows;
  TfrmStart& Start = Windows.frmStart;
  TfrmGame& Game = Windows.Game();
  std::vector<std::string> Flights;
};

const QString RocketBuildTabs = QStringLiteral("Rocket Build");

TEST_F(Keyboard, TheStartScreenOffersStartWithTheFocusAndTabGoesRound) {
  ReadyStartScreen();
  EXPECT_EQ(QApplication::focusWidget(), Start.btnStart);
  EXPECT_EQ(TabChain(), (QStringList{"Start", "How to play", "Sound", "Volume", "Audio guidance", "Language",
                                     "(back to) Start"}));
  // The stop that has the focus stays first; the others come in the opposite order.
  EXPECT_EQ(TabChain(true), (QStringList{"Start", "Language", "Audio guidance", "Volume", "Sound",
                                         "How to play", "(back to) Start"}));
}

TEST_F(Keyboard, TheDesignWindowTabsInReadingOrderInEveryState) {
  // The expected chains are put together from pieces: the build page's stops change with the
  // state, while those of the mission panel stay the same.
  const QStringList BuildPage = {RocketBuildTabs, "LAUNCH",    "Part data sheet",
                                 "Previous part", "Next part", "Thrusters",
                                 "Moon Mission",  "Close",     "Mission director's brief"};
  const QStringList Panel = {"1. MISSION", "2. BOOSTERS", "CREW",          "Review board",
                             "Sound",      "Volume",      "Audio guidance"};
  ShowDesign(1);
  EXPECT_EQ(TabChain(), BuildPage + Panel + QStringList{"(back to) " + RocketBuildTabs})
      << "solo: the ticked sign-off list is closed to changes";

  // With two players the sign-off list joins the chain. Browsing thrusters puts Base where
  // Thrusters was, and closing the brief puts Brief where Close was and takes the brief's text out
  // of the chain.
  Game.FCrewCombo->setCurrentIndex(1);
  Game.btnThrust->click();
  Game.btnClose->click();
  // The clicks above may have moved the focus, so the walk is set back to its starting stop.
  Game.Orbivane->tabBar()->setFocus(Qt::TabFocusReason);
  const QStringList Expected = {RocketBuildTabs, "LAUNCH", "Part data sheet", "Previous part",
                                "Next part",     "Base",   "Moon Mission",    "Brief"};
  const QStringList SignOff = {"4. TEAM GO / NO-GO  (each role signs off)"};
  EXPECT_EQ(TabChain(), Expected + Panel + SignOff + QStringList{"(back to) " + RocketBuildTabs})
      << "two players, browsing thrusters, brief put away";
  QStringList Backwards = Expected + Panel + SignOff;
  // Leaves the first stop in place and turns the rest round: A, B, C becomes A, C, B.
  std::reverse(Backwards.begin() + 1, Backwards.end());
  EXPECT_EQ(TabChain(true), Backwards + QStringList{"(back to) " + RocketBuildTabs});
}

TEST_F(Keyboard, TextBoxesPassTabOnInsteadOfTypingIt) {
  ShowDesign(2);
  // Both texts are kept to compare at the end: a Tab typed into a box would move no focus and
  // would change its text.
  const QString DataSheet = Game.meminfo->toPlainText();
  const QString Brief = Game.RichEdit1->toPlainText();
  ASSERT_TRUE(TabTo(Game.meminfo));
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Game.btnPrevious);
  ASSERT_TRUE(TabTo(Game.RichEdit1));
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Game.FMissionCombo);
  EXPECT_EQ(Game.meminfo->toPlainText(), DataSheet);
  EXPECT_EQ(Game.RichEdit1->toPlainText(), Brief);
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButton) {
  ReadyStartScreen();
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Start.btnHow);
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Space);
  // One entry for each key: Enter started the first flight and Space the second, which also shows
  // that the focus stayed on the button in between.
  EXPECT_EQ(Flights, (std::vector<std::string>{"Rocket_1_1.png at 100", "Rocket_1_1.png at 100"}));
  PressKey(Qt::Key_Backtab);
  // Key_Enter is the keypad's key and Key_Return the main one, so both are covered, on different
  // buttons.
  PressKey(Qt::Key_Enter);
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Start.isVisible());

  ShowDesign(1);
  ASSERT_TRUE(TabTo(Game.btnNext));
  PressKey(Qt::Key_Return);
  // The design begins with hull 1, so the two presses lead to hull 2 and then hull 3.
  EXPECT_EQ(Game.Parts().Rocket, 2);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Game.Parts().Rocket, 3);
}

TEST_F(Keyboard, AltKeysReachTheMainButtons) {
  ReadyStartScreen();
  PressAltKey(Qt::Key_H);
  EXPECT_EQ(Flights.size(), 1u) << "Alt+H: How to play";
  PressAltKey(Qt::Key_S);
  EXPECT_TRUE(Game.isVisible()) << "Alt+S: Start";

  ShowDesign(1);
  // The order of the keys matters: Base can be reached only once Thrusters has been pressed, and
  // Brief only once Close has, because the buttons of each pair take each other's place.
  PressAltKey(Qt::Key_T);
  EXPECT_EQ(Game.Parts().SelectedPart, 2) << "Alt+T: Thrusters";
  PressAltKey(Qt::Key_B);
  EXPECT_EQ(Game.Parts().SelectedPart, 1) << "Alt+B: Base";
  PressAltKey(Qt::Key_M);
  // The first of the two flights came from Alt+H on the start screen.
  EXPECT_EQ(Flights.size(), 2u) << "Alt+M: Moon Mission";
  PressAltKey(Qt::Key_C);
  EXPECT_FALSE(Game.RichEdit1->isVisible()) << "Alt+C: Close";
  PressAltKey(Qt::Key_R);
  EXPECT_TRUE(Game.RichEdit1->isVisible()) << "Alt+R: Brief";
}

TEST_F(Keyboard, AltLLaunchesWhateverTheVerdictSays) {
  ShowDesign(1);
  // The smallest hull cannot carry the Moon lander's payload: NO-GO, and Alt+L still answers.
  Game.FMissionCombo->setCurrentIndex(2);
  ASSERT_EQ(Caption(Game.btnLaunch), QStringLiteral("NO-GO"));
  // Shared with the callback, so the string lives as long as either of them needs it.
  auto Said = std::make_shared<QString>();
  // Set up before the key press, because a modal box can hold up the code that opened it until
  // something closes it.
  AnswerNextModal([Said](QWidget* Modal) {
    if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
      *Said = Box->text();
    }
    Modal->close();
  });
  PressAltKey(Qt::Key_L);
  EXPECT_TRUE(Said->startsWith(QStringLiteral("The review board says NO-GO."))) << Said->toStdString();

  Game.FMissionCombo->setCurrentIndex(0);
  ASSERT_EQ(Caption(Game.btnLaunch), QStringLiteral("LAUNCH"));
  // The message box was a window of its own, so the design window is made active again before the
  // next key.
  ShowActive(&Game);
  PressAltKey(Qt::Key_L);
  EXPECT_TRUE(Windows.Launch().isVisible());
  EXPECT_FALSE(Game.isVisible());
  Windows.Launch().BackClick();
}

TEST_F(Keyboard, TheArrowKeysBrowseThePartsWhileTheBuildPageHasTheFocus) {
  ShowDesign(1);
  // The cases build on one another and cannot be reordered: each begins with the hull the one
  // before left. The hull goes from 1 to 2 and 3, stays at 3 because there is no further one,
  // returns to 2, ignores two keys pressed outside the browsing controls, and ends at 1.
  const struct {
    QWidget* Focus;
    Qt::Key Key;
    int Rocket;
    const char* Where;
  } Cases[] = {
      {Game.btnLaunch, Qt::Key_Right, 2, "LAUNCH"},
      {Game.btnPrevious, Qt::Key_Right, 3, "Previous part"},
      {Game.btnMoonMission, Qt::Key_Right, 3, "Moon Mission, at the last hull"},
      {Game.btnNext, Qt::Key_Left, 2, "Next part"},
      {Game.meminfo, Qt::Key_Left, 2, "the data sheet keeps the arrows for its cursor"},
      {Game.FMissionCombo, Qt::Key_Left, 2, "the mission panel is not the build page"},
      {Game.btnThrust, Qt::Key_Left, 1, "Thrusters"},
  };
  for (const auto& Case : Cases) {
    Case.Focus->setFocus(Qt::TabFocusReason);
    PressKey(Case.Key);
    EXPECT_EQ(Game.Parts().Rocket, Case.Rocket) << Case.Where;
  }
  // The Left key sent to the mission list changed neither the hull nor the chosen mission.
  EXPECT_EQ(Game.FMissionCombo->currentIndex(), 0);
  Game.btnThrust->setFocus(Qt::TabFocusReason);
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(Game.Parts().Thruster, 2) << "after Thrusters the arrows browse the thrusters";
  EXPECT_EQ(Game.Parts().Rocket, 1);
}

TEST_F(Keyboard, ThrustersAndBaseHandTheFocusToEachOther) {
  ShowDesign(2);
  ASSERT_TRUE(TabTo(Game.btnThrust));
  const QString DataSheet = Game.meminfo->toPlainText();
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Game.Parts().SelectedPart, 2);
  EXPECT_EQ(QApplication::focusWidget(), Game.btnBase);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(Game.Parts().SelectedPart, 1);
  EXPECT_EQ(QApplication::focusWidget(), Game.btnThrust);
  // Two presses with no look at the focus in between: the first has to land on Thrusters and the
  // second on Base. If the focus were not handed over, the second Space would go to some other
  // control.
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(QApplication::focusWidget(), Game.btnThrust);
  EXPECT_EQ(Game.meminfo->toPlainText(), DataSheet) << "no Space ever reached the data sheet";
}

TEST_F(Keyboard, SpaceTicksTheFocusedRole) {
  ShowDesign(2);
  ASSERT_TRUE(TabTo(Game.FSignOffBox));
  PressKey(Qt::Key_Space);
  EXPECT_EQ(TicksOf(Game.FSignOffBox), (std::vector<bool>{true, false, false, false}));
  // Two rows down, Space ticks row 2; two rows up, Space takes the tick off row 0 again. That
  // leaves {false, false, true, false}.
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(TicksOf(Game.FSignOffBox), (std::vector<bool>{false, false, true, false}));
}

TEST_F(Keyboard, AClickAnywhereOnARoleTicksIt) {
  ShowDesign(2);
  QListWidget* SignOff = Game.FSignOffBox;
  const QRect Line = SignOff->visualItemRect(SignOff->item(1));
  // The three clicks hit the same row, and each has to toggle it exactly once: on, off, on. The
  // tick box is the delicate spot, since a click handled both by the box and by the row would
  // cancel itself out and leave the role unticked.
  const struct {
    QPoint At;
    std::vector<bool> Ticks;
    const char* Where;
  } Cases[] = {
      {QPoint(Line.right() - 40, Line.center().y()), {false, true, false, false}, "on the role's text"},
      {Line.center(), {false, false, false, false}, "again, in the middle"},
      {QPoint(Line.left() + 10, Line.center().y()), {false, true, false, false}, "on the tick box"},
  };
  for (const auto& Case : Cases) {
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(SignOff->viewport(), Qt::LeftButton, Qt::NoModifier, Case.At);
    EXPECT_EQ(TicksOf(SignOff), Case.Ticks) << Case.Where;
  }
}

TEST_F(Keyboard, TheReportTakesTheFocusPassesTabOnAndClosesOnEscape) {
  ShowDesign(1);
  Windows.Run().MoonFlightEnded({true, true, 60});
  QWidget* Report = QApplication::activeModalWidget();
  ASSERT_NE(Report, nullptr);
  // TabChain begins at the focused widget, so the report has to be the active window first; its
  // first entry then shows that the text took the focus by itself.
  ShowActive(Report);
  EXPECT_EQ(TabChain(), (QStringList{"Mission report", "Save...", "Print...", "(back to) Mission report"}));
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(Report->isVisible()) << "Escape closes the report";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
