// The Moon orbit scene at the window's default size, at the full scene's (which a smaller window shows
// zoomed out) and a few others: the orbit, the rocket and the orbit's texts keep clear of the key line,
// the hint bar, the fuel panel and the status panel.
#include "MoonScene_u.h"
#include "MoonTestSupport.h"
#include "Translate_u.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string Text(const QRect& Box) {
  return std::to_string(Box.left()) + "," + std::to_string(Box.top()) + " " + std::to_string(Box.width()) +
         "x" + std::to_string(Box.height());
}

// Whether a circle of Radius around Centre, drawn 1 px wide and smoothed, tints a pixel of Box.
bool RingMeets(QPoint Centre, int Radius, const QRect& Box) {
  const double Left = Box.left() - Centre.x();
  const double Right = Box.right() + 1 - Centre.x();
  const double Top = Box.top() - Centre.y();
  const double Bottom = Box.bottom() + 1 - Centre.y();
  const double NearX = std::max({Left, -Right, 0.0});
  const double NearY = std::max({Top, -Bottom, 0.0});
  const double FarX = std::max(std::abs(Left), std::abs(Right));
  const double FarY = std::max(std::abs(Top), std::abs(Bottom));
  return std::hypot(NearX, NearY) <= Radius + 1.5 && std::hypot(FarX, FarY) >= Radius - 1.5;
}

struct TObstacle {
  const char* Name;
  QRect Box;
};

struct TSceneSize {
  QSize Size;
  bool Captured;
};

class OrbitLayoutTest : public ::testing::TestWithParam<TSceneSize> {
protected:
  int W() const { return GetParam().Size.width(); }
  int H() const { return GetParam().Size.height(); }
  TOrbitLayout Layout() const { return OrbitLayout(W(), H(), GetParam().Captured); }
  std::vector<TObstacle> Panels() const {
    return {{"hint bar", HintBarBox(W(), H())}, {"fuel panel", FuelPanelBox(W(), H())}};
  }
  std::vector<TObstacle> Obstacles() const {
    std::vector<TObstacle> All = Panels();
    All.push_back({"key line", Layout().KeyLine});
    All.push_back({"status panel", Layout().StatusPanel});
    return All;
  }
};

} // namespace

TEST_P(OrbitLayoutTest, RocketKeepsClearOfThePanelsAtEveryAngleAndAltitude) {
  const TOrbitLayout Orbit = Layout();
  const QRect Window(0, 0, W(), H());
  for (const double Altitude : {60.0, 100.0, 140.0}) {
    for (int Degrees = 0; Degrees < 360; Degrees += 5) {
      const QRect Rocket = RocketBox(OrbitRocketPose(Orbit, Altitude, Degrees * std::numbers::pi / 180));
      EXPECT_TRUE(Window.contains(Rocket)) << Altitude << " km at " << Degrees << " deg: " << Text(Rocket);
      for (const TObstacle& Obstacle : Obstacles()) {
        EXPECT_FALSE(Rocket.intersects(Obstacle.Box))
            << Altitude << " km at " << Degrees << " deg: rocket " << Text(Rocket) << " meets the "
            << Obstacle.Name << " " << Text(Obstacle.Box);
      }
    }
  }
}

TEST_P(OrbitLayoutTest, RingsKeepClearOfThePanels) {
  const TOrbitLayout Orbit = Layout();
  const std::array<int, 3> Rings = Orbit.RingRadii();
  std::vector<int> Radii(Rings.begin(), Rings.end());
  // The dotted ring follows the rocket through the whole safe band.
  for (const double Altitude : {60.0, 100.0, 140.0}) {
    Radii.push_back(Orbit.RadiusAt(Altitude));
  }
  for (const int Radius : Radii) {
    for (const TObstacle& Obstacle : Obstacles()) {
      EXPECT_FALSE(RingMeets(Orbit.Centre, Radius, Obstacle.Box))
          << "ring of " << Radius << " meets the " << Obstacle.Name << " " << Text(Obstacle.Box);
    }
  }
}

TEST_P(OrbitLayoutTest, OrbitTextsKeepClearOfThePanelsAndOfEachOther) {
  const TOrbitLayout Orbit = Layout();
  for (const TObstacle& Obstacle : Panels()) {
    EXPECT_FALSE(Orbit.KeyLine.intersects(Obstacle.Box)) << "key line meets the " << Obstacle.Name;
    EXPECT_FALSE(Orbit.MoonLabel.intersects(Obstacle.Box)) << "Moon label meets the " << Obstacle.Name;
  }
  EXPECT_FALSE(Orbit.MoonLabel.intersects(Orbit.KeyLine));
  EXPECT_TRUE(QRect(0, 0, W(), H()).contains(Orbit.KeyLine)) << Text(Orbit.KeyLine);
}

TEST_P(OrbitLayoutTest, KilometresScaleWithTheOrbitThatFits) {
  const TOrbitLayout Orbit = Layout();
  EXPECT_EQ(Orbit.RadiusAt(100), Orbit.TargetRadius);
  EXPECT_LT(Orbit.RadiusAt(60), Orbit.RadiusAt(100));
  EXPECT_GT(Orbit.RadiusAt(140), Orbit.RadiusAt(100));
  // A larger window keeps the proportions: the target ring is 110 units of which 40 km is 40.
  EXPECT_NEAR(Orbit.RadiusAt(140) - Orbit.RadiusAt(60), Orbit.TargetRadius * 80.0 / 110, 1);
  EXPECT_GE(Orbit.TargetRadius, 100) << "the orbit still fills the scene";
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrbitLayoutTest,
                         ::testing::Values(TSceneSize{{1000, 700}, false}, TSceneSize{{1000, 700}, true},
                                           TSceneSize{SceneSize(LeastSceneWindow()), false},
                                           TSceneSize{SceneSize(LeastSceneWindow()), true},
                                           TSceneSize{{760, 660}, false}, TSceneSize{{760, 660}, true},
                                           TSceneSize{{1600, 660}, false}, TSceneSize{{760, 1000}, false},
                                           TSceneSize{{1920, 1080}, false}),
                         [](const ::testing::TestParamInfo<TSceneSize>& Info) {
                           return std::to_string(Info.param.Size.width()) + "x" +
                                  std::to_string(Info.param.Size.height()) +
                                  (Info.param.Captured ? "Captured" : "Steering");
                         });

// A language whose lock lines are longer than the English ones widens the status panel: the orbit,
// its rings and the rocket make room for the panel as that language draws it.
TEST(OrbitLayout, OrbitKeepsClearOfTheStatusPanelInEveryLanguage) {
  std::vector<std::string> Languages = ShippedLanguages();
  Languages.push_back("en_XA");
  for (const std::string& Language : Languages) {
    InstallTranslations(Language);
    for (const QSize Size : {SceneSize(LeastSceneWindow()), QSize(1000, 700), QSize(1600, 660)}) {
      const TOrbitLayout Orbit = OrbitLayout(Size.width(), Size.height(), false);
      EXPECT_GE(Orbit.StatusPanel.width(), OrbitStatusPanel.width()) << Language;
      for (const double Altitude : {60.0, 100.0, 140.0}) {
        EXPECT_FALSE(RingMeets(Orbit.Centre, Orbit.RadiusAt(Altitude), Orbit.StatusPanel))
            << Language << " " << Text(QRect(QPoint(), Size)) << ": the track at " << Altitude
            << " km meets the status panel " << Text(Orbit.StatusPanel);
        for (int Degrees = 0; Degrees < 360; Degrees += 5) {
          const QRect Rocket = RocketBox(OrbitRocketPose(Orbit, Altitude, Degrees * std::numbers::pi / 180));
          EXPECT_FALSE(Rocket.intersects(Orbit.StatusPanel))
              << Language << " " << Text(QRect(QPoint(), Size)) << ": rocket " << Text(Rocket) << " at "
              << Altitude << " km meets the status panel " << Text(Orbit.StatusPanel);
        }
      }
    }
  }
  InstallTranslations("en");
}

TEST(OrbitLayout, LargeWindowsKeepTwoPixelsAKilometre) {
  const TOrbitLayout Orbit = OrbitLayout(1600, 1200, false);
  EXPECT_EQ(Orbit.TargetRadius, 220);
  EXPECT_EQ(Orbit.RadiusAt(140), 300);
}

namespace {

const std::string Rocket = "200,200,200";

void Hold(TMoonFlight& Flight, double Altitude) {
  TFlightValues Values = Flight->Flight().FlightValues();
  Values.Altitude = Altitude;
  Values.VerticalSpeed = 0;
  Flight->SetFlightValues(Values);
}

// Flies the real window round its orbit at 110 km (off the capture band) until the orbit angle
// reaches Degrees (measured from the right, clockwise; the orbit starts at the top, 270), then puts
// the craft at Altitude.
void FlyOrbitTo(TMoonFlight& Flight, double Degrees, double Altitude) {
  const double Goal = Degrees * std::numbers::pi / 180;
  Flight.TickUntil(
      [&] {
        Hold(Flight, 110);
        return Flight->Flight().OrbitAngle() >= Goal;
      },
      400, 80);
  Hold(Flight, Altitude);
}

} // namespace

class OrbitPictureTest : public ::testing::TestWithParam<QSize> {};

// A window smaller than the full scene draws the scene's layout zoomed out: the boxes the layout gives
// are mapped onto the window by the zoom.
TEST_P(OrbitPictureTest, RocketAndRingsAreDrawnWhereTheLayoutPutsThem) {
  TMoonFlight Flight;
  EXPECT_EQ(Flight->minimumSize(), LeastSceneWindow()) << "the sizes tested include the window's smallest";
  Flight->resize(GetParam());
  BringTo(Flight, fsOrbit);
  const QSize Scene = SceneSize(GetParam());
  const double Zoom = SceneZoom(GetParam());
  const auto OnWindow = [Zoom](const QRect& Box) {
    return QRectF(QPointF(Box.topLeft()) * Zoom, QSizeF(Box.size()) * Zoom).toAlignedRect();
  };
  const TOrbitLayout Orbit = OrbitLayout(Scene.width(), Scene.height(), false);
  for (const double Degrees : {0.0, 90.0, 180.0, 270.0}) {
    FlyOrbitTo(Flight, Degrees, 140);
    ASSERT_EQ(Flight->Flight().Stage(), fsOrbit);
    const QImage Picture = Flight.Paint();
    const QRect Box = OnWindow(
        RocketBox(OrbitRocketPose(Orbit, Flight->Flight().Altitude(), Flight->Flight().OrbitAngle())));
    QRect Drawn;
    for (int Y = 0; Y < Picture.height(); ++Y) {
      for (int X = 0; X < Picture.width(); ++X) {
        if (RgbAt(Picture, X, Y) == Rocket) {
          Drawn = Drawn.united(QRect(X, Y, 1, 1));
        }
      }
    }
    ASSERT_FALSE(Drawn.isNull()) << Degrees << " deg: the rocket is drawn";
    EXPECT_TRUE(Box.contains(Drawn)) << Degrees << " deg: drawn " << Text(Drawn) << " outside " << Text(Box);

    // The purple target ring passes through its topmost and leftmost points (zoomed out, a pixel next
    // to them takes its line, which covers no more than the zoom of a pixel).
    for (const QPoint Point :
         {Orbit.Centre - QPoint(0, Orbit.TargetRadius), Orbit.Centre - QPoint(Orbit.TargetRadius, 0)}) {
      const QPoint At = (QPointF(Point) * Zoom).toPoint();
      int Blue = 0;
      for (const QPoint Near : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        Blue = std::max(Blue, QColor(Picture.pixel(At + Near)).blue());
      }
      EXPECT_GT(Blue, 150 * Zoom) << Degrees << " deg at " << At.x() << "," << At.y();
    }

    if (Degrees == 90) {
      // At the bottom of the orbit nothing of it reaches the rows between the rocket and the key line.
      const int KeyLineTop = OnWindow(Orbit.KeyLine).top();
      ASSERT_LT(Box.bottom() + 1, KeyLineTop);
      for (int Y = Box.bottom() + 1; Y < KeyLineTop; ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
          ASSERT_EQ(RgbAt(Picture, X, Y), RgbText(BackgroundColor)) << X << "," << Y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrbitPictureTest,
                         ::testing::Values(QSize(1000, 700), QSize(760, 660), LeastSceneWindow(),
                                           QSize(900, 540)),
                         [](const ::testing::TestParamInfo<QSize>& Info) {
                           return std::to_string(Info.param.width()) + "x" +
                                  std::to_string(Info.param.height());
                         });
