// The run as one story: the design the review board accepted goes to the launch, on to the Moon and
// into the report, and the player comes back to the design. The design being flown is held here as
// a value from the launch to the report.
#pragma once

#include "FlownDesign_u.h"
#include "MoonFlight_u.h"

#include <QObject>
#include <QString>

class TfrmGame;
class TfrmLaunch;
class TReportForm;

class TMissionRun : public QObject {
  Q_OBJECT
public:
  // The windows outlive the run; it connects to them once, here.
  TMissionRun(TfrmGame& Game, TfrmLaunch& Launch);

  void SetMoonFlight(TMoonFlight Flight);
  // With a folder, each finished mission's class result is saved there as its report opens.
  void SetResultsFolder(const QString& Folder);
  const TFlownDesign& Design() const { return FDesign; }

  // Handlers.
  void LaunchDesign(const TFlownDesign& Design);
  void LaunchBack();
  void LaunchContinue();
  void MoonFlightEnded(const TMoonOutcome& Outcome);
  void ReportClosed();

signals:
  // The report is opening on the design just flown: the outcome of the run is final here.
  void ReportOpened(const TFlownDesign& Design, const TMoonOutcome& Outcome);

private:
  void ShowReport(const TMoonOutcome& Outcome);
  void SaveClassResult(TReportForm& Report, const TMoonOutcome& Outcome);

  TfrmGame& FGame;
  TfrmLaunch& FLaunch;
  TMoonFlight FMoonFlight = FlyOrbivaneMission;
  TFlownDesign FDesign;
  QString FResultsFolder;
};
