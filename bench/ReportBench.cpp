// The mission report: building its charts from a 30-minute recorded flight and painting the report
// window (text and plots) and its A4 page, beside painting the text-only report window of before.
#include "QtBenchMain.h"
#include "Report_u.h"

#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include <cmath>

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

void Render(QWidget& Window, benchmark::State& State) {
  Window.resize(1240, 680);
  QImage Frame(Window.size(), QImage::Format_RGB32);
  for (auto _ : State) {
    Window.render(&Frame);
    benchmark::DoNotOptimize(Frame.bits());
  }
}

void TextOnlyWindow(benchmark::State& State) {
  QDialog Window;
  auto* Text = new QPlainTextEdit(&Window);
  Text->setPlainText(ReportText);
  Text->setGeometry(0, 0, 640, 460);
  Window.resize(640, 460);
  QImage Frame(Window.size(), QImage::Format_RGB32);
  for (auto _ : State) {
    Window.render(&Frame);
    benchmark::DoNotOptimize(Frame.bits());
  }
}

void BuildCharts(benchmark::State& State) {
  const TNumberFormat Fmt;
  for (auto _ : State)
    benchmark::DoNotOptimize(ReportCharts(Flights(), Fmt));
}

void ReportWindow(benchmark::State& State) {
  TReportForm Window(
      {QStringLiteral("Lunar Science Orbiter"), ReportText.split(QLatin1Char('\n')), Flights()}, nullptr);
  Render(Window, State);
}

void ReportPage(benchmark::State& State) {
  TReportForm Window(
      {QStringLiteral("Lunar Science Orbiter"), ReportText.split(QLatin1Char('\n')), Flights()}, nullptr);
  QImage Page((A4PageSize() * 2).toSize(), QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter Painter(&Page);
    Window.PaintPage(Painter, QRectF(QPointF(0, 0), A4PageSize() * 2));
  }
}

} // namespace

void RegisterPaintBenchmarks() {
  benchmark::RegisterBenchmark("Report/TextOnlyWindow.640x460", TextOnlyWindow)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Report/BuildCharts.30min", BuildCharts)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Report/Window.30min.1240x680", ReportWindow)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Report/A4Page.30min.192dpi", ReportPage)->Unit(benchmark::kMicrosecond);
}
