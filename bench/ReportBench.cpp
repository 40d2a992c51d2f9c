// The mission report: building its charts from a 30-minute recorded flight, opening the report
// window (text and plots) and painting it again, its A4 page and its saved PDF, beside painting the
// text-only report window of before. Each is counted in instructions and timed in CPU of every
// thread (bench/callgrind-ratios build/bin bench_report).
#include "FrameFloor.h"
#include "QtBenchMain.h"
#include "Report_u.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

const QString ReportText = QStringLiteral(
    "MISSION REPORT - Lunar Science Orbiter\n\nFinal score: 73 / 100   Grade: B - Solid success\n\n"
    "Design (budget, thrust, fuel): 39 / 60\nFlight: landed safely with 42% fuel left (34 / 40).\n\nWHY\n"
    "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.\n"
    "+ Your thrust-to-weight was in the efficient range.\n"
    "- A thin fuel margin left little room for landing corrections.\n\n"
    "Real mission like yours: NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the "
    "Moon.\n\n"
    "Try again: there is more than one good design for every mission.");

// 30 minutes of recorded flight at 30 ms steps: a wavy climb, so no point is thinned away by the
// painter as lying on a straight line.
TFlightRecord ThirtyMinutes(int Stage) {
  TFlightRecorder Recorder;
  for (double T = 0; T <= 1800; T += 0.03)
    Recorder.Sample({T, 50 * T + 2000 * std::sin(T / 7), 50 + 300 * std::cos(T / 7), 100 - T / 20, Stage});
  Recorder.Mark({ekLiftOff, 0, 0, 0, 0});
  Recorder.Mark({ekOrbitStart, 600, 96000, 0, 0});
  Recorder.Mark({ekTouchdown, 1800, 0, -3, 1});
  return Recorder.Record();
}

const TReportFlights& Flights() {
  static const TReportFlights Recorded{ThirtyMinutes(1), ThirtyMinutes(3)};
  return Recorded;
}

const QSize WindowSize(1240, 680);

// The windows' benchmarks run at the process's device pixel ratio, named with it when it is not 1.
std::string AtRatio(std::string Name) {
  const qreal Ratio = qApp->devicePixelRatio();
  if (Ratio != 1)
    Name += "@" + QString::number(Ratio).toStdString() + "x";
  return Name;
}

TMissionReport Report() {
  return {QStringLiteral("Lunar Science Orbiter"), ReportText.split(QLatin1Char('\n')), Flights()};
}

void RenderOnce(QWidget& Window, QImage& Frame) {
  Window.render(&Frame);
  benchmark::DoNotOptimize(Frame.bits());
}

void TextOnlyWindow(benchmark::State& State) {
  QDialog Window;
  auto* Text = new QPlainTextEdit(&Window);
  Text->setPlainText(ReportText);
  Text->setGeometry(0, 0, 640, 460);
  Window.resize(640, 460);
  QImage Frame = BenchSurface(Window.size(), QImage::Format_RGB32);
  for (auto _ : State)
    Measured([&] { RenderOnce(Window, Frame); });
  DumpInstructions(State, AtRatio("Report/TextOnlyWindow/640x460"));
}

void BuildCharts(benchmark::State& State) {
  const TNumberFormat Fmt;
  for (auto _ : State)
    Measured([&] { benchmark::DoNotOptimize(ReportCharts(Flights(), Fmt)); });
  DumpInstructions(State, "Report/BuildCharts/30min");
}

// What the player waits for: the window made and painted for the first time.
void OpenWindow(benchmark::State& State) {
  QImage Frame = BenchSurface(WindowSize, QImage::Format_RGB32);
  for (auto _ : State)
    Measured([&] {
      TReportForm Window(Report(), nullptr);
      Window.resize(WindowSize);
      RenderOnce(Window, Frame);
    });
  DumpInstructions(State, AtRatio("Report/Open/30min.1240x680"));
}

// Every later paint of the open window, as when another window passed over it.
void RepaintWindow(benchmark::State& State) {
  TReportForm Window(Report(), nullptr);
  Window.resize(WindowSize);
  QImage Frame = BenchSurface(WindowSize, QImage::Format_RGB32);
  RenderOnce(Window, Frame);
  for (auto _ : State)
    Measured([&] { RenderOnce(Window, Frame); });
  DumpInstructions(State, AtRatio("Report/Repaint/30min.1240x680"));
}

void ReportPage(benchmark::State& State) {
  TReportForm Window(Report(), nullptr);
  QImage Page((A4PageSize() * 2).toSize(), QImage::Format_RGB32);
  for (auto _ : State)
    Measured([&] {
      QPainter Painter(&Page);
      Window.PaintPage(Painter, QRectF(QPointF(0, 0), A4PageSize() * 2));
    });
  DumpInstructions(State, "Report/A4Page/30min.192dpi");
}

void SavePdf(benchmark::State& State) {
  TReportForm Window(Report(), nullptr);
  const QTemporaryDir Folder;
  const QString FileName = Folder.filePath(QStringLiteral("report.pdf"));
  QString Error;
  for (auto _ : State)
    Measured([&] { benchmark::DoNotOptimize(Window.SaveReport(FileName, Error)); });
  DumpInstructions(State, "Report/SavePdf/30min.A4");
}

} // namespace

void RegisterPaintBenchmarks() {
  benchmark::RegisterBenchmark(AtRatio("Report/TextOnlyWindow.640x460").c_str(), TextOnlyWindow)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(AtRatio("Report/Open.30min.1240x680").c_str(), OpenWindow)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(AtRatio("Report/Repaint.30min.1240x680").c_str(), RepaintWindow)
      ->Unit(benchmark::kMicrosecond);
  // The charts, the page and the file are the same at every ratio of the screen.
  if (qApp->devicePixelRatio() != 1)
    return;
  benchmark::RegisterBenchmark("Report/BuildCharts.30min", BuildCharts)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Report/A4Page.30min.192dpi", ReportPage)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Report/SavePdf.30min.A4", SavePdf)->Unit(benchmark::kMillisecond);
}
