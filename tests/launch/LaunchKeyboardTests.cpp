// The launch window with the keyboard alone and through the accessibility interface.
#include "LaunchFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sends both events straight to the window and returns when they are handled, so neither focus nor
// an active window is needed. sendEvent does not take ownership, which is why the events can live
// on the stack.
void PressKey(QWidget* Window, Qt::Key Key) {
  QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(Window, &Press);
  QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
  QApplication::sendEvent(Window, &Release);
}

// A button pressed by its Alt letter shows itself pressed for a moment before it acts.
bool WaitFor(const std::function<bool()>& Done) {
  // Done is tried before the first wait, so a condition that already holds costs no time. The
  // limit is 300 rounds of 10 ms, about three seconds. qWait runs the event loop, so the window's
  // own running timers can fire meanwhile.
  for (int Round = 0; Round < 300 && !Done(); ++Round) {
    QTest::qWait(10);
  }
  // Asked once more, so a condition met during the last wait still counts.
  return Done();
}

class LaunchKeyboardTest : public LaunchTest {
protected:
  void SetUp() override {
    Launch->show();
    Launch->activateWindow();
    // Key focus exists only in an active window: without one, focusWidget() returns null and Walk
    // would stop at once. Setting it here avoids depending on a window manager to grant the
    // activation.
    QApplication::setActiveWindow(Launch.get());
  }

  void TearDown() override { Launch->hide(); }

  // Captions follow the flight, so a button must be looked up by what it shows now: the tests ask
  // for "Start" during the countdown and "Pause" in flight.
  QPushButton* Button(const char* Caption) {
    auto* Found = FindByText<QPushButton>(Launch.get(), Caption);
    EXPECT_NE(Found, nullptr) << Caption;
    return Found;
  }

  // The captions of the controls that Key visits, starting from the first, until it comes back.
  std::vector<std::string> Walk(QWidget* First, Qt::Key Key) {
    First->setFocus(Qt::TabFocusReason);
    std::vector<std::string> Visited;
    // The longest expected round is six entries, five controls and the first one again. A focus
    // order that never came back would stop at ten entries and fail the comparison.
    for (int Step = 0; Step < 10; ++Step) {
      QWidget* Focused = QApplication::focusWidget();
      if (Focused == nullptr) {
        break;
      }
      auto* AsButton = qobject_cast<QPushButton*>(Focused);
      // The ampersand marks the Alt letter and is not part of the visible caption. A control that
      // is not a push button is listed by its class name, so an unexpected stop shows up in the
      // failure message.
      Visited.push_back(AsButton != nullptr ? AsButton->text().remove(QLatin1Char('&')).toStdString()
                                            : Focused->metaObject()->className());
      // Step 0 is First itself, so the return is looked for from step 1 on. The first caption
      // therefore stands at both ends of the list.
      if (Step > 0 && Focused == First) {
        break;
      }
      QTest::keyClick(Focused, Key);
    }
    return Visited;
  }
};

TEST_F(LaunchKeyboardTest, TabVisitsEveryControlInReadingOrderAndComesBackToTheFirst) {
  Prepare(1000, 40000, 0, 0);
  // The Continue button is still hidden here and Tab passes over it. Once shown, it joins the
  // round as the last stop before the first control.
  const std::vector<std::string> Panel = {"Start", "Reset", "< Back to design", "Fast x4", "Start"};
  EXPECT_EQ(Walk(Button("Start"), Qt::Key_Tab), Panel);
  FinishCountdown();
  FlyUntil([this] { return IsShown(*Launch, "ContinueButton"); });
  const std::vector<std::string> WithContinue = {
      "Pause", "Reset", "< Back to design", "Fast x4", "Orbit reached: continue to the Moon >", "Pause"};
  EXPECT_EQ(Walk(Button("Pause"), Qt::Key_Tab), WithContinue);
  const std::vector<std::string> Backwards = {
      "Pause", "Orbit reached: continue to the Moon >", "Fast x4", "< Back to design", "Reset", "Pause"};
  EXPECT_EQ(Walk(Button("Pause"), Qt::Key_Backtab), Backwards);
}

TEST_F(LaunchKeyboardTest, EnterAndSpacePressTheFocusedButton) {
  Prepare(1000, 40000, 0, 0);
  FinishCountdown();
  // Moves the rocket off the ground, so that the altitude of 0 checked below can come only from
  // the reset.
  Tick(1.0 / 32);
  QPushButton* Fast = Button("Fast x4");
  Fast->setFocus(Qt::TabFocusReason);
  // Return switches fast-forward on and Space switches it off again, so each key must have acted
  // once. Reset is then pressed with Key_Enter, which is the keypad key in Qt.
  QTest::keyClick(Fast, Qt::Key_Return);
  EXPECT_TRUE(Launch->Flight().FastForward());
  QTest::keyClick(Fast, Qt::Key_Space);
  EXPECT_FALSE(Launch->Flight().FastForward());
  QPushButton* Reset = Button("Reset");
  Reset->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Reset, Qt::Key_Enter);
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
}

TEST_F(LaunchKeyboardTest, AltAndTheUnderlinedLetterPressEachButton) {
  Prepare(1000, 40000, 0, 0);
  FinishCountdown();
  struct TCase {
    Qt::Key Key;
    std::function<bool()> Done;
  };
  // The order matters, as each case starts from the state the one before left: P pauses the
  // flight, U resumes it from the changed caption, R returns it to the countdown and B hides the
  // window.
  const std::vector<TCase> Cases = {
      {Qt::Key_P, [this] { return ShownText(*Launch, "StartButton") == "Resume"; }},
      {Qt::Key_U, [this] { return ShownText(*Launch, "StartButton") == "Pause"; }},
      {Qt::Key_F, [this] { return Launch->Flight().FastForward(); }},
      {Qt::Key_R,
       [this] {
         return EnglishText(CountdownText(Launch->Flight())) == "10" && TimerRuns(*Launch, "CountdownTimer");
       }},
      {Qt::Key_B, [this] { return !Launch->isVisible(); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(QKeySequence(Case.Key).toString().toStdString());
    // The key goes to the native window and not to a widget, so it takes the route of a real key
    // press, on which Qt matches Alt shortcuts. windowHandle() is there because SetUp has shown
    // the window.
    QTest::keyClick(Launch->windowHandle(), Case.Key, Qt::AltModifier);
    EXPECT_TRUE(WaitFor(Case.Done));
  }
  // The loop ended with the window hidden and the flight reset, so it must be shown and flown
  // again before Continue appears.
  Launch->show();
  FinishCountdown();
  FlyUntil([this] { return IsShown(*Launch, "ContinueButton"); });
  int Continued = 0;
  QObject::connect(Launch.get(), &TfrmLaunch::OnContinue, Launch.get(), [&Continued] { ++Continued; });
  QTest::keyClick(Launch->windowHandle(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&Continued] { return Continued == 1; }));
}

// Walks the tree depth first from Node, which must not be null, and adds the class of each
// nameless element. A name of blanks counts as none.
void CollectUnnamed(QAccessibleInterface* Node, std::vector<std::string>& Unnamed) {
  // Roles a screen reader announces by name. Elements with other roles, such as plain containers,
  // may stay unnamed.
  static const std::vector<QAccessible::Role> MustBeNamed = {
      QAccessible::Button,     QAccessible::CheckBox, QAccessible::ProgressBar, QAccessible::Graphic,
      QAccessible::StaticText, QAccessible::List,     QAccessible::EditableText};
  const QString Name = Node->text(QAccessible::Name);
  if (Name.trimmed().isEmpty() &&
      std::find(MustBeNamed.begin(), MustBeNamed.end(), Node->role()) != MustBeNamed.end()) {
    // An accessible element need not have a QObject behind it; such a one is reported as "?".
    Unnamed.push_back(Node->object() != nullptr ? Node->object()->metaObject()->className() : "?");
  }
  for (int I = 0; I < Node->childCount(); ++I) {
    CollectUnnamed(Node->child(I), Unnamed);
  }
}

// Depth first, with Node itself tried before its children, so the first match in tree order wins.
// Returns null if the role does not occur.
QAccessibleInterface* FindRole(QAccessibleInterface* Node, QAccessible::Role Role) {
  if (Node->role() == Role) {
    return Node;
  }
  for (int I = 0; I < Node->childCount(); ++I) {
    if (QAccessibleInterface* Found = FindRole(Node->child(I), Role)) {
      return Found;
    }
  }
  return nullptr;
}

TEST_F(LaunchKeyboardTest, EveryControlHasANameAndTheSceneIsADescribedPicture) {
  Prepare(1000, 40000, 3000, 10);
  FinishCountdown();
  // Flown this far so that the Continue button is shown and checked along with the others.
  FlyUntil([this] { return IsShown(*Launch, "ContinueButton"); });
  QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(Launch.get());
  ASSERT_NE(Window, nullptr);
  std::vector<std::string> Unnamed;
  CollectUnnamed(Window, Unnamed);
  EXPECT_TRUE(Unnamed.empty()) << "unnamed: " << ::testing::PrintToString(Unnamed);
  QAccessibleInterface* Scene = FindRole(Window, QAccessible::Graphic);
  ASSERT_NE(Scene, nullptr);
  EXPECT_EQ(Scene->text(QAccessible::Name), QStringLiteral("Launch scene"));
  // Just the start is compared, because the rest carries the flight's changing values.
  EXPECT_TRUE(Scene->text(QAccessible::Description).startsWith(QStringLiteral("Flight status: ")));
}

// Speech would be flooded by a description that changed with every tick.
TEST_F(LaunchKeyboardTest, TheSceneDescriptionFollowsTheFlightAtMostOnceASecond) {
  Prepare(1000, 20000, 3000, 10);
  // Moves the clock on by a second so that the countdown step may renew the description, which
  // then reads 9.
  Now += 1;
  Launch->CountdownTimerTimer();
  // Looks the scene up afresh at each call. If it is not found, the empty text fails the
  // comparison instead of crashing the test.
  const auto Description = [this] {
    QAccessibleInterface* Scene =
        FindRole(QAccessible::queryAccessibleInterface(Launch.get()), QAccessible::Graphic);
    return Scene != nullptr ? Scene->text(QAccessible::Description).toStdString() : std::string();
  };
  EXPECT_EQ(Description(), "Flight status: ready, countdown 9, altitude 0 ft, speed 0 m/s, fuel 3,000 gal");
  FinishCountdown();
  // Sixteen steps make half a second, so the old text must still stand although the rocket is
  // already flying. The next sixteen complete the second.
  for (int I = 0; I < 16; ++I) {
    Tick(1.0 / 32);
  }
  EXPECT_EQ(Description(), "Flight status: ready, countdown 9, altitude 0 ft, speed 0 m/s, fuel 3,000 gal");
  for (int I = 0; I < 16; ++I) {
    Tick(1.0 / 32);
  }
  // After one second at 20000 / 1000 - 9.81 = 10.19 the speed shows as 10, the height is about 5.1
  // m or 17 ft, and a burn of 10 a second leaves 2,990 of 3,000.
  EXPECT_EQ(Description(), "Flight status: ascending, altitude 17 ft, speed 10 m/s, fuel 2,990 gal");
}

// ---- Fast-forward ------------------------------------------------------------------------------

TEST_F(LaunchTest, TheFKeyAndTheButtonSwitchFastForwardOnAndOffAlike) {
  auto* Fast = FindByText<QPushButton>(Launch.get(), "Fast x4");
  ASSERT_NE(Fast, nullptr);
  PressKey(Launch.get(), Qt::Key_F);
  EXPECT_TRUE(Launch->Flight().FastForward());
  EXPECT_TRUE(Fast->isChecked());
  // Sets the two presses a second apart, so that the second is not taken for the repeat of a held
  // key.
  Now += 1;
  PressKey(Launch.get(), Qt::Key_F);
  EXPECT_FALSE(Launch->Flight().FastForward());
  EXPECT_FALSE(Fast->isChecked());
  Fast->click();
  EXPECT_TRUE(Launch->Flight().FastForward());
}

// A held F repeats on X11 as releases and presses that Qt does not always mark as repeats: still
// one press.
TEST_F(LaunchTest, AHeldFKeySwitchesFastForwardOnce) {
  Now += 1;
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
  QApplication::sendEvent(Launch.get(), &Press);
  // Each round is a release and a press 0.04 seconds apart, with the auto-repeat flag left at its
  // default of false. The check must be inside the loop: if each press switched, the first and ten
  // repeats would make eleven and end switched on as well.
  for (int Repeat = 0; Repeat < 10; ++Repeat) {
    Now += 0.04;
    QKeyEvent Released(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier);
    QApplication::sendEvent(Launch.get(), &Released);
    QKeyEvent Pressed(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
    QApplication::sendEvent(Launch.get(), &Pressed);
    EXPECT_TRUE(Launch->Flight().FastForward()) << "repeat " << Repeat;
  }
}

} // namespace
