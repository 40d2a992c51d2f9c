/*
 * Paints the bar from a style option whose empty range is widened to one unit; the widget's own
 * range stays unchanged.
 */
#include "FuelGauge_u.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

void TFuelGauge::paintEvent(QPaintEvent* /*Event*/) {
  QStylePainter Painter(this);
  QStyleOptionProgressBar Option;
  initStyleOption(&Option);
  if (Option.minimum == Option.maximum) {
    Option.maximum = Option.minimum + 1;
    Option.progress = Option.minimum;
  }
  Painter.drawControl(QStyle::CE_ProgressBar, Option);
}
