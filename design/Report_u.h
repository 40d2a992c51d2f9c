// The mission report window: the report's text beside the plots of the flights just flown, and
// the page they make together, which the player may save (PDF or PNG) or print. The window, the
// saved files and the printed page all draw from one value, the report.
#pragma once

#include "FlightPlots_u.h"
#include "MissionPlan_u.h"
#include "MoonFlightModel_u.h"
#include "ReportFile_u.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

// What a mission report shows: its lines and the flights as they were flown, which the plots draw.
// A report made from the model keeps the messages behind its name and lines, so that it can be
// shown again in another language; one read back from a saved result has its texts alone.
struct TMissionReport {
  QString MissionName;
  QStringList Lines;
  TReportFlights Flights;
  QString Team = {}; // the team's name for the class results, empty when they are off
  TMessage MissionMessage = {};
  std::vector<TMessage> LineMessages = {};
};

// The report's name and lines in the player's language, made again from its messages if it has them.
void RetranslateReport(TMissionReport& Report);

// The report on Mission flown with Plan by Team (none when empty): the report's lines for how the
// Moon flight ended, and the launch and the Moon flight as recorded.
TMissionReport MissionReport(const TMissionSpec& Mission, const TPlanResult& Plan,
                             const TFlightRecord& Launch, const TMoonOutcome& Outcome,
                             const std::string& Team);

// Paints the plots of the report into the widget; screen readers get the flights' milestones. The
// plots are painted once per size and device pixel ratio into a picture, which every later paint
// copies.
class TFlightPlotsView : public QWidget {
  Q_OBJECT
public:
  TFlightPlotsView(const TReportFlights& Flights, QWidget* Parent);
  // Where the charts go in the view, inside its white margin.
  QRectF PlotArea() const;

protected:
  void changeEvent(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

private:
  QImage PaintedPlots(double Ratio) const;
  void RetranslateUi();

  TReportFlights FFlights;
  QImage FPainted;
};

// The milestones of both flights as one sentence each, for screen readers.
QString FlightPlotsSummary(const TReportFlights& Flights, const TNumberFormat& Fmt);

class TReportForm : public QDialog {
  Q_OBJECT
public:
  // Asks for the file to save to, offering Suggested; an empty answer cancels.
  using TFileChooser = std::function<QString(QWidget* Parent, const QString& Suggested)>;
  // Lets the player set up the printer; false cancels.
  using TPrinterSetUp = std::function<bool(QPrinter& Printer, QWidget* Parent)>;

  TReportForm(const TMissionReport& Report, QWidget* Parent);

  // One line above the report about what became of the run beyond it (its class result).
  void ShowNotice(const QString& Line);

  void btnSaveClick();
  void btnPrintClick();
  // Writes the page as PNG when FileName ends in ".png", otherwise as a one-page A4 PDF; the file
  // appears whole or not at all. False (and the file untouched) with the reason in Error.
  bool SaveReport(const QString& FileName, QString& Error) const;
  // "Orbivane report - <mission> - <yyyy-mm-dd>.pdf", with "<team> - " before the mission when a team
  // is named, in the folder of the last save of this run, else in the player's Documents folder.
  QString SuggestedFileName() const;
  // The page in logical pixels (96 per inch), scaled to fill Target on the painter's device.
  void PaintPage(QPainter& Painter, const QRectF& Target) const;

  // Seams: the game asks the player through the standard dialogs; tests answer here.
  TFileChooser ChooseSaveFile;
  TSaveFileMaker MakeFile;
  TPrinterSetUp SetUpPrinter;

  QLabel* lblNotice = nullptr;
  QPlainTextEdit* Text = nullptr;
  TFlightPlotsView* Plots = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnPrint = nullptr;

protected:
  void changeEvent(QEvent* Event) override;

private:
  void RetranslateUi();
  QString DocumentName() const;
  void BuildLayout();
  void FitOnScreen();
  bool WritePdf(QIODevice& Device) const;
  bool WritePng(QIODevice& Device) const;

  TMissionReport FReport;
};
