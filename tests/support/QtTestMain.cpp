// main() of every widget test program: an offscreen application with the game's fonts.
#include "Access_u.h"
#include "Colours_u.h"
#include "Fonts_u.h"
#include "RecordedSound.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Offscreen draws empty boxes without a word when fontconfig finds no font, so refuse to run.
// Windows has the face the windows ask for; elsewhere one of its free stand-ins must resolve.
bool RealFontResolved() {
  if (QFontDatabase::families().isEmpty()) {
    return false;
  }
  const QFontInfo Info(QFont(QStringLiteral("Segoe UI")));
  return Info.family().contains(QStringLiteral("Segoe UI")) ||
         Info.family().contains(QStringLiteral("Noto Sans")) ||
         Info.family().contains(QStringLiteral("DejaVu"));
}

} // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // The player's and the school's settings of this machine stay out of the tests, and the tests
  // write none there.
  const QTemporaryDir Settings;
  qputenv("XDG_CONFIG_HOME", Settings.filePath(QStringLiteral("user")).toLocal8Bit());
  qputenv("XDG_CONFIG_DIRS", Settings.filePath(QStringLiteral("system")).toLocal8Bit());
  QApplication App(argc, argv);
  RecordSound();
  QApplication::setQuitOnLastWindowClosed(false);
  SetUpFontSubstitutions();
  SetUpReadablePalette();
  SetUpProgramAccess();
  ::testing::InitGoogleTest(&argc, argv);
  if (!RealFontResolved()) {
    std::fprintf(stderr, "No usable font: install fonts-noto-core, fonts-dejavu-core and fonts-inconsolata "
                         "(tools/install-deps).\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
