// The Moon flight: a modal mission-control window that plays the ascent, the orbit capture and the
// landing under keyboard control, and returns how the flight ended.
#pragma once

#include "Clock_u.h"
#include "KeyHold_u.h"
#include "MoonFlightModel_u.h"
#include "MoonScene_u.h"
#include "Sonification_u.h"

#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QEvent;
class QKeyEvent;
class QPaintEvent;
class QShowEvent;
class QPainter;

// The virtual-key code of a Qt key, or 0 for a key the flight does not use.
int VirtualKeyOf(int QtKey);

// The folders searched for the five flight pictures of a program in ProgramFolder started in
// WorkingFolder, in order, each ending with "/": Assets/MoonMission/, Assets/ and
// ../../Assets/MoonMission/ of the program folder, then Assets/MoonMission/ in every folder where the
// part files are looked for (the installed data folder last).
std::vector<std::string> MoonPictureFolders(const std::string& ProgramFolder,
                                            const std::string& WorkingFolder);
// The first of them that holds background.png, or "" when none does.
std::string MoonPictureFolderIn(const std::string& ProgramFolder, const std::string& WorkingFolder);

// The window around a TMoonFlightModel: it feeds the flight keys and the time of its clock, and
// paints it through a TMoonScene.
class TForm1 : public QDialog {
  Q_OBJECT

public:
  // Each throws std::runtime_error when a flight picture is missing. The others look for the
  // pictures and the rocket as if the program in ProgramFolder had been started in WorkingFolder
  // (by default its own folder).
  explicit TForm1(QWidget* AOwner = nullptr);
  TForm1(QWidget* AOwner, const std::string& ProgramFolder);
  TForm1(QWidget* AOwner, const std::string& ProgramFolder, const std::string& WorkingFolder);
  ~TForm1() override;

  void SetRocketImage(const std::string& RocketFileName);
  void SetStartFuel(double Percent);
  // A practice flight: no report follows, so the end box offers ENTER to close.
  void SetPractice(bool Practice);
  void SetMillisecondCounter(TMillisecondCounter Counter);

  void ResetMission();
  void StartMission();
  void StartLanding();

  void FormKeyDown(int Key);
  void FormKeyUp(int Key);
  void GameTick();
  void FormPaint(QPainter& Canvas);

  // How the flight ended, for the run that opened the window.
  TMoonOutcome Outcome() const { return FFlight.Outcome(); }
  // What the window shows, for the benchmark and for tests of the window.
  const TMoonFlightModel& Flight() const { return FFlight; }
  // Puts the craft at a point of the current stage, so that tests can start a step from exact
  // numbers.
  void SetFlightValues(const TFlightValues& Values) {
    FFlight.SetFlightValues(Values);
    ShowFlight();
  }

protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  // Sets the title and accessible name in the player's language and shows the flight's words in it.
  void RetranslateUi();
  void LoadGameImages();
  // The next tick measures its time from now.
  void RestartClock();
  // Whether anything on the picture moves by itself.
  bool Moving() const;
  void FollowTheFlight();
  // Lets go of the keys whose release was not the half of a key repeat.
  void ApplyDueKeyReleases();
  // The accessible description: the state in one sentence.
  void UpdateStatusText();
  // Shows the flight as it is now.
  void ShowFlight();
  // After a frame, before the next tick: what the next frames will need, drawn ahead.
  void QueueTrackPreparation(double Ratio);

  QTimer FTimer;
  QTimer FReleaseTimer;
  TKeyHold FKeys;
  TMoonFlightModel FFlight;
  TMoonScene FScene;
  TSonification FSonification;
  uint32_t FLastTick = 0;
  uint32_t FLastStatusTick = 0;
  bool FTrackQueued = false;
  TMillisecondCounter FMillisecondCounter;
  std::string FProgramFolder;
  std::string FWorkingFolder;
};

// Opens a Moon flight window-modal over Owner (none: over no window) and returns at once. The
// window answers through `finished`, when its Outcome() is final, and deletes itself afterwards.
// Throws, and opens nothing, when a picture is missing.
TForm1* ShowOrbivaneMission(QWidget* Owner, const std::string& RocketFileName, double StartFuelPercent);
// ShowOrbivaneMission for a program in ProgramFolder (the pictures are looked up from there).
TForm1* ShowOrbivaneMissionFrom(const std::string& ProgramFolder, QWidget* Owner,
                                const std::string& RocketFileName, double StartFuelPercent);

// Told how a Moon flight ended, once its window has closed.
using TMoonFlightEnded = std::function<void(const TMoonOutcome& Outcome)>;
// ShowOrbivaneMission that hands the outcome to Ended (which may be empty) when the window closes.
void FlyOrbivaneMission(QWidget* Owner, const std::string& RocketFileName, double StartFuelPercent,
                        TMoonFlightEnded Ended);
