// The launch's fuel gauge: a progress bar that draws a tank of 0 gallons as an empty gauge.
#pragma once

#include <QProgressBar>

// A tank of 0 gallons has the range 0 to 0, which a plain progress bar would draw as a busy
// indicator.
class TFuelGauge : public QProgressBar {
public:
  using QProgressBar::QProgressBar;

protected:
  void paintEvent(QPaintEvent* Event) override;
};
