/*
 * Decides what is heard from the frames, cues and callouts it is given, and hands that to the
 * audio and speech ports. The ports are created on first use by Audio() and Speech(); code that
 * only stops or adjusts something tests the pointers instead, so it does not open a device.
 * FVoices remembers what the audio port was last told, and must be cleared whenever the port is
 * replaced or silenced.
 */
#include "SoundMixer_u.h"

#include "Callouts_u.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>

TSoundMixer::TSoundMixer(const TSoundSettings& Settings) : FSettings(Settings) {}

TSoundMixer::~TSoundMixer() = default;

// Audio must not be null, since its volume is set at once. The remembered voices belong to the old
// port and are dropped, so the next frame with tones is sent to the new one.
void TSoundMixer::SetPorts(std::unique_ptr<TAudioPort> Audio, std::unique_ptr<TSpeechPort> Speech) {
  FAudio = std::move(Audio);
  FSpeech = std::move(Speech);
  FVoices = {};
  FPaused = false;
  FAudio->SetVolume(FSettings.VolumePercent / 100.0);
}

TAudioPort& TSoundMixer::Audio() {
  if (!FAudio) {
    FAudio = MakeAudioPort();
    FAudio->SetVolume(FSettings.VolumePercent / 100.0);
  }
  return *FAudio;
}

TSpeechPort& TSoundMixer::Speech() {
  if (!FSpeech) {
    FSpeech = MakeSpeechPort();
  }
  return *FSpeech;
}

// The single place where settings change. FSettings is replaced first, so whoever handles
// SettingsChanged reads the new values, and the signal is sent only for a real difference.
void TSoundMixer::Use(const TSoundSettings& Settings) {
  const TSoundSettings Before = FSettings;
  FSettings = Settings;
  if (Before.Enabled && !Settings.Enabled) {
    StopFlight();
  }
  if (Before.Guidance && !Settings.Guidance && FSpeech) {
    FSpeech->StopSpeaking();
  }
  // Without a port there is nothing to tell: Audio() sets the current volume when it makes one.
  if (Before.VolumePercent != Settings.VolumePercent && FAudio) {
    FAudio->SetVolume(Settings.VolumePercent / 100.0);
  }
  if (!(Before == Settings)) {
    emit SettingsChanged();
  }
}

void TSoundMixer::ApplySettings(const TSoundSettings& Settings) {
  Use(Settings);
}

// Stores just this one choice, so other settings that came in through ApplySettings are not saved
// along with it.
void TSoundMixer::ChooseEnabled(bool Enabled) {
  StoreSoundEnabled(Enabled);
  Use(With(&TSoundSettings::Enabled, Enabled));
}

void TSoundMixer::ChooseVolume(int VolumePercent) {
  StoreSoundVolume(VolumePercent);
  Use(With(&TSoundSettings::VolumePercent, VolumePercent));
}

void TSoundMixer::ChooseGuidance(bool Guidance) {
  StoreAudioGuidance(Guidance);
  Use(With(&TSoundSettings::Guidance, Guidance));
}

void TSoundMixer::Play(const TSoundFrame& Frame) {
  if (!FSettings.Enabled) {
    return;
  }
  if (FSettings.Guidance) {
    // Made with the flight's first frame: a voice takes seconds to start, and a flight's first
    // callout comes after its countdown.
    Speech();
  }
  // Silences once, on the tick where the pause begins. Clearing FVoices makes the first frame
  // after the pause differ from it, so the same tones as before are sent again instead of being
  // skipped as unchanged.
  if (Frame.Paused && !FPaused) {
    Audio().Silence();
    FVoices = {};
  }
  FPaused = Frame.Paused;
  const TVoices Voices = VoicesOf(Frame, FSettings.Guidance);
  // Ticks with unchanged voices do not reach the port.
  if (!(Voices == FVoices)) {
    Audio().SetVoices(Voices);
    FVoices = Voices;
  }
  for (const TSoundCue Cue : Frame.Cues) {
    Audio().PlayEffect(Cue);
  }
  if (FSettings.Guidance) {
    // Callouts are spoken in a paused frame too, which is how the word for the pause itself gets
    // out.
    for (const TCallout& Callout : Frame.Callouts) {
      Speech().Say(CalloutText(Callout));
    }
  }
}

void TSoundMixer::PlayCue(TSoundCue Cue) {
  if (FSettings.Enabled) {
    Audio().PlayEffect(Cue);
  }
}

void TSoundMixer::Say(const TCallout& Callout) {
  if (FSettings.Enabled) {
    Speech().Say(CalloutText(Callout));
  }
}

// Resets the pause and voice memory as well, so the next flight starts fresh.
void TSoundMixer::StopFlight() {
  if (FAudio) {
    FAudio->Silence();
  }
  if (FSpeech) {
    FSpeech->StopSpeaking();
  }
  FVoices = {};
  FPaused = false;
}

TSoundMixer& SoundMixer() {
  // Owned by the application, so that its device closes before Qt Multimedia goes.
  static QPointer<TSoundMixer> Mixer;
  // The QPointer becomes null when the application deletes the mixer, so a dead object is not
  // handed out. The application object must exist before the first call, or the mixer gets no
  // parent to delete it.
  if (!Mixer) {
    Mixer = new TSoundMixer(LoadSoundSettings(QAccessible::isActive()));
    Mixer->setParent(QCoreApplication::instance());
  }
  return *Mixer;
}
