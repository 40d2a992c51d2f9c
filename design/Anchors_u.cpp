/*
 * Keeps a child widget placed relative to its parent: Anchor attaches a filter, eventFilter
 * catches the parent's resizes, and Placed derives the new rectangle from the designed one.
 */
#include "Anchors_u.h"

#include <QEvent>
#include <QWidget>

TAnchors::TAnchors(QWidget* Child, Qt::Edges Edges)
    : QObject(Child), FChild(Child), FEdges(Edges), FDesigned(Child->geometry()),
      FDesignedParent(Child->parentWidget()->size()) {
  Child->parentWidget()->installEventFilter(this);
}

bool TAnchors::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize && Watched == FChild->parentWidget()) {
    FChild->setGeometry(Placed(FChild->parentWidget()->size()));
  }
  // False lets the parent go on to handle its own resize.
  return false;
}

QRect TAnchors::Placed(QSize ParentSize) const {
  // Growth is counted from the designed size, so repeated resizes add no drift. With a parent
  // grown from 400 to 450, left and right edges widen a 100-wide child to 150; right alone moves
  // it by 50.
  const int GrowX = ParentSize.width() - FDesignedParent.width();
  const int GrowY = ParentSize.height() - FDesignedParent.height();
  QRect R = FDesigned;
  if (FEdges.testFlag(Qt::RightEdge)) {
    if (FEdges.testFlag(Qt::LeftEdge)) {
      R.setWidth(FDesigned.width() + GrowX);
    } else {
      R.moveLeft(FDesigned.left() + GrowX);
    }
  }
  if (FEdges.testFlag(Qt::BottomEdge)) {
    if (FEdges.testFlag(Qt::TopEdge)) {
      R.setHeight(FDesigned.height() + GrowY);
    } else {
      R.moveTop(FDesigned.top() + GrowY);
    }
  }
  return R;
}

void Anchor(QWidget* Child, Qt::Edges Edges) {
  new TAnchors(Child, Edges);
}
