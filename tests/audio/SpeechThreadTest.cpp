// The voice in its own thread, with a scripted voice whose making waits until the test lets it go
// and whose callouts last until the test ends them: the game's thread never waits for the voice,
// only the newest callouts are said, stopping forgets the rest, and a voice that never starts does
// not hold up the program's end.
#include "Speech_u.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TScriptedVoice;

// What the speech thread did, read by the test's thread.
class TVoiceScript {
public:
  // The voice's making waits for this, at most until the test would have failed anyway.
  QSemaphore MayMake;
  static constexpr int MakingWaitMs = 20000;

  void Record(const QString& Text) {
    const QMutexLocker Lock(&FMutex);
    FSaid.append(Text);
  }
  QStringList Said() {
    const QMutexLocker Lock(&FMutex);
    return FSaid;
  }
  void Set(bool TVoiceScript::*Flag) {
    const QMutexLocker Lock(&FMutex);
    this->*Flag = true;
  }
  bool Get(bool TVoiceScript::*Flag) {
    const QMutexLocker Lock(&FMutex);
    return this->*Flag;
  }
  void SetVoice(TScriptedVoice* Voice) {
    const QMutexLocker Lock(&FMutex);
    FVoice = Voice;
  }
  // Ends the callout being said, in the voice's own thread.
  void EndCallout();
  int Stops() {
    const QMutexLocker Lock(&FMutex);
    return FStops;
  }
  void CountStop() {
    const QMutexLocker Lock(&FMutex);
    ++FStops;
  }

  bool Making = false;
  bool GaveUpWaiting = false;
  bool VoiceGone = false;

private:
  QMutex FMutex;
  QStringList FSaid;
  QPointer<TScriptedVoice> FVoice;
  int FStops = 0;
};

class TScriptedVoice : public TVoice {
public:
  explicit TScriptedVoice(TVoiceScript& Script) : FScript(Script) { FScript.SetVoice(this); }
  ~TScriptedVoice() override { FScript.Set(&TVoiceScript::VoiceGone); }
  TScriptedVoice(const TScriptedVoice&) = delete;
  TScriptedVoice& operator=(const TScriptedVoice&) = delete;

  bool Speaking() const override { return FSpeaking; }
  void Speak(const QString& Text) override {
    FSpeaking = true;
    FScript.Record(Text);
  }
  void Stop() override {
    FScript.CountStop();
    EndCallout();
  }
  void EndCallout() {
    if (FSpeaking) {
      FSpeaking = false;
      emit Done();
    }
  }

private:
  TVoiceScript& FScript;
  bool FSpeaking = false;
};

void TVoiceScript::EndCallout() {
  const QMutexLocker Lock(&FMutex);
  QMetaObject::invokeMethod(FVoice.data(), &TScriptedVoice::EndCallout, Qt::QueuedConnection);
}

TVoiceMaker ScriptedVoiceMaker(TVoiceScript& Script) {
  return [&Script]() -> std::unique_ptr<TVoice> {
    Script.Set(&TVoiceScript::Making);
    if (!Script.MayMake.tryAcquire(1, TVoiceScript::MakingWaitMs)) {
      Script.Set(&TVoiceScript::GaveUpWaiting);
    }
    return std::make_unique<TScriptedVoice>(Script);
  };
}

bool SaidBecomes(TVoiceScript& Script, const QStringList& Expected) {
  return QTest::qWaitFor([&] { return Script.Said() == Expected; }, 5000);
}

TEST(SpeechThread, TheGameGoesOnWhileTheVoiceStartsAndOnlyTheNewestCalloutsAreSaid) {
  TVoiceScript Script;
  TQtSpeechPort Port(ScriptedVoiceMaker(Script));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Script.Get(&TVoiceScript::Making); }, 5000))
      << "the voice starts before the first callout, so that it is ready in time";
  for (const char* Text : {"one", "two", "three", "four", "five"}) {
    Port.Say(QString::fromLatin1(Text));
  }
  // Had Say waited for the voice, the voice would only now be let go, long after it gave up.
  Script.MayMake.release();
  EXPECT_TRUE(SaidBecomes(Script, {QStringLiteral("four")})) << Script.Said().join(',').toStdString();
  EXPECT_FALSE(Script.Get(&TVoiceScript::GaveUpWaiting)) << "the game's thread waited for the voice";
  Script.EndCallout();
  EXPECT_TRUE(SaidBecomes(Script, {QStringLiteral("four"), QStringLiteral("five")}))
      << "the next callout follows when the voice is free: " << Script.Said().join(',').toStdString();
}

TEST(SpeechThread, StoppingEndsTheCalloutAndForgetsTheWaitingOnes) {
  TVoiceScript Script;
  Script.MayMake.release();
  TQtSpeechPort Port(ScriptedVoiceMaker(Script));
  Port.Say(QStringLiteral("a"));
  ASSERT_TRUE(SaidBecomes(Script, {QStringLiteral("a")}));
  Port.Say(QStringLiteral("b"));
  Port.Say(QStringLiteral("c"));
  Port.StopSpeaking();
  Port.Say(QStringLiteral("d"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Script.Said().size() == 2; }, 5000));
  EXPECT_EQ(Script.Said(), (QStringList{QStringLiteral("a"), QStringLiteral("d")}));
  EXPECT_EQ(Script.Stops(), 1);
}

TEST(SpeechThread, AVoiceThatNeverStartsDoesNotHoldUpTheProgramsEnd) {
  TVoiceScript Script;
  auto Port = std::make_unique<TQtSpeechPort>(ScriptedVoiceMaker(Script));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Script.Get(&TVoiceScript::Making); }, 5000));
  Port->Say(QStringLiteral("lift-off"));
  Port.reset();
  EXPECT_FALSE(Script.Get(&TVoiceScript::GaveUpWaiting)) << "the end waited for the voice";
  // Once made, the voice goes with its thread, which nothing waits for any more.
  Script.MayMake.release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Script.Get(&TVoiceScript::VoiceGone); }, 5000));
  EXPECT_EQ(Script.Said(), QStringList{}) << "nothing is said after the end";
}

} // namespace
