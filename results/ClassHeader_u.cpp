#include "ClassHeader_u.h"

#include <QStyle>

TClassHeader::TClassHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

QSize TClassHeader::sectionSizeFromContents(int LogicalIndex) const {
  QSize Size = QHeaderView::sectionSizeFromContents(LogicalIndex);
  // Qt widens every section by the arrow's room (a square of its height and a margin) while any
  // column is sorted; the arrow is drawn in the sorted one only.
  if (isSortIndicatorShown() && LogicalIndex != sortIndicatorSection())
    Size.rwidth() -= Size.height() + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  return Size;
}
