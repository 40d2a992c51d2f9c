// The colours, pens and type sizes of the report's charts, shared by what the charts show and how
// they are painted.
#pragma once

#include <QColor>
#include <QPen>

namespace ChartInk {

inline const QColor Text(40, 40, 40);
inline const QColor Grid(222, 222, 222);
inline const QColor Marker(110, 110, 110);
inline const QColor Climb(31, 78, 154);
inline const QColor Speed(204, 102, 0);
inline const QColor Band(214, 238, 214);
inline const QColor Target(46, 125, 50);
inline const QColor Limit(198, 40, 40);
// Behind a label over the traces: the chart's white, letting a trace under the label show faintly.
inline const QColor LabelBackdrop(255, 255, 255, 200);

inline constexpr int TitlePixels = 13;
inline constexpr int LabelPixels = 11;

// Lines end flat at their points. A trace turns at almost every pixel, where a round corner costs
// many times a bevelled one and looks the same at these widths.
inline QPen Pen(const QColor& Colour, double Width, Qt::PenStyle Style = Qt::SolidLine) {
  QPen P(Colour, Width, Style);
  P.setCapStyle(Qt::FlatCap);
  P.setJoinStyle(Qt::BevelJoin);
  return P;
}

} // namespace ChartInk
