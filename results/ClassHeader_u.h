// The class table's column headers: only the sorted column keeps room for the sort arrow, so the
// figures' columns are as narrow as their titles and the table fits beside the summary.
#pragma once

#include <QHeaderView>

class TClassHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit TClassHeader(QWidget* Parent);

protected:
  QSize sectionSizeFromContents(int LogicalIndex) const override;
};
