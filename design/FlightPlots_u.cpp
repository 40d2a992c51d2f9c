// The report's five charts arranged on an area, and the whole report page.
#include "FlightPlots_u.h"

#include "ChartInk_u.h"
#include "PaintedText_u.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double Gap = 10;

} // namespace

std::array<QRectF, ReportChartCount> ReportChartCells(const QRectF& Area) {
  // Two columns share one gap and three rows share two. An 810 by 620 area gives cells 400 by 200,
  // the second column starting 410 in and the last row 420 down, where one cell spans the full
  // width.
  const double W = (Area.width() - Gap) / 2;
  const double H = (Area.height() - 2 * Gap) / 3;
  const auto Cell = [&](int Column, int Row, double Width) {
    return QRectF(Area.left() + Column * (W + Gap), Area.top() + Row * (H + Gap), Width, H);
  };
  return {Cell(0, 0, W), Cell(1, 0, W), Cell(0, 1, W), Cell(1, 1, W), Cell(0, 2, Area.width())};
}

QSizeF ReportChartsMinimumArea() {
  // Reverses the sums of ReportChartCells, so a change to the grid there must be made here too.
  return {2 * ChartMinimumWidth + Gap, 3 * ChartMinimumHeight + 2 * Gap};
}

void PaintFlightPlots(QPainter& Painter, const QRectF& Area, const TReportFlights& Flights,
                      const TNumberFormat& Fmt) {
  const std::array<TChart, ReportChartCount> Charts = ReportCharts(Flights, Fmt);
  const std::array<QRectF, ReportChartCount> Cells = ReportChartCells(Area);
  // Chart and cell are paired by index, so the last chart gets the wide cell.
  for (int I = 0; I < ReportChartCount; ++I)
    PaintChart(Painter, Cells[static_cast<std::size_t>(I)], Charts[static_cast<std::size_t>(I)], Fmt);
}

QSizeF A4PageSize() {
  // Millimetres to inches to units of 96 per inch: about 793.7 by 1122.5.
  return {210 / 25.4 * 96, 297 / 25.4 * 96};
}

void PaintReportPage(QPainter& P, const QRectF& Page, const QStringList& Lines, const TReportFlights& Flights,
                     const TNumberFormat& Fmt) {
  P.save();
  P.fillRect(Page, Qt::white);
  const QRectF Inner = Page.adjusted(48, 44, -48, -44);
  QFont Mono(QStringLiteral("Consolas"));
  Mono.setPixelSize(12);
  P.setFont(Mono);
  P.setPen(ChartInk::Text);
  double Y = Inner.top();
  const double LineH = QFontMetricsF(Mono).height();
  for (const QString& Line : Lines) {
    const QRectF Room(Inner.left(), Y, Inner.width(), Inner.bottom() - Y);
    // Measured with the same flags and room as the drawing, so a wrapped line moves Y down by its
    // full height.
    const QRectF Used = P.boundingRect(Room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Line);
    DrawToldText(P, Room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Line);
    // At least one row is used, even for a line that measures lower.
    Y += std::max(LineH, Used.height());
  }
  // The charts get what the text leaves, one row below it, so more lines mean shorter charts.
  PaintFlightPlots(P, QRectF(QPointF(Inner.left(), Y + LineH), Inner.bottomRight()), Flights, Fmt);
  P.restore();
}
