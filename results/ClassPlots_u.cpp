/*
 * Paints three charts that sum up a class's results, and puts much of the same summary into plain
 * sentences. PaintClassSummary splits the area with ClassChartCells and gives each chart painter
 * its own cell. Each painter starts with PaintTitle, which draws the heading, leaves the label
 * font set and returns the space below, so later measuring through P.font() depends on that call.
 * The two charts with a value axis then call PaintYAxis, whose TFrame carries the plot rectangle
 * and scale that YOf needs to place values. ClassSummaryText works from the summary alone and
 * needs no painter.
 */
#include "ClassPlots_u.h"

#include "ClassTable_u.h"
#include "FlightPlots_u.h"
#include "Fonts_u.h"
#include "PaintedText_u.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QColor Ink(40, 40, 40);
const QColor GridInk(222, 222, 222);
// A to D: the report's good-to-poor order, told apart by lightness as well as hue.
const std::array<QColor, 4> GradeColours = {QColor(46, 125, 50), QColor(31, 78, 154), QColor(230, 160, 30),
                                            QColor(198, 40, 40)};
const QColor LandedColour(46, 125, 50);
const QColor CrashedColour(198, 40, 40);
const QColor AbandonedColour(150, 150, 150);
// Partly transparent, so that dots lying over each other can still be told apart.
const QColor DotColour(31, 78, 154, 170);

constexpr int TitlePixels = 13;
constexpr int LabelPixels = 11;
constexpr double Gap = 8;
// The ends asked for on the score chart's axes. Nothing here clamps a score to them.
constexpr int MaxDesignScore = 60;
constexpr int MaxFinalScore = 100;

// Looks up text that the callers mark with QT_TRANSLATE_NOOP, because the translation tools cannot
// collect a string passed in a variable. The context must be "ClassPlots" both here and in the
// marks, or the lookup misses. A Count of -1 means that the text has no plural forms.
QString Tr(const char* Text, int Count = -1) {
  return QCoreApplication::translate("ClassPlots", Text, nullptr, Count);
}

// Takes no TNumberFormat, so the figures in bar labels and sentences do not follow the Fmt that
// the axes are given.
QString Num(int Value) {
  return QString::fromStdString(FormatFloat("#,##0", Value));
}

// The plot area inside a cell after its title and the room for the axes' labels.
struct TFrame {
  // The plot in painter coordinates; Y holds the value range that is stretched over its height.
  QRectF Plot;
  TAxisTicks Y;
};

// The title's height has to be measured before the font changes. The smaller label font is left
// set on purpose: the callers take their line heights from it.
QRectF PaintTitle(QPainter& P, const QRectF& Cell, const QString& Title) {
  P.setFont(SegoeFont(TitlePixels, true));
  P.setPen(Ink);
  const double H = QFontMetricsF(P.font()).height();
  DrawToldText(P, QRectF(Cell.left(), Cell.top(), Cell.width(), H), Qt::AlignLeft | Qt::AlignTop, Title);
  P.setFont(SegoeFont(LabelPixels));
  return Cell.adjusted(0, H + Gap, 0, 0);
}

// Draws the y-axis with its ticks and grid; the plot keeps BottomRoom free under it for labels.
TFrame PaintYAxis(QPainter& P, const QRectF& Body, double High, double BottomRoom, const TNumberFormat& Fmt) {
  // At least 0 to 1 is asked for, so that a chart whose counts are all 0 still has a range to
  // divide by.
  TFrame F{{}, AxisTicks(0, std::max(High, 1.0), Fmt)};
  const QFontMetricsF Metrics(P.font());
  double LabelW = 0;
  for (const QString& L : F.Y.Labels)
    LabelW = std::max(LabelW, Metrics.horizontalAdvance(L));
  // The widest label sets the left margin, so the labels are measured before anything is drawn.
  // Each label is centred on its grid line, hence the half line kept free above the plot.
  F.Plot = Body.adjusted(LabelW + Gap, Metrics.height() / 2, -Gap, -BottomRoom);
  for (std::size_t I = 0; I < F.Y.Values.size(); ++I) {
    const double Y = F.Plot.bottom() - (F.Y.Values[I] - F.Y.Min) / (F.Y.Max - F.Y.Min) * F.Plot.height();
    P.setPen(QPen(GridInk, 1));
    P.drawLine(QPointF(F.Plot.left(), Y), QPointF(F.Plot.right(), Y));
    P.setPen(Ink);
    DrawToldText(P, QRectF(Body.left(), Y - Metrics.height() / 2, LabelW, Metrics.height()),
                 Qt::AlignRight | Qt::AlignVCenter, F.Y.Labels[static_cast<qsizetype>(I)]);
  }
  // Drawn after the grid, so that the dark base line covers a pale grid line at the same height.
  P.setPen(QPen(Ink, 1.2));
  P.drawLine(F.Plot.bottomLeft(), F.Plot.bottomRight());
  return F;
}

// Painter y grows downwards, so a larger value is taken off the bottom edge. With a scale of 0 to
// 100 and a plot from y 50 to 250, the value 25 lands at 250 - 0.25 * 200 = 200.
double YOf(const TFrame& F, double Value) {
  return F.Plot.bottom() - (Value - F.Y.Min) / (F.Y.Max - F.Y.Min) * F.Plot.height();
}

void PaintEmptyNote(QPainter& P, const QRectF& Body) {
  P.setPen(Ink);
  DrawToldText(P, Body, Qt::AlignCenter | Qt::TextWordWrap,
               Tr(QT_TRANSLATE_NOOP("ClassPlots", "No results yet.")));
}

void PaintGradeLegend(QPainter& P, const QRectF& Row) {
  const QFontMetricsF Metrics(P.font());
  double Left = Row.left();
  // The index gives both colour and letter (2 is the third colour and "C"), so GradeColours must
  // stay in the order A to D.
  for (std::size_t G = 0; G < GradeColours.size(); ++G) {
    P.fillRect(QRectF(Left, Row.center().y() - 5, 10, 10), GradeColours[G]);
    const QString Letter(QChar(static_cast<char16_t>(u'A' + G)));
    P.setPen(Ink);
    DrawToldText(P, QRectF(Left + 14, Row.top(), 20, Row.height()), Qt::AlignLeft | Qt::AlignVCenter, Letter);
    Left += 14 + Metrics.horizontalAdvance(Letter) + 12;
  }
}

void PaintGradesPerMission(QPainter& P, const QRectF& Cell, const TClassSummary& S,
                           const TNumberFormat& Fmt) {
  const QRectF Body = PaintTitle(P, Cell, Tr(QT_TRANSLATE_NOOP("ClassPlots", "Grades per mission")));
  // Leaving here also protects the group width below, which is divided by the number of missions.
  if (S.GradesPerMission.empty())
    return PaintEmptyNote(P, Body);
  const double LineH = QFontMetricsF(P.font()).height();
  // The bars stand side by side, so the axis has to reach the largest single count, not a
  // mission's total.
  int Most = 0;
  for (const TMissionGrades& M : S.GradesPerMission)
    Most = std::max(Most, *std::max_element(M.Grades.begin(), M.Grades.end()));
  // The three lines below the plot are two for a wrapped mission name and one for the legend.
  const TFrame F = PaintYAxis(P, Body, Most, 3 * LineH, Fmt);
  const double GroupW = F.Plot.width() / static_cast<double>(S.GradesPerMission.size());
  // Four bars share 80% of a group, each at most 28 wide. A group of 100 gives bars of 20 that
  // start 10 in; a group of 200 would give 40, so the cap holds and the 112 of bars start 44 in.
  const double BarW = std::min(GroupW * 0.8 / 4, 28.0);
  for (std::size_t I = 0; I < S.GradesPerMission.size(); ++I) {
    const TMissionGrades& M = S.GradesPerMission[I];
    const double GroupLeft = F.Plot.left() + GroupW * static_cast<double>(I);
    const double BarsLeft = GroupLeft + (GroupW - 4 * BarW) / 2;
    for (std::size_t G = 0; G < 4; ++G) {
      const double Top = YOf(F, M.Grades[G]);
      P.fillRect(QRectF(BarsLeft + BarW * static_cast<double>(G), Top, BarW - 2, F.Plot.bottom() - Top),
                 GradeColours[G]);
    }
    P.setPen(Ink);
    DrawToldText(P, QRectF(GroupLeft, F.Plot.bottom() + 2, GroupW, 2 * LineH),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, ShownMission(M.Mission));
  }
  PaintGradeLegend(P, QRectF(F.Plot.left(), Body.bottom() - LineH, F.Plot.width(), LineH));
}

void PaintDesignAgainstFinal(QPainter& P, const QRectF& Cell, const TClassSummary& S,
                             const TNumberFormat& Fmt) {
  const QRectF Body =
      PaintTitle(P, Cell, Tr(QT_TRANSLATE_NOOP("ClassPlots", "Design score against final score")));
  const double LineH = QFontMetricsF(P.font()).height();
  // The scale is fixed instead of fitted to the data, so a dot's place means the same for every
  // class. Without scores the axes appear with no dots. The two lines below hold the tick labels
  // and the axis title.
  const TFrame F = PaintYAxis(P, Body, MaxFinalScore, 2 * LineH, Fmt);
  const TAxisTicks X = AxisTicks(0, MaxDesignScore, Fmt);
  auto XOf = [&](double V) { return F.Plot.left() + (V - X.Min) / (X.Max - X.Min) * F.Plot.width(); };
  P.setPen(Ink);
  for (std::size_t I = 0; I < X.Values.size(); ++I)
    DrawToldText(P, QRectF(XOf(X.Values[I]) - 20, F.Plot.bottom() + 2, 40, LineH),
                 Qt::AlignHCenter | Qt::AlignTop, X.Labels[static_cast<qsizetype>(I)]);
  DrawToldText(P, QRectF(F.Plot.left(), F.Plot.bottom() + 2 + LineH, F.Plot.width(), LineH),
               Qt::AlignHCenter | Qt::AlignTop,
               Tr(QT_TRANSLATE_NOOP("ClassPlots", "design score (dot size: how many teams)")));
  // Smooths the dots. It is not switched off here, so the chart painted next inherits it until
  // PaintClassSummary restores the painter.
  P.setRenderHint(QPainter::Antialiasing, true);
  P.setPen(Qt::NoPen);
  P.setBrush(DotColour);
  for (const auto& [Scores, Count] : S.DesignAgainstFinal) {
    // The root keeps large groups from swamping the plot: 1 team gives a radius of 3.5, 2 give
    // 5.5, 5 give 7.5 and 10 give 9.5. Count must be at least 1, as the root of a negative number
    // is not a number.
    const double R = 3.5 + 2 * std::sqrt(Count - 1.0);
    P.drawEllipse(QPointF(XOf(Scores.first), YOf(F, Scores.second)), R, R);
  }
  P.setBrush(Qt::NoBrush);
}

QString ShownName(const TDesignTally& T) {
  return ShownDesign(T.Hull, T.Boosters, T.Thruster);
}

// The design's line above its bar, as wide as Width at most: a long name gives way (elided), never
// the words and figures after it.
QString DesignBarLabel(const QFontMetricsF& Metrics, double Width, const TDesignTally& T) {
  //: A design's bar: %1 is the design's name, %2 how often it flew, %3 how often it landed, %4 its
  //: mean final score.
  const QString Sentence = Tr(QT_TRANSLATE_NOOP("ClassPlots", "%1: %2 flown, %3 landed, mean score %4"));
  // One arg call fills all four places in a single pass, so a "%2" inside a design's name would
  // not be taken for a placeholder.
  const auto Filled = [&](const QString& Name) {
    return QString(Sentence).arg(Name, Num(T.Flown), Num(T.Landed),
                                 Num(static_cast<int>(std::lround(T.MeanFinalScore))));
  };
  // Measures the sentence with an empty name; what is left belongs to the name. With a Width of
  // 300 and 220 for the rest, the name gets 80. A negative remainder is raised to 0.
  const double NameRoom = Width - Metrics.horizontalAdvance(Filled(QString()));
  return Filled(Metrics.elidedText(ShownName(T), Qt::ElideRight, std::max(0.0, NameRoom)));
}

void PaintDesignBar(QPainter& P, const QRectF& Row, const TDesignTally& T, int Most) {
  const QFontMetricsF Metrics(P.font());
  const double BarH = Row.height() - Metrics.height() - 2;
  // One flight's width, on a scale shared by all rows. With a row of 300 and a Most of 10 it is
  // 30, so 6 landed, 3 crashed and 1 abandoned take 180, 90 and 30. A Most of 0 counts as 1 to
  // avoid dividing by zero.
  const double Unit = Row.width() / std::max(Most, 1);
  double Left = Row.left();
  for (const auto& [Count, Colour] : {std::pair{T.Landed, LandedColour}, std::pair{T.Crashed, CrashedColour},
                                      std::pair{T.Abandoned, AbandonedColour}}) {
    P.fillRect(QRectF(Left, Row.top() + Metrics.height(), Unit * Count, BarH), Colour);
    Left += Unit * Count;
  }
  P.setPen(Ink);
  DrawToldText(P, QRectF(Row.left(), Row.top(), Row.width(), Metrics.height()), Qt::AlignLeft | Qt::AlignTop,
               DesignBarLabel(Metrics, Row.width(), T));
}

void PaintMostFlown(QPainter& P, const QRectF& Cell, const TClassSummary& S) {
  const QRectF Body = PaintTitle(P, Cell, Tr(QT_TRANSLATE_NOOP("ClassPlots", "Most flown designs")));
  if (S.MostFlown.empty())
    return PaintEmptyNote(P, Body);
  const double LineH = QFontMetricsF(P.font()).height();
  const QRectF Legend(Body.left(), Body.bottom() - LineH, Body.width(), LineH);
  double Left = Legend.left();
  for (const auto& [Word, Colour] : {std::pair{ShownOutcome(TResultOutcome::roLanded), LandedColour},
                                     std::pair{ShownOutcome(TResultOutcome::roCrashed), CrashedColour},
                                     std::pair{ShownOutcome(TResultOutcome::roAbandoned), AbandonedColour}}) {
    P.fillRect(QRectF(Left, Legend.center().y() - 5, 10, 10), Colour);
    P.setPen(Ink);
    DrawToldText(P, QRectF(Left + 14, Legend.top(), 100, LineH), Qt::AlignLeft | Qt::AlignVCenter, Word);
    Left += 14 + QFontMetricsF(P.font()).horizontalAdvance(Word) + 12;
  }
  // Each design takes a line for its name and one for its bar; as many as fit are shown.
  const double RowH = 2 * LineH + 6;
  // The legend's line and a gap are taken off first: a body of 200 with lines of 15 leaves 177,
  // and rows of 36 fit 4 times. The floor of 0 comes before the cast, because a negative double
  // has no defined unsigned value. The first design's count then scales every bar, so MostFlown
  // must start with the largest.
  const auto Fit = static_cast<std::size_t>(std::max(0.0, (Body.height() - LineH - Gap) / RowH));
  for (std::size_t I = 0; I < std::min(Fit, S.MostFlown.size()); ++I)
    PaintDesignBar(P, QRectF(Body.left(), Body.top() + RowH * static_cast<double>(I), Body.width(), RowH - 4),
                   S.MostFlown[I], S.MostFlown.front().Flown);
}

} // namespace

std::array<QRectF, ClassChartCount> ClassChartCells(const QRectF& Area) {
  std::array<QRectF, ClassChartCount> Cells;
  // Low and very wide (below the table): the grades take the left three fifths, where each
  // mission's name has room, and the other two charts share the rest one above the other.
  if (Area.width() >= Area.height() * 2.4) {
    // An area of 1000 by 300 gives the grades 600 less a margin of 16, and the others 400 by 150
    // each, the upper one losing 8 at its foot.
    const double Left = Area.width() * 0.6;
    const double Half = Area.height() / 2;
    Cells[ccGradesPerMission] =
        QRectF(Area.left(), Area.top(), Left, Area.height()).adjusted(0, 0, -2 * Gap, 0);
    Cells[ccDesignAgainstFinal] =
        QRectF(Area.left() + Left, Area.top(), Area.width() - Left, Half).adjusted(0, 0, 0, -Gap);
    Cells[ccMostFlown] = QRectF(Area.left() + Left, Area.top() + Half, Area.width() - Left, Half);
    return Cells;
  }
  // Side by side from a ratio of 1.5, otherwise stacked. With three charts, 900 by 500 gives
  // columns of 300 less 16, and 500 by 600 gives rows of 200 less 16. The charts follow the
  // numeric order of their cc constants.
  const bool Wide = Area.width() >= Area.height() * 1.5;
  for (int I = 0; I < ClassChartCount; ++I) {
    const double Step = (Wide ? Area.width() : Area.height()) / ClassChartCount;
    Cells.at(static_cast<std::size_t>(I)) =
        Wide ? QRectF(Area.left() + Step * I, Area.top(), Step, Area.height()).adjusted(0, 0, -2 * Gap, 0)
             : QRectF(Area.left(), Area.top() + Step * I, Area.width(), Step).adjusted(0, 0, 0, -2 * Gap);
  }
  return Cells;
}

void PaintClassSummary(QPainter& Painter, const QRectF& Area, const TClassSummary& Summary,
                       const TNumberFormat& Fmt) {
  const auto Cells = ClassChartCells(Area);
  // The charts change the font, pen, brush and render hints; saving here hands the caller's
  // painter back as it came.
  Painter.save();
  PaintGradesPerMission(Painter, Cells[ccGradesPerMission], Summary, Fmt);
  PaintDesignAgainstFinal(Painter, Cells[ccDesignAgainstFinal], Summary, Fmt);
  PaintMostFlown(Painter, Cells[ccMostFlown], Summary);
  Painter.restore();
}

QString ClassSummaryText(const TClassSummary& Summary) {
  // The count is the model's grouped figure (%1); the plural form still follows it.
  //: %1 is how many results, written with the class's digit grouping.
  QStringList Lines{
      Tr(QT_TRANSLATE_N_NOOP("ClassPlots", "%1 results."), Summary.Results).arg(Num(Summary.Results))};
  // Grades are read by position, 0 to 3 for A to D, as in the chart's bars.
  for (const TMissionGrades& M : Summary.GradesPerMission)
    //: A mission's grades: %1 is the mission, %2 to %5 how many teams got each grade.
    Lines.append(Tr(QT_TRANSLATE_NOOP("ClassPlots", "%1: %2 A, %3 B, %4 C, %5 D."))
                     .arg(ShownMission(M.Mission), Num(M.Grades[0]), Num(M.Grades[1]), Num(M.Grades[2]),
                          Num(M.Grades[3])));
  // A class without results has no first design to name, so the sentence is left out.
  if (!Summary.MostFlown.empty())
    Lines.append(
        //: %1 is a design, %2 how many times it flew.
        Tr(QT_TRANSLATE_N_NOOP("ClassPlots", "Most flown: %1 (%2 times)."), Summary.MostFlown.front().Flown)
            .arg(ShownName(Summary.MostFlown.front()), Num(Summary.MostFlown.front().Flown)));
  return Lines.join(QLatin1Char(' '));
}
