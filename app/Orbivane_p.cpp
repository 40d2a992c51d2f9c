// Orbivane: design a Moon rocket, launch it, fly it to the Moon and read the mission report.
#include "Windows_u.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  SetUpOrbivaneApplication();
  TOrbivaneWindows Windows;
  Windows.frmStart.show();
  return QApplication::exec();
}
