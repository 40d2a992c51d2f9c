// The game's voice: Qt TextToSpeech in the game's language. Without a speech engine the callouts are
// not spoken (one line on stderr) and the tones still sound.
#pragma once

#include "AudioPorts_u.h"

#include <QObject>

#include <memory>

class QTextToSpeech;

class TQtSpeechPort : public QObject, public TSpeechPort {
  Q_OBJECT
public:
  TQtSpeechPort();
  ~TQtSpeechPort() override;

  void Say(const QString& Text) override;
  void StopSpeaking() override;

private:
  // The engine, made when first needed; null when there is none.
  QTextToSpeech* Engine();
  void SpeakNext();

  std::unique_ptr<QTextToSpeech> FEngine;
  bool FFailed = false;
  QStringList FQueue;
};
