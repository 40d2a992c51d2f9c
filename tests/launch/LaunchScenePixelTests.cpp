// The launch scene looks as it did when every frame stretched a one-pixel sky and the rocket's
// pictures and laid the countdown out anew: the sky to the pixel, the rocket and the countdown within
// the small differences of a scaling filter or of blending text through a picture. The reference
// drawings here are the slow ones, kept only to compare with.
#include "Fonts_u.h"
#include "LaunchScene_u.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

constexpr int SceneWidth = 900;
constexpr int SceneHeight = 542;

// The sky drawn as before: one colour per scene row in a picture one pixel wide, stretched over
// the frame.
QImage SkyAsStretched(double AltitudeM, double Ratio) {
  const double SpaceBlend = 1 - std::exp(-AltitudeM / 25000);
  const TColor Bottom = BlendColor(RGBColor(48, 137, 219), RGBColor(2, 7, 22), SpaceBlend);
  const TColor Middle = BlendColor(RGBColor(83, 171, 231), RGBColor(7, 20, 51), SpaceBlend);
  const TColor Top = BlendColor(RGBColor(142, 211, 242), RGBColor(18, 43, 82), SpaceBlend);
  QImage Gradient(1, SceneHeight, QImage::Format_RGB32);
  for (int Y = 0; Y < SceneHeight; ++Y) {
    const double T = (SceneHeight - 1 - Y) / static_cast<double>(SceneHeight);
    const TColor Color =
        T < 0.58 ? BlendColor(Bottom, Middle, T / 0.58) : BlendColor(Middle, Top, (T - 0.58) / 0.42);
    Gradient.setPixel(0, Y, qRgb(RedOf(Color), GreenOf(Color), BlueOf(Color)));
  }
  QImage Frame(QSize(SceneWidth, SceneHeight) * Ratio, QImage::Format_RGB32);
  Frame.setDevicePixelRatio(Ratio);
  QPainter Canvas(&Frame);
  Canvas.drawImage(QRect(0, 0, SceneWidth, SceneHeight), Gradient);
  return Frame;
}

// Mean and largest difference of a colour channel over the pixels of Box (in device pixels).
struct TDifference {
  double Mean = 0;
  int Largest = 0;
};
TDifference DifferenceIn(const QImage& A, const QImage& B, const QRect& Box) {
  TDifference Result;
  long long Sum = 0;
  for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
    for (int X = Box.left(); X <= Box.right(); ++X) {
      const QRgb First = A.pixel(X, Y);
      const QRgb Second = B.pixel(X, Y);
      for (const int Shift : {0, 8, 16}) {
        const int Difference =
            std::abs(static_cast<int>((First >> Shift) & 0xFF) - static_cast<int>((Second >> Shift) & 0xFF));
        Sum += Difference;
        Result.Largest = std::max(Result.Largest, Difference);
      }
    }
  }
  Result.Mean = static_cast<double>(Sum) / (3.0 * Box.width() * Box.height());
  return Result;
}

QImage Filled(int Width, int Height, const QColor& Colour, bool Rounded) {
  QImage Picture(Width, Height, QImage::Format_ARGB32);
  Picture.fill(Qt::transparent);
  QPainter Pen(&Picture);
  Pen.setRenderHint(QPainter::Antialiasing);
  Pen.setPen(Qt::NoPen);
  Pen.setBrush(Colour);
  if (Rounded) {
    Pen.drawEllipse(QRectF(0, 0, Width, Height));
  } else {
    Pen.drawRect(QRect(Width / 4, 0, Width / 2, Height));
  }
  return Picture;
}

// A flight on the pad (no stars, no clouds yet), before its countdown or with it showing.
struct TPadScene {
  explicit TPadScene(bool Counting) : Scenery(7) {
    Flight.SetSceneHeight(SceneHeight);
    Scenery.SetSize(SceneWidth, SceneHeight);
    Scenery.Create();
    Scenery.Scatter();
    if (Counting) {
      Flight.Prepare(120000, 2400000, 30000, 6);
      Scenery.Scatter();
    }
  }
  QImage Compose(double Ratio, bool WithRocket) {
    if (WithRocket) {
      Scene.SetPictures({Filled(224, 512, QColor(200, 30, 30), true),
                         Filled(144, 370, QColor(30, 160, 60), false),
                         Filled(144, 370, QColor(30, 160, 60), false)});
    }
    EXPECT_TRUE(Scene.Compose(Flight, Scenery, SceneWidth, SceneHeight, Ratio));
    return Scene.Frame().copy();
  }
  TLaunchFlight Flight;
  TLaunchScenery Scenery;
  TLaunchScene Scene;
};

class LaunchScenePixels : public ::testing::TestWithParam<double> {};

TEST_P(LaunchScenePixels, SkyIsTheStretchedGradientToThePixel) {
  const double Ratio = GetParam();
  TPadScene Pad(false);
  const QImage Frame = Pad.Compose(Ratio, false);
  const QImage Sky = SkyAsStretched(0, Ratio);
  // Everything above the tower's top on the pad is sky.
  const QRect SkyOnly(0, 0, Frame.width(), static_cast<int>(300 * Ratio));
  EXPECT_EQ(Frame.copy(SkyOnly), Sky.copy(SkyOnly));
}

TEST_P(LaunchScenePixels, RocketLooksAsWhenStretchedOnEveryFrame) {
  const double Ratio = GetParam();
  TPadScene Pad(false);
  const QImage Bare = Pad.Compose(Ratio, false);
  const QImage Frame = Pad.Compose(Ratio, true);
  // The pictures stretched onto the bare scene as before; the layout of the pad scene at 900 x 542.
  QImage Reference = Bare;
  QPainter Canvas(&Reference);
  Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
  const int BodyH = 271;
  const int BodyW = static_cast<int>(std::nearbyint(224.0 * BodyH / 512));
  const int CenterX = SceneWidth / 2;
  const int BodyTop = 374 - BodyH / 2;
  Canvas.drawImage(QRect(CenterX - BodyW / 2, BodyTop, BodyW, BodyH),
                   Filled(224, 512, QColor(200, 30, 30), true));
  for (const int Offset : {LeftThrusterOffset, RightThrusterOffset}) {
    Canvas.drawImage(QRect(CenterX + Offset, BodyTop + BodyH - ThrusterSpriteHeight, ThrusterSpriteWidth,
                           ThrusterSpriteHeight),
                     Filled(144, 370, QColor(30, 160, 60), false));
  }
  Canvas.end();
  const QRect Rocket(static_cast<int>((CenterX - 80) * Ratio), static_cast<int>((BodyTop - 10) * Ratio),
                     static_cast<int>(160 * Ratio), static_cast<int>((BodyH + 20) * Ratio));
  const TDifference Difference = DifferenceIn(Frame, Reference, Rocket);
  EXPECT_LT(Difference.Mean, 1.0);
  EXPECT_LT(Difference.Largest, 96);
  EXPECT_EQ(Frame.pixelColor(static_cast<int>(CenterX * Ratio), static_cast<int>(374 * Ratio)),
            Reference.pixelColor(static_cast<int>(CenterX * Ratio), static_cast<int>(374 * Ratio)));
}

TEST_P(LaunchScenePixels, CountdownLooksAsWhenLaidOutOnEveryFrame) {
  const double Ratio = GetParam();
  TPadScene Quiet(false);
  TPadScene Counting(true);
  ASSERT_TRUE(Counting.Flight.CountdownVisible());
  QImage Reference = Quiet.Compose(Ratio, false);
  QPainter Canvas(&Reference);
  Canvas.setFont(SegoeFont(64, true));
  Canvas.setPen(Qt::black);
  const QString Text = QString::fromStdString(EnglishText(CountdownText(Counting.Flight)));
  const TColor Color = CountdownColor(Counting.Flight);
  Canvas.drawText(QRect(2, 2, SceneWidth, SceneHeight), Qt::AlignCenter, Text);
  Canvas.setPen(QColor(RedOf(Color), GreenOf(Color), BlueOf(Color)));
  Canvas.drawText(QRect(0, 0, SceneWidth, SceneHeight), Qt::AlignCenter, Text);
  Canvas.end();
  const QImage First = Counting.Compose(Ratio, false);
  const QImage Again = Counting.Compose(Ratio, false); // drawn from the kept picture
  EXPECT_EQ(Again, First);
  const TDifference Difference = DifferenceIn(First, Reference, First.rect());
  EXPECT_LT(Difference.Mean, 0.05);
  EXPECT_LT(Difference.Largest, 32);
}

// Which cloud colour each device pixel took when every cloud was four ellipses drawn on every frame:
// 0 none, 1 the base's shade, 2 a puff's highlight.
QImage CloudsAsEllipses(const TLaunchScenery& Scenery, double Ratio) {
  QImage Drawn(QSize(SceneWidth, SceneHeight) * Ratio, QImage::Format_RGB32);
  Drawn.setDevicePixelRatio(Ratio);
  Drawn.fill(QColor(0, 0, 0));
  QPainter Canvas(&Drawn);
  Canvas.setPen(Qt::NoPen);
  for (const TCloud& Cloud : Scenery.Clouds()) {
    const int X = Cloud.X;
    const int Y = static_cast<int>(std::nearbyint(Cloud.Y));
    const int W = static_cast<int>(std::nearbyint(Cloud.Scale * 118));
    const int H = static_cast<int>(std::nearbyint(Cloud.Scale * 38));
    Canvas.setBrush(QColor(0, 0, 1));
    Canvas.drawEllipse(QRect(X, Y + H / 3, W, H - H / 3));
    Canvas.setBrush(QColor(0, 0, 2));
    Canvas.drawEllipse(QRect(X + W / 10, Y + H / 4, W / 2 - W / 10, H - H / 4));
    Canvas.drawEllipse(QRect(X + W / 3, Y, (3 * W) / 4 - W / 3, H));
    Canvas.drawEllipse(QRect(X + (3 * W) / 5, Y + H / 4, (9 * W) / 10 - (3 * W) / 5, H - H / 4));
  }
  return Drawn;
}

// Climbing through the clouds without pictures, so nothing is drawn over them; below 8,000 m they
// are white, above it they fade.
class LaunchSceneClouds : public ::testing::TestWithParam<std::tuple<double, double>> {};

TEST_P(LaunchSceneClouds, CloudsCoverThePixelsTheirEllipsesDid) {
  const auto [Ratio, AltitudeM] = GetParam();
  TPadScene Climb(true);
  for (int Step = 0; Climb.Flight.CountdownActive() && Step < 100; ++Step) {
    Climb.Flight.CountdownStep();
  }
  while (Climb.Flight.Altitude() < AltitudeM) {
    ASSERT_TRUE(Climb.Flight.FlightRunning());
    Climb.Scenery.Follow(Climb.Flight.Tick(0.016));
  }
  const QImage Frame = Climb.Compose(Ratio, false);
  const QImage Expected = CloudsAsEllipses(Climb.Scenery, Ratio);
  // Every pixel of a kind has one colour, the two kinds differ, and no other pixel has either.
  QRgb KindColor[3] = {0, 0, 0};
  bool KindSeen[3] = {false, false, false};
  int Wrong = 0;
  for (int Y = 0; Y < Frame.height(); ++Y) {
    for (int X = 0; X < Frame.width(); ++X) {
      const int Kind = qBlue(Expected.pixel(X, Y));
      const QRgb Color = Frame.pixel(X, Y);
      if (Kind != 0 && !KindSeen[Kind]) {
        KindSeen[Kind] = true;
        KindColor[Kind] = Color;
      }
      Wrong += Kind != 0 && Color != KindColor[Kind];
    }
  }
  ASSERT_TRUE(KindSeen[1] && KindSeen[2]) << "no cloud in sight at " << AltitudeM << " m";
  EXPECT_NE(KindColor[1], KindColor[2]);
  for (int Y = 0; Y < Frame.height(); ++Y) {
    for (int X = 0; X < Frame.width(); ++X) {
      const QRgb Color = Frame.pixel(X, Y);
      Wrong += qBlue(Expected.pixel(X, Y)) == 0 && (Color == KindColor[1] || Color == KindColor[2]);
    }
  }
  EXPECT_EQ(Wrong, 0) << "pixels that differ from the clouds drawn as ellipses";
}

INSTANTIATE_TEST_SUITE_P(PixelRatiosAndHeights, LaunchSceneClouds,
                         ::testing::Combine(::testing::Values(1.0, 2.0),
                                            ::testing::Values(2000.0, 6000.0, 10000.0)));

INSTANTIATE_TEST_SUITE_P(PixelRatios, LaunchScenePixels, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& Info) {
                           return Info.param == 1.0 ? std::string("Ratio1") : std::string("Ratio2");
                         });

} // namespace
