// How the design window shares out its client area as it grows or shrinks.
#pragma once

#include <QSize>

struct TDesignZoom {
  double Zoom = 1;   // of the whole designed layout
  int PanelLeft = 0; // where the mission panel begins; the build page lies left of it
};

// The designed layout (Designed, with a mission panel DesignedPanelWidth wide at its right) zoomed
// as far as both sides of Client allow; the build page keeps its zoomed width and the panel takes
// the rest of the width.
TDesignZoom DesignZoom(QSize Client, QSize Designed, int DesignedPanelWidth);
