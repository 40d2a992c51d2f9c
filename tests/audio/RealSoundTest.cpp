// The game's sound through a real sound server: a PulseAudio daemon of the test's own with a null
// sink, whose monitor the test records while a launch flies. The recorded samples must carry the
// engine after lift-off, fall silent after mute, and start within 50 ms of their event.
#include "AudioOutput_u.h"
#include "FlightSound_u.h"
#include "SoundMixer_u.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;

class TNoSpeech : public TSpeechPort {
public:
  void Say(const QString& /*Text*/) override {}
  void StopSpeaking() override {}
};

void Wait(int Ms) {
  QEventLoop Loop;
  QTimer::singleShot(Ms, &Loop, &QEventLoop::quit);
  Loop.exec();
}

// A PulseAudio daemon on a socket in a folder of its own, with one null sink as its default.
class TPrivatePulse {
public:
  bool Start(QString& Why) {
    const QString Program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (Program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
      Why = QStringLiteral("pulseaudio or parec is not installed (packages pulseaudio, pulseaudio-utils)");
      return false;
    }
    Socket = Folder.filePath(QStringLiteral("native"));
    QFile Script(Folder.filePath(QStringLiteral("default.pa")));
    if (!Script.open(QIODevice::WriteOnly)) {
      Why = QStringLiteral("cannot write the daemon's script");
      return false;
    }
    Script.write(QStringLiteral("load-module module-null-sink sink_name=orbivane_test\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                "set-default-sink orbivane_test\n")
                     .arg(Socket)
                     .toUtf8());
    Script.close();
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("HOME"), Folder.path());
    Environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), Folder.filePath(QStringLiteral("run")));
    Daemon.setProcessEnvironment(Environment);
    // As root (as in CI) the daemon warns and runs; it must not look for a session bus or a card.
    Daemon.start(Program, {QStringLiteral("-n"), QStringLiteral("-F"), Script.fileName(),
                           QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                           QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                           QStringLiteral("--system=no")});
    for (int Try = 0; Try < 50 && !QFile::exists(Socket); ++Try) {
      Wait(100);
    }
    if (!QFile::exists(Socket)) {
      Why = QStringLiteral("the daemon did not start: ") +
            QString::fromLocal8Bit(Daemon.readAllStandardError());
      return false;
    }
    qputenv("PULSE_SERVER", ("unix:" + Socket).toLocal8Bit());
    // An idle null sink renders in long blocks and its monitor stalls; a stream of zeros keeps it
    // running in small steps, so what the game plays reaches the monitor at once (and unchanged).
    KeepAlive.start(QStringLiteral("pacat"),
                    {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                     QStringLiteral("--latency-msec=10"), QStringLiteral("/dev/zero")});
    return KeepAlive.waitForStarted(3000);
  }
  ~TPrivatePulse() {
    for (QProcess* Process : {&KeepAlive, &Daemon}) {
      Process->kill();
      Process->waitForFinished(3000);
    }
  }

  QTemporaryDir Folder;
  QString Socket;
  QProcess Daemon;
  QProcess KeepAlive;
};

// The null sink's monitor, sample by sample, each block stamped with the time it arrived.
class TRecorder {
public:
  explicit TRecorder(QElapsedTimer& Clock) : FClock(Clock) {
    QObject::connect(&FProcess, &QProcess::readyReadStandardOutput, [this] { Take(); });
  }
  bool Start() {
    FProcess.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("orbivane_test.monitor"), QStringLiteral("--raw"),
                    QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                    QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10")});
    return FProcess.waitForStarted(3000);
  }
  void Stop() {
    FProcess.terminate();
    FProcess.waitForFinished(3000);
  }
  // The time, on the test's clock, at which the first frame louder than Threshold after AfterMs
  // was played into the sink (its block's arrival less the frames that followed it), or -1.
  double FirstLoudMs(double AfterMs, int Threshold) const {
    size_t Frame = 0;
    for (const auto& [ArrivedMs, End] : FBlocks) {
      for (; Frame < End; ++Frame) {
        if (ArrivedMs < AfterMs) {
          continue;
        }
        if (std::abs(FSamples[2 * Frame]) > Threshold || std::abs(FSamples[2 * Frame + 1]) > Threshold) {
          return ArrivedMs - 1000.0 * static_cast<double>(End - Frame) / Rate;
        }
      }
    }
    return -1;
  }
  // The share of silent frames among those that arrived between two times.
  double SilentShare(double FromMs, double ToMs) const {
    size_t Silent = 0;
    size_t Count = 0;
    size_t Begin = 0;
    for (const auto& [ArrivedMs, End] : FBlocks) {
      for (size_t Frame = Begin; ArrivedMs >= FromMs && ArrivedMs < ToMs && Frame < End; ++Frame) {
        Silent += FSamples[2 * Frame] == 0 && FSamples[2 * Frame + 1] == 0 ? 1U : 0U;
        ++Count;
      }
      Begin = End;
    }
    return Count > 0 ? static_cast<double>(Silent) / static_cast<double>(Count) : 1;
  }
  // The root mean square of the frames that arrived between two times.
  double Loudness(double FromMs, double ToMs) const {
    double Sum = 0;
    size_t Count = 0;
    size_t Begin = 0;
    for (const auto& [ArrivedMs, End] : FBlocks) {
      if (ArrivedMs >= FromMs && ArrivedMs < ToMs) {
        for (size_t I = 2 * Begin; I < 2 * End; ++I) {
          Sum += static_cast<double>(FSamples[I]) * FSamples[I];
          ++Count;
        }
      }
      Begin = End;
    }
    return Count > 0 ? std::sqrt(Sum / static_cast<double>(Count)) : -1;
  }
  void SaveWave(const QString& Path) const;

private:
  void Take() {
    const QByteArray Bytes = FProcess.readAllStandardOutput();
    FPending.append(Bytes);
    const qsizetype Whole = FPending.size() / 4 * 4;
    const size_t Old = FSamples.size();
    FSamples.resize(Old + static_cast<size_t>(Whole / 2));
    std::memcpy(FSamples.data() + Old, FPending.constData(), static_cast<size_t>(Whole));
    FPending.remove(0, Whole);
    FBlocks.push_back({static_cast<double>(FClock.nsecsElapsed()) / 1e6, FSamples.size() / 2});
  }

  QElapsedTimer& FClock;
  QProcess FProcess;
  QByteArray FPending;
  std::vector<int16_t> FSamples;
  std::vector<std::pair<double, size_t>> FBlocks;
};

void TRecorder::SaveWave(const QString& Path) const {
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly)) {
    return;
  }
  const auto Bytes = static_cast<uint32_t>(FSamples.size() * 2);
  auto Put32 = [&File](uint32_t Value) { File.write(reinterpret_cast<const char*>(&Value), 4); };
  auto Put16 = [&File](uint16_t Value) { File.write(reinterpret_cast<const char*>(&Value), 2); };
  File.write("RIFF");
  Put32(36 + Bytes);
  File.write("WAVEfmt ");
  Put32(16);
  Put16(1);
  Put16(2);
  Put32(Rate);
  Put32(Rate * 4);
  Put16(4);
  Put16(16);
  File.write("data");
  Put32(Bytes);
  File.write(reinterpret_cast<const char*>(FSamples.data()), Bytes);
}

// One daemon for the program: Qt Multimedia keeps its connection to the first server it meets.
class RealSound : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Pulse = new TPrivatePulse;
    Running = Pulse->Start(Why);
  }
  static void TearDownTestSuite() {
    delete Pulse;
    Pulse = nullptr;
  }
  void SetUp() override {
    if (!Running) {
      GTEST_SKIP() << "PulseAudio cannot run here, so the real sound is not checked: " << Why.toStdString();
    }
    SoundMixer().SetPorts(std::make_unique<TQtAudioPort>(), std::make_unique<TNoSpeech>());
    SoundMixer().ApplySettings({true, 80, false});
    Flight.Prepare(120000, 2400000, 3000, 5);
    Play();
  }
  // The launch's flight and its sounds exactly as its window plays them on every tick, on the
  // test's own schedule.
  void Play() { SoundMixer().Play(Sound.Update(SoundInputOf(Flight))); }
  void Fly(int Ticks) {
    for (int Tick = 0; Tick < Ticks; ++Tick) {
      Wait(16);
      Flight.Tick(0.016);
      Play();
    }
  }

  static TPrivatePulse* Pulse;
  static bool Running;
  static QString Why;
  TLaunchFlight Flight;
  TSonification Sound;
};

TPrivatePulse* RealSound::Pulse = nullptr;
bool RealSound::Running = false;
QString RealSound::Why;

TEST_F(RealSound, TheEngineIsHeardSoonAfterLiftOffAndMuteSilencesIt) {
  QElapsedTimer Clock;
  Clock.start();
  TRecorder Recorder(Clock);
  ASSERT_TRUE(Recorder.Start());
  // The monitor first hands over what the sink rendered before the recording began.
  Wait(1000);
  for (int Step = 0; Step < 17; ++Step) {
    Flight.CountdownStep();
    Play();
    Wait(40);
  }
  // The countdown's last sounds die away and the output goes to sleep before the engine lights.
  Wait(1500);
  const double QuietFrom = static_cast<double>(Clock.nsecsElapsed()) / 1e6 - 400;
  const double LiftOff = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
  Flight.CountdownStep();
  Play();
  ASSERT_TRUE(Flight.FlightRunning());
  Fly(90);
  const double Muted = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
  SoundMixer().ApplySettings({false, 80, false});
  Fly(50);
  const double End = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
  Wait(200);
  Recorder.Stop();
  if (const char* Wave = std::getenv("ORBIVANE_SOUND_WAV")) {
    Recorder.SaveWave(QString::fromLocal8Bit(Wave));
  }

  const double Latency = Recorder.FirstLoudMs(LiftOff, 300) - LiftOff;
  const double Before = Recorder.Loudness(QuietFrom, LiftOff);
  const double Engine = Recorder.Loudness(LiftOff + 200, Muted);
  const double After = Recorder.Loudness(Muted + 150, End);
  const double Dropped = Recorder.SilentShare(LiftOff + 200, Muted);
  std::printf("lift-off to first sample %.1f ms; loudness before %.0f, engine %.0f (%.1f %% silent), after "
              "mute %.0f\n",
              Latency, Before, Engine, 100 * Dropped, After);
  EXPECT_GE(Latency, 0) << "nothing was heard after lift-off";
  EXPECT_LE(Latency, 50);
  EXPECT_LT(Before, 100) << "silence before lift-off";
  EXPECT_GT(Engine, 1000) << "the engine roars";
  // A machine loaded far beyond its cores may drop a moment of sound; the roar is still there.
  EXPECT_LT(Dropped, 0.2) << "the roar drops out";
  EXPECT_LT(After, 100) << "silence after mute";
}

// Last: the server goes away for good, as a device does that is unplugged.
TEST_F(RealSound, AServerThatGoesAwayMidFlightLeavesOneLineAndTheFlightGoesOn) {
  for (int Step = 0; Step < 18; ++Step) {
    Flight.CountdownStep();
    Play();
  }
  ASSERT_TRUE(Flight.FlightRunning());
  Fly(30);
  testing::internal::CaptureStderr();
  Pulse->Daemon.kill();
  Pulse->Daemon.waitForFinished(3000);
  const double Before = Flight.Altitude();
  // Seconds of flight, so that even a loaded machine notices the loss within them.
  Fly(300);
  const std::string Said = testing::internal::GetCapturedStderr();
  EXPECT_GT(Flight.Altitude(), Before) << "the flight goes on";
  EXPECT_EQ(std::count(Said.begin(), Said.end(), '\n'), 1) << Said;
  EXPECT_NE(Said.find("went away"), std::string::npos) << Said;
}

} // namespace
