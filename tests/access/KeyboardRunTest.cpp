// A whole run with the keyboard alone: from the start screen through the design, the launch and
// the Moon flight to the report, and back to the design. Time comes from the flight windows' fake
// clocks; every choice is a key press.
#include "AccessTestSupport.h"
#include "GameWindows.h"
#include "MoonPilot.h"
#include "QtTestSupport.h"
#include "Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The Moon flight's keys as real key presses and releases on its window.
Qt::Key QtKeyOf(int VirtualKey) {
  switch (VirtualKey) {
  case vkSpace:
    return Qt::Key_Space;
  case vkUp:
    return Qt::Key_Up;
  case vkDown:
    return Qt::Key_Down;
  case vkM:
    return Qt::Key_M;
  default:
    return Qt::Key_unknown;
  }
}

struct TMoonSeen {
  bool Landed = false;
  std::string Failure;
  QString Report;
  bool ReportHadFocus = false;
  bool ReportClosedByEscape = false;
};

// Flies the Moon flight on the keyboard: SPACE for the ascent, UP and DOWN into the capture
// window, M for the autopilot landing, Enter to leave; then reads the report that opens and closes it
// with Esc.
void FlyToTheMoonByKeyboard(QWidget* Modal, const std::shared_ptr<TMoonSeen>& Seen) {
  auto* Flight = qobject_cast<TForm1*>(Modal);
  if (Flight == nullptr) {
    Seen->Failure = "the Moon flight window did not come up";
    return;
  }
  TMoonPilot Pilot(*Flight, [Flight](int Key, bool Down) {
    Down ? QTest::keyPress(Flight, QtKeyOf(Key)) : QTest::keyRelease(Flight, QtKeyOf(Key));
  });
  Pilot.FlyToTouchdown();
  Seen->Landed = Flight->Flight().Stage() == fsLanded;
  if (!Seen->Landed) {
    Seen->Failure = "the flight ended in stage " + EnglishText(Flight->Flight().StageName());
  }
  QTest::keyClick(Flight, Seen->Landed ? Qt::Key_Return : Qt::Key_Escape);
  QWidget* Report = QApplication::activeModalWidget();
  if (Report == nullptr) {
    Seen->Failure = "no report followed the flight";
    return;
  }
  ShowActive(Report);
  if (auto* Box = Report->findChild<QPlainTextEdit*>()) {
    Seen->Report = Box->toPlainText();
    Seen->ReportHadFocus = Box->hasFocus();
  }
  PressKey(Qt::Key_Escape);
  Seen->ReportClosedByEscape = !Report->isVisible();
  Report->close();
}

TEST(KeyboardRun, FromTheStartScreenToTheReportAndBackToTheDesign) {
  TGameWindows Windows;
  TfrmStart& Start = Windows.Start;
  TfrmGame& Game = Windows.Game;
  TfrmLaunch& Launch = Windows.Launch;
  ShowActive(&Start);
  Windows.FinishLoading();
  PressKey(Qt::Key_Return);
  ASSERT_TRUE(Game.isVisible()) << "Enter on the focused Start button";
  ShowActive(&Game);

  // Two players, then each ticks both of their roles.
  ASSERT_TRUE(TabTo(Game.FCrewCombo));
  PressKey(Qt::Key_Down);
  ASSERT_EQ(Game.FCrewCombo->currentIndex(), 1);
  ASSERT_TRUE(TabTo(Game.FSignOffBox));
  for (int Role = 0; Role < 4; ++Role) {
    PressKey(Qt::Key_Space);
    PressKey(Qt::Key_Down);
  }
  ASSERT_TRUE(Game.AllSignedOff());
  PressAltKey(Qt::Key_L);
  ASSERT_TRUE(Launch.isVisible()) << "Alt+L";
  ShowActive(&Launch);

  double Now = 100;
  Launch.SetStopwatchClock([&Now]() { return Now; });
  for (int Tick = 0; Tick < 18 && !Launch.Flight().FlightRunning(); ++Tick) {
    Launch.CountdownTimerTimer();
  }
  for (int Step = 0; Step < 20000 && !IsShown(Launch, "ContinueButton"); ++Step) {
    Now += 0.05;
    Launch.AnimationTimerTimer();
  }
  ASSERT_TRUE(IsShown(Launch, "ContinueButton"));
  QPushButton* Continue = nullptr;
  for (QPushButton* Button : Launch.findChildren<QPushButton*>()) {
    if (Caption(Button).contains(QStringLiteral("continue to the Moon"))) {
      Continue = Button;
    }
  }
  ASSERT_NE(Continue, nullptr);
  ASSERT_TRUE(TabTo(Continue));

  auto Seen = std::make_shared<TMoonSeen>();
  PressKey(Qt::Key_Space);
  FlyToTheMoonByKeyboard(QApplication::activeModalWidget(), Seen);

  EXPECT_EQ(Seen->Failure, "");
  EXPECT_TRUE(Seen->Landed);
  EXPECT_TRUE(Seen->Report.contains(QStringLiteral("Flight: landed safely with")))
      << Seen->Report.toStdString();
  EXPECT_TRUE(Seen->ReportHadFocus) << "the report's text takes the focus, so the arrows scroll it";
  EXPECT_TRUE(Seen->ReportClosedByEscape);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Game.isVisible());
  EXPECT_FALSE(Launch.isVisible());
  EXPECT_FALSE(Game.AllSignedOff()) << "the next launch needs fresh sign-offs";
}

} // namespace
