// The team's name in the crew box while the class results are on: where it stands, how a keyboard
// and a screen reader reach it, and that LAUNCH waits for it. With the results off it is not there.
#include "AccessTestSupport.h"
#include "QtTestSupport.h"
#include "TeamName_u.h"
#include "Windows_u.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds the real windows with class results on or off and checks where the team's line stands,
// how focus reaches it and what a press of LAUNCH answers. Each test calls Build first and then
// shows the game window, because geometry and focus are read from the shown window. Refusals come
// back as the text of a message box through PressLaunchAndReadMessage, while launches that go
// through gather in Accepted, so a test can read both to tell one from the other.
TResultsSetup ResultsOn(const QString& Team) {
  return {QStringLiteral("/nowhere/class-7b"), Team};
}

class TeamNameBox : public ::testing::Test {
protected:
  // A test may call this twice. The new windows are made before the old ones are destroyed, and
  // any pointer or reference got earlier from Game() or Box() is dead afterwards. Accepted is not
  // emptied.
  void Build(const TResultsSetup& Results) {
    Windows = std::make_unique<TOrbivaneWindows>(Results);
    QObject::connect(&Windows->Game(), &TfrmGame::LaunchAccepted, &Windows->Game(),
                     [this](const TFlownDesign& Design) { Accepted.push_back(Design); });
  }
  TfrmGame& Game() { return Windows->Game(); }
  // Looks the box up by its type, so a window without one gives null, which is what the test with
  // results off expects.
  TTeamNameBox* Box() { return Game().findChild<TTeamNameBox*>(); }

  // Presses LAUNCH and returns the text of the message box it raised (none: empty text, after a
  // moment's wait for one).
  QString PressLaunchAndReadMessage(int WaitMs = 2000) {
    // Shared with the callback, so the string lives as long as the callback does, even past the
    // end of this method.
    auto Text = std::make_shared<QString>();
    // Must be set up before the click: a message box that runs its own event loop would keep
    // btnLaunchClick from returning until something closes it.
    AnswerNextModal(
        [Text](QWidget* Modal) {
          if (auto* Box = qobject_cast<QMessageBox*>(Modal))
            *Text = Box->text();
          Modal->close();
        },
        WaitMs);
    Game().btnLaunchClick();
    // Waits 100 ms longer than the callback was given, so a box raised late is still answered
    // before the text is read.
    if (Text->isEmpty())
      QTest::qWait(WaitMs + 100);
    return *Text;
  }

  std::unique_ptr<TOrbivaneWindows> Windows;
  std::vector<TFlownDesign> Accepted;
};

TEST_F(TeamNameBox, StandsBetweenTheCrewAndTheBoardOnlyWhileResultsAreOn) {
  Build({});
  ShowActive(&Game());
  EXPECT_EQ(Box(), nullptr) << "results off: the design window as designed";
  // Copied by value, since the second Build destroys the window it was measured in.
  const QRect BoardOff = Game().FReviewMemo->geometry();

  Build(ResultsOn(QStringLiteral("Table 4")));
  ShowActive(&Game());
  ASSERT_NE(Box(), nullptr);
  const QRect Team = Box()->geometry();
  const QRect Board = Game().FReviewMemo->geometry();
  EXPECT_GT(Team.top(), Game().FCrewCombo->geometry().bottom());
  EXPECT_LT(Team.bottom(), Board.top());
  EXPECT_EQ(Board.bottom(), BoardOff.bottom()) << "the board gives up room at its top only";
  EXPECT_GE(Board.height(), BoardOff.height() * 3 / 4);
  EXPECT_TRUE(Box()->rect().contains(Box()->edtTeam->geometry())) << "the box shows all of its line";
  // Qt gives geometry relative to the parent, so only the panel's direct children can be compared
  // with one another. Hidden ones take no room and are skipped.
  for (QWidget* Other : Game().FSidePanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (Other != Box() && Other->isVisible()) {
      EXPECT_FALSE(Team.intersects(Other->geometry())) << Other->metaObject()->className();
    }
  }
}

TEST_F(TeamNameBox, IsNamedForScreenReadersAndReachedByTabAndAltN) {
  Build(ResultsOn(QString()));
  ShowActive(&Game());
  EXPECT_EQ(AccessibleName(Box()->edtTeam), QStringLiteral("Team name"));
  EXPECT_TRUE(UnnamedControls(&Game()).isEmpty()) << UnnamedControls(&Game()).join('\n').toStdString();
  Game().FCrewCombo->setFocus(Qt::TabFocusReason);
  const QStringList Chain = TabChain();
  ASSERT_GE(Chain.size(), 3);
  EXPECT_EQ(Chain.mid(0, 3), (QStringList{"CREW", "Team name", "Review board"}));
  // Moves the focus away first, so that only Alt+N can have brought it to the line.
  Game().FMissionCombo->setFocus(Qt::TabFocusReason);
  PressKey(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Box()->edtTeam);
  QTest::keyClicks(Box()->edtTeam, QStringLiteral("Eagles"));
  EXPECT_EQ(Game().TeamName(), QStringLiteral("Eagles"));
}

TEST_F(TeamNameBox, LaunchWaitsForANameAndCarriesItWithTheDesign) {
  Build(ResultsOn(QStringLiteral("  Table\n  4 ")));
  ShowActive(&Game());
  EXPECT_EQ(Game().TeamName(), QStringLiteral("Table 4")) << "the preset, blanks and breaks folded";
  for (const QString& Blank : {QString(), QStringLiteral("   ")}) {
    Box()->edtTeam->setText(Blank);
    // Focus starts elsewhere in each round; otherwise the check that the refusal moves it to the
    // line would prove nothing.
    Game().FMissionCombo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(PressLaunchAndReadMessage(), TeamNameMissingText) << "'" << Blank.toStdString() << "'";
    EXPECT_TRUE(Accepted.empty());
    EXPECT_EQ(Game().focusWidget(), Box()->edtTeam) << "the player is taken to the box";
  }
  Box()->edtTeam->setText(QStringLiteral("Équipe Ωμέγα, \"火箭\""));
  // No box is expected, so the whole wait is spent: 300 ms keeps it to about 400 instead of 2100.
  EXPECT_TRUE(PressLaunchAndReadMessage(300).isEmpty());
  ASSERT_EQ(Accepted.size(), 1U);
  EXPECT_EQ(Accepted[0].Team, "Équipe Ωμέγα, \"火箭\"");
  EXPECT_LE(Box()->edtTeam->maxLength(), TTeamNameBox::MaxTeamNameLength);
}

TEST_F(TeamNameBox, ANoGoDesignAndMissingSignOffsAreToldFirst) {
  // The name stays empty throughout, so each message below also shows that the name is asked for
  // last.
  Build(ResultsOn(QString()));
  ShowActive(&Game());
  Game().FCrewCombo->setCurrentIndex(1);
  EXPECT_TRUE(PressLaunchAndReadMessage().startsWith(QStringLiteral("Not every role has signed off.")));
  // The crew choice above is left as it is, so the NO-GO message has to come ahead of the one
  // about sign-offs.
  Game().FBoosterCombo->setCurrentIndex(1);
  Game().FMissionCombo->setCurrentIndex(2);
  ASSERT_EQ(Caption(Game().btnLaunch), QStringLiteral("NO-GO"));
  EXPECT_TRUE(PressLaunchAndReadMessage().startsWith(QStringLiteral("The review board says NO-GO.")));
  EXPECT_TRUE(Accepted.empty());
}

} // namespace
