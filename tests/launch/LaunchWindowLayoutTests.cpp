// Where the launch window puts its controls: as designed, apart when the readings grow long, in
// their corners as the window is resized, and whole with the largest tank.
#include "LaunchFixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

namespace {

// The back button is derived from the Start and Reset buttons: under both and as wide as both.
TEST_F(LaunchTest, TheWindowIsLaidOutAsDesigned) {
  Launch->show();
  EXPECT_EQ(Launch->windowTitle(), QStringLiteral("Orbivane | Launch"));
  EXPECT_EQ(Launch->size(), QSize(900, 650));
  struct TButtonCase {
    const char* Text;
    QRect Place;
    bool OnPanel;
  };
  const std::vector<TButtonCase> Buttons = {
      {"Start", QRect(688, 30, 88, 34), true},
      {"Reset", QRect(788, 30, 88, 34), true},
      {"< Back to design", QRect(688, 70, 188, 28), true},
      {"Orbit reached: continue to the Moon >", QRect(20, 572, 330, 48), false},
  };
  for (const TButtonCase& Case : Buttons) {
    SCOPED_TRACE(Case.Text);
    auto* Button = FindByText<QPushButton>(Launch.get(), Case.Text);
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->geometry(), Case.Place);
    EXPECT_EQ(Button->parentWidget() != Launch.get(), Case.OnPanel);
  }
  const QFont ContinueFont =
      FindByText<QPushButton>(Launch.get(), "Orbit reached: continue to the Moon >")->font();
  EXPECT_EQ(ContinueFont.pointSize(), 11);
  EXPECT_TRUE(ContinueFont.bold());

  struct TLabelCase {
    const char* Text;
    QPoint Place;
    int PixelHeight;
    bool Bold;
    QColor Color;
  };
  const QColor Navy(0, 0, 128);
  const std::vector<TLabelCase> Labels = {
      {"ORBIVANE | LAUNCH", QPoint(18, 12), 19, true, Navy},
      {"Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.", QPoint(20, 42), 12,
       false, QColor(128, 128, 128)},
      {"Distance up: 0.00 ft", QPoint(20, 76), 13, true, Navy},
      {"Speed: 0.00 m/s", QPoint(190, 76), 13, true, Navy},
      {"Net accel: 0.00 m/s^2", QPoint(345, 76), 13, true, Navy},
  };
  for (const TLabelCase& Case : Labels) {
    SCOPED_TRACE(Case.Text);
    auto* Label = FindByText<QLabel>(Launch.get(), Case.Text);
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->pos(), Case.Place);
    EXPECT_EQ(Label->font().pixelSize(), Case.PixelHeight);
    EXPECT_EQ(Label->font().bold(), Case.Bold);
    EXPECT_EQ(Label->palette().color(QPalette::WindowText), Case.Color);
  }
  Launch->hide();
}

// High above separation height the readings grow wider than the gaps the design leaves between
// them: each then moves right of the one before it instead of running into it.
TEST_F(LaunchTest, LongTelemetryReadingsDoNotRunIntoEachOther) {
  Prepare(1000, 1e9, 0, 0);
  Launch->show();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() * MetersToFeet >= 1e7; });
  auto* Altitude = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "AltitudeLabel").c_str());
  auto* Speed = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "VelocityLabel").c_str());
  auto* Acceleration = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "AccelerationLabel").c_str());
  ASSERT_TRUE(Altitude && Speed && Acceleration);
  ASSERT_GT(Altitude->x() + Altitude->sizeHint().width(), 190) << "the case this test is about";
  ASSERT_GT(Speed->x() + Speed->sizeHint().width(), 345);
  EXPECT_GT(Speed->x(), Altitude->geometry().right());
  EXPECT_GT(Acceleration->x(), Speed->geometry().right());
  EXPECT_EQ(Speed->y(), Altitude->y());
  Launch->ResetButtonClick();
  EXPECT_EQ(Speed->pos(), QPoint(190, 76));
  EXPECT_EQ(Acceleration->pos(), QPoint(345, 76));
  Launch->hide();
}

// The continue button keeps to the lower left corner; the gauge, the fuel label and fast-forward to
// the lower right one, and the panel's buttons to the panel's right end.
TEST_F(LaunchTest, ResizingKeepsTheControlsInTheirCornersAndTheSceneWithTheClientArea) {
  auto* Continue = FindByText<QPushButton>(Launch.get(), "Orbit reached: continue to the Moon >");
  ASSERT_NE(Continue, nullptr);
  auto* Gauge = Launch->findChild<QProgressBar*>();
  ASSERT_NE(Gauge, nullptr);
  const std::vector<QWidget*> LowerRight = {
      Gauge, FindByText<QPushButton>(Launch.get(), "Fast x4"),
      FindByText<QLabel>(Launch.get(), ShownText(*Launch, "FuelLabel").c_str())};
  const std::vector<QWidget*> UpperRight = {FindByText<QPushButton>(Launch.get(), "Start"),
                                            FindByText<QPushButton>(Launch.get(), "Reset"),
                                            FindByText<QPushButton>(Launch.get(), "< Back to design")};
  const auto Places = [](const std::vector<QWidget*>& Controls) {
    std::vector<QPoint> Result;
    for (QWidget* Control : Controls) {
      EXPECT_NE(Control, nullptr);
      Result.push_back(Control ? Control->pos() : QPoint());
    }
    return Result;
  };
  const auto Moved = [](std::vector<QPoint> Points, int Dx, int Dy) {
    for (QPoint& P : Points) {
      P += QPoint(Dx, Dy);
    }
    return Points;
  };
  EXPECT_EQ(Continue->geometry(), QRect(20, 572, 330, 48));
  EXPECT_EQ(Launch->ComposeSceneFrame().size(), QSize(900, 542));
  const std::vector<QPoint> LowerRightPlaces = Places(LowerRight);
  const std::vector<QPoint> UpperRightPlaces = Places(UpperRight);
  Launch->show();
  Launch->resize(1000, 800);
  EXPECT_EQ(Continue->geometry(), QRect(20, 800 - 78, 330, 48));
  EXPECT_EQ(Launch->ComposeSceneFrame().size(), QSize(1000, 800 - 108));
  EXPECT_EQ(Places(LowerRight), Moved(LowerRightPlaces, 100, 150));
  EXPECT_EQ(Places(UpperRight), Moved(UpperRightPlaces, 100, 0));
  Launch->hide();
}

// The fuel readings of the largest tank a part file may give are shown whole, inside the window,
// above the gauge, at the designed size and at the minimum.
TEST_F(LaunchTest, TheFuelReadingsOfTheLargestTankAreShownWhole) {
  Prepare(120000, 2400000, 10000000, 300);
  Launch->show();
  for (const QSize Size : {Launch->size(), Launch->minimumSize()}) {
    Launch->resize(Size);
    QCoreApplication::processEvents();
    auto* Readings = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "FuelLabel").c_str());
    ASSERT_NE(Readings, nullptr);
    EXPECT_GE(Readings->width(), Readings->sizeHint().width()) << "cut short";
    EXPECT_LE(Readings->geometry().right(), Launch->rect().right()) << "past the window's edge";
    auto* Gauge = Launch->findChild<QProgressBar*>();
    ASSERT_NE(Gauge, nullptr);
    EXPECT_LE(Readings->geometry().bottom(), Gauge->geometry().top());
    EXPECT_GE(Readings->font().pixelSize(), 9);
  }
}

} // namespace
