#include "ChartLayout_u.h"

#include "ChartInk_u.h"
#include "Fonts_u.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double NiceStep(double Span) {
  const double Raw = Span / 6;
  const double Magnitude = std::pow(10.0, std::floor(std::log10(Raw)));
  const double Fraction = Raw / Magnitude;
  const double Nice = Fraction <= 1 ? 1 : Fraction <= 2 ? 2 : Fraction <= 5 ? 5 : 10;
  return Nice * Magnitude;
}

std::string PatternFor(double Step) {
  if (Step >= 1)
    return "#,##0";
  return Step >= 0.1 ? "#,##0.0" : "#,##0.00";
}

// The data ranges a chart needs to show: its series, levels and bands.
struct TRanges {
  double X0 = std::numeric_limits<double>::infinity();
  double X1 = -std::numeric_limits<double>::infinity();
  double Y0 = 0;
  double Y1 = 0;
  double R0 = 0;
  double R1 = 0;
  void AddX(double X) {
    if (std::isfinite(X)) {
      X0 = std::min(X0, X);
      X1 = std::max(X1, X);
    }
  }
};

void Widen(double& Low, double& High, double Value) {
  if (std::isfinite(Value)) {
    Low = std::min(Low, Value);
    High = std::max(High, Value);
  }
}

TRanges DataRanges(const TChart& Chart) {
  TRanges R;
  R.Y1 = Chart.YFloor;
  for (const TSeries& S : Chart.Series)
    for (const QPointF& P : S.Points) {
      R.AddX(P.x());
      Widen(S.RightAxis ? R.R0 : R.Y0, S.RightAxis ? R.R1 : R.Y1, P.y());
    }
  for (const TLevel& L : Chart.Levels)
    Widen(R.Y0, R.Y1, L.Y);
  for (const TBand& B : Chart.Bands)
    Widen(R.Y0, R.Y1, B.Y1);
  if (!std::isfinite(R.X0))
    R.X0 = R.X1 = 0;
  return R;
}

double MaxLabelWidth(const QFontMetricsF& Metrics, const QStringList& Labels) {
  double W = 0;
  for (const QString& L : Labels)
    W = std::max(W, Metrics.horizontalAdvance(L));
  return W;
}

constexpr double LegendSampleWidth = 22;
constexpr double LegendSpacing = 12;

TLegendEntry LegendEntry(const QFontMetricsF& Metrics, double Left, const QRectF& Row, const QString& Text,
                         const QPen& Line, const QColor& Fill = QColor()) {
  const double MidY = Row.center().y();
  const double SampleW = LegendSampleWidth - 4;
  const QRectF Sample = Fill.isValid() ? QRectF(Left, MidY - 5, SampleW, 10) : QRectF(Left, MidY, SampleW, 0);
  const QRectF TextBox(Left + LegendSampleWidth, Row.top(), Metrics.horizontalAdvance(Text) + 2,
                       Row.height());
  return {Text, Line, Fill, Sample, TextBox};
}

// The legend names every line and shade, and the series' entries carry the axes' units: the
// left axis's series from the left, the right axis's at the right end.
std::vector<TLegendEntry> LegendLayout(const QFontMetricsF& Metrics, const QRectF& Row, const TChart& Chart) {
  std::vector<TLegendEntry> Entries;
  double Left = Row.left();
  const auto Add = [&](const QString& Text, const QPen& Line, const QColor& Fill) {
    Entries.push_back(LegendEntry(Metrics, Left, Row, Text, Line, Fill));
    Left = Entries.back().TextBox.right() - 2 + LegendSpacing;
  };
  for (const TSeries& S : Chart.Series)
    if (!S.RightAxis)
      Add(Chart.YTitle, ChartInk::Pen(S.Colour, 2, S.Style), QColor());
  if (Chart.Series.empty())
    Add(Chart.YTitle, ChartInk::Pen(ChartInk::Text, 2), QColor());
  for (const TBand& B : Chart.Bands)
    Add(B.Label, QPen(), ChartInk::Band);
  for (const TLevel& L : Chart.Levels)
    Add(L.Label, ChartInk::Pen(L.Colour, 1.6, Qt::DashDotLine), QColor());
  for (const TSeries& S : Chart.Series)
    if (S.RightAxis) {
      const double W = Metrics.horizontalAdvance(Chart.Y2Title) + 34;
      Entries.push_back(LegendEntry(Metrics, Row.right() - W + 12, Row, Chart.Y2Title,
                                    ChartInk::Pen(S.Colour, 2, S.Style)));
    }
  return Entries;
}

TMapping PlotMapping(const QFontMetricsF& Metrics, const QRectF& Cell, const TChart& Chart,
                     const TNumberFormat& Fmt, double TopRows) {
  const TRanges R = DataRanges(Chart);
  TMapping M;
  M.ReverseX = Chart.ReverseX;
  M.X = AxisTicks(R.X0, R.X1, Fmt);
  M.Y = AxisTicks(R.Y0, R.Y1, Fmt);
  const bool HasRight = !Chart.Y2Title.isEmpty();
  if (HasRight)
    M.Y2 = AxisTicks(R.R0, R.R1, Fmt);
  const double LineH = Metrics.height();
  const double Left = Cell.left() + MaxLabelWidth(Metrics, M.Y.Labels) + 8;
  const double HalfLastX = Metrics.horizontalAdvance(M.ReverseX ? M.X.Labels.front() : M.X.Labels.back()) / 2;
  const double Right =
      Cell.right() - (HasRight ? MaxLabelWidth(Metrics, M.Y2.Labels) + 8 : std::max(8.0, HalfLastX + 2));
  const double Top = Cell.top() + TopRows + 4;
  const double Bottom = Cell.bottom() - 2 * LineH - 4;
  M.Plot = QRectF(QPointF(Left, Top), QPointF(Right, std::max(Top + 1, Bottom)));
  return M;
}

} // namespace

TAxisTicks AxisTicks(double Low, double High, const TNumberFormat& Fmt) {
  if (!std::isfinite(Low) || !std::isfinite(High))
    Low = High = 0;
  if (Low > High)
    std::swap(Low, High);
  if (High - Low < 1e-9) {
    // A flat trace still gets an axis around its value.
    Low -= 1;
    High += 1;
  }
  const double Step = NiceStep(High - Low);
  TAxisTicks T;
  T.Min = std::floor(Low / Step + 1e-9) * Step;
  T.Max = std::ceil(High / Step - 1e-9) * Step;
  const std::string Pattern = PatternFor(Step);
  const long Count = std::lround((T.Max - T.Min) / Step);
  for (long I = 0; I <= Count; ++I) {
    const double V = T.Min + static_cast<double>(I) * Step;
    T.Values.push_back(V);
    // No "-0" from a rounding error at zero.
    T.Labels.append(QString::fromStdString(FormatFloat(Pattern, std::abs(V) < Step / 2 ? 0 : V, Fmt)));
  }
  return T;
}

TChartLayout LayOutChart(const QRectF& Cell, const TChart& Chart, const TNumberFormat& Fmt) {
  const double TitleH = QFontMetricsF(SegoeFont(ChartInk::TitlePixels, true)).height();
  const QFontMetricsF Metrics(SegoeFont(ChartInk::LabelPixels));
  const double LineH = Metrics.height();
  TChartLayout L;
  L.TitleBox = QRectF(Cell.left(), Cell.top(), Cell.width(), TitleH);
  L.Legend = LegendLayout(Metrics, QRectF(Cell.left(), Cell.top() + TitleH, Cell.width(), LineH), Chart);
  L.Map = PlotMapping(Metrics, Cell, Chart, Fmt, TitleH + LineH);
  L.XTitleBox = QRectF(L.Map.Plot.left(), Cell.bottom() - LineH, L.Map.Plot.width(), LineH);
  return L;
}
