/*
 * Scales child boxes and fonts from values captured once at construction, so repeated zooming adds
 * up no rounding errors. Placed turns a designed box into a zoomed one and gives the container's
 * spare space to the anchored edges; Place then applies the boxes, sizing text labels from their
 * current font. Fonts therefore have to be applied before Place for the labels to fit. Children
 * are held through QPointer, so one destroyed later is skipped.
 */
#include "ZoomedLayout_u.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

int Zoomed(int Value, double Zoom) {
  return static_cast<int>(std::lround(Value * Zoom));
}

TZoomedLayout::TZoomedLayout(QWidget* Container, QSize DesignedSize)
    : FContainer(Container), FDesignedSize(DesignedSize) {
  for (QWidget* Child : Container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!Child->isWindow()) {
      FChildren.push_back({Child, Child->geometry(), Qt::LeftEdge | Qt::TopEdge});
    }
  }
}

void TZoomedLayout::Anchor(QWidget* Child, Qt::Edges Edges) {
  for (TDesigned& Designed : FChildren) {
    if (Designed.Child == Child) {
      Designed.Edges = Edges;
    }
  }
}

void TZoomedLayout::Leave(QWidget* Child) {
  std::erase_if(FChildren, [Child](const TDesigned& Designed) { return Designed.Child == Child; });
}

QRect TZoomedLayout::Placed(const TDesigned& Designed, double Zoom) const {
  const QRect& D = Designed.Box;
  QRect R(Zoomed(D.x(), Zoom), Zoomed(D.y(), Zoom), Zoomed(D.width(), Zoom), Zoomed(D.height(), Zoom));
  // What the container has beyond its zoomed design: 800 designed, zoom 1.5 and 1300 now give 1300
  // - 1200 = 100. A child anchored left and right grows 100 wider, one anchored right alone moves
  // 100 to the right; a smaller container makes the figure negative.
  const int GrowX = FContainer->width() - Zoomed(FDesignedSize.width(), Zoom);
  const int GrowY = FContainer->height() - Zoomed(FDesignedSize.height(), Zoom);
  const Qt::Edges Edges = Designed.Edges;
  if (Edges.testFlag(Qt::RightEdge)) {
    Edges.testFlag(Qt::LeftEdge) ? R.setWidth(R.width() + GrowX) : R.moveLeft(R.left() + GrowX);
  }
  if (Edges.testFlag(Qt::BottomEdge)) {
    Edges.testFlag(Qt::TopEdge) ? R.setHeight(R.height() + GrowY) : R.moveTop(R.top() + GrowY);
  }
  return R;
}

void TZoomedLayout::Place(double Zoom) const {
  for (const TDesigned& Designed : FChildren) {
    if (Designed.Child == nullptr) {
      continue;
    }
    QRect Box = Placed(Designed, Zoom);
    const auto* Label = qobject_cast<const QLabel*>(Designed.Child.data());
    if (Label != nullptr && !Label->text().isEmpty()) {
      Box.setSize(Label->wordWrap() ? QSize(Box.width(), Label->heightForWidth(Box.width()))
                                    : Label->sizeHint());
    }
    Designed.Child->setGeometry(Box);
  }
}

// A control drawn through a style sheet keeps the font it had when the sheet was applied instead of
// following its window's, so every control's font is kept and set, inherited or not.
TZoomedFonts::TZoomedFonts(QWidget* Window) {
  FFonts.emplace_back(Window, Window->font());
  for (QWidget* Control : Window->findChildren<QWidget*>()) {
    FFonts.emplace_back(Control, Control->font());
  }
}

void TZoomedFonts::Apply(double Zoom) const {
  for (const auto& [Control, Designed] : FFonts) {
    if (Control == nullptr) {
      continue;
    }
    QFont Font = Designed;
    // pixelSize() is -1 for a font set in points, so each font is scaled in the unit it was
    // designed in.
    if (Designed.pixelSize() > 0) {
      Font.setPixelSize(std::max(1, Zoomed(Designed.pixelSize(), Zoom)));
    } else {
      Font.setPointSizeF(Designed.pointSizeF() * Zoom);
    }
    if (Control->font() != Font) {
      Control->setFont(Font);
    }
  }
}
