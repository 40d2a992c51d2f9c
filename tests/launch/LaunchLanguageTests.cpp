// The launch window in the player's language: a switch shows at once in every text it shows, says or
// paints, and going back to English shows exactly the English texts again.
#include "LanguageSwitch.h"
#include "LaunchFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

#include <functional>

namespace {

// Every text of the window a pupil reads or a screen reader says: the title, the labels, the buttons
// (shown or not) and the accessible names and descriptions.
QStringList WindowTexts(const TfrmLaunch& Launch) {
  QStringList Texts = {Launch.windowTitle()};
  for (const QLabel* Label : Launch.findChildren<const QLabel*>()) {
    Texts << Label->text();
  }
  for (const QAbstractButton* Button : Launch.findChildren<const QAbstractButton*>()) {
    Texts << Button->text();
  }
  for (const QWidget* Control : Launch.findChildren<const QWidget*>()) {
    Texts << Control->accessibleName() << Control->accessibleDescription();
  }
  Texts.removeAll(QString());
  return Texts;
}

class LaunchLanguageTest : public LaunchTest {
protected:
  void TearDown() override { Speak("en"); }

  // The scene's description follows the flight at most once a second; a second on, the window shows
  // the latest state in it at the next change, here a press that changes nothing.
  void CatchUpDescription() {
    Now += 1;
    Launch->FastButtonToggle(Launch->Flight().FastForward());
  }
};

TEST_F(LaunchLanguageTest, EveryTextFollowsALanguageSwitchAtOnceInEveryState) {
  const std::vector<std::pair<const char*, std::function<void()>>> States = {
      {"no design loaded", [] {}},
      {"counting down", [this] { Prepare(1000, 20000, 3000, 10); }},
      {"climbing, fast-forward",
       [this] {
         FinishCountdown();
         Launch->FastButtonToggle(true);
         Tick(0.5);
       }},
      {"paused", [this] { Launch->StartButtonClick(); }},
      {"orbit reached", [this] {
         Launch->StartButtonClick();
         FlyUntil([this] { return Launch->Flight().OrbitReached(); });
       }}};
  for (const auto& [State, Reach] : States) {
    Reach();
    CatchUpDescription();
    const QStringList English = WindowTexts(*Launch);
    Speak(PseudoLanguage);
    for (const QString& Text : WindowTexts(*Launch)) {
      EXPECT_TRUE(IsPseudo(Text)) << State << ": " << Text.toStdString();
    }
    Speak("en");
    EXPECT_EQ(WindowTexts(*Launch), English) << State;
  }
}

// The countdown's pictures are kept from frame to frame: a switch must not keep showing the English
// word, while the seconds, figures in every language, look the same.
TEST_F(LaunchLanguageTest, TheCountdownIsPaintedInTheLanguageOfTheMomentButItsSecondsAreFigures) {
  Prepare(1000, 20000, 10, 1);
  const QImage EnglishSeconds = Launch->ComposeSceneFrame();
  Speak(PseudoLanguage);
  EXPECT_EQ(Launch->ComposeSceneFrame(), EnglishSeconds);
  Speak("en");
  while (!Launch->Flight().LiftoffFlashing() || !Launch->Flight().CountdownVisible()) {
    Launch->CountdownTimerTimer();
  }
  const QImage EnglishLiftoff = Launch->ComposeSceneFrame();
  ASSERT_NE(EnglishLiftoff, EnglishSeconds);
  Speak(PseudoLanguage);
  const QImage PseudoLiftoff = Launch->ComposeSceneFrame();
  EXPECT_NE(PseudoLiftoff, EnglishLiftoff);
  EXPECT_NE(PseudoLiftoff, EnglishSeconds);
  Speak("en");
  EXPECT_EQ(Launch->ComposeSceneFrame(), EnglishLiftoff);
}

} // namespace
