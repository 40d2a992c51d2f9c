// The player's sound choices: on or off, the volume, audio guidance. A school sets its default once
// for every machine in the system-wide file (/etc/xdg/Orbivane/Orbivane.conf, group [sound]); the
// player's own choice is stored only when they change it, and wins over the school's.
#pragma once

struct TSoundSettings {
  bool Enabled = true;
  int VolumePercent = 50;
  bool Guidance = false;
  bool operator==(const TSoundSettings& Other) const = default;
};

// The stored choices over the school's over the defaults; audio guidance defaults to on while a
// screen reader runs.
TSoundSettings LoadSoundSettings(bool ScreenReaderRunning);
void StoreSoundEnabled(bool Enabled);
void StoreSoundVolume(int VolumePercent);
void StoreAudioGuidance(bool Guidance);
