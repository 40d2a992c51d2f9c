// Every stage of the Moon flight, painted from the layers the scene keeps, looks as the same frame
// drawn whole, part by part, with nothing kept: to the pixel, at a device pixel ratio of 1 and 2, also
// where the rocket or the orbit track passes behind a panel or a text, and also for the frame after a
// step of the flight, when the moving parts have moved over the layers. A window small enough to show
// the scene zoomed out draws the same frame within a shade: Qt strokes an outline scaled to a
// fraction of a pixel a shade differently under a clip, so a pixel may differ there by 2 of 255,
// while a part drawn in the wrong place or left behind differs by far more.
//
// The pictures in tests/moonflight/frames/ show a few of these frames at a ratio of 1 for a person
// to look at; nothing compares with them. ORBIVANE_SAVE_FRAMES=<folder> writes every frame there.
#include "MoonScene_u.h"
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
        const double Turned = std::fmod(Flight->Flight().OrbitAngle(), 2 * std::numbers::pi);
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
    {"ReadyZoomedOut", LeastSceneWindow(), [](TMoonFlight&) {}},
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
    {"OrbitZoomedOut", QSize(900, 540),
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {104, 0.02, 0, 0, 81});
     }},
    {"OrbitLowAcrossTheMoonLabel", DesignSize, [](TMoonFlight& Flight) { OrbitAt(Flight, 62, 1.4); }},
    {"OrbitCaptured", DesignSize,
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsOrbit);
       Place(Flight, {100, 0.012, 0, 0, 90});
       Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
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
    {"LandingZoomedOut", LeastSceneWindow(),
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLanding);
       Place(Flight, {900, 14, -200, 3, 50});
     }},
    {"Landed", DesignSize, [](TMoonFlight& Flight) { BringTo(Flight, fsLanded); }},
    {"Crashed", DesignSize, [](TMoonFlight& Flight) { BringTo(Flight, fsCrashed); }},
};

QString FrameName(const TFrameCase& Case, int Ratio, const char* When) {
  return QString::fromUtf8(Case.Name) + QString::fromUtf8(When) + QStringLiteral("@%1x.png").arg(Ratio);
}

// A scene with the window's pictures, in the format the window keeps them in: plain pictures, so that
// a difference shows where a part is drawn, not how Qt blends a soft edge under a clip.
TMoonScene SceneWithPicturesOf(const TMoonFlight& Flight) {
  const auto Load = [&](const char* Name) {
    return QImage(QString::fromStdString(Flight.Folder.PictureFolder() + Name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  TMoonScene Scene;
  Scene.SetPictures(
      {Load("rocket.png"), Load("earth.png"), Load("moon.png"), Load("flag.png"), Load("background.png")});
  return Scene;
}

QImage NewFrame(QSize Size, int Ratio) {
  QImage Frame(Size * Ratio, QImage::Format_RGB32);
  Frame.setDevicePixelRatio(Ratio);
  // A colour no frame shows, so that a pixel the scene leaves unpainted is seen.
  Frame.fill(QColor(0, 255, 0));
  return Frame;
}

QImage Cached(TMoonScene& Scene, const TMoonFlightModel& Flight, QSize Size, int Ratio) {
  QImage Frame = NewFrame(Size, Ratio);
  QPainter Canvas(&Frame);
  Scene.Paint(Canvas, Flight, Size.width(), Size.height());
  return Frame;
}

QImage Whole(TMoonScene& Scene, const TMoonFlightModel& Flight, QSize Size, int Ratio) {
  QImage Frame = NewFrame(Size, Ratio);
  QPainter Canvas(&Frame);
  Scene.PaintUncached(Canvas, Flight, Size.width(), Size.height());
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

// How far a pixel of a frame from the layers may differ from the frame drawn whole.
int ShadeAllowed(QSize Window) {
  return SceneZoom(Window) < 1 ? 2 : 0;
}

std::ostream& operator<<(std::ostream& Out, const TDifference& Difference) {
  return Out << "largest channel difference " << Difference.Largest << ", " << Difference.Pixels
             << " differing pixels in (" << Difference.Where.x() << "," << Difference.Where.y() << " "
             << Difference.Where.width() << "x" << Difference.Where.height() << ")";
}

void SaveIfAsked(const QImage& Frame, const QString& Name) {
  if (const char* SaveTo = std::getenv("ORBIVANE_SAVE_FRAMES")) {
    QDir().mkpath(QString::fromUtf8(SaveTo));
    EXPECT_TRUE(Frame.save(QString::fromUtf8(SaveTo) + "/" + Name)) << Name.toStdString();
  }
}

} // namespace

class MoonFrameTest : public ::testing::TestWithParam<std::tuple<TFrameCase, int>> {};

TEST_P(MoonFrameTest, FramesFromTheLayersLookAsFramesDrawnWhole) {
  const auto& [Case, Ratio] = GetParam();
  TMoonFlight Flight;
  Flight->resize(Case.Size);
  Case.Stage(Flight);
  TMoonScene Scene = SceneWithPicturesOf(Flight);
  const TMoonFlightModel& Model = Flight->Flight();
  // The first paint lays the layers down, the second is drawn from them, the third after a step.
  const QImage First = Cached(Scene, Model, Case.Size, Ratio);
  const QImage Again = Cached(Scene, Model, Case.Size, Ratio);
  const QImage Drawn = Whole(Scene, Model, Case.Size, Ratio);
  SaveIfAsked(Again, FrameName(Case, Ratio, ""));
  const int Shade = ShadeAllowed(Case.Size);
  EXPECT_LE(Compare(First, Drawn).Largest, Shade) << "first frame: " << Compare(First, Drawn);
  EXPECT_LE(Compare(Again, Drawn).Largest, Shade) << "frame from the layers: " << Compare(Again, Drawn);
  Flight.Tick();
  const QImage Stepped = Cached(Scene, Model, Case.Size, Ratio);
  const QImage SteppedWhole = Whole(Scene, Model, Case.Size, Ratio);
  SaveIfAsked(Stepped, FrameName(Case, Ratio, "Stepped"));
  EXPECT_LE(Compare(Stepped, SteppedWhole).Largest, Shade)
      << "after a step: " << Compare(Stepped, SteppedWhole);
}

// The scene keeps its last frame and changes it where the moving parts changed: over a run of frames,
// each a tick on, with a key held (and in the orbit the altitude moved by hand, so that the track
// changes its radius), no pixel of an earlier frame stays behind, also in a window that zooms the
// scene out.
struct TFlownCase {
  const char* Name;
  std::function<void(TMoonFlight&)> Stage;
  int Key;
  // Kilometres the orbit climbs each frame.
  double Climb = 0;
  QSize Size = DesignSize;
};

void PrintTo(const TFlownCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TFlownCase FlownCases[] = {
    {"LaunchClimbing", [](TMoonFlight& Flight) { BringTo(Flight, fsLaunch); }, vkSpace},
    {"OrbitClimbing", [](TMoonFlight& Flight) { BringTo(Flight, fsOrbit); }, vkUp, 0.4},
    {"OrbitSinking", [](TMoonFlight& Flight) { BringTo(Flight, fsOrbit); }, vkDown, -0.4},
    {"OrbitClimbingZoomedOut", [](TMoonFlight& Flight) { BringTo(Flight, fsOrbit); }, vkUp, 0.4,
     LeastSceneWindow()},
    {"LandingDrifting",
     [](TMoonFlight& Flight) {
       BringTo(Flight, fsLanding);
       Place(Flight, {150, 8, -60, 25, 50});
     },
     vkD},
};

class MoonFlownFrameTest : public ::testing::TestWithParam<std::tuple<TFlownCase, int>> {};

TEST_P(MoonFlownFrameTest, EveryFrameOfARunLooksAsDrawnWhole) {
  const auto& [Case, Ratio] = GetParam();
  TMoonFlight Flight;
  Flight->resize(Case.Size);
  Case.Stage(Flight);
  TMoonScene Scene = SceneWithPicturesOf(Flight);
  const TMoonFlightModel& Model = Flight->Flight();
  const QSize Laid = SceneSize(Case.Size);
  const auto TrackRadius = [&] {
    return OrbitLayout(Laid.width(), Laid.height(), false).RadiusAt(Model.Altitude());
  };
  const int FirstRadius = TrackRadius();
  Flight.Press(Case.Key);
  for (int Frame = 0; Frame < 24; ++Frame) {
    if (Case.Climb != 0) {
      Place(Flight, {100 + Case.Climb * (Frame - 12), Case.Climb, 0, 0, 81});
    }
    const QImage Kept = Cached(Scene, Model, Case.Size, Ratio);
    const TDifference Difference = Compare(Kept, Whole(Scene, Model, Case.Size, Ratio));
    ASSERT_LE(Difference.Largest, ShadeAllowed(Case.Size)) << "frame " << Frame << ": " << Difference;
    Flight.Tick();
  }
  if (Case.Climb != 0) {
    EXPECT_NE(TrackRadius(), FirstRadius) << "the track kept its radius";
  }
}

INSTANTIATE_TEST_SUITE_P(Flights, MoonFlownFrameTest,
                         ::testing::Combine(::testing::ValuesIn(FlownCases), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<TFlownCase, int>>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "x";
                         });

INSTANTIATE_TEST_SUITE_P(Stages, MoonFrameTest,
                         ::testing::Combine(::testing::ValuesIn(FrameCases), ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<TFrameCase, int>>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::to_string(std::get<1>(Info.param)) + "x";
                         });
