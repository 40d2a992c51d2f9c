// While the orbit climbs or sinks, the track shown and the track at the radius it is heading for are
// drawn between two frames. A frame that takes that track, or goes back to the one before, must look
// exactly as a frame that draws its track afresh, at a device pixel ratio of 1 and 2.
#include "MoonFlightModel_u.h"
#include "MoonScene_u.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int Width = 1000;
constexpr int Height = 700;

QImage Solid(int Side, const QColor& Colour) {
  QImage Picture(Side, Side, QImage::Format_ARGB32);
  Picture.fill(Colour);
  return Picture;
}

TMoonScene SceneWithPictures() {
  TMoonScene Scene;
  Scene.SetPictures({Solid(40, Qt::white), Solid(60, Qt::blue), Solid(150, Qt::gray), Solid(20, Qt::red),
                     Solid(200, QColor(20, 10, 40))});
  return Scene;
}

QImage Paint(TMoonScene& Scene, const TMoonFlightModel& Flight, int Ratio) {
  QImage Frame(QSize(Width, Height) * Ratio, QImage::Format_RGB32);
  Frame.setDevicePixelRatio(Ratio);
  QPainter Canvas(&Frame);
  Scene.Paint(Canvas, Flight, Width, Height);
  return Frame;
}

// The lowest altitude, in steps of 10 m up from 90 km, at which the track has Radius.
double AltitudeFor(int Radius) {
  const TOrbitLayout Layout = OrbitLayout(Width, Height, false);
  double Altitude = 90;
  while (Layout.RadiusAt(Altitude) < Radius && Altitude < 110) {
    Altitude += 0.01;
  }
  return Altitude;
}

class MoonTrackTest : public ::testing::TestWithParam<std::tuple<double, int>> {};

TEST_P(MoonTrackTest, FramesFromTheTrackDrawnAheadLookAsFramesDrawnAfresh) {
  const auto [Speed, Ratio] = GetParam();
  TMoonFlightModel Flight;
  Flight.StartMission();
  Flight.KeyDown(vkSpace);
  for (int Step = 0; Step < 20000 && Flight.Stage() != fsOrbit; ++Step) {
    Flight.Step(0.03);
  }
  Flight.KeyUp(vkSpace);
  ASSERT_EQ(Flight.Stage(), fsOrbit);
  const int Radius = OrbitLayout(Width, Height, false).RadiusAt(100);
  const auto PlaceAt = [&Flight, Speed](int TrackRadius) {
    Flight.SetFlightValues({AltitudeFor(TrackRadius), Speed, 0, 0, 80});
  };
  TMoonScene Scene = SceneWithPictures();
  PlaceAt(Radius);
  Paint(Scene, Flight, Ratio);
  EXPECT_TRUE(Scene.PrepareTrack(Flight, Width, Height, Ratio)) << "the track shown";
  ASSERT_TRUE(Scene.PrepareTrack(Flight, Width, Height, Ratio)) << "the track it heads for";
  EXPECT_FALSE(Scene.PrepareTrack(Flight, Width, Height, Ratio)) << "the same track drawn ahead twice";
  // On to the radius drawn ahead, then back to the one before, which the scene still holds.
  for (const int TrackRadius : {Radius + (Speed > 0 ? 1 : -1), Radius}) {
    PlaceAt(TrackRadius);
    TMoonScene Fresh = SceneWithPictures();
    EXPECT_EQ(Paint(Scene, Flight, Ratio), Paint(Fresh, Flight, Ratio))
        << "at a track radius of " << TrackRadius;
  }
}

INSTANTIATE_TEST_SUITE_P(ClimbingAndSinking, MoonTrackTest,
                         ::testing::Combine(::testing::Values(0.3, -0.3), ::testing::Values(1, 2)));

} // namespace
