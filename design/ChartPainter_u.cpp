// Painting one chart of the report where its layout puts each part.
#include "ChartInk_u.h"
#include "ChartLayout_u.h"
#include "Fonts_u.h"
#include "PaintedText_u.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using ChartInk::Pen;

void PaintLegend(QPainter& P, const std::vector<TLegendEntry>& Legend) {
  for (const TLegendEntry& E : Legend) {
    if (E.Fill.isValid()) {
      P.fillRect(E.Sample, E.Fill);
    } else {
      P.setPen(E.Line);
      P.drawLine(E.Sample.topLeft(), E.Sample.topRight());
    }
    P.setPen(ChartInk::Text);
    DrawToldText(P, E.TextBox, Qt::AlignLeft | Qt::AlignVCenter, E.Text);
  }
}

void PaintGridAndTicks(QPainter& P, const TMapping& M, bool HasRight) {
  const QFontMetricsF Metrics(P.font());
  const double LineH = Metrics.height();
  for (std::size_t I = 0; I < M.Y.Values.size(); ++I) {
    const double Y = M.Py(M.Y.Values[I], M.Y);
    P.setPen(Pen(ChartInk::Grid, 1));
    P.drawLine(QPointF(M.Plot.left(), Y), QPointF(M.Plot.right(), Y));
    P.setPen(ChartInk::Text);
    DrawToldText(P, QRectF(M.Plot.left() - 200 - 5, Y - LineH / 2, 200, LineH),
                 Qt::AlignRight | Qt::AlignVCenter, M.Y.Labels[static_cast<int>(I)]);
  }
  for (std::size_t I = 0; HasRight && I < M.Y2.Values.size(); ++I) {
    const double Y = M.Py(M.Y2.Values[I], M.Y2);
    DrawToldText(P, QRectF(M.Plot.right() + 5, Y - LineH / 2, 200, LineH), Qt::AlignLeft | Qt::AlignVCenter,
                 M.Y2.Labels[static_cast<int>(I)]);
  }
  for (std::size_t I = 0; I < M.X.Values.size(); ++I) {
    const double X = M.Px(M.X.Values[I]);
    P.setPen(Pen(ChartInk::Grid, 1));
    P.drawLine(QPointF(X, M.Plot.top()), QPointF(X, M.Plot.bottom()));
    P.setPen(ChartInk::Text);
    DrawToldText(P, QRectF(X - 100, M.Plot.bottom() + 3, 200, LineH), Qt::AlignHCenter | Qt::AlignTop,
                 M.X.Labels[static_cast<int>(I)]);
  }
}

void PaintAxes(QPainter& P, const TMapping& M, bool HasRight) {
  P.setPen(Pen(ChartInk::Text, 1.2));
  P.drawLine(M.Plot.bottomLeft(), M.Plot.bottomRight());
  P.drawLine(M.Plot.bottomLeft(), M.Plot.topLeft());
  if (HasRight)
    P.drawLine(M.Plot.bottomRight(), M.Plot.topRight());
}

// A label stands in a box of its own over whatever is drawn under it, hiding no part of the flight.
void PaintBackdrop(QPainter& P, const QRectF& Box) {
  P.fillRect(Box, ChartInk::LabelBackdrop);
  TellPaintedPanel(P, Box);
}

void PaintTag(QPainter& P, const QRectF& Box, const QString& Text, const QColor& Colour) {
  PaintBackdrop(P, Box);
  P.setPen(Colour);
  DrawToldText(P, Box, Qt::AlignCenter, Text);
}

void PaintBands(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TBand& B : Chart.Bands) {
    const QRectF Shade(QPointF(M.Px(B.X0), M.Py(B.Y1, M.Y)), QPointF(M.Px(B.X1), M.Py(B.Y0, M.Y)));
    P.fillRect(Shade.normalized(), ChartInk::Band);
  }
}

void PaintLevels(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TLevel& L : Chart.Levels) {
    const double Y = M.Py(L.Y, M.Y);
    P.setPen(Pen(L.Colour, 1.6, Qt::DashDotLine));
    P.drawLine(QPointF(std::min(M.Px(L.X0), M.Px(L.X1)), Y), QPointF(std::max(M.Px(L.X0), M.Px(L.X1)), Y));
  }
}

// The labels of the levels and the markers, and where each marker's line goes around them.
struct TChartLabels {
  std::vector<std::optional<QRectF>> LevelTags;
  std::vector<TMarkerPlace> Markers;
};

TChartLabels PlaceLabels(const QPainter& P, const TMapping& M, const TChart& Chart) {
  const QFontMetricsF Metrics(P.font());
  TChartLabels Labels;
  std::vector<QRectF> Taken;
  for (const TLevel& L : Chart.Levels) {
    Labels.LevelTags.push_back(LevelTag(M, L, Metrics));
    if (Labels.LevelTags.back())
      Taken.push_back(*Labels.LevelTags.back());
  }
  Labels.Markers = MarkerPlaces(M, Chart.Markers, Metrics, Taken);
  return Labels;
}

void PaintMarkerLines(QPainter& P, const TMapping& M, const std::vector<TMarkerPlace>& Places) {
  for (const TMarkerPlace& Place : Places) {
    for (const QLineF& Piece : Place.Line) {
      // A piece below a label goes on with the dots of the whole line.
      QPen Dotted = Pen(ChartInk::Marker, 1, Qt::DotLine);
      Dotted.setDashOffset(Piece.y1() - M.Plot.top());
      P.setPen(Dotted);
      P.drawLine(Piece);
      TellPaintedLine(P, Piece);
    }
  }
}

// Last of all in the plot, so that no trace runs through a label.
void PaintLabels(QPainter& P, const TChart& Chart, const TChartLabels& Labels) {
  for (std::size_t I = 0; I < Labels.LevelTags.size(); ++I)
    if (Labels.LevelTags[I])
      PaintTag(P, *Labels.LevelTags[I], Chart.Levels[I].Label, Chart.Levels[I].Colour);
  for (std::size_t I = 0; I < Labels.Markers.size(); ++I)
    PaintTag(P, Labels.Markers[I].Tag, Chart.Markers[I].Label, ChartInk::Text);
}

// A long trace is drawn through at most two points per column (DeviceScale columns a pixel), its
// lowest and its highest in the order flown: a 30-minute flight then costs little more to stroke
// than a short one, and the drawn line covers the same pixels.
std::vector<QPointF> OnScreen(const TMapping& M, const TSeries& S, double DeviceScale) {
  std::vector<QPointF> Points;
  Points.reserve(
      std::min<std::size_t>(S.Points.size(), static_cast<std::size_t>(M.Plot.width() * DeviceScale * 2) + 4));
  double Column = std::numeric_limits<double>::quiet_NaN();
  QPointF Low, High;
  bool LowFirst = true;
  const auto Flush = [&]() {
    for (const QPointF& P : LowFirst ? std::array{Low, High} : std::array{High, Low})
      if (Points.empty() || Points.back() != P)
        Points.push_back(P);
  };
  for (const QPointF& D : S.Points) {
    const QPointF Px = M.At(D, S.RightAxis);
    const double ThisColumn = std::floor(Px.x() * DeviceScale);
    if (ThisColumn != Column) {
      if (!std::isnan(Column))
        Flush();
      Column = ThisColumn;
      Low = High = Px;
    }
    if (Px.y() > Low.y()) {
      Low = Px;
      LowFirst = false;
    } else if (Px.y() < High.y()) {
      High = Px;
      LowFirst = true;
    }
  }
  if (!std::isnan(Column))
    Flush();
  return Points;
}

// A trace is told piece by piece, so that a label it runs through is heard crossed.
void TellTrace(const QPainter& P, const std::vector<QPointF>& Points) {
  if (!PaintedTextsHeard())
    return;
  for (std::size_t I = 1; I < Points.size(); ++I)
    TellPaintedLine(P, QLineF(Points[I - 1], Points[I]));
}

void PaintSeries(QPainter& P, const TMapping& M, const TChart& Chart) {
  // Columns per logical pixel: the device's pixels, two at a ratio of 2, but never finer than the
  // saved picture's two, which no eye tells apart on paper; a printer at 1,200 dpi would otherwise
  // be sent every sample.
  const double DeviceScale = std::clamp(std::abs(P.deviceTransform().m11()), 1.0, 2.0);
  for (const TSeries& S : Chart.Series) {
    const std::vector<QPointF> Points = OnScreen(M, S, DeviceScale);
    P.setPen(Pen(S.Colour, 2, S.Style));
    if (Points.size() == 1)
      P.drawPoint(Points.front());
    else
      P.drawPolyline(Points.data(), static_cast<int>(Points.size()));
    TellTrace(P, Points);
  }
}

void PaintSpots(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TSpot& S : Chart.Spots) {
    const QPointF At = M.At(S.At);
    const QColor Colour = S.Good ? ChartInk::Target : ChartInk::Limit;
    P.setPen(Pen(Colour, 2.2));
    P.setBrush(Qt::NoBrush);
    if (S.Good) {
      P.drawEllipse(At, 5, 5);
    } else {
      P.drawLine(At + QPointF(-5, -5), At + QPointF(5, 5));
      P.drawLine(At + QPointF(-5, 5), At + QPointF(5, -5));
    }
    const double TextW = QFontMetricsF(P.font()).horizontalAdvance(S.Label);
    P.setPen(Colour);
    const double TextH = QFontMetricsF(P.font()).height();
    const QRectF Box(At.x() - TextW - 12, At.y() - 12 - TextH * 1.5, TextW + 2, TextH);
    PaintBackdrop(P, Box);
    DrawToldText(P, Box, Qt::AlignLeft | Qt::AlignTop, S.Label);
  }
}

void PaintEmptyPlot(QPainter& P, const QRectF& Plot, const QString& Note) {
  P.setPen(Pen(ChartInk::Text, 1.2));
  P.drawRect(Plot);
  DrawToldText(P, Plot, Qt::AlignCenter | Qt::TextWordWrap, Note);
}

void PaintPlot(QPainter& P, const QRectF& Cell, const TMapping& M, const TChart& Chart) {
  const bool HasRight = !Chart.Y2Title.isEmpty();
  PaintBands(P, M, Chart);
  PaintGridAndTicks(P, M, HasRight);
  PaintAxes(P, M, HasRight);
  P.setClipRect(M.Plot.adjusted(-1, -1, 1, 1));
  const TChartLabels Labels = PlaceLabels(P, M, Chart);
  PaintLevels(P, M, Chart);
  PaintMarkerLines(P, M, Labels.Markers);
  PaintSeries(P, M, Chart);
  PaintLabels(P, Chart, Labels);
  P.setClipRect(Cell);
  PaintSpots(P, M, Chart);
}

} // namespace

void PaintChart(QPainter& P, const QRectF& Cell, const TChart& Chart, const TNumberFormat& Fmt) {
  const TChartLayout L = LayOutChart(Cell, Chart, Fmt);
  P.save();
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setRenderHint(QPainter::TextAntialiasing, true);
  P.setClipRect(Cell);
  P.setFont(SegoeFont(ChartInk::TitlePixels, true));
  P.setPen(ChartInk::Text);
  DrawToldText(P, L.TitleBox, Qt::AlignLeft | Qt::AlignTop, Chart.Title);
  P.setFont(SegoeFont(ChartInk::LabelPixels));
  PaintLegend(P, L.Legend);
  DrawToldText(P, L.XTitleBox, Qt::AlignHCenter | Qt::AlignBottom, Chart.XTitle);
  if (Chart.Series.empty())
    PaintEmptyPlot(P, L.Map.Plot, Chart.EmptyNote);
  else
    PaintPlot(P, Cell, L.Map, Chart);
  P.restore();
}
