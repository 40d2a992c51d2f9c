// What the launch and Moon flight windows ask the mixer to play, recorded by the test's audio
// ports: the countdown's ticks, the engine from lift-off to cut-off, one separation, silence while
// paused or muted, nothing stacked at fast-forward, and the status spoken on S.
#include "../launch/LaunchFixture.h"
#include "../moonflight/MoonTestSupport.h"
#include "Callouts_u.h"
#include "Language_u.h"
#include "MoonPilot.h"
#include "RecordedSound.h"
#include "SoundControls_u.h"
#include "SoundMixer_u.h"
#include "Translate_u.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the launch rig against recorded audio: a test drives the window, then reads the log for
// effects in order, spoken lines and the voices now sounding. A TVoices{} from the log stands for
// silence.
class FlightSounds : public ::testing::Test, public TLaunchRig {
protected:
  void SetUp() override {
    Log.Clear();
    // The mixer is shared by the whole program and tests here leave it changed (volume 30,
    // guidance off), so every test starts from sound on, volume 50 and guidance on.
    SoundMixer().ApplySettings({true, 50, true});
  }
  // Effects are copied into a local first so that both iterators come from the same vector.
  long Count(TSoundCue Cue) const {
    const std::vector<TSoundCue> Effects = Log.Effects();
    return std::count(Effects.begin(), Effects.end(), Cue);
  }
  // Bound while the fixture is constructed, so recording is in place before SetUp clears the log.
  TSoundLog& Log = RecordSound();
};

TEST_F(FlightSounds, LaunchTicksTheCountdownRoarsFromLiftOffAndSeparatesOnce) {
  Prepare(120000, 2400000, 3000, 5);
  // The level is read before each step, so the state after the 18th call is left to the tick that
  // follows the loop.
  for (int Step = 0; Step < 18; ++Step) {
    EXPECT_EQ(Log.Voices().EngineLevel, 0) << "the engine is silent before lift-off, step " << Step;
    Launch->CountdownTimerTimer();
  }
  // Ten ticks, then zero, then ignition make 12 effects for 18 steps, so at least six steps must
  // add none. Comparing the whole list also pins the order and rules out extra effects.
  std::vector<TSoundCue> Expected(10, scCountdownTick);
  Expected.insert(Expected.end(), {scCountdownZero, scIgnition});
  EXPECT_EQ(Log.Effects(), Expected);
  Tick(0.03);
  EXPECT_GT(Log.Voices().EngineLevel, 0);
  EXPECT_TRUE(Log.Voices().Guide.On) << "audio guidance gives the climb its tone";
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  // The condition never holds, so the flight runs on to the limit passed in and a second
  // separation would be counted.
  FlyUntil([] { return false; }, 1.0 / 32, 200);
  EXPECT_EQ(Count(scSeparation), 1);
}

TEST_F(FlightSounds, AnEmptyTankSilencesTheEngine) {
  Prepare(120000, 2400000, 100, 10);
  FinishCountdown();
  Tick(0.03);
  ASSERT_GT(Log.Voices().EngineLevel, 0);
  // The bar reaching zero ends the loop; one more tick is flown before the engine level is read.
  FlyUntil([this] { return ProgressBar(*Launch, "TankBar").value() == 0; });
  Tick(0.03);
  EXPECT_EQ(Log.Voices().EngineLevel, 0);
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  EXPECT_EQ(Count(scCrash), 1);
}

TEST_F(FlightSounds, PauseSilencesAndFastForwardNeverStacksAnEffect) {
  Prepare(120000, 2400000, 3000, 5);
  FinishCountdown();
  Tick(0.03);
  Launch->StartButtonClick();
  ASSERT_FALSE(Launch->Flight().FlightRunning());
  // Searched from the newest record backwards. The record shows that silence was asked for; the
  // voices check after it shows that nothing sounds now.
  const auto Silence = std::find_if(Log.Records.rbegin(), Log.Records.rend(),
                                    [](const TSoundRecord& R) { return R.Kind == TSoundRecord::rkSilence; });
  ASSERT_NE(Silence, Log.Records.rend()) << "pause silences what sounds";
  EXPECT_EQ(Log.Voices(), TVoices{});
  const size_t EffectsWhilePaused = Log.Effects().size();
  // A tick during the pause must add no effect, hence the count taken just before it.
  Tick(0.5);
  EXPECT_EQ(Log.Effects().size(), EffectsWhilePaused);
  EXPECT_EQ(Log.Voices(), TVoices{});

  // The same button that paused the flight resumes it.
  Launch->StartButtonClick();
  Launch->FastButtonToggle(true);
  Tick(0.03);
  EXPECT_GT(Log.Voices().EngineLevel, 0) << "resumed";
  // Four steps a tick: still one request per effect and tick, and one separation in all.
  size_t Before = Log.Records.size();
  // At each check, the effects recorded since the last one are gathered and sorted, which puts
  // equal cues side by side. Ignition, separation, ignition would sort to a neighbouring pair and
  // fail. Before is captured by reference, so each check starts where the previous one stopped.
  FlyUntil([&] {
    std::vector<TSoundCue> Tick;
    for (size_t I = Before; I < Log.Records.size(); ++I) {
      if (Log.Records[I].Kind == TSoundRecord::rkEffect) {
        Tick.push_back(Log.Records[I].Cue);
      }
    }
    Before = Log.Records.size();
    std::sort(Tick.begin(), Tick.end());
    EXPECT_EQ(std::adjacent_find(Tick.begin(), Tick.end()), Tick.end());
    return Launch->Flight().ThrustersDetached();
  });
  EXPECT_EQ(Count(scSeparation), 1);
}

TEST_F(FlightSounds, MutedNothingIsAskedAndCtrlMTurnsSoundBackOn) {
  InstallSoundKeys(*qApp);
  QTest::keyClick(Launch.get(), Qt::Key_M, Qt::ControlModifier);
  ASSERT_FALSE(SoundMixer().Settings().Enabled);
  // Cleared after muting, so the empty checks below cover only what the muted flight and the S key
  // ask for.
  Log.Clear();
  Prepare(120000, 2400000, 3000, 5);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  QTest::keyClick(Launch.get(), Qt::Key_S);
  EXPECT_TRUE(Log.Effects().empty());
  EXPECT_TRUE(Log.Spoken().empty());
  EXPECT_EQ(Log.Voices(), TVoices{});
  QTest::keyClick(Launch.get(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(SoundMixer().Settings().Enabled);
  Tick(0.03);
  EXPECT_GT(Log.Voices().EngineLevel, 0) << "the core stage is heard again";
}

TEST_F(FlightSounds, WithoutGuidanceOnlyTheEngineAndEffectsSoundButSStillSpeaks) {
  // The third setting is guidance; sound itself stays on.
  SoundMixer().ApplySettings({true, 50, false});
  Prepare(120000, 2400000, 3000, 5);
  FinishCountdown();
  Tick(0.03);
  EXPECT_GT(Log.Voices().EngineLevel, 0);
  EXPECT_FALSE(Log.Voices().Guide.On);
  EXPECT_TRUE(Log.Spoken().empty()) << "no callouts without guidance";
  QTest::keyClick(Launch.get(), Qt::Key_S);
  // Nothing was spoken before the key press, so this single line is the answer to S.
  ASSERT_EQ(Log.Spoken().size(), 1U);
  EXPECT_TRUE(Log.Spoken().front().contains(QStringLiteral("feet")));
}

TEST_F(FlightSounds, TheSoundRowFollowsTheMixerInEveryWindowAndSetsIt) {
  // The windows are declared before the rows built on them, so they are destroyed after them.
  QWidget Start;
  QWidget Design;
  TSoundControls First(&Start);
  TSoundControls Second(&Design);
  First.trkVolume->setValue(30);
  EXPECT_EQ(SoundMixer().Settings().VolumePercent, 30);
  EXPECT_EQ(Second.trkVolume->value(), 30);
  Second.chkSound->setChecked(false);
  EXPECT_FALSE(First.chkSound->isChecked());
  EXPECT_FALSE(First.trkVolume->isEnabled());
  // SetUp already turned guidance on, so it goes off first to make the second call a real change
  // that both rows must show.
  SoundMixer().ChooseGuidance(false);
  SoundMixer().ChooseGuidance(true);
  EXPECT_TRUE(First.chkGuidance->isChecked());
  EXPECT_TRUE(Second.chkGuidance->isChecked());
}

// The sound row's words and every callout in the language loaded; the row follows a switch at once.
TEST(SoundInAnotherLanguage, TheRowAndEveryCalloutSpeakIt) {
  QWidget Window;
  const TSoundControls Row(&Window);
  // Reads the row anew at each call, so the same five texts can be compared before, during and
  // after the switch.
  const auto RowTexts = [&Row]() {
    return QStringList{Row.chkSound->text(), Row.chkSound->toolTip(), Row.trkVolume->accessibleName(),
                       Row.chkGuidance->text(), Row.chkGuidance->toolTip()};
  };
  const QStringList English = RowTexts();
  InstallTranslations("en_XA");
  // No event loop runs here, and Qt posts the language change to windows, so it must be delivered
  // by hand before the texts are read.
  QCoreApplication::sendPostedEvents();
  QStringList Said = RowTexts();
  // Every figure a callout may carry; a quiet status says nothing.
  const std::vector<double> Figures = {1, -2, 3, 4};
  // Walks the enum by number, so a callout added between these two ends is covered without
  // touching the test.
  for (int Id = ciLiftoff; Id <= ciStatusEnded; ++Id)
    if (Id != ciStatusQuiet)
      Said.append(CalloutText({static_cast<TCalloutId>(Id), Figures}));
  // The source language returns before any check runs, as the texts are already collected and
  // other tests look for English words.
  InstallTranslations(SourceLanguage);
  QCoreApplication::sendPostedEvents();
  // The opening bracket marks a translated text in en_XA; an untranslated or empty one fails.
  for (const QString& Text : Said)
    EXPECT_TRUE(Text.startsWith(QLatin1Char('['))) << Text.toStdString();
  EXPECT_EQ(RowTexts(), English);
}

TEST_F(FlightSounds, MoonFlightAnnouncesItsStagesAndSpeaksTheStatusWhilePaused) {
  TMoonFlight Flight;
  // The pilot flies through the form's own key handlers, so the sounds come from the window as in
  // play.
  TMoonPilot Pilot(Flight.Form(), [&Flight](int Key, bool Down) {
    Down ? Flight->FormKeyDown(Key) : Flight->FormKeyUp(Key);
  });
  ASSERT_TRUE(Pilot.FlyToTouchdown());
  for (const TSoundCue Cue : {scIgnition, scOrbitCaptured, scTouchdown}) {
    EXPECT_EQ(Count(Cue), 1) << Cue;
  }
  EXPECT_GE(Count(scHoldTick), 2);
  const std::vector<QString> Spoken = Log.Spoken();
  EXPECT_TRUE(std::any_of(Spoken.begin(), Spoken.end(),
                          [](const QString& Text) { return Text.contains(QStringLiteral("500 metres")); }));
  // Drops the first flight's records, so what is spoken below belongs to the new flight, which is
  // started and then paused.
  Log.Clear();
  Flight->FormKeyDown(vkR);
  Flight->FormKeyDown(vkSpace);
  Flight->FormKeyDown(vkP);
  ASSERT_TRUE(Flight->Flight().Paused());
  QTest::keyClick(&Flight.Form(), Qt::Key_S);
  ASSERT_FALSE(Log.Spoken().empty());
  EXPECT_TRUE(Log.Spoken().back().contains(QStringLiteral("Ascent")));
  EXPECT_EQ(Log.Voices(), TVoices{}) << "nothing sounds while paused";
}

} // namespace
