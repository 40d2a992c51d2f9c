// The Moon flight for hours under random keys, through the window's key handlers and its
// hand-driven clock.
#include "MoonTestSupport.h"
#include "QtTestSupport.h"
#include "ReadableText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace {

// The test folder's rocket picture is plain grey; turned and smoothed, its inside stays grey.
int RocketPixels(const QImage& Picture) {
  int Count = 0;
  for (int Y = 0; Y < Picture.height(); ++Y) {
    const auto* Line = reinterpret_cast<const QRgb*>(Picture.constScanLine(Y));
    for (int X = 0; X < Picture.width(); ++X) {
      const QRgb Pixel = Line[X];
      Count += std::abs(qRed(Pixel) - 200) <= 3 && std::abs(qGreen(Pixel) - 200) <= 3 &&
                       std::abs(qBlue(Pixel) - 200) <= 3
                   ? 1
                   : 0;
    }
  }
  return Count;
}

::testing::AssertionResult Finite(const TForm1& Form) {
  const TFlightValues V = Form.Flight().FlightValues();
  for (const double Value :
       {V.Altitude, V.VerticalSpeed, V.HorizontalPosition, V.HorizontalSpeed, V.Fuel, Form.Flight().Angle(),
        Form.Flight().OrbitAngle(), Form.Flight().OrbitStableTime()}) {
    if (!std::isfinite(Value)) {
      return ::testing::AssertionFailure() << "a flight value is " << Value;
    }
  }
  if (!(V.Fuel >= 0 && V.Fuel <= 100)) {
    return ::testing::AssertionFailure() << "fuel " << V.Fuel << " %";
  }
  return ::testing::AssertionSuccess();
}

// The window painted with a margin all round, so that whatever is drawn beyond its edges shows:
// the rocket is in sight when its picture shows inside the window and nowhere outside it.
::testing::AssertionResult RocketInSight(TForm1& Form) {
  constexpr int Margin = 200;
  QImage Picture(Form.width() + 2 * Margin, Form.height() + 2 * Margin, QImage::Format_RGB32);
  Picture.fill(Qt::black);
  {
    QPainter Canvas(&Picture);
    Canvas.translate(Margin, Margin);
    Form.FormPaint(Canvas);
  }
  const int Inside = RocketPixels(Picture.copy(Margin, Margin, Form.width(), Form.height()));
  const int Outside = RocketPixels(Picture) - Inside;
  if (Inside < 500 || Outside > 0) {
    return ::testing::AssertionFailure()
           << Inside << " pixels of the rocket inside the window, " << Outside << " outside";
  }
  return ::testing::AssertionSuccess();
}

// Where the rocket must be in sight: in every flying stage, however high or far off the lander is
// steered.
bool MustBeInSight(const TForm1& Form) {
  switch (Form.Flight().Stage()) {
  case fsLaunch:
  case fsOrbit:
  case fsLanding:
    return !Form.Flight().Paused();
  case fsReady:
  case fsLanded:
  case fsCrashed:
    break;
  }
  return false;
}

// Three simulated hours of keys pressed and let go at random (from a fixed seed), in ticks of
// 80 ms, the longest step the flight takes: every figure stays finite after every tick, and every
// half minute the frame is painted with the rocket in sight. Random keys rarely hold the orbit
// steady for the three seconds its capture takes; after a minute in orbit the landing starts as a
// capture would start it, so that the landing gets its share of the hours.
TEST(MoonSoak, ThreeHoursOfRandomKeysKeepEveryFigureFiniteAndTheRocketInSight) {
  TMoonFlight Flight;
  std::mt19937 Random(20261215);
  const std::array<int, 12> Keys = {vkSpace, vkLeft, vkUp, vkRight, vkDown,   vkA,
                                    vkD,     vkM,    vkP,  vkR,     vkReturn, vkEscape};
  std::set<int> Down;
  std::map<TFlightStage, int> Frames;
  constexpr uint32_t TickMs = 80;
  constexpr int TicksPerMinute = 60000 / TickMs;
  int TicksInOrbit = 0;
  for (int Tick = 1; Tick <= 3 * 60 * TicksPerMinute; ++Tick) {
    if (std::uniform_int_distribution<int>(0, 7)(Random) == 0) {
      const int Key = Keys[std::uniform_int_distribution<size_t>(0, Keys.size() - 1)(Random)];
      if (Down.erase(Key) > 0) {
        Flight.Release(Key);
      } else {
        Down.insert(Key);
        Flight.Press(Key);
      }
    }
    Flight.Tick(TickMs);
    TicksInOrbit = Flight->Flight().Stage() == fsOrbit ? TicksInOrbit + 1 : 0;
    if (TicksInOrbit > TicksPerMinute) {
      Flight->StartLanding();
    }
    ASSERT_TRUE(Finite(Flight.Form())) << "tick " << Tick;
    ASSERT_TRUE(Readable(EnglishText(Flight->Flight().StatusText()))) << "tick " << Tick;
    if (Tick % (TicksPerMinute / 2) == 0 && MustBeInSight(Flight.Form())) {
      ++Frames[Flight->Flight().Stage()];
      EXPECT_TRUE(RocketInSight(Flight.Form()))
          << "tick " << Tick << ", stage " << Flight->Flight().Stage() << ", altitude "
          << Flight->Flight().Altitude() << ", across " << Flight->Flight().FlightValues().HorizontalPosition;
    }
  }
  // Each stage had its share of the frames.
  EXPECT_GE(Frames[fsLaunch], 5);
  EXPECT_GE(Frames[fsOrbit], 5);
  EXPECT_GE(Frames[fsLanding], 5);
}

} // namespace
