// What the mixer asks of the speakers and of the voice. The game's own ports synthesise and speak;
// a test's ports record what they were asked, so a flight's sounds can be checked without a device.
#pragma once

#include "Synth_u.h"

#include <QString>

#include <memory>

class TAudioPort {
public:
  virtual ~TAudioPort() = default;
  // The continuous sounds from now on.
  virtual void SetVoices(const TVoices& Voices) = 0;
  // A short effect from its start; the same effect still sounding is cut short.
  virtual void PlayEffect(TSoundCue Cue) = 0;
  // Everything stops at once.
  virtual void Silence() = 0;
  // The master volume, 0 to 1.
  virtual void SetVolume(double Share) = 0;
};

class TSpeechPort {
public:
  virtual ~TSpeechPort() = default;
  // Says Text in the game's language, after what is being said.
  virtual void Say(const QString& Text) = 0;
  // Stops speaking and forgets what was still to be said.
  virtual void StopSpeaking() = 0;
};

// The ports of this build: Qt Multimedia's output and Qt TextToSpeech's voice, or ports that keep
// silent where the game was built without those modules.
std::unique_ptr<TAudioPort> MakeAudioPort();
std::unique_ptr<TSpeechPort> MakeSpeechPort();
