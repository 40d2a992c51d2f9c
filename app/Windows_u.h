// The program's long-lived windows, wired to each other. The program and the end-to-end test build
// them the same way.
#pragma once

#include "Game.h"
#include "Launch_u.h"
#include "MissionRun_u.h"
#include "ResultSettings_u.h"
#include "StartUp_u.h"

#include <QObject>

#include <memory>

// The start screen is built first and paints before anything else; the design and launch windows,
// hidden until "Start", are built right after its first frame, or at once when asked for earlier.
// The application-wide settings the program runs with: name, style, fonts, and when it ends.
void SetUpOrbivaneApplication();

class TfrmClassResults;

class TOrbivaneWindows : public QObject {
public:
  // With a results folder, each finished mission is saved there and the start screen offers the
  // class view.
  explicit TOrbivaneWindows(TResultsSetup Results = {});
  ~TOrbivaneWindows() override;

  TfrmGame& Game();
  TfrmLaunch& Launch();
  TMissionRun& Run();
  // The class view of the results folder, built on first use.
  TfrmClassResults& ClassResults();

  TfrmStart frmStart;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void CreateHiddenWindows();

  std::unique_ptr<TfrmGame> FGame;
  std::unique_ptr<TfrmLaunch> FLaunch;
  std::unique_ptr<TMissionRun> FRun;
  std::unique_ptr<TfrmClassResults> FClassResults;
  TResultsSetup FResults;
};
