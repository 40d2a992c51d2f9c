// A build without Qt Multimedia plays nothing; the game is the same otherwise.
#include "AudioPorts_u.h"

namespace {

class TSilentAudioPort : public TAudioPort {
public:
  void SetVoices(const TVoices&) override {}
  void PlayEffect(TSoundCue) override {}
  void Silence() override {}
  void SetVolume(double) override {}
};

} // namespace

std::unique_ptr<TAudioPort> MakeAudioPort() {
  return std::make_unique<TSilentAudioPort>();
}
