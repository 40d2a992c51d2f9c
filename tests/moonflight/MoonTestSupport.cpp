/*
 * Gives the tests a Moon flight they control: TMoonFlight opens a TForm1 on a temporary program
 * folder filled with plain pictures, and its clock is the counter Now, which Tick moves before
 * running the form's tick. Its Press and Release call the form's key handlers directly, while
 * SendKey and the functions built on it go through Qt's event delivery. A temporary folder that
 * cannot be made, a picture that cannot be saved or a stage not reached throws std::runtime_error.
 */
#include "MoonTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>

#include <stdexcept>

TMoonFolder::TMoonFolder() {
  if (!FRoot.isValid()) {
    throw std::runtime_error("no temporary folder");
  }
  // Every picture has a colour of its own, so a painted pixel tells which one was drawn.
  WritePicture("Assets/MoonMission/background.png", 1000, 700, BackgroundColor);
  WritePicture("Assets/MoonMission/rocket.png", 48, 64, QColor(200, 200, 200));
  WritePicture("Assets/MoonMission/earth.png", 54, 54, QColor(40, 90, 200));
  WritePicture("Assets/MoonMission/moon.png", 150, 150, QColor(150, 150, 160));
  WritePicture("Assets/MoonMission/flag.png", 210, 126, QColor(200, 40, 40));
  WritePicture("Assets/Base_Models/Rocket_1_1.png", 48, 64, QColor(220, 220, 120));
}

std::string TMoonFolder::Root() const {
  return FRoot.path().toStdString() + "/";
}

std::string TMoonFolder::ProgramFolder() const {
  return Root() + "games/bin/";
}

std::string TMoonFolder::PictureFolder() const {
  return ProgramFolder() + "Assets/MoonMission/";
}

void TMoonFolder::WritePicture(const std::string& RelPath, int Width, int Height, QColor Color) const {
  const QString Path = QString::fromStdString(ProgramFolder() + RelPath);
  QDir().mkpath(QFileInfo(Path).absolutePath());
  QImage Picture(Width, Height, QImage::Format_ARGB32);
  Picture.fill(Color);
  if (!Picture.save(Path, "PNG")) {
    throw std::runtime_error("cannot write " + Path.toStdString());
  }
}

void TMoonFolder::Remove(const std::string& RelPath) const {
  QFile::remove(QString::fromStdString(ProgramFolder() + RelPath));
}

// Folder is declared before FForm, so the pictures exist when the form looks for them, and the
// form is destroyed before its folder.
TMoonFlight::TMoonFlight() : FForm(std::make_unique<TForm1>(nullptr, Folder.ProgramFolder())) {
  // The counter reads Now through this, so the object must stay where it was built.
  FForm->SetMillisecondCounter([this] { return Now; });
}

void TMoonFlight::Tick(uint32_t Ms) {
  Now += Ms;
  FForm->GameTick();
}

void TMoonFlight::FlyToOrbit() {
  Press(vkSpace);
  // At the default 30 ms a tick, 1000 ticks allow 30 simulated seconds. The wait ends on any stage
  // other than launch, so BringTo still checks which one was reached.
  TickUntil([this] { return FForm->Flight().Stage() != fsLaunch; }, 1000);
  Release(vkSpace);
}

QImage TMoonFlight::Paint() {
  QImage Picture(FForm->size(), QImage::Format_RGB32);
  QPainter Canvas(&Picture);
  FForm->FormPaint(Canvas);
  return Picture;
}

std::string RgbText(QColor Color) {
  return std::to_string(Color.red()) + "," + std::to_string(Color.green()) + "," +
         std::to_string(Color.blue());
}

std::string RgbAt(const QImage& Picture, int X, int Y) {
  return RgbText(QColor(Picture.pixel(X, Y)));
}

void BringTo(TMoonFlight& Flight, TFlightStage Stage) {
  switch (Stage) {
  case fsReady:
    break;
  case fsLaunch:
    Flight.Press(vkSpace);
    break;
  case fsOrbit:
    Flight.FlyToOrbit();
    break;
  case fsLanding:
    Flight->StartLanding();
    break;
  case fsLanded:
  case fsCrashed:
    Flight->StartLanding();
    // Altitude 0 puts the lander on the ground, where a speed of 3 lands and 20 crashes. The tick
    // of 0 ms lets the form judge the touchdown without time passing.
    Flight->SetFlightValues({0, Stage == fsLanded ? 3.0 : 20.0, 0, 0, 40});
    Flight.Tick(0);
    break;
  }
  if (Flight->Flight().Stage() != Stage) {
    throw std::runtime_error("the flight did not reach the stage asked for");
  }
}

TOpenedMission::TOpenedMission(TForm1* Opened) : Form(Opened) {
  // The lambda holds its own share of Outcome, so the result has a place to go even if this object
  // is gone before the window finishes.
  QObject::connect(Opened, &QDialog::finished, Opened,
                   [Opened, Told = Outcome] { *Told = Opened->Outcome(); });
}

bool TOpenedMission::Gone() const {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return Form.isNull();
}

void SendKey(QWidget* Window, QEvent::Type Type, int QtKey, bool AutoRepeat) {
  QKeyEvent Event(Type, QtKey, Qt::NoModifier, QString(), AutoRepeat);
  // sendEvent delivers at once, so the event can live on the stack and its handlers have run on
  // return.
  QApplication::sendEvent(Window, &Event);
}

void PressKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyPress, QtKey);
}

void ReleaseKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyRelease, QtKey);
}

void RepeatKey(QWidget* Window, int QtKey) {
  SendKey(Window, QEvent::KeyRelease, QtKey, true);
  SendKey(Window, QEvent::KeyPress, QtKey, true);
}

qsizetype TopLevelWindows() {
  return QApplication::topLevelWidgets().size();
}
