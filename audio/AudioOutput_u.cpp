#include "AudioOutput_u.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <iostream>

namespace {

constexpr int SampleRate = 44100;
constexpr int BytesPerFrame = 4; // two channels of 16 bits
// The samples queued ahead of the speakers: short, so that an effect starts well within 50 ms of
// its event, and topped up often enough that a busy moment does not run it dry.
constexpr int BufferMs = 30;
constexpr int FeedMs = 5;
// Silence this long lets the output sleep, so that still windows cost no CPU.
constexpr int IdleMs = 500;

// While the output opens, Qt Multimedia's own complaints about a missing server are dropped: the
// player gets the one line of GiveUp instead.
class TQuietOpening {
public:
  TQuietOpening() : FPrevious(qInstallMessageHandler(Drop)) {}
  ~TQuietOpening() { qInstallMessageHandler(FPrevious); }
  TQuietOpening(const TQuietOpening&) = delete;
  TQuietOpening& operator=(const TQuietOpening&) = delete;

private:
  static void Drop(QtMsgType /*Type*/, const QMessageLogContext& /*Context*/, const QString& /*Text*/) {}
  QtMessageHandler FPrevious;
};

} // namespace

TQtAudioPort::TQtAudioPort() : FSynth(SampleRate) {
  FFeedTimer.setTimerType(Qt::PreciseTimer);
  FFeedTimer.setInterval(FeedMs);
  connect(&FFeedTimer, &QTimer::timeout, this, &TQtAudioPort::FeedTimerTimer);
}

TQtAudioPort::~TQtAudioPort() {
  if (FSink) {
    FSink->stop();
  }
}

QAudioFormat TQtAudioPort::Format() {
  QAudioFormat Result;
  Result.setSampleRate(SampleRate);
  Result.setChannelCount(2);
  Result.setSampleFormat(QAudioFormat::Int16);
  return Result;
}

void TQtAudioPort::GiveUp(const char* Why) {
  std::cerr << "Orbivane: no sound (" << Why << "); the game goes on silently" << std::endl;
  FFailed = true;
  FFeedTimer.stop();
  FOutput = nullptr;
  if (FSink) {
    FSink->disconnect(this);
    FSink.release()->deleteLater();
  }
}

bool TQtAudioPort::Wake() {
  if (FFailed) {
    return false;
  }
  if (!FSink) {
    const TQuietOpening Quiet;
    const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
    if (Device.isNull()) {
      GiveUp("no audio output device");
      return false;
    }
    FSink = std::make_unique<QAudioSink>(Device, Format());
    FSink->setBufferSize(SampleRate * BytesPerFrame * BufferMs / 1000);
    connect(FSink.get(), &QAudioSink::stateChanged, this, &TQtAudioPort::SinkStateChanged);
    FOutput = FSink->start();
    if (FOutput == nullptr || FSink->error() != QAudio::NoError) {
      GiveUp("the audio output did not open");
      return false;
    }
  } else if (FSink->state() == QAudio::SuspendedState) {
    FSink->resume();
  }
  FIdleFeeds = 0;
  if (!FFeedTimer.isActive()) {
    FFeedTimer.start();
    FeedTimerTimer();
  }
  return true;
}

void TQtAudioPort::FeedTimerTimer() {
  if (!FSink || FOutput == nullptr) {
    return;
  }
  const qint64 Frames = FSink->bytesFree() / BytesPerFrame;
  if (Frames > 0) {
    FSamples.resize(static_cast<size_t>(2 * Frames));
    FSynth.Render(FSamples.data(), static_cast<int>(Frames));
    FOutput->write(reinterpret_cast<const char*>(FSamples.data()), Frames * BytesPerFrame);
  }
  FIdleFeeds = FSynth.Idle() ? FIdleFeeds + 1 : 0;
  if (FIdleFeeds * FeedMs >= IdleMs) {
    FFeedTimer.stop();
    FSink->suspend();
  }
}

void TQtAudioPort::SinkStateChanged() {
  if (FSink && FSink->state() == QAudio::StoppedState && FSink->error() != QAudio::NoError) {
    GiveUp("the audio device went away");
  }
}

void TQtAudioPort::SetVoices(const TVoices& Voices) {
  FSynth.SetVoices(Voices);
  const bool Sounds = Voices.EngineLevel > 0 || Voices.Guide.On || Voices.Reference.On || Voices.Beat.On;
  if (Sounds) {
    Wake();
  }
}

void TQtAudioPort::PlayEffect(TSoundCue Cue) {
  FSynth.Trigger(Cue);
  Wake();
}

void TQtAudioPort::Silence() {
  FSynth.Silence();
}

void TQtAudioPort::SetVolume(double Share) {
  FSynth.SetVolume(Share);
}
