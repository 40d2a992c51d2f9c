// The design, launch and report windows at their least size, as designed and maximised on a
// 1920 x 1080 screen (a projector), run once at one device pixel per pixel and once at two: every
// control lies inside its window, none lies over another, none over the rocket, and the report
// stays readable. CTest gives the screen; run alone, the program says how.
#include "ChartInk_u.h"
#include "ChartLayout_u.h"
#include "Fonts_u.h"
#include "Game.h"
#include "Launch_u.h"
#include "Report_u.h"
#include "SampleFlights.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class TSize { Minimum, Designed, Maximised };

struct TSizeCase {
  const char* Window;
  TSize Size;
};

// The windows as the game builds them: the launch window loaded with the widest rocket (four
// boosters), the report with both flights.
std::unique_ptr<QWidget> MakeWindow(const std::string& Name) {
  if (Name == "Design") {
    return std::make_unique<TfrmGame>();
  }
  if (Name == "Launch") {
    auto Launch = std::make_unique<TfrmLaunch>();
    Launch->PrepareLaunch(120000, 2400000, 30000, 6, "Rocket_2_2.png", "Thrust_1_1.png", 4);
    return Launch;
  }
  TMissionReport Report;
  Report.MissionName = QStringLiteral("Lunar Science Orbiter");
  TStringLines Lines;
  TPlanResult Plan;
  Plan.DesignScore = 39;
  ReportLines(GetMission(1), Plan, true, true, 42, Lines);
  for (const std::string& Line : Lines.Lines) {
    Report.Lines << QString::fromStdString(Line);
  }
  Report.Flights = SampleFlights();
  return std::make_unique<TReportForm>(Report, nullptr);
}

bool IsControl(const QWidget* Widget) {
  if (const auto* Label = qobject_cast<const QLabel*>(Widget)) {
    return !Label->text().isEmpty(); // a picture is art, not a control
  }
  return qobject_cast<const QAbstractButton*>(Widget) || qobject_cast<const QComboBox*>(Widget) ||
         qobject_cast<const QAbstractScrollArea*>(Widget) || qobject_cast<const QProgressBar*>(Widget) ||
         qobject_cast<const QSlider*>(Widget) || qobject_cast<const QTabBar*>(Widget) ||
         qobject_cast<const TFlightPlotsView*>(Widget);
}

struct TControl {
  QString Name;
  QRect Area; // in the window's coordinates
};

// Every control the player sees, and the hidden ones the window shows later in their places; the
// parts inside a control (a text box's scroll bar) belong to it.
std::vector<TControl> ControlsOf(QWidget* Window, const std::vector<QWidget*>& ShownLater) {
  std::vector<TControl> Controls;
  for (QWidget* Widget : Window->findChildren<QWidget*>()) {
    const bool Shown = Widget->isVisibleTo(Window) || std::ranges::count(ShownLater, Widget) > 0;
    bool InsideAControl = false;
    for (QWidget* Up = Widget->parentWidget(); Up != Window && Up != nullptr; Up = Up->parentWidget()) {
      InsideAControl = InsideAControl || IsControl(Up);
    }
    if (Shown && IsControl(Widget) && !InsideAControl && !Widget->isWindow()) {
      QString Name = Widget->accessibleName();
      if (const auto* Label = qobject_cast<const QLabel*>(Widget); Name.isEmpty() && Label) {
        Name = Label->text();
      }
      if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget); Name.isEmpty() && Button) {
        Name = Button->text();
      }
      Controls.push_back({Name.isEmpty() ? QString::fromLatin1(Widget->metaObject()->className()) : Name,
                          QRect(Widget->mapTo(Window, QPoint(0, 0)), Widget->size())});
    }
  }
  return Controls;
}

std::string Describe(const TControl& Control) {
  const QRect& R = Control.Area;
  return Control.Name.toStdString() + " at (" + std::to_string(R.x()) + ", " + std::to_string(R.y()) + ") " +
         std::to_string(R.width()) + " x " + std::to_string(R.height());
}

class WindowSizes : public ::testing::TestWithParam<TSizeCase> {
protected:
  void SetUp() override {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(Screen->geometry().size() * Screen->devicePixelRatio(), QSize(1920, 1080))
        << "run through CTest, or with "
           "QT_QPA_PLATFORM=offscreen:configfile=tests/design/projector-screen.json";
    Window = MakeWindow(GetParam().Window);
    Designed = Window->size();
    switch (GetParam().Size) {
    case TSize::Minimum:
      Window->show();
      Window->resize(Window->minimumSize());
      break;
    case TSize::Designed:
      Window->show();
      break;
    case TSize::Maximised:
      Window->showMaximized();
      break;
    }
    for (int Round = 0; Round < 3; ++Round) {
      QCoreApplication::processEvents();
    }
  }
  void TearDown() override { Window.reset(); }

  std::vector<TControl> Controls() {
    std::vector<QWidget*> ShownLater;
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
      if (Button->text().contains(QStringLiteral("continue to the Moon"))) {
        ShownLater.push_back(Button);
      }
    }
    return ControlsOf(Window.get(), ShownLater);
  }

  std::unique_ptr<QWidget> Window;
  QSize Designed;
};

TEST_P(WindowSizes, TakesTheSizeAskedForAndFitsTheScreen) {
  const QSize Room = Window->screen()->availableGeometry().size();
  EXPECT_LE(Window->minimumWidth(), Room.width());
  EXPECT_LE(Window->minimumHeight(), Room.height());
  switch (GetParam().Size) {
  case TSize::Minimum:
    EXPECT_EQ(Window->size(), Window->minimumSize());
    EXPECT_GT(Window->minimumWidth(), 0);
    EXPECT_GT(Window->minimumHeight(), 0);
    break;
  case TSize::Designed:
    EXPECT_EQ(Window->size(), Designed);
    break;
  case TSize::Maximised:
    EXPECT_EQ(Window->size(), Room);
    break;
  }
}

// The design window's page control begins a little left of the window by its design (zoomed with
// it), so its tab bar and the brief begin under the window's left edge; their text lies inside.
TEST_P(WindowSizes, EveryControlLiesInsideTheWindow) {
  const std::vector<TControl> All = Controls();
  ASSERT_FALSE(All.empty());
  QRect Room = Window->rect();
  if (const auto* Game = dynamic_cast<const TfrmGame*>(Window.get())) {
    ASSERT_LE(Game->Orbivane->x(), 0);
    Room.setLeft(Game->Orbivane->x());
  }
  for (const TControl& Control : All) {
    EXPECT_TRUE(Room.contains(Control.Area)) << Describe(Control);
    EXPECT_FALSE(Control.Area.isEmpty()) << Describe(Control);
  }
}

TEST_P(WindowSizes, NoControlLiesOverAnother) {
  const std::vector<TControl> All = Controls();
  for (size_t First = 0; First < All.size(); ++First) {
    for (size_t Second = First + 1; Second < All.size(); ++Second) {
      EXPECT_FALSE(All[First].Area.intersects(All[Second].Area))
          << Describe(All[First]) << " and " << Describe(All[Second]);
    }
  }
}

// The rocket climbs straight up the middle of the scene: nothing over the scene may stand in its
// path, from the pad to the top.
TEST_P(WindowSizes, NoControlLiesOverTheRocketsPath) {
  auto* Launch = dynamic_cast<TfrmLaunch*>(Window.get());
  if (Launch == nullptr) {
    GTEST_SKIP() << "only the launch window draws the rocket under its controls";
  }
  Launch->ComposeSceneFrame();
  const QRect Rocket = Launch->RocketArea();
  ASSERT_FALSE(Rocket.isEmpty());
  const auto* Scene = Launch->findChild<TLaunchSceneControl*>();
  ASSERT_NE(Scene, nullptr);
  const QRect Path(Rocket.left(), Scene->y(), Rocket.width(), Scene->height());
  ASSERT_TRUE(Path.contains(Rocket));
  for (const TControl& Control : Controls()) {
    EXPECT_FALSE(Control.Area.intersects(Path)) << Describe(Control);
  }
}

// Tick labels on an axis of Length pixels with Ticks stand apart when each step gives a label its Room.
void ExpectTickLabelsApart(const TAxisTicks& Ticks, double Length, double Room, const char* Axis) {
  ASSERT_GE(Ticks.Values.size(), 2u) << Axis;
  EXPECT_GE(Length / static_cast<double>(Ticks.Values.size() - 1), Room) << Axis;
}

void ExpectChartReads(const QRectF& Cell, const TChart& Chart) {
  SCOPED_TRACE(Chart.Title.toStdString());
  const TChartLayout L = LayOutChart(Cell, Chart, UserNumberFormat());
  EXPECT_LE(QFontMetricsF(SegoeFont(ChartInk::TitlePixels, true)).horizontalAdvance(Chart.Title),
            Cell.width());
  std::vector<QRectF> Entries;
  for (const TLegendEntry& E : L.Legend) {
    // The text box keeps a pixel or two beyond the text's advance that no glyph reaches.
    const QRectF Entry = E.Sample.united(E.TextBox.adjusted(0, 0, -2, 0));
    EXPECT_TRUE(Cell.contains(Entry)) << E.Text.toStdString();
    EXPECT_LE(Entry.bottom(), L.Map.Plot.top()) << E.Text.toStdString();
    for (const QRectF& Before : Entries)
      EXPECT_FALSE(Entry.intersects(Before)) << E.Text.toStdString();
    Entries.push_back(Entry);
  }
  const QFontMetricsF Labels(SegoeFont(ChartInk::LabelPixels));
  double WidestX = 0;
  for (const QString& Label : L.Map.X.Labels)
    WidestX = std::max(WidestX, Labels.horizontalAdvance(Label));
  ExpectTickLabelsApart(L.Map.X, L.Map.Plot.width(), WidestX + 4, "x");
  ExpectTickLabelsApart(L.Map.Y, L.Map.Plot.height(), Labels.height(), "y");
  if (!Chart.Y2Title.isEmpty())
    ExpectTickLabelsApart(L.Map.Y2, L.Map.Plot.height(), Labels.height(), "right y");
}

// The report reads at every size: each chart's title, legend entries and tick labels inside its cell
// and apart, and the report's short lines whole in the text box.
TEST_P(WindowSizes, TheReportsChartsAndTextRead) {
  const auto* Report = dynamic_cast<const TReportForm*>(Window.get());
  if (Report == nullptr) {
    GTEST_SKIP() << "only the report draws charts";
  }
  const std::array<QRectF, ReportChartCount> Cells = ReportChartCells(Report->Plots->PlotArea());
  const std::array<TChart, ReportChartCount> Charts = ReportCharts(SampleFlights(), UserNumberFormat());
  for (std::size_t I = 0; I < Cells.size(); ++I) {
    ExpectChartReads(Cells[I], Charts[I]);
  }
  const QFontMetricsF Text(Report->Text->font());
  const double LineWidth = Report->Text->viewport()->width() - 2 * Report->Text->document()->documentMargin();
  for (const QString& Line : Report->Text->toPlainText().split(QLatin1Char('\n'))) {
    if (Line.size() <= 36) {
      EXPECT_LE(Text.horizontalAdvance(Line), LineWidth) << Line.toStdString();
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<TSizeCase>& Info) {
  const char* Sizes[] = {"Minimum", "Designed", "Maximised"};
  return std::string(Info.param.Window) + Sizes[static_cast<int>(Info.param.Size)];
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowSizes,
    ::testing::Values(TSizeCase{"Design", TSize::Minimum}, TSizeCase{"Design", TSize::Designed},
                      TSizeCase{"Design", TSize::Maximised}, TSizeCase{"Launch", TSize::Minimum},
                      TSizeCase{"Launch", TSize::Designed}, TSizeCase{"Launch", TSize::Maximised},
                      TSizeCase{"Report", TSize::Minimum}, TSizeCase{"Report", TSize::Designed},
                      TSizeCase{"Report", TSize::Maximised}),
    CaseName);

} // namespace
