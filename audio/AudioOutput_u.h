// The game's speakers: the synthesiser written to Qt Multimedia's default output. Without a device
// or a sound server, or when the device goes away, the game plays on in silence with one line on
// stderr.
#pragma once

#include "AudioPorts_u.h"

#include <QAudioFormat>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

class TQtAudioPort : public QObject, public TAudioPort {
  Q_OBJECT
public:
  TQtAudioPort();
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

  TSynth FSynth;
  std::unique_ptr<QAudioSink> FSink;
  QIODevice* FOutput = nullptr;
  QTimer FFeedTimer;
  std::vector<int16_t> FSamples;
  int FIdleFeeds = 0;
  bool FFailed = false;
};
