// The mission report's plots and the page it saves and prints: axes and their labels, where the
// recorded traces are drawn, and files that appear whole or not at all.
#include "ChartInk_u.h"
#include "ChartLayout_u.h"
#include "Fonts_u.h"
#include "HeardTexts.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "SampleFlights.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const TNumberFormat English{",", "."};
const TNumberFormat German{".", ","};

// ---- ticks ----

struct TTickCase {
  double Low, High;
  TNumberFormat Fmt;
  double Min, Max;
  QStringList Labels;
};

TEST(ReportAxis, TicksAreRoundStepsLabelledInThePlayersFormat) {
  const TTickCase Cases[] = {
      {0, 110, English, 0, 120, {"0", "20", "40", "60", "80", "100", "120"}},
      {0, 300000, German, 0, 300000, {"0", "50.000", "100.000", "150.000", "200.000", "250.000", "300.000"}},
      {0, 1.1, German, 0, 1.2, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "1,2"}},
      {-3.5, 9.1, English, -5, 10, {"-5", "0", "5", "10"}},
      {5, 5, English, 4, 6, {"4.0", "4.5", "5.0", "5.5", "6.0"}},
      {0, 0.05, English, 0, 0.05, {"0.00", "0.01", "0.02", "0.03", "0.04", "0.05"}},
  };
  for (const TTickCase& C : Cases) {
    const TAxisTicks T = AxisTicks(C.Low, C.High, C.Fmt);
    EXPECT_NEAR(T.Min, C.Min, 1e-9) << C.Low << ".." << C.High;
    EXPECT_NEAR(T.Max, C.Max, 1e-9) << C.Low << ".." << C.High;
    EXPECT_EQ(T.Labels, C.Labels) << T.Labels.join(' ').toStdString();
  }
}

TEST(ReportAxis, NonsenseDataStillGivesAnAxis) {
  const TAxisTicks T = AxisTicks(std::numeric_limits<double>::quiet_NaN(), 10, English);
  EXPECT_LT(T.Min, T.Max);
  EXPECT_GE(T.Values.size(), 2u);
}

// ---- the plots as pixels ----

bool IsTrace(QRgb C) { // the dark blue of the main traces
  return qBlue(C) > 120 && qRed(C) < 90 && qGreen(C) < 120;
}
bool IsLimit(QRgb C) {
  return qRed(C) > 150 && qGreen(C) < 90 && qBlue(C) < 90;
}
bool IsBand(QRgb C) {
  return qGreen(C) > 225 && qRed(C) > 200 && qRed(C) < 225 && qBlue(C) < 225;
}
// Axis lines in ink, thinned by anti-aliasing where they fall between pixel rows; the light grid
// lines stay well above this.
bool IsInk(QRgb C) {
  return qRed(C) < 170 && qGreen(C) < 170 && qBlue(C) < 170;
}

class ReportPlots : public testing::Test {
protected:
  static constexpr QRect Area{0, 0, 900, 700};

  QImage Render(const TReportFlights& Flights) {
    QImage Image(Area.size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    PaintFlightPlots(Painter, QRectF(Area), Flights, English);
    return Image;
  }
  static QRect Cell(TReportChart Chart) { return ReportChartCells(QRectF(Area))[Chart].toAlignedRect(); }

  // Rows of column X inside Cell (from the top) whose pixel passes Test.
  static std::vector<int> RowsWhere(const QImage& Image, QRect Cell, int X, bool (*Test)(QRgb)) {
    std::vector<int> Rows;
    for (int Y = Cell.top(); Y <= Cell.bottom(); ++Y)
      if (Test(Image.pixel(X, Y)))
        Rows.push_back(Y);
    return Rows;
  }
  // The x-axis: the lowest row of the cell with an unbroken run of ink across its middle.
  static int AxisRow(const QImage& Image, QRect Cell) {
    for (int Y = Cell.bottom(); Y >= Cell.top(); --Y) {
      bool Line = true;
      for (int X = Cell.center().x() - 60; Line && X <= Cell.center().x() + 60; ++X)
        Line = IsInk(Image.pixel(X, Y));
      if (Line)
        return Y;
    }
    return -1;
  }
  // The y-axis: the leftmost column of the cell with an unbroken run of ink down its middle.
  static int AxisColumn(const QImage& Image, QRect Cell) {
    for (int X = Cell.left(); X <= Cell.right(); ++X) {
      bool Line = true;
      for (int Y = Cell.center().y() - 20; Line && Y <= Cell.center().y() + 20; ++Y)
        Line = IsInk(Image.pixel(X, Y));
      if (Line)
        return X;
    }
    return -1;
  }
};

TEST_F(ReportPlots, LandingTracePassesBetweenTheAxisAndTheLimitLine) {
  // A steady 3.5 m/s descent is half the 7 m/s limit: drawn halfway between zero and the limit.
  const QImage Image = Render(SampleFlights({2, false, false, 3.5}));
  const QRect C = Cell(rcLanding);
  const int Axis = AxisRow(Image, C);
  ASSERT_GT(Axis, C.top());
  ASSERT_GT(AxisColumn(Image, C), C.left());
  for (int X : {C.left() + C.width() / 3, C.center().x(), C.left() + 2 * C.width() / 3}) {
    const std::vector<int> Limit = RowsWhere(Image, C, X, IsLimit);
    const std::vector<int> Trace = RowsWhere(Image, C, X, IsTrace);
    ASSERT_FALSE(Trace.empty()) << X;
    const double TraceY = (Trace.front() + Trace.back()) / 2.0;
    // The limit line is dashed: look beside X when X falls into a gap.
    std::optional<double> LimitY;
    for (int Dx = 0; !LimitY && Dx < 20; ++Dx)
      if (const std::vector<int> L = RowsWhere(Image, C, X + Dx, IsLimit); !L.empty())
        LimitY = (L.front() + L.back()) / 2.0;
    ASSERT_TRUE(LimitY) << X << " " << Limit.size();
    EXPECT_LT(*LimitY, TraceY);
    EXPECT_NEAR((Axis - TraceY) / (Axis - *LimitY), 0.5, 0.04) << X;
  }
}

TEST_F(ReportPlots, TouchdownFasterThanTheLimitIsDrawnAboveIt) {
  const QImage Image = Render(SampleFlights({12, true, false, 3.5}));
  const QRect C = Cell(rcLanding);
  // The crash cross sits at height 0, the right end of the reversed height axis, above the limit.
  int CrossX = -1;
  std::vector<int> CrossRows;
  for (int X = C.right(); X > C.right() - 40 && CrossRows.empty(); --X) {
    CrossRows = RowsWhere(Image, QRect(C.left(), C.top() + 20, C.width(), C.height() / 2), X, IsLimit);
    CrossX = X;
  }
  ASSERT_FALSE(CrossRows.empty());
  int LimitY = -1;
  for (int Dx = 0; LimitY < 0 && Dx < 20; ++Dx)
    if (const std::vector<int> L = RowsWhere(Image, C, C.center().x() + Dx, IsLimit); !L.empty())
      LimitY = L.front();
  ASSERT_GE(LimitY, 0);
  EXPECT_LT(CrossRows.back(), LimitY) << CrossX;
}

TEST_F(ReportPlots, SafeBandIsShadedOnlyWhileTheOrbitWasFlown) {
  const QImage Image = Render(SampleFlights());
  const QRect C = Cell(rcMoonAltitude);
  const int Axis = AxisRow(Image, C);
  const int Left = AxisColumn(Image, C);
  ASSERT_GT(Axis, 0);
  ASSERT_GT(Left, 0);
  int FirstBand = -1, LastBand = -1;
  const int Row = Axis - 20; // low in the plot: below 60 km, under the band
  const int BandRow = C.top() + (Axis - C.top()) / 2;
  for (int X = Left; X < C.right(); ++X)
    if (IsBand(Image.pixel(X, BandRow))) {
      FirstBand = FirstBand < 0 ? X : FirstBand;
      LastBand = X;
    }
  ASSERT_GE(FirstBand, 0) << "no band at row " << BandRow;
  // The orbit lasted from 10 s to 41.5 s of a flight of about 390 s.
  const double Width = C.right() - Left;
  EXPECT_LT((LastBand - Left) / Width, 0.15);
  EXPECT_GT((FirstBand - Left) / Width, 0.01);
  EXPECT_FALSE(IsBand(Image.pixel(Left + 5, Row)));
}

TEST_F(ReportPlots, AbandonedFlightShowsWhatWasFlownAndNoLanding) {
  const QImage Image = Render(SampleFlights({2, false, true, 3.5}));
  const auto HasTrace = [&](TReportChart Chart) {
    const QRect C = Cell(Chart);
    for (int X = C.left(); X < C.right(); X += 2)
      if (!RowsWhere(Image, C.adjusted(0, 40, 0, -30), X, IsTrace).empty())
        return true;
    return false;
  };
  EXPECT_TRUE(HasTrace(rcLaunchClimb));
  EXPECT_TRUE(HasTrace(rcMoonAltitude));
  EXPECT_TRUE(HasTrace(rcMoonFuel));
  EXPECT_FALSE(HasTrace(rcLanding));
  const std::array<TChart, ReportChartCount> Charts =
      ReportCharts(SampleFlights({2, false, true, 3.5}), English);
  EXPECT_TRUE(Charts[rcLanding].Series.empty());
  EXPECT_EQ(Charts[rcLanding].EmptyNote, QStringLiteral("The landing was not reached."));
}

TEST(ReportCharts, MarkTheLaunchMilestonesAndTheTouchdown) {
  const std::array<TChart, ReportChartCount> Charts = ReportCharts(SampleFlights(), German);
  QStringList Launch;
  for (const TMarker& M : Charts[rcLaunchClimb].Markers)
    Launch.append(M.Label);
  EXPECT_EQ(Launch, QStringList({"Lift-off", "Cut-off", "Separation"}));
  EXPECT_EQ(Charts[rcLaunchClimb].YTitle, QStringLiteral("Altitude (ft)"));
  EXPECT_EQ(Charts[rcLaunchClimb].Y2Title, QStringLiteral("Speed (m/s)"));
  EXPECT_NE(Charts[rcLaunchClimb].Series[0].Style, Charts[rcLaunchClimb].Series[1].Style);
  ASSERT_EQ(Charts[rcLanding].Spots.size(), 1u);
  EXPECT_EQ(Charts[rcLanding].Spots[0].Label, QStringLiteral("Touchdown 2,0 m/s"));
  EXPECT_TRUE(Charts[rcLanding].Spots[0].Good);
  ASSERT_EQ(Charts[rcLanding].Levels.size(), 1u);
  EXPECT_EQ(Charts[rcLanding].Levels[0].Y, 7);
  ASSERT_EQ(Charts[rcMoonAltitude].Bands.size(), 1u);
  EXPECT_EQ(Charts[rcMoonAltitude].Bands[0].Y0, 60);
  EXPECT_EQ(Charts[rcMoonAltitude].Bands[0].Y1, 140);
  EXPECT_NEAR(Charts[rcMoonAltitude].Bands[0].X0, 10, 0.15);
  EXPECT_NEAR(Charts[rcMoonAltitude].Bands[0].X1, 41.5, 0.1);
}

// ---- markers ----

// A plot of 0 to 100 s, 300 x 150 pixels.
TMapping MarkerPlot(double Height = 150) {
  TMapping M;
  M.Plot = QRectF(50, 30, 300, Height);
  M.X = AxisTicks(0, 100, English);
  M.Y = AxisTicks(0, 10, English);
  return M;
}

// The pen of a marker's line, a pixel wide.
QRectF Inked(const QLineF& Piece) {
  return QRectF(Piece.p1(), Piece.p2()).normalized().adjusted(-0.5, 0, 0.5, 0);
}

// Each label stays inside the plot, clear of every other label and of every line; each line is
// drawn wherever no label stands in its way, from the plot's top to its bottom.
TEST(ReportMarkers, LabelsKeepClearOfEachOtherAndOfEveryLine) {
  const struct {
    const char* Name;
    std::vector<TMarker> Markers;
    std::vector<QRectF> Kept; // a level's label
  } Cases[] = {
      {"one marker", {{50, QStringLiteral("Separation")}}, {}},
      {"long names close together",
       {{5, QStringLiteral("Orbita")},
        {30, QStringLiteral("Ustabilizowano")},
        {38, QStringLiteral("Przyziemienie")},
        {41, QStringLiteral("Odłączenie")}},
       {}},
      {"at the right edge", {{80, QStringLiteral("Captured")}, {98, QStringLiteral("Przyziemienie")}}, {}},
      {"across a level's label", {{20, QStringLiteral("Orbit")}}, {QRectF(100, 90, 80, 15)}},
  };
  const QFontMetricsF Metrics(SegoeFont(ChartInk::LabelPixels));
  const TMapping M = MarkerPlot();
  for (const auto& Case : Cases) {
    const std::vector<TMarkerPlace> Places = MarkerPlaces(M, Case.Markers, Metrics, Case.Kept);
    ASSERT_EQ(Places.size(), Case.Markers.size()) << Case.Name;
    std::vector<QRectF> Labels = Case.Kept;
    for (const TMarkerPlace& P : Places) {
      EXPECT_TRUE(M.Plot.contains(P.Tag)) << Case.Name;
      Labels.push_back(P.Tag);
    }
    for (std::size_t I = 0; I < Places.size(); ++I) {
      const double X = M.Px(Case.Markers[I].X);
      for (std::size_t J = I + 1; J < Places.size(); ++J)
        EXPECT_FALSE(Places[I].Tag.intersects(Places[J].Tag)) << Case.Name << ": " << I << " and " << J;
      for (const QLineF& Piece : Places[I].Line) {
        EXPECT_DOUBLE_EQ(Piece.x1(), X) << Case.Name;
        for (const QRectF& Label : Labels)
          EXPECT_FALSE(Inked(Piece).intersects(Label)) << Case.Name << ": the line of " << I;
      }
      for (double Y = M.Plot.top() + 0.25; Y < M.Plot.bottom(); Y += 0.5) {
        const QRectF Dot(X - 0.5, Y - 0.125, 1, 0.25); // the pen's width, a sliver high
        const bool Free = std::none_of(Labels.begin(), Labels.end(),
                                       [&Dot](const QRectF& Label) { return Label.intersects(Dot); });
        const bool Drawn = std::any_of(Places[I].Line.begin(), Places[I].Line.end(),
                                       [&Dot](const QLineF& Piece) { return Inked(Piece).contains(Dot); });
        EXPECT_EQ(Drawn, Free) << Case.Name << ": the line of " << I << " at " << Y;
      }
    }
  }
}

// A label with room beside its line stands right of it at the plot's top; one with no room before
// the plot's edge stays inside the plot.
TEST(ReportMarkers, ALabelStandsRightOfItsLineAtTheTopWhereItHasRoom) {
  const QFontMetricsF Metrics(SegoeFont(ChartInk::LabelPixels));
  const TMapping M = MarkerPlot();
  const std::vector<TMarkerPlace> Places =
      MarkerPlaces(M, {{10, QStringLiteral("Lift-off")}, {70, QStringLiteral("Separation")}}, Metrics, {});
  ASSERT_EQ(Places.size(), 2u);
  for (std::size_t I = 0; I < 2; ++I) {
    EXPECT_GT(Places[I].Tag.left(), M.Px(I == 0 ? 10 : 70)) << I;
    EXPECT_NEAR(Places[I].Tag.top(), M.Plot.top(), 2) << I;
    ASSERT_EQ(Places[I].Line.size(), 1u) << I;
    EXPECT_EQ(Places[I].Line.front().y1(), M.Plot.top()) << I;
    EXPECT_EQ(Places[I].Line.front().y2(), M.Plot.bottom()) << I;
  }
  // More labels than the plot has rows for: each still inside it.
  std::vector<TMarker> Crowd;
  for (int I = 0; I < 12; ++I)
    Crowd.push_back({50.0 + I, QStringLiteral("Przyziemienie")});
  const TMapping Short = MarkerPlot(40);
  for (const TMarkerPlace& P : MarkerPlaces(Short, Crowd, Metrics, {}))
    EXPECT_TRUE(Short.Plot.contains(P.Tag));
}

// The page tells every line and every chart's texts as it paints them, each within its chart's cell
// and the room it was laid into.
TEST(ReportPage, TellsEveryLineAndChartTextInsideItsPlace) {
  const QStringList Lines{QStringLiteral("MISSION REPORT - CubeSat Pathfinder"), QStringLiteral("Landed.")};
  const TReportFlights Flights = SampleFlights({12, true, false, 3.5});
  QImage Page(A4PageSize().toSize(), QImage::Format_RGB32);
  THeardTexts Heard;
  {
    QPainter Painter(&Page);
    PaintReportPage(Painter, QRectF(QPointF(0, 0), A4PageSize()), Lines, Flights, English);
  }
  for (const QString& Line : Lines) {
    EXPECT_TRUE(Heard.Holds(Line)) << Line.toStdString();
  }
  for (const TChart& Chart : ReportCharts(Flights, English)) {
    EXPECT_TRUE(Heard.Holds(Chart.Title)) << Chart.Title.toStdString();
    EXPECT_TRUE(Heard.Holds(Chart.XTitle)) << Chart.XTitle.toStdString();
  }
  EXPECT_GT(Heard.Texts().size(), static_cast<std::size_t>(Lines.size() + 2 * ReportChartCount))
      << "the ticks and legends too";
  for (const TPaintedText& Text : Heard.Texts()) {
    EXPECT_TRUE(Text.Shown.contains(Text.Box)) << Text.Text.toStdString();
    EXPECT_TRUE(Text.Room.contains(Text.Box)) << Text.Text.toStdString();
  }
}

TEST(ReportCharts, SummaryTellsScreenReadersTheMilestones) {
  const QString Summary = FlightPlotsSummary(SampleFlights({12, true, false, 3.5}), German);
  EXPECT_TRUE(
      Summary.startsWith(QStringLiteral("Launch: Lift-off at 0,0 s; Cut-off at 50,0 s; Separation at ")))
      << Summary.toStdString();
  EXPECT_TRUE(Summary.contains(QStringLiteral("Crash at "))) << Summary.toStdString();
  EXPECT_TRUE(Summary.contains(QStringLiteral("12,0 m/s down, 1,5 m/s sideways"))) << Summary.toStdString();
  EXPECT_EQ(FlightPlotsSummary({}, German), QStringLiteral("Launch: not flown. Moon flight: not flown."));
}

// A long flight is stroked through a few points per pixel column: a peak a single sample wide still
// reaches its height.
TEST_F(ReportPlots, ASingleSamplePeakInALongFlightIsDrawnToItsHeight) {
  TFlightRecorder Moon;
  for (int Step = 0; Step <= 60000; ++Step)
    Moon.Sample(State(Step * 0.03, Step == 30000 ? 150000 : 50000, 0, 50, fsLaunch));
  const QImage Image = Render({SampleLaunch(), Moon.Record()});
  const QRect C = Cell(rcMoonAltitude);
  const int Axis = AxisRow(Image, C);
  const int Left = AxisColumn(Image, C);
  ASSERT_GT(Axis, C.top());
  ASSERT_GT(Left, C.left());
  const QRect Plot(Left + 2, C.top() + 40, C.right() - Left - 2, Axis - C.top() - 40);
  const std::vector<int> Plateau = RowsWhere(Image, Plot, Left + Plot.width() / 4, IsTrace);
  ASSERT_FALSE(Plateau.empty());
  int Peak = Axis;
  for (int X = Plot.left(); X < Plot.right(); ++X)
    if (const std::vector<int> Rows = RowsWhere(Image, Plot, X, IsTrace); !Rows.empty())
      Peak = std::min(Peak, Rows.front());
  const double PlateauY = (Plateau.front() + Plateau.back()) / 2.0;
  EXPECT_NEAR((Axis - Peak) / (Axis - PlateauY), 3.0, 0.15);
}

// The view paints its plots once and copies them on every later paint: whatever size it is given,
// shrunk, grown or back to an earlier one, it shows what a new view of that size shows.
TEST(ReportPlotsView, ShowsAfterEveryResizeWhatANewViewOfThatSizeShows) {
  TFlightPlotsView View(SampleFlights(), nullptr);
  for (const QSize Size :
       {QSize(700, 600), QSize(700, 600), QSize(520, 640), QSize(860, 560), QSize(700, 600)}) {
    View.resize(Size);
    const QImage Shown = View.grab().toImage();
    TFlightPlotsView Fresh(SampleFlights(), nullptr);
    Fresh.resize(Size);
    const QImage Expected = Fresh.grab().toImage();
    EXPECT_EQ(Shown.size(), Expected.size());
    EXPECT_TRUE(Shown == Expected) << Size.width() << " x " << Size.height();
    int TracePixels = 0;
    for (int Y = 0; Y < Shown.height(); ++Y)
      for (int X = 0; X < Shown.width(); ++X)
        TracePixels += IsTrace(Shown.pixel(X, Y)) ? 1 : 0;
    EXPECT_GT(TracePixels, Size.width()) << "the plots are drawn";
  }
}

// ---- saving and printing ----

class ReportSaving : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Form = std::make_unique<TReportForm>(
        TMissionReport{QStringLiteral("Lunar Science Orbiter"),
                       {QStringLiteral("MISSION REPORT - Lunar Science Orbiter"), QString(),
                        QStringLiteral("Final score: 73 / 100")},
                       SampleFlights()},
        nullptr);
  }
  void SaveAs(const QString& FileName) {
    Form->ChooseSaveFile = [FileName](QWidget*, const QString&) { return FileName; };
    Form->btnSave->click();
  }
  // Prints through a printer that writes a PDF file; Accept is the player's answer to the print dialog.
  void PrintInto(const QString& FileName, bool Accept) {
    Form->SetUpPrinter = [FileName, Accept](QPrinter& Printer, QWidget*) {
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(FileName);
      return Accept;
    };
    Form->btnPrint->click();
  }
  static void ExpectOnePdfPageWithTheReport(const QString& FileName) {
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << FileName.toStdString();
    EXPECT_EQ(File.read(4), QByteArray("%PDF"));
    const QString Info = RunTool(QStringLiteral("pdfinfo"), {FileName});
    ASSERT_FALSE(Info.isEmpty()) << "pdfinfo (poppler-utils) is needed; tools/install-deps installs it";
    EXPECT_TRUE(Info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << Info.toStdString();
    const QString Text = RunTool(QStringLiteral("pdftotext"), {FileName, QStringLiteral("-")});
    EXPECT_TRUE(Text.contains(QStringLiteral("MISSION REPORT"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Landing: descent speed over height"))) << Text.toStdString();
  }

  QTemporaryDir Folder;
  std::unique_ptr<TReportForm> Form;
};

TEST_F(ReportSaving, SavesOnePdfPageWithTextAndPlots) {
  const QString FileName = Folder.filePath(QStringLiteral("report.pdf"));
  SaveAs(FileName);
  ExpectOnePdfPageWithTheReport(FileName);
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"report.pdf"}));
}

// The window shows the report's lines; the saved and printed pages draw from the report itself, so
// whatever happens to the text box cannot change what is kept.
TEST_F(ReportSaving, TheWindowAndEveryPageDrawFromTheReportNotFromTheTextBox) {
  EXPECT_EQ(Form->Text->toPlainText().split(QLatin1Char('\n')),
            QStringList({"MISSION REPORT - Lunar Science Orbiter", "", "Final score: 73 / 100"}));
  Form->Text->setPlainText(QStringLiteral("Nothing to see here"));
  const QString Saved = Folder.filePath(QStringLiteral("saved.pdf"));
  const QString Printed = Folder.filePath(QStringLiteral("printed.pdf"));
  SaveAs(Saved);
  PrintInto(Printed, true);
  for (const QString& FileName : {Saved, Printed}) {
    const QString Text = RunTool(QStringLiteral("pdftotext"), {FileName, QStringLiteral("-")});
    EXPECT_TRUE(Text.contains(QStringLiteral("Final score: 73 / 100"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("Nothing to see here"))) << Text.toStdString();
  }
}

TEST_F(ReportSaving, SavesAPictureWhenThePlayerAsksForPng) {
  const QString FileName = Folder.filePath(QStringLiteral("report.PNG"));
  SaveAs(FileName);
  QImage Page;
  ASSERT_TRUE(Page.load(FileName, "PNG"));
  EXPECT_EQ(Page.size(), QSize(1587, 2245)); // A4 at 192 pixels per inch
  EXPECT_EQ(Page.pixelColor(5, 5), QColor(Qt::white));
}

TEST_F(ReportSaving, UnwritableFolderIsToldAndLeavesNoFile) {
  // A folder below a regular file cannot be created or written, not even by root.
  QFile Blocker(Folder.filePath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
  Blocker.close();
  const QString FileName = Folder.filePath(QStringLiteral("not-a-folder/report.pdf"));
  auto Message = std::make_shared<QString>();
  AnswerNextModal([Message](QWidget* Modal) {
    if (auto* Box = qobject_cast<QMessageBox*>(Modal))
      *Message = Box->text();
    Modal->close();
  });
  SaveAs(FileName);
  EXPECT_TRUE(Message->startsWith(QStringLiteral("The report could not be saved to ")))
      << Message->toStdString();
  EXPECT_TRUE(Message->contains(QStringLiteral("not-a-folder"))) << Message->toStdString();
  EXPECT_FALSE(QFile::exists(FileName));
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"not-a-folder"}));
}

TEST_F(ReportSaving, PrintsTheSamePage) {
  const QString FileName = Folder.filePath(QStringLiteral("printed.pdf"));
  PrintInto(FileName, true);
  ExpectOnePdfPageWithTheReport(FileName);
}

TEST_F(ReportSaving, CancelledPrintPrintsNothing) {
  const QString FileName = Folder.filePath(QStringLiteral("printed.pdf"));
  PrintInto(FileName, false);
  EXPECT_FALSE(QFile::exists(FileName));
}

} // namespace
