// The player's sound controls, one row for the start screen and the design window: "Sound" on or
// off, the volume, and "Audio guidance". The row follows the mixer, so a change in one window or by
// Ctrl+M shows in every other.
#pragma once

#include <QWidget>

class QApplication;
class QCheckBox;
class QSlider;

class TSoundControls : public QWidget {
  Q_OBJECT
public:
  explicit TSoundControls(QWidget* Parent);

  QCheckBox* chkSound = nullptr;
  QSlider* trkVolume = nullptr;
  QCheckBox* chkGuidance = nullptr;

protected:
  void changeEvent(QEvent* Event) override;

private:
  void RetranslateUi();
  void ShowSettings();
  void chkSoundToggled(bool Checked);
  void trkVolumeValueChanged(int Value);
  void chkGuidanceToggled(bool Checked);
};

// Ctrl+M turns sound on and off in every window of the game (M alone stays the landing mode key).
void InstallSoundKeys(QApplication& App);
