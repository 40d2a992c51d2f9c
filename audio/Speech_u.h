// The game's voice, in a thread of its own: a speech server that is slow to start or to answer (it
// can take many seconds) never holds up the game. The game's thread only leaves the callouts it
// wants said; the speech thread says the newest of them whenever the voice is free.
#pragma once

#include "AudioPorts_u.h"
#include "Voice_u.h"

#include <memory>

class QThread;
class TSpeechWorker;
class TWaitingCallouts;

class TQtSpeechPort : public TSpeechPort {
public:
  explicit TQtSpeechPort(TVoiceMaker MakeVoice = MakeQtVoice);
  ~TQtSpeechPort() override;
  TQtSpeechPort(const TQtSpeechPort&) = delete;
  TQtSpeechPort& operator=(const TQtSpeechPort&) = delete;

  void Say(const QString& Text) override;
  void StopSpeaking() override;

private:
  std::shared_ptr<TWaitingCallouts> FWaiting;
  std::unique_ptr<QThread> FThread;
  // Lives in FThread and is deleted there when the thread ends.
  TSpeechWorker* FWorker = nullptr;
};
