/*
 * Shows the sound settings as a row of controls and catches Ctrl+M for the whole application. The
 * mixer holds the settings, the row only mirrors them: a click or drag goes to one of the mixer's
 * Choose methods, and its SettingsChanged signal brings the result back through ShowSettings. The
 * key takes the same way through ToggleEnabled, so the visible rows follow it without knowing
 * about it.
 */
#include "SoundControls_u.h"

#include "Scale_u.h"
#include "SoundMixer_u.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Sees every key of the application before any window does.
class TSoundKeys : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::KeyPress) {
      const auto* Key = static_cast<QKeyEvent*>(Event);
      // The modifiers must be exactly Ctrl, so plain M and Ctrl+Shift+M pass through to the
      // windows.
      if (Key->key() == Qt::Key_M && Key->modifiers() == Qt::ControlModifier) {
        // A held key repeats its press. The repeats are swallowed below but do not toggle, or the
        // sound would flip on and off until the key is released.
        if (!Key->isAutoRepeat()) {
          SoundMixer().ToggleEnabled();
        }
        // Ends the delivery here. Otherwise the same press could travel on to a widget, pass this
        // filter again and undo the toggle.
        return true;
      }
    }
    return QObject::eventFilter(Watched, Event);
  }
};

} // namespace

TSoundControls::TSoundControls(QWidget* Parent) : QWidget(Parent) {
  chkSound = new QCheckBox(this);
  trkVolume = new QSlider(Qt::Horizontal, this);
  // Whole percent, as the mixer expects: it divides the value by 100 for the audio port.
  trkVolume->setRange(0, 100);
  trkVolume->setPageStep(10);
  trkVolume->setMinimumWidth(Sc(this, 80));
  chkGuidance = new QCheckBox(this);
  RetranslateUi();
  auto* Row = new QHBoxLayout(this);
  Row->setContentsMargins(Sc(this, 6), Sc(this, 2), Sc(this, 6), Sc(this, 2));
  Row->addWidget(chkSound);
  Row->addWidget(trkVolume, 1);
  Row->addWidget(chkGuidance);
  // Fills in the current settings before the signals are connected, so building the row does not
  // count as a choice of the player.
  ShowSettings();
  connect(chkSound, &QCheckBox::toggled, this, &TSoundControls::chkSoundToggled);
  connect(trkVolume, &QSlider::valueChanged, this, &TSoundControls::trkVolumeValueChanged);
  connect(chkGuidance, &QCheckBox::toggled, this, &TSoundControls::chkGuidanceToggled);
  connect(&SoundMixer(), &TSoundMixer::SettingsChanged, this, &TSoundControls::ShowSettings);
}

// Sets the texts of the row both at construction and on a language change, so a new control needs
// its text here to follow the language.
void TSoundControls::RetranslateUi() {
  chkSound->setText(tr("Sound"));
  //: Ctrl+M is the key; M alone is the landing mode key in the Moon flight.
  chkSound->setToolTip(tr("Ctrl+M turns sound on and off in every window"));
  trkVolume->setAccessibleName(tr("Volume"));
  chkGuidance->setText(tr("Audio guidance"));
  //: S is the key that speaks the flight's status.
  chkGuidance->setToolTip(tr("Tones and spoken callouts to fly by ear; S speaks the status"));
}

void TSoundControls::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    RetranslateUi();
  QWidget::changeEvent(Event);
}

void TSoundControls::ShowSettings() {
  const TSoundSettings& Settings = SoundMixer().Settings();
  // The blockers last until the end of the method. Without them, setting a control would emit its
  // change signal and send the shown value back to the mixer as a new choice to be stored.
  const QSignalBlocker SoundQuiet(chkSound);
  const QSignalBlocker VolumeQuiet(trkVolume);
  const QSignalBlocker GuidanceQuiet(chkGuidance);
  chkSound->setChecked(Settings.Enabled);
  trkVolume->setValue(Settings.VolumePercent);
  // The slider is usable only while sound is on; the guidance box can be set at any time.
  trkVolume->setEnabled(Settings.Enabled);
  chkGuidance->setChecked(Settings.Guidance);
}

void TSoundControls::chkSoundToggled(bool Checked) {
  SoundMixer().ChooseEnabled(Checked);
}

void TSoundControls::trkVolumeValueChanged(int Value) {
  SoundMixer().ChooseVolume(Value);
}

void TSoundControls::chkGuidanceToggled(bool Checked) {
  SoundMixer().ChooseGuidance(Checked);
}

void InstallSoundKeys(QApplication& App) {
  // The application is the filter's parent and deletes it.
  App.installEventFilter(new TSoundKeys(&App));
}
