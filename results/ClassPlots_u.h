// The class summary's three charts drawn with QPainter into any paint device (the class view, a
// PDF page): grades per mission, design scores against final scores, and the most flown designs.
// Geometry is in logical pixels at 96 per inch.
#pragma once

#include "ClassSummary_u.h"
#include "NumberFormat_u.h"

#include <QRectF>
#include <QString>

#include <array>

class QPainter;

enum TClassChart { ccGradesPerMission, ccDesignAgainstFinal, ccMostFlown };
inline constexpr int ClassChartCount = 3;

// Where each chart goes: side by side in a wide area, one under the other in a tall one; in a low
// and very wide one the grades beside the other two.
std::array<QRectF, ClassChartCount> ClassChartCells(const QRectF& Area);
void PaintClassSummary(QPainter& Painter, const QRectF& Area, const TClassSummary& Summary,
                       const TNumberFormat& Fmt);
// The summary as sentences, for screen readers and the PDF's first lines.
QString ClassSummaryText(const TClassSummary& Summary);
