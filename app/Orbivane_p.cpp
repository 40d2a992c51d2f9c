// Orbivane: design a Moon rocket, launch it, fly it to the Moon and read the mission report.
#include "Access_u.h"
#include "Fonts_u.h"
#include "Windows_u.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbivane"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  SetUpFontSubstitutions();
  SetUpProgramAccess();
  // The start screen hides for good and the design window hides during every flight, so the
  // program ends only where it says so: closing the start screen before "Start", or the design window.
  QApplication::setQuitOnLastWindowClosed(false);

  TOrbivaneWindows Windows;
  Windows.frmStart.show();
  return QApplication::exec();
}
