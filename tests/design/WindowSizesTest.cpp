// Every window of the game (start, design alone and with a team of four, launch, Moon flight, report,
// class results) at its least size, as the game opens it and maximised, on a 1920 x 1080 screen (a
// projector) and on a 3840 x 2160 one, each run once at one device pixel per pixel and once at two:
// every window opens within the screen and its least size fits a 1920 x 1080 screen at two; every
// control lies inside its window and reads whole, none lies over another or over the rocket, and the
// report and the Moon flight stay readable. CTest gives the screens; run alone, the program says how.
#include "ChartInk_u.h"
#include "ChartLayout_u.h"
#include "ClassView_u.h"
#include "Fonts_u.h"
#include "Game.h"
#include "Launch_u.h"
#include "MoonFrame_u.h"
#include "QtTestSupport.h"
#include "Report_u.h"
#include "ResultWriter_u.h"
#include "SampleFlights.h"
#include "SampleResults.h"
#include "ScreenRoom_u.h"
#include "StartUp_u.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

enum class TSize { Minimum, Opened, Maximised };

struct TSizeCase {
  const char* Window;
  TSize Size;
};

// A 1920 x 1080 screen at twice the pixels: every window's least size fits it.
const QSize SmallestRoom(960, 540);

// The start screen once loaded, with the class results on; the design window with its team box and
// four players; the launch window loaded with the widest rocket (four boosters); the report with both
// flights; the class view of twelve teams.
std::unique_ptr<QWidget> MakeWindow(const std::string& Name, const QString& ResultsFolder) {
  if (Name == "Start") {
    auto Start = std::make_unique<TfrmStart>();
    Start->SetClassResults([] {});
    while (Start->Timer1->isActive()) {
      Start->Timer1Timer();
    }
    return Start;
  }
  if (Name == "Design") {
    return std::make_unique<TfrmGame>();
  }
  if (Name == "DesignTeam") {
    auto Game = std::make_unique<TfrmGame>(nullptr, QStringLiteral("Lyra"));
    for (QComboBox* Combo : Game->findChildren<QComboBox*>()) {
      if (const int Four = Combo->findText(QStringLiteral("4 players")); Four >= 0) {
        Combo->setCurrentIndex(Four);
      }
    }
    return Game;
  }
  if (Name == "Launch") {
    auto Launch = std::make_unique<TfrmLaunch>();
    Launch->PrepareLaunch({120000, 2400000, 30000, 6}, "Rocket_2_2.png", "Thrust_1_1.png", 4);
    return Launch;
  }
  if (Name == "Moon") {
    auto Moon = std::make_unique<TForm1>();
    Moon->SetRocketImage("Rocket_2_2.png");
    return Moon;
  }
  if (Name == "ClassResults") {
    return std::make_unique<TfrmClassResults>(ResultsFolder);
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
         qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const TFlightPlotsView*>(Widget);
}

struct TControl {
  QString Name;
  QRect Area; // in the window's coordinates
  const QWidget* Widget;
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
                          QRect(Widget->mapTo(Window, QPoint(0, 0)), Widget->size()), Widget});
    }
  }
  return Controls;
}

std::string Describe(const TControl& Control) {
  const QRect& R = Control.Area;
  return Control.Name.toStdString() + " at (" + std::to_string(R.x()) + ", " + std::to_string(R.y()) + ") " +
         std::to_string(R.width()) + " x " + std::to_string(R.height());
}

// Where a control shows text, the room it has for it is at least what the text takes: a label its
// size for its text (a wrapping one the height its text needs at its width), a button its caption
// beside its check mark or inside its bevel, a drop-down list the item it shows.
void ExpectTextReadsWhole(const TControl& Control) {
  const QWidget* Widget = Control.Widget;
  if (const auto* Label = qobject_cast<const QLabel*>(Widget)) {
    if (Label->wordWrap()) {
      EXPECT_GE(Label->height(), Label->heightForWidth(Label->width())) << Describe(Control);
    } else {
      EXPECT_GE(Label->width(), Label->sizeHint().width()) << Describe(Control);
      EXPECT_GE(Label->height(), Label->fontMetrics().height()) << Describe(Control);
    }
  } else if (const auto* Check = qobject_cast<const QCheckBox*>(Widget)) {
    EXPECT_GE(Check->width(), Check->sizeHint().width()) << Describe(Control);
  } else if (const auto* Button = qobject_cast<const QPushButton*>(Widget)) {
    const QFontMetricsF Metrics(Button->font());
    EXPECT_LE(Metrics.horizontalAdvance(Caption(Button)) + 4, Button->width()) << Describe(Control);
    EXPECT_LE(Metrics.tightBoundingRect(Caption(Button)).height() + 4, Button->height()) << Describe(Control);
  } else if (const auto* Combo = qobject_cast<const QComboBox*>(Widget)) {
    QStyleOptionComboBox Option;
    Option.initFrom(Combo);
    Option.editable = Combo->isEditable();
    const QRect Field =
        Combo->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, Combo);
    EXPECT_LE(QFontMetricsF(Combo->font()).horizontalAdvance(Combo->currentText()), Field.width())
        << Describe(Control) << ": " << Combo->currentText().toStdString();
  }
}

std::string CaseName(const ::testing::TestParamInfo<TSizeCase>& Info) {
  const char* Sizes[] = {"Minimum", "Opened", "Maximised"};
  return std::string(Info.param.Window) + Sizes[static_cast<int>(Info.param.Size)];
}

std::string CaseTitle(const TSizeCase& Case) {
  return CaseName(::testing::TestParamInfo<TSizeCase>(Case, 0));
}

class WindowSizes : public ::testing::TestWithParam<TSizeCase> {
protected:
  void SetUp() override {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const QSize Pixels = Screen->geometry().size() * Screen->devicePixelRatio();
    ASSERT_TRUE(Pixels == QSize(1920, 1080) || Pixels == QSize(3840, 2160))
        << "run through CTest, or with "
           "QT_QPA_PLATFORM=offscreen:configfile=tests/design/projector-screen.json (or large-screen.json)";
    ASSERT_TRUE(ResultsFolder.isValid());
    if (std::string(GetParam().Window) == "ClassResults") {
      for (int Team = 0; Team < 12; ++Team) {
        ASSERT_TRUE(
            WriteClassResult(ResultsFolder.path(), SampleResult(Team, "Team " + std::to_string(Team))).Saved);
      }
    }
    Window = MakeWindow(GetParam().Window, ResultsFolder.path());
    Built = Window->size();
    switch (GetParam().Size) {
    case TSize::Minimum:
      ShowWithinScreen(*Window);
      Window->resize(Window->minimumSize());
      break;
    case TSize::Opened:
      ShowWithinScreen(*Window);
      break;
    case TSize::Maximised:
      // A window of one fixed size has nothing to maximise: the game offers no way to.
      if (Fixed()) {
        ShowWithinScreen(*Window);
      } else {
        Window->showMaximized();
      }
      break;
    }
    for (int Round = 0; Round < 3; ++Round) {
      QCoreApplication::processEvents();
    }
    KeepPicture(Window.get(), QStringLiteral("%1-on-%2x%3")
                                  .arg(QString::fromStdString(CaseTitle(GetParam())))
                                  .arg(Screen->geometry().width())
                                  .arg(Screen->geometry().height()));
  }
  void TearDown() override { Window.reset(); }

  bool Fixed() const { return Window->minimumSize() == Window->maximumSize(); }

  std::vector<TControl> Controls() {
    std::vector<QWidget*> ShownLater;
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
      if (Button->text().contains(QStringLiteral("continue to the Moon"))) {
        ShownLater.push_back(Button);
      }
    }
    return ControlsOf(Window.get(), ShownLater);
  }

  QTemporaryDir ResultsFolder;
  std::unique_ptr<QWidget> Window;
  QSize Built;
};

// A window opens as designed where the screen has room for it with its frame, and shrinks, down to
// its least size, only along a side where it has not.
TEST_P(WindowSizes, TakesTheSizeAskedForAndFitsTheScreen) {
  const QRect Room = Window->screen()->availableGeometry();
  EXPECT_LE(Window->minimumWidth(), SmallestRoom.width());
  EXPECT_LE(Window->minimumHeight(), SmallestRoom.height());
  EXPECT_GT(Window->minimumWidth(), 0);
  EXPECT_GT(Window->minimumHeight(), 0);
  switch (GetParam().Size) {
  case TSize::Minimum:
    EXPECT_EQ(Window->size(), Window->minimumSize());
    EXPECT_TRUE(Room.contains(Window->frameGeometry()));
    break;
  case TSize::Opened: {
    EXPECT_TRUE(Room.contains(Window->frameGeometry()));
    EXPECT_LE(Window->width(), Built.width());
    EXPECT_LE(Window->height(), Built.height());
    const QSize Frame = Window->frameGeometry().size() - Window->size();
    const QSize Spare = Room.size() - Built - Frame.expandedTo(FrameAllowance);
    if (Spare.width() >= 0) {
      EXPECT_EQ(Window->width(), Built.width());
    }
    if (Spare.height() >= 0) {
      EXPECT_EQ(Window->height(), Built.height());
    }
    break;
  }
  case TSize::Maximised:
    EXPECT_EQ(Window->size(), Fixed() ? Window->minimumSize() : Room.size());
    break;
  }
}

// The design window's page control begins a little left of the window by its design (zoomed with
// it), so its tab bar and the brief begin under the window's left edge; their text lies inside.
TEST_P(WindowSizes, EveryControlLiesInsideTheWindow) {
  if (dynamic_cast<const TForm1*>(Window.get()) != nullptr) {
    GTEST_SKIP() << "the Moon flight paints its scene: see TheMoonFlightShowsItsWholeScene";
  }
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

TEST_P(WindowSizes, EveryTextReadsWhole) {
  for (const TControl& Control : Controls()) {
    ExpectTextReadsWhole(Control);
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

// The Moon flight's texts and panels lie inside the window at every stage the window shows by itself:
// the help before the flight, the ascent and the landing; a window smaller than the full scene shows
// it zoomed out as a whole.
TEST_P(WindowSizes, TheMoonFlightShowsItsWholeScene) {
  auto* Moon = dynamic_cast<TForm1*>(Window.get());
  if (Moon == nullptr) {
    GTEST_SKIP() << "only the Moon flight paints its whole window";
  }
  const double Zoom = SceneZoom(Moon->size());
  EXPECT_GE(Zoom, LeastSceneZoom);
  const QSize Scene = SceneSize(Moon->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), Scene).contains(QRect(QPoint(0, 0), FullSceneSize)));
  const QRectF Shown(Moon->rect());
  TMoonMeasures Measures;
  for (const char* Stage : {"help", "ascent", "landing"}) {
    if (std::string(Stage) == "ascent") {
      Moon->StartMission();
    } else if (std::string(Stage) == "landing") {
      Moon->StartLanding();
    }
    const std::vector<TMoonPart> Parts =
        MoonFrameParts(Moon->Flight(), Scene, OrbitLayout(Scene.width(), Scene.height(), false), 0, Measures);
    int Texts = 0;
    for (const TMoonPart& Part : Parts) {
      if (std::holds_alternative<TTextPart>(Part.Drawing) || std::holds_alternative<TBoxPart>(Part.Drawing)) {
        Texts += std::holds_alternative<TTextPart>(Part.Drawing) ? 1 : 0;
        const QRectF Drawn(
            Part.Area.boundingRect().adjusted(PartMargin, PartMargin, -PartMargin, -PartMargin));
        const QRectF OnScreen(Drawn.topLeft() * Zoom, Drawn.size() * Zoom);
        EXPECT_TRUE(Shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(OnScreen))
            << Stage << ": part at " << Drawn.x() << ", " << Drawn.y() << " of a scene of " << Scene.width()
            << " x " << Scene.height();
      }
    }
    EXPECT_GT(Texts, 5) << Stage;
  }
}

std::vector<TSizeCase> EveryWindowAtEverySize() {
  std::vector<TSizeCase> Cases;
  for (const char* Window : {"Start", "Design", "DesignTeam", "Launch", "Moon", "Report", "ClassResults"}) {
    for (const TSize Size : {TSize::Minimum, TSize::Opened, TSize::Maximised}) {
      Cases.push_back({Window, Size});
    }
  }
  return Cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizes, ::testing::ValuesIn(EveryWindowAtEverySize()), CaseName);

} // namespace
