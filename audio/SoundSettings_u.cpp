/*
 * Reads the three sound choices into one struct and writes each back under its own key, so that
 * storing one leaves the other two on their fallbacks.
 */
#include "SoundSettings_u.h"

#include "PlayerSettings_u.h"

#include <algorithm>

TSoundSettings LoadSoundSettings(bool ScreenReaderRunning) {
  // The user scope falls back on the system-wide file for every key the player has not set.
  const std::unique_ptr<QSettings> Settings = PlayerSettings();
  TSoundSettings Result;
  Result.Enabled = Settings->value("sound/enabled", true).toBool();
  bool Number = false;
  const int Volume = Settings->value("sound/volume", 50).toInt(&Number);
  // A value that is no number gives 50, not the 0 that toInt returns for it; a stored 140 gives
  // 100.
  Result.VolumePercent = Number ? std::clamp(Volume, 0, 100) : 50;
  Result.Guidance = Settings->value("sound/guidance", ScreenReaderRunning).toBool();
  return Result;
}

void StoreSoundEnabled(bool Enabled) {
  PlayerSettings()->setValue("sound/enabled", Enabled);
}

void StoreSoundVolume(int VolumePercent) {
  PlayerSettings()->setValue("sound/volume", std::clamp(VolumePercent, 0, 100));
}

void StoreAudioGuidance(bool Guidance) {
  PlayerSettings()->setValue("sound/guidance", Guidance);
}
