#include "FlightPlots_u.h"

#include "Fonts_u.h"
#include "Launch_u.h"
#include "Unit1.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor Ink(40, 40, 40);
const QColor GridInk(222, 222, 222);
const QColor MarkerInk(110, 110, 110);
const QColor ClimbColour(31, 78, 154);
const QColor SpeedColour(204, 102, 0);
const QColor BandColour(214, 238, 214);
const QColor TargetColour(46, 125, 50);
const QColor LimitColour(198, 40, 40);

constexpr int TitlePixels = 13;
constexpr int LabelPixels = 11;
constexpr double Gap = 10;

// ---- ticks ----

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

// ---- charts from the records ----

QString Num(const char* Pattern, double Value, const TNumberFormat& Fmt) {
  return QString::fromStdString(FormatFloat(Pattern, Value, Fmt));
}

bool IsLaunchMilestone(TFlightEventKind Kind) {
  return Kind == ekLiftOff || Kind == ekEngineCutOff || Kind == ekFallBack || Kind == ekBoosterSeparation;
}

} // namespace

QString FlightEventName(TFlightEventKind Kind) {
  switch (Kind) {
  case ekLiftOff:
    return QStringLiteral("Lift-off");
  case ekEngineCutOff:
    return QStringLiteral("Cut-off");
  case ekFallBack:
    return QStringLiteral("Fall-back");
  case ekBoosterSeparation:
    return QStringLiteral("Separation");
  case ekOrbitStart:
    return QStringLiteral("Orbit");
  case ekOrbitCaptured:
    return QStringLiteral("Captured");
  case ekOrbitLost:
    return QStringLiteral("Orbit lost");
  case ekLandingModeAutomatic:
    return QStringLiteral("Auto");
  case ekLandingModeManual:
    return QStringLiteral("Manual");
  case ekTouchdown:
    return QStringLiteral("Touchdown");
  case ekCrash:
    return QStringLiteral("Crash");
  }
  return {};
}

namespace {

std::vector<TMarker> LaunchMarkers(const TFlightRecord& Launch) {
  std::vector<TMarker> Markers;
  for (const TFlightEvent& E : Launch.Events)
    if (IsLaunchMilestone(E.Kind))
      Markers.push_back({E.TimeS, FlightEventName(E.Kind)});
  return Markers;
}

std::vector<TMarker> MoonMarkers(const TFlightRecord& Moon) {
  std::vector<TMarker> Markers;
  for (const TFlightEvent& E : Moon.Events)
    if (E.Kind != ekLandingModeAutomatic && E.Kind != ekLandingModeManual)
      Markers.push_back({E.TimeS, FlightEventName(E.Kind)});
  return Markers;
}

template <typename TValue> std::vector<QPointF> Trace(const TFlightRecord& Record, TValue Value) {
  std::vector<QPointF> Points;
  Points.reserve(Record.Samples.size());
  for (const TFlightSample& S : Record.Samples)
    Points.emplace_back(S.TimeS, Value(S));
  return Points;
}

TChart LaunchClimbChart(const TFlightRecord& Launch) {
  TChart C;
  C.Title = QStringLiteral("Launch: altitude and speed");
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Altitude (ft)");
  C.Y2Title = QStringLiteral("Speed (m/s)");
  C.EmptyNote = QStringLiteral("No launch was recorded.");
  if (Launch.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Altitude"), ClimbColour, Qt::SolidLine, false,
                      Trace(Launch, [](const TFlightSample& S) { return S.AltitudeM * MetersToFeet; })});
  C.Series.push_back({QStringLiteral("Speed"), SpeedColour, Qt::DashLine, true,
                      Trace(Launch, [](const TFlightSample& S) { return S.VerticalSpeedMPerS; })});
  C.Markers = LaunchMarkers(Launch);
  return C;
}

TChart FuelChart(const TFlightRecord& Record, const QString& Title, const QString& Unit,
                 const QString& EmptyNote, std::vector<TMarker> Markers) {
  TChart C;
  C.Title = Title;
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Fuel (%1)").arg(Unit);
  C.EmptyNote = EmptyNote;
  if (Record.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Fuel"), ClimbColour, Qt::SolidLine, false,
                      Trace(Record, [](const TFlightSample& S) { return S.Fuel; })});
  C.Markers = std::move(Markers);
  return C;
}

bool IsStage(const TFlightSample& S, TFlightStage Stage) {
  return S.Stage == static_cast<int>(Stage);
}

TChart MoonAltitudeChart(const TFlightRecord& Moon) {
  TChart C;
  C.Title = QStringLiteral("Moon flight: altitude");
  C.XTitle = QStringLiteral("Time (s)");
  C.YTitle = QStringLiteral("Altitude (km)");
  C.EmptyNote = QStringLiteral("The Moon flight did not start.");
  if (Moon.Samples.empty())
    return C;
  C.Series.push_back({QStringLiteral("Altitude"), ClimbColour, Qt::SolidLine, false,
                      Trace(Moon, [](const TFlightSample& S) { return S.AltitudeM / 1000; })});
  C.Markers = MoonMarkers(Moon);
  const auto InOrbit = [](const TFlightSample& S) { return IsStage(S, fsOrbit); };
  const auto First = std::find_if(Moon.Samples.begin(), Moon.Samples.end(), InOrbit);
  const auto Last = std::find_if(Moon.Samples.rbegin(), Moon.Samples.rend(), InOrbit);
  if (First != Moon.Samples.end()) {
    // The band and the target belong to the orbit: shaded only while the orbit was flown.
    C.Bands.push_back({First->TimeS, Last->TimeS, OrbitSafeMinimum, OrbitSafeMaximum,
                       QStringLiteral("safe %1-%2 km").arg(OrbitSafeMinimum).arg(OrbitSafeMaximum)});
    C.Levels.push_back({OrbitTargetAltitude, First->TimeS, Last->TimeS,
                        QStringLiteral("target %1 km").arg(OrbitTargetAltitude), TargetColour});
  }
  return C;
}

// Where the flight ended, if it ended on the ground after a landing approach.
const TFlightEvent* LandingEnd(const TFlightRecord& Moon) {
  for (auto E = Moon.Events.rbegin(); E != Moon.Events.rend(); ++E)
    if (E->Kind == ekTouchdown || E->Kind == ekCrash)
      return &*E;
  return nullptr;
}

TChart LandingChart(const TFlightRecord& Moon, const TNumberFormat& Fmt) {
  TChart C;
  C.Title = QStringLiteral("Landing: descent speed over height");
  C.XTitle = QStringLiteral("Height above the pad (m)");
  C.YTitle = QStringLiteral("Descent speed (m/s)");
  C.EmptyNote = QStringLiteral("The landing was not reached.");
  C.ReverseX = true;
  C.YFloor = MaxTouchdownSpeedMPerS * 1.3;
  TSeries Descent{QStringLiteral("Descent"), ClimbColour, Qt::SolidLine, false, {}};
  double TopM = 0;
  for (const TFlightSample& S : Moon.Samples)
    if (IsStage(S, fsLanding)) {
      Descent.Points.emplace_back(S.AltitudeM, -S.VerticalSpeedMPerS);
      TopM = std::max(TopM, S.AltitudeM);
    }
  if (Descent.Points.empty())
    return C;
  const TFlightEvent* End = LandingEnd(Moon);
  if (End) {
    const QPointF At(End->AltitudeM, -End->VerticalSpeedMPerS);
    Descent.Points.push_back(At);
    const bool Good = End->Kind == ekTouchdown;
    C.Spots.push_back(
        {At, QStringLiteral("%1 %2 m/s").arg(FlightEventName(End->Kind), Num("#,##0.0", At.y(), Fmt)), Good});
  }
  C.Series.push_back(std::move(Descent));
  C.Levels.push_back({MaxTouchdownSpeedMPerS, 0, TopM,
                      QStringLiteral("limit %1 m/s").arg(Num("#,##0", MaxTouchdownSpeedMPerS, Fmt)),
                      LimitColour});
  return C;
}

// ---- painting ----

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

// Maps data to the plot rectangle.
struct TMapping {
  QRectF Plot;
  TAxisTicks X, Y, Y2;
  bool ReverseX = false;
  double Px(double Value) const {
    const double Part = (Value - X.Min) / (X.Max - X.Min);
    return Plot.left() + (ReverseX ? 1 - Part : Part) * Plot.width();
  }
  double Py(double V, const TAxisTicks& Axis) const {
    return Plot.bottom() - (V - Axis.Min) / (Axis.Max - Axis.Min) * Plot.height();
  }
  QPointF At(const QPointF& P, bool Right = false) const { return {Px(P.x()), Py(P.y(), Right ? Y2 : Y)}; }
};

QPen Pen(const QColor& Colour, double Width, Qt::PenStyle Style = Qt::SolidLine) {
  QPen P(Colour, Width, Style);
  P.setCapStyle(Qt::FlatCap);
  P.setJoinStyle(Qt::RoundJoin);
  return P;
}

double MaxLabelWidth(const QFontMetricsF& Metrics, const QStringList& Labels) {
  double W = 0;
  for (const QString& L : Labels)
    W = std::max(W, Metrics.horizontalAdvance(L));
  return W;
}

// One legend entry: a short line in the pen (or a swatch of the fill), then its text. Returns
// the entry's width.
double PaintLegendEntry(QPainter& P, double Left, const QRectF& Row, const QString& Text, const QPen& Line,
                        const QColor& Fill) {
  const QFontMetricsF Metrics(P.font());
  const double SampleW = 22;
  const double MidY = Row.center().y();
  if (Fill.isValid()) {
    P.fillRect(QRectF(Left, MidY - 5, SampleW - 4, 10), Fill);
  } else {
    P.setPen(Line);
    P.drawLine(QPointF(Left, MidY), QPointF(Left + SampleW - 4, MidY));
  }
  P.setPen(Ink);
  const double TextW = Metrics.horizontalAdvance(Text);
  P.drawText(QRectF(Left + SampleW, Row.top(), TextW + 2, Row.height()), Qt::AlignLeft | Qt::AlignVCenter,
             Text);
  return SampleW + TextW + 12;
}

// The legend names every line and shade, and the series' entries carry the axes' units: the
// left axis's series from the left, the right axis's at the right end.
void PaintLegend(QPainter& P, const QRectF& Row, const TChart& Chart) {
  double Left = Row.left();
  for (const TSeries& S : Chart.Series)
    if (!S.RightAxis)
      Left += PaintLegendEntry(P, Left, Row, Chart.YTitle, Pen(S.Colour, 2, S.Style), QColor());
  if (Chart.Series.empty())
    Left += PaintLegendEntry(P, Left, Row, Chart.YTitle, Pen(Ink, 2), QColor());
  for (const TBand& B : Chart.Bands)
    Left += PaintLegendEntry(P, Left, Row, B.Label, QPen(), BandColour);
  for (const TLevel& L : Chart.Levels)
    Left += PaintLegendEntry(P, Left, Row, L.Label, Pen(L.Colour, 1.6, Qt::DashDotLine), QColor());
  for (const TSeries& S : Chart.Series)
    if (S.RightAxis) {
      const double W = QFontMetricsF(P.font()).horizontalAdvance(Chart.Y2Title) + 34;
      PaintLegendEntry(P, Row.right() - W + 12, Row, Chart.Y2Title, Pen(S.Colour, 2, S.Style), QColor());
    }
}

TMapping LayOutChart(const QFontMetricsF& Metrics, const QRectF& Cell, const TChart& Chart,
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

void PaintGridAndTicks(QPainter& P, const TMapping& M, bool HasRight) {
  const QFontMetricsF Metrics(P.font());
  const double LineH = Metrics.height();
  for (std::size_t I = 0; I < M.Y.Values.size(); ++I) {
    const double Y = M.Py(M.Y.Values[I], M.Y);
    P.setPen(Pen(GridInk, 1));
    P.drawLine(QPointF(M.Plot.left(), Y), QPointF(M.Plot.right(), Y));
    P.setPen(Ink);
    P.drawText(QRectF(M.Plot.left() - 200 - 5, Y - LineH / 2, 200, LineH), Qt::AlignRight | Qt::AlignVCenter,
               M.Y.Labels[static_cast<int>(I)]);
  }
  for (std::size_t I = 0; HasRight && I < M.Y2.Values.size(); ++I) {
    const double Y = M.Py(M.Y2.Values[I], M.Y2);
    P.drawText(QRectF(M.Plot.right() + 5, Y - LineH / 2, 200, LineH), Qt::AlignLeft | Qt::AlignVCenter,
               M.Y2.Labels[static_cast<int>(I)]);
  }
  for (std::size_t I = 0; I < M.X.Values.size(); ++I) {
    const double X = M.Px(M.X.Values[I]);
    P.setPen(Pen(GridInk, 1));
    P.drawLine(QPointF(X, M.Plot.top()), QPointF(X, M.Plot.bottom()));
    P.setPen(Ink);
    P.drawText(QRectF(X - 100, M.Plot.bottom() + 3, 200, LineH), Qt::AlignHCenter | Qt::AlignTop,
               M.X.Labels[static_cast<int>(I)]);
  }
}

void PaintAxes(QPainter& P, const TMapping& M, bool HasRight) {
  P.setPen(Pen(Ink, 1.2));
  P.drawLine(M.Plot.bottomLeft(), M.Plot.bottomRight());
  P.drawLine(M.Plot.bottomLeft(), M.Plot.topLeft());
  if (HasRight)
    P.drawLine(M.Plot.bottomRight(), M.Plot.topRight());
}

// A label with a white backing, kept inside the plot so it never runs off the chart.
void PaintTag(QPainter& P, const QRectF& Plot, QPointF At, const QString& Text, const QColor& Colour) {
  const QFontMetricsF Metrics(P.font());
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
  P.fillRect(Box, QColor(255, 255, 255, 215));
  P.setPen(Colour);
  P.drawText(Box, Qt::AlignCenter, Text);
}

void PaintBands(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TBand& B : Chart.Bands) {
    const QRectF Shade(QPointF(M.Px(B.X0), M.Py(B.Y1, M.Y)), QPointF(M.Px(B.X1), M.Py(B.Y0, M.Y)));
    P.fillRect(Shade.normalized(), BandColour);
  }
}

void PaintLevels(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TLevel& L : Chart.Levels) {
    const double Y = M.Py(L.Y, M.Y);
    const double X0 = std::min(M.Px(L.X0), M.Px(L.X1));
    const double X1 = std::max(M.Px(L.X0), M.Px(L.X1));
    P.setPen(Pen(L.Colour, 1.6, Qt::DashDotLine));
    P.drawLine(QPointF(X0, Y), QPointF(X1, Y));
    const QFontMetricsF Metrics(P.font());
    if (X1 - X0 > Metrics.horizontalAdvance(L.Label) * 2)
      PaintTag(P, M.Plot, QPointF(X0 + 2, Y - Metrics.height() - 1), L.Label, L.Colour);
  }
}

void PaintMarkers(QPainter& P, const TMapping& M, const TChart& Chart) {
  const double TextH = QFontMetricsF(P.font()).height();
  double LastRight = -std::numeric_limits<double>::infinity();
  int Row = 0;
  for (const TMarker& Mk : Chart.Markers) {
    const double X = M.Px(Mk.X);
    P.setPen(Pen(MarkerInk, 1, Qt::DotLine));
    P.drawLine(QPointF(X, M.Plot.top()), QPointF(X, M.Plot.bottom()));
    // Labels of markers close together go one under the other.
    Row = X < LastRight ? Row + 1 : 0;
    const QPointF At(X + 2, M.Plot.top() + 1 + Row * TextH);
    PaintTag(P, M.Plot, At, Mk.Label, Ink);
    LastRight = X + 6 + QFontMetricsF(P.font()).horizontalAdvance(Mk.Label);
  }
}

// Long traces are drawn through at most four points per half-pixel column (where the trace enters,
// its lowest and highest points, where it leaves): a 30-minute flight then costs little more to
// paint than a short one, and the drawn line looks the same.
std::vector<QPointF> OnScreen(const TMapping& M, const TSeries& S) {
  std::vector<QPointF> Points;
  Points.reserve(std::min<std::size_t>(S.Points.size(), static_cast<std::size_t>(M.Plot.width() * 8) + 8));
  double Column = std::numeric_limits<double>::quiet_NaN();
  QPointF First, Low, High, Last;
  const auto Flush = [&]() {
    for (const QPointF& P : {First, Low, High, Last})
      if (Points.empty() || Points.back() != P)
        Points.push_back(P);
  };
  for (const QPointF& D : S.Points) {
    const QPointF Px = M.At(D, S.RightAxis);
    const double ThisColumn = std::floor(Px.x() * 2);
    if (ThisColumn != Column) {
      if (!std::isnan(Column))
        Flush();
      Column = ThisColumn;
      First = Low = High = Px;
    }
    Low = Px.y() > Low.y() ? Px : Low;
    High = Px.y() < High.y() ? Px : High;
    Last = Px;
  }
  if (!std::isnan(Column))
    Flush();
  return Points;
}

void PaintSeries(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TSeries& S : Chart.Series) {
    const std::vector<QPointF> Points = OnScreen(M, S);
    P.setPen(Pen(S.Colour, 2, S.Style));
    if (Points.size() == 1)
      P.drawPoint(Points.front());
    else
      P.drawPolyline(Points.data(), static_cast<int>(Points.size()));
  }
}

void PaintSpots(QPainter& P, const TMapping& M, const TChart& Chart) {
  for (const TSpot& S : Chart.Spots) {
    const QPointF At = M.At(S.At);
    const QColor Colour = S.Good ? TargetColour : LimitColour;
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
    P.drawText(QRectF(At.x() - TextW - 12, At.y() - 12 - TextH * 1.5, TextW + 2, TextH),
               Qt::AlignLeft | Qt::AlignTop, S.Label);
  }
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

std::array<TChart, ReportChartCount> ReportCharts(const TReportFlights& Flights, const TNumberFormat& Fmt) {
  return {LaunchClimbChart(Flights.Launch),
          FuelChart(Flights.Launch, QStringLiteral("Launch: fuel"), QStringLiteral("US gal"),
                    QStringLiteral("No launch was recorded."), LaunchMarkers(Flights.Launch)),
          MoonAltitudeChart(Flights.Moon),
          FuelChart(Flights.Moon, QStringLiteral("Moon flight: fuel"), QStringLiteral("%"),
                    QStringLiteral("The Moon flight did not start."), MoonMarkers(Flights.Moon)),
          LandingChart(Flights.Moon, Fmt)};
}

std::array<QRectF, ReportChartCount> ReportChartCells(const QRectF& Area) {
  const double W = (Area.width() - Gap) / 2;
  const double H = (Area.height() - 2 * Gap) / 3;
  const auto Cell = [&](int Column, int Row, double Width) {
    return QRectF(Area.left() + Column * (W + Gap), Area.top() + Row * (H + Gap), Width, H);
  };
  return {Cell(0, 0, W), Cell(1, 0, W), Cell(0, 1, W), Cell(1, 1, W), Cell(0, 2, Area.width())};
}

void PaintChart(QPainter& P, const QRectF& Cell, const TChart& Chart, const TNumberFormat& Fmt) {
  P.save();
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setRenderHint(QPainter::TextAntialiasing, true);
  P.setClipRect(Cell);
  P.setFont(SegoeFont(TitlePixels, true));
  const double TitleH = QFontMetricsF(P.font()).height();
  P.setPen(Ink);
  P.drawText(QRectF(Cell.left(), Cell.top(), Cell.width(), TitleH), Qt::AlignLeft | Qt::AlignTop,
             Chart.Title);
  P.setFont(SegoeFont(LabelPixels));
  const QFontMetricsF Metrics(P.font());
  const QRectF AxisRow(Cell.left(), Cell.top() + TitleH, Cell.width(), Metrics.height());
  const TMapping M = LayOutChart(Metrics, Cell, Chart, Fmt, TitleH + Metrics.height());
  const bool HasRight = !Chart.Y2Title.isEmpty();
  PaintLegend(P, AxisRow, Chart);
  P.drawText(QRectF(M.Plot.left(), Cell.bottom() - Metrics.height(), M.Plot.width(), Metrics.height()),
             Qt::AlignHCenter | Qt::AlignBottom, Chart.XTitle);
  if (Chart.Series.empty()) {
    P.setPen(Pen(Ink, 1.2));
    P.drawRect(M.Plot);
    P.drawText(M.Plot, Qt::AlignCenter | Qt::TextWordWrap, Chart.EmptyNote);
    P.restore();
    return;
  }
  PaintBands(P, M, Chart);
  PaintGridAndTicks(P, M, HasRight);
  PaintAxes(P, M, HasRight);
  P.setClipRect(M.Plot.adjusted(-1, -1, 1, 1));
  PaintLevels(P, M, Chart);
  PaintMarkers(P, M, Chart);
  PaintSeries(P, M, Chart);
  P.setClipRect(Cell);
  PaintSpots(P, M, Chart);
  P.restore();
}

void PaintFlightPlots(QPainter& Painter, const QRectF& Area, const TReportFlights& Flights,
                      const TNumberFormat& Fmt) {
  const std::array<TChart, ReportChartCount> Charts = ReportCharts(Flights, Fmt);
  const std::array<QRectF, ReportChartCount> Cells = ReportChartCells(Area);
  for (int I = 0; I < ReportChartCount; ++I)
    PaintChart(Painter, Cells[static_cast<std::size_t>(I)], Charts[static_cast<std::size_t>(I)], Fmt);
}

QSizeF A4PageSize() {
  return {210 / 25.4 * 96, 297 / 25.4 * 96};
}

void PaintReportPage(QPainter& P, const QRectF& Page, const QStringList& Lines, const TReportFlights& Flights,
                     const TNumberFormat& Fmt) {
  P.save();
  P.fillRect(Page, Qt::white);
  const QRectF Inner = Page.adjusted(48, 44, -48, -44);
  QFont Mono(QStringLiteral("Consolas"));
  Mono.setPixelSize(12);
  P.setFont(Mono);
  P.setPen(Ink);
  double Y = Inner.top();
  const double LineH = QFontMetricsF(Mono).height();
  for (const QString& Line : Lines) {
    const QRectF Room(Inner.left(), Y, Inner.width(), Inner.bottom() - Y);
    const QRectF Used = P.boundingRect(Room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Line);
    P.drawText(Room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Line);
    Y += std::max(LineH, Used.height());
  }
  PaintFlightPlots(P, QRectF(QPointF(Inner.left(), Y + LineH), Inner.bottomRight()), Flights, Fmt);
  P.restore();
}
