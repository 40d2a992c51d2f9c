// Keeps a child widget at fixed distances from the chosen edges of its parent when the parent is
// resized, as anchored controls do. The distances are taken when Anchor is called, so the child
// and its parent must already have their designed geometry.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

class TAnchors : public QObject {
public:
  TAnchors(QWidget* Child, Qt::Edges Edges);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  QRect Placed(QSize ParentSize) const;

  QWidget* FChild;
  Qt::Edges FEdges;
  QRect FDesigned;
  QSize FDesignedParent;
};

// Anchors Child to the given edges of its parent; the anchoring object is owned by the child.
void Anchor(QWidget* Child, Qt::Edges Edges);
