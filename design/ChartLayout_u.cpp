#include "ChartLayout_u.h"

#include "ChartInk_u.h"
#include "Fonts_u.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double NiceStep(double Span, int Steps) {
  const double Raw = Span / Steps;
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

// The legend's entries from left to right, a new row started where the next entry would run past
// the cell's edge, so that no name is cut or wrapped however narrow the chart.
class TLegendFlow {
public:
  TLegendFlow(const QFontMetricsF& Metrics, const QRectF& FirstRow)
      : FMetrics(Metrics), FRow(FirstRow), FLeft(FirstRow.left()) {}

  void Add(const QString& Text, const QPen& Line, const QColor& Fill = QColor()) {
    const double Width = LegendSampleWidth + FMetrics.horizontalAdvance(Text);
    if (FLeft > FRow.left() && FLeft + Width > FRow.right())
      NewRow();
    Place(FLeft, Text, Line, Fill);
    FLeft += Width + LegendSpacing;
  }
  // The right axis's entry, at the right end of the row, or of a row of its own when the row is full.
  void AddAtRight(const QString& Text, const QPen& Line) {
    const double Width = LegendSampleWidth + FMetrics.horizontalAdvance(Text);
    if (FRow.right() - Width < FLeft)
      NewRow();
    Place(FRow.right() - Width, Text, Line, QColor());
    FLeft = FRow.right();
  }
  std::vector<TLegendEntry> Entries;

private:
  void NewRow() {
    FRow.translate(0, FRow.height());
    FLeft = FRow.left();
  }
  void Place(double Left, const QString& Text, const QPen& Line, const QColor& Fill) {
    const double MidY = FRow.center().y();
    const double SampleW = LegendSampleWidth - 4;
    const QRectF Sample =
        Fill.isValid() ? QRectF(Left, MidY - 5, SampleW, 10) : QRectF(Left, MidY, SampleW, 0);
    const QRectF TextBox(Left + LegendSampleWidth, FRow.top(), FMetrics.horizontalAdvance(Text) + 2,
                         FRow.height());
    Entries.push_back({Text, Line, Fill, Sample, TextBox});
  }

  const QFontMetricsF& FMetrics;
  QRectF FRow;
  double FLeft;
};

// The legend names every line and shade, and the series' entries carry the axes' units: the
// left axis's series from the left, the right axis's at the right end.
std::vector<TLegendEntry> LegendLayout(const QFontMetricsF& Metrics, const QRectF& FirstRow,
                                       const TChart& Chart) {
  TLegendFlow Flow(Metrics, FirstRow);
  for (const TSeries& S : Chart.Series)
    if (!S.RightAxis)
      Flow.Add(Chart.YTitle, ChartInk::Pen(S.Colour, 2, S.Style));
  if (Chart.Series.empty())
    Flow.Add(Chart.YTitle, ChartInk::Pen(ChartInk::Text, 2));
  for (const TBand& B : Chart.Bands)
    Flow.Add(B.Label, QPen(), ChartInk::Band);
  for (const TLevel& L : Chart.Levels)
    Flow.Add(L.Label, ChartInk::Pen(L.Colour, 1.6, Qt::DashDotLine));
  for (const TSeries& S : Chart.Series)
    if (S.RightAxis)
      Flow.AddAtRight(Chart.Y2Title, ChartInk::Pen(S.Colour, 2, S.Style));
  return std::move(Flow.Entries);
}

// Ticks on a vertical axis of Length pixels, fewer where six steps would set their labels on one
// another.
TAxisTicks ReadableTicks(double Low, double High, double Length, double LineH, const TNumberFormat& Fmt) {
  TAxisTicks T = AxisTicks(Low, High, Fmt);
  for (int Steps = 5; Steps >= 1 && Length < LineH * static_cast<double>(T.Values.size() - 1); --Steps)
    T = AxisTicks(Low, High, Fmt, Steps);
  return T;
}

TMapping PlotMapping(const QFontMetricsF& Metrics, const QRectF& Cell, const TChart& Chart,
                     const TNumberFormat& Fmt, double TopRows) {
  const TRanges R = DataRanges(Chart);
  const double LineH = Metrics.height();
  const double Top = Cell.top() + TopRows + 4;
  const double Bottom = Cell.bottom() - 2 * LineH - 4;
  TMapping M;
  M.ReverseX = Chart.ReverseX;
  M.X = AxisTicks(R.X0, R.X1, Fmt);
  M.Y = ReadableTicks(R.Y0, R.Y1, Bottom - Top, LineH, Fmt);
  const bool HasRight = !Chart.Y2Title.isEmpty();
  if (HasRight)
    M.Y2 = ReadableTicks(R.R0, R.R1, Bottom - Top, LineH, Fmt);
  const double Left = Cell.left() + MaxLabelWidth(Metrics, M.Y.Labels) + 8;
  const double HalfLastX = Metrics.horizontalAdvance(M.ReverseX ? M.X.Labels.front() : M.X.Labels.back()) / 2;
  const double Right =
      Cell.right() - (HasRight ? MaxLabelWidth(Metrics, M.Y2.Labels) + 8 : std::max(8.0, HalfLastX + 2));
  M.Plot = QRectF(QPointF(Left, Top), QPointF(Right, std::max(Top + 1, Bottom)));
  return M;
}

} // namespace

TAxisTicks AxisTicks(double Low, double High, const TNumberFormat& Fmt, int Steps) {
  if (!std::isfinite(Low) || !std::isfinite(High))
    Low = High = 0;
  if (Low > High)
    std::swap(Low, High);
  if (High - Low < 1e-9) {
    // A flat trace still gets an axis around its value.
    Low -= 1;
    High += 1;
  }
  const double Step = NiceStep(High - Low, std::max(1, Steps));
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
  // The legend always names the left axis: it has a first entry, and rows down to its last.
  const double LegendRows =
      1 + std::round((L.Legend.back().TextBox.top() - L.Legend.front().TextBox.top()) / LineH);
  L.Map = PlotMapping(Metrics, Cell, Chart, Fmt, TitleH + LegendRows * LineH);
  L.XTitleBox = QRectF(L.Map.Plot.left(), Cell.bottom() - LineH, L.Map.Plot.width(), LineH);
  return L;
}

QRectF TagBox(const QRectF& Plot, QPointF At, const QString& Text, const QFontMetricsF& Metrics) {
  QRectF Box(0, 0, Metrics.horizontalAdvance(Text) + 4, Metrics.height());
  Box.moveTopLeft(At);
  if (Box.right() > Plot.right())
    Box.moveRight(Plot.right());
  if (Box.left() < Plot.left())
    Box.moveLeft(Plot.left());
  if (Box.bottom() > Plot.bottom())
    Box.moveBottom(Plot.bottom());
  if (Box.top() < Plot.top())
    Box.moveTop(Plot.top());
  return Box;
}

std::optional<QRectF> LevelTag(const TMapping& M, const TLevel& Level, const QFontMetricsF& Metrics) {
  const double Y = M.Py(Level.Y, M.Y);
  const double X0 = std::min(M.Px(Level.X0), M.Px(Level.X1));
  const double X1 = std::max(M.Px(Level.X0), M.Px(Level.X1));
  if (X1 - X0 <= Metrics.horizontalAdvance(Level.Label) * 2)
    return std::nullopt;
  return TagBox(M.Plot, QPointF(X0 + 2, Y - Metrics.height() - 1), Level.Label, Metrics);
}

namespace {

bool RunsIntoAny(const QRectF& Box, const std::vector<TMarkerPlace>& Placed) {
  return std::any_of(Placed.begin(), Placed.end(),
                     [&Box](const TMarkerPlace& P) { return P.Tag.intersects(Box); });
}

// The first row from the top where the label runs into no earlier one; the lowest row when none is
// free.
QRectF MarkerTag(const TMapping& M, double X, const QString& Label, const QFontMetricsF& Metrics,
                 const std::vector<TMarkerPlace>& Placed) {
  const double RowH = Metrics.height();
  const int Rows = std::max(1, static_cast<int>((M.Plot.height() - 1) / RowH));
  QRectF Box;
  for (int Row = 0; Row < Rows; ++Row) {
    Box = TagBox(M.Plot, QPointF(X + 2, M.Plot.top() + 1 + Row * RowH), Label, Metrics);
    if (!RunsIntoAny(Box, Placed))
      break;
  }
  return Box;
}

// The line at X from the plot's top to its bottom, without the stretches where it would cross one of
// Labels.
std::vector<QLineF> LineBetween(const TMapping& M, double X, std::vector<QRectF> Labels) {
  // The line's pen is a pixel wide.
  std::erase_if(Labels, [X](const QRectF& L) { return L.right() <= X - 0.5 || L.left() >= X + 0.5; });
  std::sort(Labels.begin(), Labels.end(), [](const QRectF& A, const QRectF& B) { return A.top() < B.top(); });
  std::vector<QLineF> Pieces;
  double From = M.Plot.top();
  for (const QRectF& L : Labels) {
    if (L.top() > From)
      Pieces.emplace_back(X, From, X, std::min(L.top(), M.Plot.bottom()));
    From = std::max(From, L.bottom());
  }
  if (From < M.Plot.bottom())
    Pieces.emplace_back(X, From, X, M.Plot.bottom());
  return Pieces;
}

} // namespace

std::vector<TMarkerPlace> MarkerPlaces(const TMapping& M, const std::vector<TMarker>& Markers,
                                       const QFontMetricsF& Metrics, const std::vector<QRectF>& Kept) {
  std::vector<TMarkerPlace> Places;
  for (const TMarker& Mk : Markers)
    Places.push_back({MarkerTag(M, M.Px(Mk.X), Mk.Label, Metrics, Places), {}});
  std::vector<QRectF> Labels = Kept;
  for (const TMarkerPlace& P : Places)
    Labels.push_back(P.Tag);
  for (std::size_t I = 0; I < Markers.size(); ++I)
    Places[I].Line = LineBetween(M, M.Px(Markers[I].X), Labels);
  return Places;
}
