// A voice that says one callout at a time: Qt TextToSpeech in the game's language for the game, a
// scripted one in tests. A voice is made, used and destroyed in the speech thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TVoice : public QObject {
  Q_OBJECT
public:
  // True from Speak until the callout has been said or stopped.
  virtual bool Speaking() const = 0;
  virtual void Speak(const QString& Text) = 0;
  virtual void Stop() = 0;

signals:
  // The callout has been said or stopped: the voice is free for the next.
  void Done();
};

// Makes the voice. It may take seconds (a speech server that starts or answers slowly), which is why
// it runs in the speech thread. Null when there is no voice, after one line on stderr says why.
using TVoiceMaker = std::function<std::unique_ptr<TVoice>()>;

std::unique_ptr<TVoice> MakeQtVoice();
