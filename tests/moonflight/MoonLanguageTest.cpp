// The Moon flight in the player's language: every word it paints or tells a screen reader follows a
// switch at once, in every stage, and going back to English shows the English frame again.
#include "HeardTexts.h"
#include "LanguageSwitch.h"
#include "MoonFrame_u.h"
#include "MoonTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Words, as opposed to a figure alone or the game's name, which read the same in every language.
bool HasWords(const QString& Text) {
  static const QRegularExpression Letter(QStringLiteral("\\p{L}"));
  return Text.contains(Letter) && Text != QStringLiteral("ORBIVANE");
}

// A frame painted, with the words it told as it painted them.
struct TPainted {
  QImage Frame;
  QStringList Words;
};

TPainted PaintHeard(TMoonFlight& Flight) {
  THeardTexts Heard;
  TPainted Painted{Flight.Paint(), {}};
  for (const TPaintedText& Text : Heard.Texts()) {
    if (HasWords(Text.Text)) {
      Painted.Words << Text.Text;
    }
  }
  return Painted;
}

std::string Listed(const QStringList& Words) {
  return Words.join(QStringLiteral(" | ")).toStdString();
}

void Press(TMoonFlight& Flight, int Key) {
  Flight.Press(Key);
  Flight.Release(Key);
}

// Every stage the flight can show words in, and how a flight gets there.
using TStage = std::pair<const char*, std::function<void(TMoonFlight&)>>;
std::vector<TStage> Stages() {
  return {{"on the pad", [](TMoonFlight&) {}},
          {"ascent", [](TMoonFlight& Flight) { BringTo(Flight, fsLaunch); }},
          {"orbit", [](TMoonFlight& Flight) { BringTo(Flight, fsOrbit); }},
          {"orbit, paused",
           [](TMoonFlight& Flight) {
             BringTo(Flight, fsOrbit);
             Press(Flight, vkP);
           }},
          {"orbit captured",
           [](TMoonFlight& Flight) {
             BringTo(Flight, fsOrbit);
             Flight->SetFlightValues({OrbitTargetAltitude, 0.012, 0, 0, 80});
             Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
           }},
          {"orbit lost",
           [](TMoonFlight& Flight) {
             BringTo(Flight, fsOrbit);
             Flight->SetFlightValues({OrbitSafeMinimum - 1, -0.1, 0, 0, 80});
             Flight.Tick();
           }},
          {"landing, asked to leave",
           [](TMoonFlight& Flight) {
             BringTo(Flight, fsLanding);
             Press(Flight, vkEscape);
           }},
          {"automatic landing",
           [](TMoonFlight& Flight) {
             BringTo(Flight, fsLanding);
             Press(Flight, vkM);
           }},
          {"landed", [](TMoonFlight& Flight) { BringTo(Flight, fsLanded); }},
          {"crashed", [](TMoonFlight& Flight) { BringTo(Flight, fsCrashed); }}};
}

// Switched to the pseudo-language, Flight paints and tells every word in it at once; switched back,
// it paints the English frame again.
void ExpectEveryWordFollowsTheSwitch(TMoonFlight& Flight) {
  const TPainted English = PaintHeard(Flight);

  Speak(PseudoLanguage);
  const TPainted Pseudo = PaintHeard(Flight);
  EXPECT_EQ(Pseudo.Words.size(), English.Words.size()) << Listed(Pseudo.Words);
  for (const QString& Text : Pseudo.Words) {
    EXPECT_TRUE(IsPseudo(Text)) << Text.toStdString();
  }
  for (const QString& Text :
       {Flight->windowTitle(), Flight->accessibleName(), Flight->accessibleDescription()}) {
    EXPECT_TRUE(IsPseudo(Text)) << Text.toStdString();
  }

  Speak("en");
  const TPainted Back = PaintHeard(Flight);
  EXPECT_TRUE(Back.Words == English.Words) << Listed(Back.Words) << "\ninstead of\n" << Listed(English.Words);
  EXPECT_EQ(Flight->accessibleDescription().toStdString(), EnglishText(Flight->Flight().StatusText()));
  if (IsStill(Flight->Flight())) {
    EXPECT_EQ(Back.Frame, English.Frame) << "a frame where nothing moves is kept from paint to paint";
  }
}

class MoonLanguageTest : public ::testing::Test {
protected:
  void TearDown() override { Speak("en"); }
};

TEST_F(MoonLanguageTest, EveryPaintedAndSpokenWordFollowsASwitchAtOnceInEveryStage) {
  for (const auto& [State, Reach] : Stages()) {
    SCOPED_TRACE(State);
    TMoonFlight Flight;
    Reach(Flight);
    ExpectEveryWordFollowsTheSwitch(Flight);
  }
}

} // namespace
