// Where the parts of one chart go in its cell: the axes' ranges and ticks, the plot rectangle and
// the legend's entries. Pure geometry from the fonts' metrics, so it can be checked without painting.
#pragma once

#include "FlightPlots_u.h"

class QFontMetricsF;

#include <QLineF>
#include <QPen>

#include <optional>
#include <vector>

// Maps data to the plot rectangle.
struct TMapping {
  QRectF Plot;
  TAxisTicks X, Y, Y2;
  bool ReverseX = false;
  double Px(double Value) const {
    const double Part = (Value - X.Min) / (X.Max - X.Min);
    return Plot.left() + (ReverseX ? 1 - Part : Part) * Plot.width();
  }
  double Py(double V, const TAxisTicks& Axis) const {
    return Plot.bottom() - (V - Axis.Min) / (Axis.Max - Axis.Min) * Plot.height();
  }
  QPointF At(const QPointF& P, bool Right = false) const { return {Px(P.x()), Py(P.y(), Right ? Y2 : Y)}; }
};

// One legend entry: a short line in the pen (or a swatch of the fill), then its text.
struct TLegendEntry {
  QString Text;
  QPen Line;
  QColor Fill; // valid: a swatch instead of a line
  QRectF Sample;
  QRectF TextBox;
};

struct TChartLayout {
  QRectF TitleBox;
  std::vector<TLegendEntry> Legend;
  QRectF XTitleBox;
  TMapping Map;
};

// The chart laid out in Cell, its title in the title font and everything else in the label font.
TChartLayout LayOutChart(const QRectF& Cell, const TChart& Chart, const TNumberFormat& Fmt);

// The white-backed box of a label at At, moved inside the plot where it would run past its edge.
QRectF TagBox(const QRectF& Plot, QPointF At, const QString& Text, const QFontMetricsF& Metrics);
// A level's label, above its line at the left end, when the line is long enough to carry it.
std::optional<QRectF> LevelTag(const TMapping& M, const TLevel& Level, const QFontMetricsF& Metrics);

// A marker's label and the pieces of its line.
struct TMarkerPlace {
  QRectF Tag;
  std::vector<QLineF> Line;
};
// Each marker's label right of its line at the plot's top, a row lower for every earlier label it
// would run into; each line broken where it would cross a label (its own, another marker's or one
// of Kept), so that no label is crossed by a line however long a language's words are.
std::vector<TMarkerPlace> MarkerPlaces(const TMapping& M, const std::vector<TMarker>& Markers,
                                       const QFontMetricsF& Metrics, const std::vector<QRectF>& Kept);
