// A Moon flight window on a folder of its own pictures and a clock the test turns by hand.
#pragma once

#include "Unit1.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A program folder ("<root>/games/bin/") with the five flight pictures in Assets/MoonMission/ and a
// hull picture in Assets/Base_Models/Rocket_1_1.png. The background is one plain colour.
class TMoonFolder {
public:
  TMoonFolder();
  std::string Root() const;
  std::string ProgramFolder() const;
  std::string PictureFolder() const;
  // Writes a picture of Width x Height in Color to RelPath under the program folder.
  void WritePicture(const std::string& RelPath, int Width, int Height, QColor Color) const;
  void Remove(const std::string& RelPath) const;

private:
  QTemporaryDir FRoot;
};

inline const QColor BackgroundColor(0, 48, 0);

// The window with its real timer stopped in effect: its clock only moves when the test says so.
class TMoonFlight {
public:
  TMoonFlight();
  TForm1& Form() { return *FForm; }
  TForm1* operator->() { return FForm.get(); }
  // Advances the clock by Ms milliseconds and runs one tick.
  void Tick(uint32_t Ms = 30);
  // Ticks of Ms until Done holds or MaxTicks have run; returns the ticks run.
  template <typename TDone> int TickUntil(TDone Done, int MaxTicks, uint32_t Ms = 30) {
    int Ticks = 0;
    while (!Done() && Ticks < MaxTicks) {
      Tick(Ms);
      ++Ticks;
    }
    return Ticks;
  }
  void Press(int Key) { FForm->FormKeyDown(Key); }
  void Release(int Key) { FForm->FormKeyUp(Key); }
  // Holds SPACE from the pad until the orbit begins, then lets go.
  void FlyToOrbit();
  // The whole window painted at its size.
  QImage Paint();

  uint32_t Now = 1000;
  TMoonFolder Folder;

private:
  std::unique_ptr<TForm1> FForm;
};

// A Moon flight as the game opens it (ShowOrbivaneMission), with the outcome its window told
// through `finished`.
class TOpenedMission {
public:
  explicit TOpenedMission(TForm1* Opened);
  TForm1* operator->() const { return Form.data(); }
  // Whether the closed window is gone once the deletions it left for the event loop have run.
  bool Gone() const;

  QPointer<TForm1> Form;
  std::shared_ptr<std::optional<TMoonOutcome>> Outcome = std::make_shared<std::optional<TMoonOutcome>>();
};

// Puts the flight into Stage the way play gets there, or as close as a test needs: the landing
// stages touch down at the pad (gently, or at 20 m/s) with 40 % fuel left.
void BringTo(TMoonFlight& Flight, TFlightStage Stage);

// Colours as "r,g,b" so that a failed check reads well.
std::string RgbText(QColor Color);
std::string RgbAt(const QImage& Picture, int X, int Y);

// A key as the window system delivers it to Window: pressed, released, or held (a release and a
// press between two ticks, both auto-repeated, as X11 repeats a held key).
void SendKey(QWidget* Window, QEvent::Type Type, int QtKey, bool AutoRepeat = false);
void PressKey(QWidget* Window, int QtKey);
void ReleaseKey(QWidget* Window, int QtKey);
void RepeatKey(QWidget* Window, int QtKey);

// How many top-level windows the application has, hidden ones included.
qsizetype TopLevelWindows();

// Counts the paints the window receives.
class TPaintCounter : public QObject {
public:
  int Paints = 0;
  // The window's area those paints covered.
  QRegion Painted;

protected:
  bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) {
      ++Paints;
      Painted += static_cast<QPaintEvent*>(Event)->region();
    }
    return false;
  }
};
