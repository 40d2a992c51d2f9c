#include "MissionRun_u.h"

#include "ErrorReport_u.h"
#include "Game.h"
#include "Launch_u.h"
#include "Report_u.h"
#include "ResultWriter_u.h"
#include "ScreenRoom_u.h"

TMissionRun::TMissionRun(TfrmGame& Game, TfrmLaunch& Launch) : FGame(Game), FLaunch(Launch) {
  connect(&FGame, &TfrmGame::LaunchAccepted, this,
          [this](const TFlownDesign& Design) { RunGuarded([this, &Design] { LaunchDesign(Design); }); });
  connect(&FLaunch, &TfrmLaunch::OnBackToDesign, this, [this] { RunGuarded([this] { LaunchBack(); }); });
  connect(&FLaunch, &TfrmLaunch::OnContinue, this, [this] { RunGuarded([this] { LaunchContinue(); }); });
}

void TMissionRun::SetMoonFlight(TMoonFlight Flight) {
  FMoonFlight = std::move(Flight);
}

void TMissionRun::SetResultsFolder(const QString& Folder) {
  FResultsFolder = Folder;
}

// Every booster burns at the thruster type's rate from the hull's one tank. A launch that cannot
// be prepared leaves the design window up and the last design flown as it was.
void TMissionRun::LaunchDesign(const TFlownDesign& Design) {
  FLaunch.PrepareLaunch({Design.Plan.LaunchMassKg, Design.Plan.ThrustN, Design.Ship.FuelGal,
                         Design.Boosters * Design.ThrusterSpec.BurnGalPerS},
                        ChosenRocketPicture(Design.Parts), ChosenThrusterPicture(Design.Parts),
                        Design.Boosters);
  FDesign = Design;
  ShowWithinScreen(FLaunch);
  FGame.hide();
}

void TMissionRun::LaunchBack() {
  ShowWithinScreen(FGame);
}

// The flight is over no window that shows: the launch window has hidden itself, and the design
// window comes back when the flight ends.
void TMissionRun::LaunchContinue() {
  try {
    FMoonFlight(nullptr, ChosenRocketPicture(FDesign.Parts), MoonFuelPercent(FDesign.Plan),
                [this](const TMoonOutcome& Outcome) { MoonFlightEnded(Outcome); });
  } catch (...) {
    // Bring the design back before the error is told, so the player is never left without a window.
    ShowWithinScreen(FGame);
    throw;
  }
}

// The report follows every Moon flight, whatever its outcome.
void TMissionRun::MoonFlightEnded(const TMoonOutcome& Outcome) {
  ShowWithinScreen(FGame);
  ShowReport(Outcome);
}

void TMissionRun::ShowReport(const TMoonOutcome& Outcome) {
  auto* Report = new TReportForm(
      MissionReport(FDesign.Mission, FDesign.Plan, FLaunch.FlightRecord(), Outcome, FDesign.Team), &FGame);
  Report->setAttribute(Qt::WA_DeleteOnClose);
  connect(Report, &QDialog::finished, this, [this] { RunGuarded([this] { ReportClosed(); }); });
  SaveClassResult(*Report, Outcome);
  emit ReportOpened(FDesign, Outcome);
  Report->open();
}

// Whatever becomes of the result, the report opens whole; a result that could not be saved is told
// in one line above it.
void TMissionRun::SaveClassResult(TReportForm& Report, const TMoonOutcome& Outcome) {
  if (FResultsFolder.isEmpty())
    return;
  const TResultSaved Saved =
      WriteClassResult(FResultsFolder, ResultOfRun(RunFactsOf(FDesign, FLaunch.FlightRecord(), Outcome)));
  if (!Saved.Saved)
    Report.ShowNotice(NotSavedLine(Saved));
}

// With more than one player the next launch needs fresh sign-offs.
void TMissionRun::ReportClosed() {
  FGame.MissionChanged();
}
