#include "Windows_u.h"

#include "Access_u.h"
#include "ClassView_u.h"
#include "Colours_u.h"
#include "Fonts_u.h"
#include "ScreenRoom_u.h"
#include "SoundControls_u.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

void SetUpOrbivaneApplication() {
  QApplication::setApplicationName(QStringLiteral("Orbivane"));
  // The desktop entry's name, so the desktop shows the game's icon and name on its windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.orbivane.Orbivane"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.orbivane.Orbivane")));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  SetUpFontSubstitutions();
  SetUpReadablePalette();
  SetUpProgramAccess();
  InstallSoundKeys(*qApp);
  // The start screen hides for good and the design window hides during every flight, so the
  // program ends only where it says so: closing the start screen before "Start", or the design window.
  QApplication::setQuitOnLastWindowClosed(false);
}

TOrbivaneWindows::TOrbivaneWindows(TResultsSetup Results) : FResults(std::move(Results)) {
  frmStart.SetDesignWindow([this]() { return &Game(); });
  frmStart.SetChosenRocket([this]() { return ChosenRocketPicture(Game().Parts()); });
  if (FResults.On())
    frmStart.SetClassResults([this]() {
      ShowWithinScreen(ClassResults());
      ClassResults().raise();
    });
  frmStart.installEventFilter(this);
}

// The run goes before the windows it connects.
TOrbivaneWindows::~TOrbivaneWindows() {
  FRun.reset();
  FClassResults.reset();
  FLaunch.reset();
  FGame.reset();
}

TfrmGame& TOrbivaneWindows::Game() {
  CreateHiddenWindows();
  return *FGame;
}

TfrmClassResults& TOrbivaneWindows::ClassResults() {
  if (!FClassResults)
    FClassResults = std::make_unique<TfrmClassResults>(FResults.Folder);
  return *FClassResults;
}

TfrmLaunch& TOrbivaneWindows::Launch() {
  CreateHiddenWindows();
  return *FLaunch;
}

TMissionRun& TOrbivaneWindows::Run() {
  CreateHiddenWindows();
  return *FRun;
}

// The start screen's first paint is under way; the hidden windows are built once it is on screen.
bool TOrbivaneWindows::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &frmStart && Event->type() == QEvent::Paint) {
    frmStart.removeEventFilter(this);
    QTimer::singleShot(0, this, [this]() { CreateHiddenWindows(); });
  }
  return false;
}

void TOrbivaneWindows::CreateHiddenWindows() {
  if (FGame) {
    return;
  }
  FGame = FResults.On() ? std::make_unique<TfrmGame>(nullptr, FResults.Team) : std::make_unique<TfrmGame>();
  FLaunch = std::make_unique<TfrmLaunch>();
  FRun = std::make_unique<TMissionRun>(*FGame, *FLaunch);
  FRun->SetResultsFolder(FResults.Folder);
}
