// A build without Qt TextToSpeech speaks no callouts; the game is the same otherwise.
#include "AudioPorts_u.h"

namespace {

class TSilentSpeechPort : public TSpeechPort {
public:
  void Say(const QString&) override {}
  void StopSpeaking() override {}
};

} // namespace

std::unique_ptr<TSpeechPort> MakeSpeechPort() {
  return std::make_unique<TSilentSpeechPort>();
}
