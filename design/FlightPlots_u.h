// The plots of the mission report: the recorded launch and Moon flight drawn as charts with
// QPainter, into any paint device (the report window, a picture, a PDF page, a printer). All
// geometry is in logical pixels at 96 per inch; the caller scales the painter for other devices.
#pragma once

#include "FlightRecorder_u.h"
#include "NumberFormat_u.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

// The two flights of one run, as the launch and the Moon flight recorded them.
struct TReportFlights {
  TFlightRecord Launch;
  TFlightRecord Moon;
};

// One axis: its range after rounding to whole ticks, the tick values and their labels.
struct TAxisTicks {
  double Min = 0;
  double Max = 1;
  std::vector<double> Values;
  QStringList Labels;
};
// Ticks for data between Low and High: a step of 1, 2 or 5 times a power of ten giving about Steps
// steps (six unless a short axis asks for fewer); the range widens to whole steps. Labels follow the
// player's number format, with as many decimals as the step needs.
TAxisTicks AxisTicks(double Low, double High, const TNumberFormat& Fmt, int Steps = 6);

struct TSeries {
  QString Label;
  QColor Colour;
  Qt::PenStyle Style = Qt::SolidLine;
  bool RightAxis = false;
  std::vector<QPointF> Points;
};
struct TMarker { // a moment of the flight: a vertical line across the plot
  double X = 0;
  QString Label;
};
struct TLevel { // a horizontal line over a span of the x-axis: a target or a limit
  double Y = 0;
  double X0 = 0;
  double X1 = 0;
  QString Label;
  QColor Colour;
};
struct TBand { // a shaded stretch of the y-axis over a span of the x-axis
  double X0 = 0;
  double X1 = 0;
  double Y0 = 0;
  double Y1 = 0;
  QString Label;
};
struct TSpot { // one marked point, such as the touchdown
  QPointF At;
  QString Label;
  bool Good = true;
};
struct TChart {
  QString Title;
  QString XTitle;
  QString YTitle;
  QString Y2Title; // empty: no axis on the right
  QString EmptyNote;
  bool ReverseX = false;
  double YFloor = 0; // the y-axis shows at least up to this value
  std::vector<TSeries> Series;
  std::vector<TMarker> Markers;
  std::vector<TLevel> Levels;
  std::vector<TBand> Bands;
  std::vector<TSpot> Spots;
};

// The name a marker gives an event: "Lift-off", "Separation", "Touchdown", ...
QString FlightEventName(TFlightEventKind Kind);

// The five charts of the report, in drawing order.
enum TReportChart { rcLaunchClimb, rcLaunchFuel, rcMoonAltitude, rcMoonFuel, rcLanding };
inline constexpr int ReportChartCount = 5;
std::array<TChart, ReportChartCount> ReportCharts(const TReportFlights& Flights, const TNumberFormat& Fmt);
// Where each chart goes in Area: launch charts in the first row, the Moon flight's in the second,
// the landing across the third.
std::array<QRectF, ReportChartCount> ReportChartCells(const QRectF& Area);
// The least cell in which a chart still reads: its legend in two rows at most, its ticks apart and
// its trace a plot of its own.
inline constexpr double ChartMinimumWidth = 230;
inline constexpr double ChartMinimumHeight = 150;
// The least Area that gives every chart its least cell.
QSizeF ReportChartsMinimumArea();

void PaintChart(QPainter& Painter, const QRectF& Cell, const TChart& Chart, const TNumberFormat& Fmt);
void PaintFlightPlots(QPainter& Painter, const QRectF& Area, const TReportFlights& Flights,
                      const TNumberFormat& Fmt);

// A whole report page: the report's text at the top, wrapped to the page, and the plots below.
void PaintReportPage(QPainter& Painter, const QRectF& Page, const QStringList& Lines,
                     const TReportFlights& Flights, const TNumberFormat& Fmt);
// The size of an A4 page in logical pixels (96 per inch).
QSizeF A4PageSize();
