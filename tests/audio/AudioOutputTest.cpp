// The game's speakers on a stand-in output that records what reaches it and can be unplugged on
// cue: a device that goes away mid-flight leaves the flight going on in silence with one line on
// stderr, and an output with nothing to play goes to sleep until the next sound.
#include "../launch/LaunchFixture.h"
#include "AudioOutput_u.h"
#include "RecordedSound.h"
#include "SoundMixer_u.h"

#include <QBuffer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What reached the stand-in output; outlives it, since the port lets a broken output go later.
struct TOutputLog {
  int Opened = 0;
  QByteArray Written;
  bool Suspended = false;
  bool Broken = false;
  QPointer<TAudioSink> Sink;

  void Unplug() {
    Broken = true;
    emit Sink->StateChanged();
  }
  // Any sample above a whisper among the bytes written from From on.
  bool HeardSince(qsizetype From) const {
    const auto* Samples = reinterpret_cast<const int16_t*>(Written.constData());
    const auto* End = Samples + Written.size() / 2;
    return std::any_of(Samples + From / 2, End, [](int16_t Sample) { return std::abs(Sample) > 30; });
  }
};

class TStandInSink : public TAudioSink {
public:
  explicit TStandInSink(TOutputLog& Log) : FLog(Log) {
    FOutput.setBuffer(&FLog.Written);
    ++FLog.Opened;
  }
  QIODevice* Start() override {
    FOutput.open(QIODevice::WriteOnly | QIODevice::Append);
    return &FOutput;
  }
  // Ten milliseconds of room at every feed, as a device that plays on.
  qint64 BytesFree() const override { return FLog.Suspended ? 0 : 441 * 4; }
  void Suspend() override { FLog.Suspended = true; }
  void Resume() override { FLog.Suspended = false; }
  bool Suspended() const override { return FLog.Suspended; }
  bool Broken() const override { return FLog.Broken; }

private:
  TOutputLog& FLog;
  QBuffer FOutput;
};

class TSilentSpeech : public TSpeechPort {
public:
  void Say(const QString& /*Text*/) override {}
  void StopSpeaking() override {}
};

class SoundOutput : public ::testing::Test, public TLaunchRig {
protected:
  void SetUp() override {
    SoundMixer().SetPorts(
        std::make_unique<TQtAudioPort>([this](const QAudioFormat& /*Format*/, qsizetype /*Bytes*/) {
          auto Sink = std::make_unique<TStandInSink>(Output);
          Output.Sink = Sink.get();
          return Sink;
        }),
        std::make_unique<TSilentSpeech>());
    SoundMixer().ApplySettings({true, 50, false});
  }
  void TearDown() override { RecordSound(); }

  TOutputLog Output;
};

TEST_F(SoundOutput, AnUnpluggedDeviceLeavesTheFlightGoingOnInSilenceWithOneLine) {
  Prepare(120000, 2400000, 3000, 5);
  FinishCountdown();
  Tick(0.03);
  ASSERT_TRUE(Output.HeardSince(0)) << "the engine reaches the device";
  testing::internal::CaptureStderr();
  Output.Unplug();
  const qsizetype Unplugged = Output.Written.size();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  QTest::qWait(50);
  const std::string Said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Launch->Flight().ThrustersDetached()) << "the flight goes on to separation";
  EXPECT_EQ(std::count(Said.begin(), Said.end(), '\n'), 1) << Said;
  EXPECT_NE(Said.find("went away"), std::string::npos) << Said;
  EXPECT_EQ(Output.Written.size(), Unplugged) << "nothing is written to a device that is gone";
  EXPECT_EQ(Output.Opened, 1) << "the output is not opened again and again";
  EXPECT_TRUE(Output.Sink.isNull()) << "the broken output is let go";
}

TEST_F(SoundOutput, WithNothingToPlayTheOutputSleepsUntilTheNextSound) {
  SoundMixer().PlayCue(scCountdownTick);
  ASSERT_TRUE(Output.HeardSince(0));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Output.Suspended; }, 5000)) << "silence lets the output sleep";
  const qsizetype Asleep = Output.Written.size();
  QTest::qWait(100);
  EXPECT_EQ(Output.Written.size(), Asleep) << "a sleeping output is not fed";
  SoundMixer().PlayCue(scHoldTick);
  EXPECT_FALSE(Output.Suspended);
  EXPECT_TRUE(Output.HeardSince(Asleep)) << "the next sound wakes it at once";
}

} // namespace
