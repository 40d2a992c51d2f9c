// A window laid out at its designed size, shown larger or smaller as a whole: every control's box
// and font scaled by one zoom, and the controls anchored to a right or bottom edge moved or
// stretched by what the container has beyond its zoomed design (extra height for a text box, say).
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// The designed box of every child of one container, placed again for a zoom. A label showing text
// keeps its natural size for its zoomed font (a wrapping one its width and the height its text then
// needs); a picture, however stored, is a box like any other control.
class TZoomedLayout {
public:
  // Takes the container's children, as they are now, as the design of a container of DesignedSize.
  TZoomedLayout(QWidget* Container, QSize DesignedSize);
  // Keeps Child at its distance from the given edges; children start anchored to the left and top.
  void Anchor(QWidget* Child, Qt::Edges Edges);
  // Child places itself.
  void Leave(QWidget* Child);
  // Places every child for Zoom in the container's present size.
  void Place(double Zoom) const;

private:
  struct TDesigned {
    QPointer<QWidget> Child;
    QRect Box;
    Qt::Edges Edges;
  };
  QRect Placed(const TDesigned& Designed, double Zoom) const;

  QWidget* FContainer;
  QSize FDesignedSize;
  std::vector<TDesigned> FChildren;
};

// The designed font of a window and of every control in it, set again scaled by a zoom.
class TZoomedFonts {
public:
  explicit TZoomedFonts(QWidget* Window);
  void Apply(double Zoom) const;

private:
  std::vector<std::pair<QPointer<QWidget>, QFont>> FFonts;
};

// Value scaled by Zoom to the nearest whole pixel.
int Zoomed(int Value, double Zoom);
