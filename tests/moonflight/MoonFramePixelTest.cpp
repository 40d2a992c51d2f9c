// Every stage of the Moon flight looks as it did when each paint drew the whole window afresh: the
// frames are compared with reference pictures drawn that way (tests/moonflight/frames/, at a device
// pixel ratio of 1 and 2), to the pixel: also where the rocket or the orbit track passes behind a
// panel or a text.
//
// After a deliberate change of the picture, ORBIVANE_SAVE_FRAMES=<folder> writes the frames there
// instead of comparing them; look at them before they replace the references.
#include "MoonTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

namespace {

void Place(TMoonFlight& Flight, TFlightValues Values) {
  Flight->SetFlightValues(Values);
}

// Orbit stages the rocket at a given altitude and a point of its round: the clock turns until the
// rocket passes the angle asked for, the altitude held all the way.
void OrbitAt(TMoonFlight& Flight, double Altitude, double Angle) {
  BringTo(Flight, fsOrbit);
  const auto Hold = [&] { Place(Flight, {Altitude, 0, 0, 0, 70}); };
  Hold();
  Flight.TickUntil(
      [&] {
        Hold();
        const double Turned = std::fmod(Flight->OrbitAngle(), 2 * std::numbers::pi);
        return std::abs(Turned - Angle) < 0.05;
      },
      5000);
  Hold();
}

struct TFrameCase {
  const char* Name;
  QSize Size;
  std::function<void(TMoonFlight&)> Stage;
};

void PrintTo(const TFrameCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const QSize DesignSize(1000, 700);

const TFrameCase FrameCases[] = {
    {"Ready", DesignSize, [](TMoonFlight&) {}},
    {"ReadyNarrow", QSize(760, 660), [](TMoonFlight&) {}},
    {"LaunchCoasting", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLaunch);
       Flight.Release(vkSpace);
       Place(Flight, {20, 0.6, 0, 0, 64});
     }},
    {"Orbit", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {100.4, 0.01, 0, 0, 81});
     }},
    {"OrbitLarge", QSize(1920, 1080),
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {96, -0.03, 0, 0, 81});
     }},
    {"OrbitLowAcrossTheMoonLabel", DesignSize, [](TMoonFlight& Flight) { OrbitAt(Flight, 62, 1.4); }},
    {"OrbitCaptured", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {100, 0.012, 0, 0, 90});
       Flight.TickUntil([&] { return Flight->OrbitCaptured(); }, 200);
     }},
    {"OrbitLost", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {59, 0, 0, 0, 70});
       Flight.Tick(0);
     }},
    {"OrbitPaused", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Flight.Press(vkP);
       Flight.Release(vkP);
     }},
    {"LandingManual", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLanding);
       Place(Flight, {1200, 12, -300, 4, 50});
     }},
    {"LandingAutomatic", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLanding);
       Place(Flight, {800, 20, 120, -6, 45});
       Flight.Press(vkM);
     }},
    {"LandingHighBesideThePanel", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLanding);
       Place(Flight, {1300, 0, -500, 0, 50});
     }},
    {"Landed", DesignSize, [](TMoonFlight& Flight) { BringTo(Flight, fsLanded); }},
    {"Crashed", DesignSize, [](TMoonFlight& Flight) { BringTo(Flight, fsCrashed); }},
};

QString ReferenceFolder() {
  return QStringLiteral(ORBIVANE_MOON_FRAMES);
}

QString FrameName(const TFrameCase& Case, int Ratio) {
  return QString::fromUtf8(Case.Name) + QStringLiteral("@%1x.png").arg(Ratio);
}

QImage PaintAt(TMoonFlight& Flight, int Ratio) {
  QImage Frame(Flight->size() * Ratio, QImage::Format_RGB32);
  Frame.setDevicePixelRatio(Ratio);
  QPainter Canvas(&Frame);
  Flight->FormPaint(Canvas);
  return Frame;
}

struct TDifference {
  int Largest = 0;
  int Pixels = 0;
  QRect Where;
};

TDifference Compare(const QImage& Frame, const QImage& Reference) {
  TDifference Result;
  for (int Y = 0; Y < Frame.height(); ++Y) {
    const QRgb* Line = reinterpret_cast<const QRgb*>(Frame.constScanLine(Y));
    const QRgb* Expected = reinterpret_cast<const QRgb*>(Reference.constScanLine(Y));
    for (int X = 0; X < Frame.width(); ++X) {
      const int Difference = std::max({std::abs(qRed(Line[X]) - qRed(Expected[X])),
                                       std::abs(qGreen(Line[X]) - qGreen(Expected[X])),
                                       std::abs(qBlue(Line[X]) - qBlue(Expected[X]))});
      if (Difference > 0) {
        Result.Largest = std::max(Result.Largest, Difference);
        ++Result.Pixels;
        Result.Where = Result.Where.united(QRect(X, Y, 1, 1));
      }
    }
  }
  return Result;
}

} // namespace

class MoonFrameTest : public ::testing::TestWithParam<std::tuple<TFrameCase, int>> {};

// Painted twice, so that the second paint comes from whatever the first one kept.
TEST_P(MoonFrameTest, LooksAsWhenEveryPaintDrewEverything) {
  const auto& [Case, Ratio] = GetParam();
  TMoonFlight Flight;
  Flight->resize(Case.Size);
  Case.Stage(Flight);
  const QImage First = PaintAt(Flight, Ratio);
  const QImage Frame = PaintAt(Flight, Ratio);
  if (const char* SaveTo = std::getenv("ORBIVANE_SAVE_FRAMES")) {
    QDir().mkpath(QString::fromUtf8(SaveTo));
    ASSERT_TRUE(Frame.save(QString::fromUtf8(SaveTo) + "/" + FrameName(Case, Ratio)));
    GTEST_SKIP() << "saved, not compared";
  }
  const QImage Reference =
      QImage(ReferenceFolder() + "/" + FrameName(Case, Ratio)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Reference.size(), Frame.size()) << FrameName(Case, Ratio).toStdString();
  const TDifference Again = Compare(First, Frame);
  EXPECT_EQ(Again.Pixels, 0) << "a second paint differs from the first";
  const TDifference Difference = Compare(Frame, Reference);
  EXPECT_EQ(Difference.Pixels, 0) << "largest channel difference " << Difference.Largest
                                  << ", differing pixels in (" << Difference.Where.x() << ","
                                  << Difference.Where.y() << " " << Difference.Where.width() << "x"
                                  << Difference.Where.height() << ")";
}

INSTANTIATE_TEST_SUITE_P(Stages, MoonFrameTest,
                         ::testing::Combine(::testing::ValuesIn(FrameCases), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<TFrameCase, int>>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "x";
                         });
