// Where the sound choices come from: the school's system-wide file, the player's own choice (stored
// only when made), and a machine without any sound device, which must not stop the game.
#include "AudioOutput_u.h"
#include "SoundSettings_u.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// The test program's main points both scopes at folders of its own.
QString ConfigFile(const char* Variable) {
  return QString::fromLocal8Bit(std::getenv(Variable)) + QStringLiteral("/Orbivane/Orbivane.conf");
}

class SoundSettings : public ::testing::Test {
protected:
  // Through QSettings, whose cache of the files would not notice a file replaced within a second.
  void SetUp() override {
    for (const char* Scope : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      QSettings(ConfigFile(Scope), QSettings::IniFormat).clear();
    }
  }
  void TearDown() override { SetUp(); }
  static void WriteSchoolFile(const QString& Key, const QVariant& Value) {
    QSettings School(ConfigFile("XDG_CONFIG_DIRS"), QSettings::IniFormat);
    School.setValue(Key, Value);
  }
};

TEST_F(SoundSettings, WithNothingStoredSoundIsOnAtHalfVolumeAndGuidanceFollowsTheScreenReader) {
  EXPECT_EQ(LoadSoundSettings(false), (TSoundSettings{true, 50, false}));
  EXPECT_EQ(LoadSoundSettings(true), (TSoundSettings{true, 50, true}));
  EXPECT_TRUE(QSettings(ConfigFile("XDG_CONFIG_HOME"), QSettings::IniFormat).allKeys().isEmpty())
      << "reading the settings writes nothing";
}

TEST_F(SoundSettings, TheSchoolsFileSetsTheDefaultAndThePlayersChoiceWinsOnlyWhereMade) {
  WriteSchoolFile(QStringLiteral("sound/enabled"), false);
  WriteSchoolFile(QStringLiteral("sound/volume"), 30);
  EXPECT_EQ(LoadSoundSettings(false), (TSoundSettings{false, 30, false}));
  StoreSoundVolume(70);
  EXPECT_EQ(LoadSoundSettings(false), (TSoundSettings{false, 70, false}));
  const QSettings Player(ConfigFile("XDG_CONFIG_HOME"), QSettings::IniFormat);
  EXPECT_EQ(Player.allKeys(), QStringList{QStringLiteral("sound/volume")})
      << "only the choice made is stored";
  StoreSoundEnabled(true);
  EXPECT_TRUE(LoadSoundSettings(false).Enabled);
}

TEST_F(SoundSettings, AVolumeOutOfRangeOrNotANumberFallsBackIntoRange) {
  for (const auto& [Text, Expected] : {std::pair{"250", 100}, {"-5", 0}, {"loud", 50}}) {
    WriteSchoolFile(QStringLiteral("sound/volume"), QString::fromLatin1(Text));
    EXPECT_EQ(LoadSoundSettings(false).VolumePercent, Expected) << Text;
  }
}

TEST(NoSoundDevice, TheGamePlaysOnSilentlyWithOneLineOnStderr) {
  // A sound server that is not there: the output cannot open.
  setenv("PULSE_SERVER", "unix:/nonexistent/orbivane-test", 1);
  testing::internal::CaptureStderr();
  const auto Start = std::chrono::steady_clock::now();
  {
    TQtAudioPort Port;
    TVoices Loud;
    Loud.EngineLevel = 1;
    Port.SetVoices(Loud);
    for (int I = 0; I < 10; ++I) {
      Port.PlayEffect(scCountdownTick);
    }
    Port.Silence();
  }
  const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  const std::string Said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(Said.begin(), Said.end(), '\n'), 1) << Said;
  EXPECT_NE(Said.find("no sound"), std::string::npos) << Said;
  EXPECT_LT(Seconds, 5) << "never a hang";
}

} // namespace
