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

// Once the output is open, Qt Multimedia still reports a sound server that goes away, in lines of
// its own: those are dropped for the program's life, so that the player gets the one line of GiveUp.
// Every other message passes on.
QtMessageHandler OtherMessages = nullptr;

void DropSoundServerComplaints(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (!Text.contains(QLatin1String("PulseAudioService:")) && !Text.contains(QLatin1String("Stream error"))) {
    OtherMessages(Type, Context, Text);
  }
}

void QuietSoundServerComplaints() {
  if (OtherMessages == nullptr) {
    OtherMessages = qInstallMessageHandler(DropSoundServerComplaints);
  }
}

class TQtAudioSink : public TAudioSink {
public:
  TQtAudioSink(const QAudioDevice& Device, const QAudioFormat& Format, qsizetype BufferBytes)
      : FSink(Device, Format) {
    FSink.setBufferSize(BufferBytes);
    connect(&FSink, &QAudioSink::stateChanged, this, &TAudioSink::StateChanged);
  }
  ~TQtAudioSink() override { FSink.stop(); }
  TQtAudioSink(const TQtAudioSink&) = delete;
  TQtAudioSink& operator=(const TQtAudioSink&) = delete;

  QIODevice* Start() override {
    QIODevice* Output = FSink.start();
    return FSink.error() == QAudio::NoError ? Output : nullptr;
  }
  qint64 BytesFree() const override { return FSink.bytesFree(); }
  void Suspend() override { FSink.suspend(); }
  void Resume() override { FSink.resume(); }
  bool Suspended() const override { return FSink.state() == QAudio::SuspendedState; }
  bool Broken() const override {
    return FSink.state() == QAudio::StoppedState && FSink.error() != QAudio::NoError;
  }

private:
  QAudioSink FSink;
};

} // namespace

std::unique_ptr<TAudioSink> MakeQtAudioSink(const QAudioFormat& Format, qsizetype BufferBytes) {
  const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
  if (Device.isNull()) {
    return nullptr;
  }
  return std::make_unique<TQtAudioSink>(Device, Format, BufferBytes);
}

TQtAudioPort::TQtAudioPort(TAudioSinkMaker MakeSink) : FMakeSink(std::move(MakeSink)), FSynth(SampleRate) {
  FFeedTimer.setTimerType(Qt::PreciseTimer);
  FFeedTimer.setInterval(FeedMs);
  connect(&FFeedTimer, &QTimer::timeout, this, &TQtAudioPort::FeedTimerTimer);
}

TQtAudioPort::~TQtAudioPort() = default;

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
    QuietSoundServerComplaints();
    const TQuietOpening Quiet;
    FSink = FMakeSink(Format(), SampleRate * BytesPerFrame * BufferMs / 1000);
    if (!FSink) {
      GiveUp("no audio output device");
      return false;
    }
    connect(FSink.get(), &TAudioSink::StateChanged, this, &TQtAudioPort::SinkStateChanged);
    FOutput = FSink->Start();
    if (FOutput == nullptr) {
      GiveUp("the audio output did not open");
      return false;
    }
  } else if (FSink->Suspended()) {
    FSink->Resume();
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
  const qint64 Frames = FSink->BytesFree() / BytesPerFrame;
  if (Frames > 0) {
    FSamples.resize(static_cast<size_t>(2 * Frames));
    FSynth.Render(FSamples.data(), static_cast<int>(Frames));
    FOutput->write(reinterpret_cast<const char*>(FSamples.data()), Frames * BytesPerFrame);
  }
  FIdleFeeds = FSynth.Idle() ? FIdleFeeds + 1 : 0;
  if (FIdleFeeds * FeedMs >= IdleMs) {
    FFeedTimer.stop();
    FSink->Suspend();
  }
}

void TQtAudioPort::SinkStateChanged() {
  if (FSink && FSink->Broken()) {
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

std::unique_ptr<TAudioPort> MakeAudioPort() {
  return std::make_unique<TQtAudioPort>();
}
