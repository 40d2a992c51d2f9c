// The game's speakers: the synthesiser written to Qt Multimedia's default output. Without a device
// or a sound server, or when the device goes away, the game plays on in silence with one line on
// stderr.
#pragma once

#include "AudioPorts_u.h"

#include <QAudioFormat>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// The output the port writes to: Qt Multimedia's sink on the default device in the game; in tests,
// one that can fail on cue, as a device does that is unplugged.
class TAudioSink : public QObject {
  Q_OBJECT
public:
  // The device to write to; null when the output did not open.
  virtual QIODevice* Start() = 0;
  virtual qint64 BytesFree() const = 0;
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  virtual bool Suspended() const = 0;
  // Stopped for good by an error: the device went away.
  virtual bool Broken() const = 0;

signals:
  void StateChanged();
};

// Makes the sink for the format with a buffer of BufferBytes; null when there is no output device.
using TAudioSinkMaker =
    std::function<std::unique_ptr<TAudioSink>(const QAudioFormat& Format, qsizetype BufferBytes)>;

std::unique_ptr<TAudioSink> MakeQtAudioSink(const QAudioFormat& Format, qsizetype BufferBytes);

class TQtAudioPort : public QObject, public TAudioPort {
  Q_OBJECT
public:
  explicit TQtAudioPort(TAudioSinkMaker MakeSink = MakeQtAudioSink);
  ~TQtAudioPort() override;

  void SetVoices(const TVoices& Voices) override;
  void PlayEffect(TSoundCue Cue) override;
  void Silence() override;
  void SetVolume(double Share) override;

  static QAudioFormat Format();

private:
  // Opens or wakes the output; false when there is nothing to play on.
  bool Wake();
  // Tops the output's buffer up with fresh samples; asleep once nothing sounds.
  void FeedTimerTimer();
  void SinkStateChanged();
  void GiveUp(const char* Why);

  TAudioSinkMaker FMakeSink;
  TSynth FSynth;
  std::unique_ptr<TAudioSink> FSink;
  QIODevice* FOutput = nullptr;
  QTimer FFeedTimer;
  std::vector<int16_t> FSamples;
  int FIdleFeeds = 0;
  bool FFailed = false;
};
