// The program's one mixer: the flights hand it what each tick sounds like, the design window its
// verdict cues, the controls the player's choices. It decides what is heard (sound on or off, the
// volume, audio guidance) and passes that on to its audio and speech ports.
#pragma once

#include "AudioPorts_u.h"
#include "SoundSettings_u.h"

#include <QObject>

#include <memory>

class TSoundMixer : public QObject {
  Q_OBJECT
public:
  // The game's own ports are made when something is first to be heard, so a muted game never
  // opens a sound device.
  explicit TSoundMixer(const TSoundSettings& Settings);
  ~TSoundMixer() override;

  void SetPorts(std::unique_ptr<TAudioPort> Audio, std::unique_ptr<TSpeechPort> Speech);

  const TSoundSettings& Settings() const { return FSettings; }
  // Settings from outside the game (the command line): used, not stored.
  void ApplySettings(const TSoundSettings& Settings);
  // The player's own choices: used and stored.
  void ChooseEnabled(bool Enabled);
  void ChooseVolume(int VolumePercent);
  void ChooseGuidance(bool Guidance);
  void ToggleEnabled() { ChooseEnabled(!FSettings.Enabled); }

  // One tick of a flight.
  void Play(const TSoundFrame& Frame);
  void PlayCue(TSoundCue Cue);
  // Speaks a callout whether guidance is on or not: the player asked for it.
  void Say(const TCallout& Callout);
  // The flight's window is gone or hidden: its continuous sounds and its callouts stop.
  void StopFlight();

signals:
  void SettingsChanged();

private:
  TAudioPort& Audio();
  TSpeechPort& Speech();
  void Use(const TSoundSettings& Settings);
  // The current settings with one of them changed.
  template <typename TValue> TSoundSettings With(TValue TSoundSettings::*Field, TValue Value) const {
    TSoundSettings Result = FSettings;
    Result.*Field = Value;
    return Result;
  }

  TSoundSettings FSettings;
  std::unique_ptr<TAudioPort> FAudio;
  std::unique_ptr<TSpeechPort> FSpeech;
  TVoices FVoices;
  bool FPaused = false;
};

// The program's mixer, made on first use from the stored settings.
TSoundMixer& SoundMixer();
