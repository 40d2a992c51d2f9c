// The scene checked by pixels at the places its layout fixes, on the 900 x 542 scene of the window
// as designed unless a test resizes it.
#include "HeardTexts.h"
#include "LaunchFixture.h"
#include "LaunchPresenter_u.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QColor GroundLine(148, 203, 161);
const QColor GroundFill(43, 82, 77);
const QColor PadFill(160, 174, 185);
const QColor PadEdge(82, 100, 116);
const QColor Tower(220, 226, 231);
const QColor Flame(255, 112, 38);
const QColor FlameCore(255, 224, 112);
const QColor BlueStar(108, 199, 255);
const QColor WhiteStar(232, 244, 255);

std::string Rgb(const QColor& Color) {
  return "rgb(" + std::to_string(Color.red()) + ", " + std::to_string(Color.green()) + ", " +
         std::to_string(Color.blue()) + ")";
}

std::string At(const QImage& Frame, int X, int Y) {
  return Rgb(Frame.pixelColor(X, Y));
}

::testing::AssertionResult Near(const QImage& Frame, int X, int Y, const QColor& Expected, int Tolerance) {
  const QColor Actual = Frame.pixelColor(X, Y);
  if (std::abs(Actual.red() - Expected.red()) <= Tolerance &&
      std::abs(Actual.green() - Expected.green()) <= Tolerance &&
      std::abs(Actual.blue() - Expected.blue()) <= Tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << X << ", " << Y << ") is " << Rgb(Actual) << ", expected "
                                       << Rgb(Expected) << " within " << Tolerance;
}

int CountPixels(const QImage& Frame, const std::function<bool(const QColor&)>& Match) {
  int Count = 0;
  for (int Y = 0; Y < Frame.height(); ++Y) {
    for (int X = 0; X < Frame.width(); ++X) {
      Count += Match(Frame.pixelColor(X, Y)) ? 1 : 0;
    }
  }
  return Count;
}

int CountColor(const QImage& Frame, const QColor& Color) {
  return CountPixels(Frame, [&Color](const QColor& Pixel) { return Pixel == Color; });
}

int CountFlamePixels(const QImage& Frame) {
  return CountColor(Frame, Flame) + CountColor(Frame, FlameCore);
}

// The rocket on the pad with the countdown text hidden (between two lift-off flashes) and no flames.
void StandOnThePad(TLaunchRig& Rig) {
  Rig.Prepare(1000, 20000, 10, 1);
  for (int Step = 0; Step < 12; ++Step) {
    Rig.Launch->CountdownTimerTimer();
  }
  ASSERT_FALSE(Rig.Launch->Flight().CountdownVisible());
  ASSERT_FALSE(Rig.Launch->Flight().FlightRunning());
}

TEST(LaunchScene, BlendColorMovesEachChannelFromDayToSpace) {
  const TColor Day = RGBColor(48, 137, 219);
  const TColor Space = RGBColor(2, 7, 22);
  EXPECT_EQ(BlendColor(Day, Space, 0), Day);
  EXPECT_EQ(BlendColor(Day, Space, 1), Space);
  EXPECT_EQ(BlendColor(Day, Space, 0.5), RGBColor(25, 72, 120)); // 25, 72, 120.5 to the even 120
  EXPECT_EQ(BlendColor(RGBColor(20, 40, 70), RGBColor(191, 220, 238), 0.5), RGBColor(106, 130, 154));
}

TEST_F(LaunchTest, OnThePadTheGroundPadTowerAndRocketLieWhereTheLayoutPutsThem) {
  StandOnThePad(*this);
  const QImage& Frame = Launch->ComposeSceneFrame();
  ASSERT_EQ(Frame.size(), QSize(900, 542));
  // The ground line at y = 514 (2 px wide at this scale) and the ground below it.
  EXPECT_EQ(At(Frame, 100, 514), Rgb(GroundLine));
  EXPECT_EQ(At(Frame, 100, 513), Rgb(GroundLine));
  EXPECT_NE(At(Frame, 100, 512), Rgb(GroundLine));
  EXPECT_EQ(At(Frame, 100, 515), Rgb(GroundFill));
  EXPECT_EQ(At(Frame, 899, 541), Rgb(GroundFill));
  // The pad: 178 px wide around x = 450, from y = 504 to 514.
  EXPECT_EQ(At(Frame, 361, 504), Rgb(PadEdge));
  EXPECT_EQ(At(Frame, 538, 513), Rgb(PadEdge));
  EXPECT_EQ(At(Frame, 370, 508), Rgb(PadFill));
  EXPECT_EQ(At(Frame, 530, 508), Rgb(PadFill));
  EXPECT_NE(At(Frame, 360, 508), Rgb(PadEdge));
  EXPECT_NE(At(Frame, 539, 508), Rgb(PadEdge));
  EXPECT_NE(At(Frame, 370, 503), Rgb(PadEdge));
  // The tower at x = 571 from y = 393 down to 505, and its upper arm.
  EXPECT_EQ(At(Frame, 571, 393), Rgb(Tower));
  EXPECT_EQ(At(Frame, 571, 504), Rgb(Tower));
  EXPECT_NE(At(Frame, 571, 392), Rgb(Tower));
  EXPECT_NE(At(Frame, 571, 505), Rgb(Tower));
  EXPECT_EQ(At(Frame, 555, 417), Rgb(Tower));
  // The hull: 271 px high, 108 wide, from y = 239 to 510.
  EXPECT_EQ(At(Frame, 450, 239), Rgb(HullColor));
  EXPECT_NE(At(Frame, 450, 238), Rgb(HullColor));
  EXPECT_EQ(At(Frame, 396, 300), Rgb(HullColor));
  EXPECT_EQ(At(Frame, 503, 300), Rgb(HullColor));
  EXPECT_NE(At(Frame, 395, 300), Rgb(HullColor));
  EXPECT_NE(At(Frame, 504, 300), Rgb(HullColor));
  // The boosters from y = 325 to 510, over the hull: left from x = 394, right to x = 505.
  EXPECT_EQ(At(Frame, 450, 325), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 450, 324), Rgb(HullColor));
  EXPECT_EQ(At(Frame, 394, 400), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 505, 400), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 400, 509), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 400, 510), Rgb(PadFill));
  // Day sky: palest at the top, deepest just above the ground; no stars, clouds nor flames.
  EXPECT_TRUE(Near(Frame, 20, 0, QColor(142, 211, 242), 1));
  EXPECT_TRUE(Near(Frame, 20, 512, QColor(51, 140, 220), 1));
  EXPECT_EQ(CountColor(Frame, BlueStar) + CountColor(Frame, WhiteStar), 0);
  EXPECT_EQ(CountColor(Frame, QColor(191, 220, 238)) + CountColor(Frame, QColor(239, 248, 255)), 0);
  EXPECT_EQ(CountFlamePixels(Frame), 0);
}

// The countdown is told as painted text in every frame that shows it, inside the scene, though its
// picture is drawn once.
TEST_F(LaunchTest, TheCountdownIsToldInEveryFrameThatShowsIt) {
  Prepare(1000, 20000, 10, 1);
  Launch->CountdownTimerTimer();
  ASSERT_TRUE(Launch->Flight().CountdownVisible());
  const QString Count = QString::fromStdString(EnglishText(CountdownText(Launch->Flight())));
  for (int Frame = 0; Frame < 2; ++Frame) {
    THeardTexts Heard;
    const QImage& Scene = Launch->ComposeSceneFrame();
    ASSERT_EQ(Heard.Texts().size(), 1u) << "frame " << Frame;
    const TPaintedText Told = Heard.Texts().front();
    EXPECT_EQ(Told.Text, Count);
    EXPECT_TRUE(Told.Room.contains(Told.Box)) << "frame " << Frame;
    EXPECT_TRUE(QRectF(QPointF(0, 0), Scene.deviceIndependentSize()).contains(Told.Box));
  }
  StandOnThePad(*this);
  THeardTexts Heard;
  Launch->ComposeSceneFrame();
  EXPECT_TRUE(Heard.Texts().empty()) << "between the lift-off flashes";
}

TEST_F(LaunchTest, BeforeAnyDesignTheSceneHasGroundPadAndTowerButNoRocket) {
  const QImage& Frame = Launch->ComposeSceneFrame();
  EXPECT_EQ(At(Frame, 100, 514), Rgb(GroundLine));
  EXPECT_EQ(At(Frame, 370, 508), Rgb(PadFill));
  EXPECT_EQ(At(Frame, 571, 450), Rgb(Tower));
  EXPECT_EQ(At(Frame, 450, 300), At(Frame, 200, 300)); // plain sky where the rocket would stand
  EXPECT_EQ(At(Frame, 450, 520), At(Frame, 200, 520));
}

TEST_F(LaunchTest, FlamesBurnWhileFlyingAttachedButNotWhilePausedNorAfterSeparation) {
  Prepare(1000, 40000, 0, 0);
  FinishCountdown();
  QImage Frame = Launch->ComposeSceneFrame();
  EXPECT_EQ(At(Frame, 450, 530), Rgb(Flame));
  EXPECT_EQ(At(Frame, 450, 515), Rgb(FlameCore));
  EXPECT_EQ(At(Frame, 430, 512), Rgb(Flame)); // left booster's flame
  EXPECT_EQ(At(Frame, 470, 512), Rgb(Flame)); // right booster's flame
  Launch->StartButtonClick();
  EXPECT_EQ(CountFlamePixels(Launch->ComposeSceneFrame()), 0);
  Launch->StartButtonClick();
  EXPECT_GT(CountFlamePixels(Launch->ComposeSceneFrame()), 0);
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  EXPECT_EQ(CountFlamePixels(Launch->ComposeSceneFrame()), 0);
}

TEST_F(LaunchTest, TheCountdownTextIsDrawnInItsColourOverABlackShadowOnlyWhileVisible) {
  Prepare(1000, 20000, 10, 1);
  const QRect Middle(350, 200, 200, 150);
  const auto CountIn = [&Middle](const QImage& Frame, const QColor& Color) {
    return CountColor(Frame.copy(Middle), Color);
  };
  QImage Frame = Launch->ComposeSceneFrame();
  EXPECT_GT(CountIn(Frame, Qt::white), 100);
  EXPECT_GT(CountIn(Frame, Qt::black), 20);
  for (int Step = 0; Step < 4; ++Step) {
    Launch->CountdownTimerTimer(); // to 6, in orange
  }
  Frame = Launch->ComposeSceneFrame();
  EXPECT_GT(CountIn(Frame, QColor(255, 140, 0)), 100);
  EXPECT_GT(CountIn(Frame, Qt::black), 20);
  for (int Step = 0; Step < 8; ++Step) {
    Launch->CountdownTimerTimer(); // "LIFTOFF!" hidden between two flashes
  }
  Frame = Launch->ComposeSceneFrame();
  EXPECT_EQ(CountIn(Frame, QColor(255, 0, 0)), 0);
  EXPECT_EQ(CountIn(Frame, Qt::black), 0);
}

// The shadow is the same text 2 px to the lower right, drawn first: its lower right edge shows
// beyond the coloured text by exactly 2 px, and the text lies over it.
TEST_F(LaunchTest, TheCountdownShadowLiesTwoPixelsToTheLowerRightUnderTheText) {
  Prepare(1000, 20000, 10, 1);
  for (int Step = 0; Step < 7; ++Step) {
    Launch->CountdownTimerTimer(); // "3" in red
  }
  const QImage& Frame = Launch->ComposeSceneFrame();
  const auto Extent = [&Frame](const QColor& Color) {
    QRect Box;
    for (int Y = 0; Y < Frame.height(); ++Y) {
      for (int X = 0; X < Frame.width(); ++X) {
        if (Frame.pixelColor(X, Y) == Color) {
          Box = Box.united(QRect(X, Y, 1, 1));
        }
      }
    }
    return Box;
  };
  const QRect Text = Extent(QColor(255, 0, 0));
  const QRect Shadow = Extent(Qt::black);
  ASSERT_FALSE(Text.isEmpty());
  ASSERT_FALSE(Shadow.isEmpty());
  EXPECT_EQ(Shadow.right(), Text.right() + 2);
  EXPECT_EQ(Shadow.bottom(), Text.bottom() + 2);
  // Where the text covers its own shadow the text wins: drawn the other way round, no pixel of
  // the text would have text 2 px to its upper left.
  int Covering = 0;
  for (int Y = Text.top() + 2; Y <= Text.bottom(); ++Y) {
    for (int X = Text.left() + 2; X <= Text.right(); ++X) {
      Covering +=
          Frame.pixelColor(X, Y) == QColor(255, 0, 0) && Frame.pixelColor(X - 2, Y - 2) == QColor(255, 0, 0);
    }
  }
  EXPECT_GT(Covering, 50);
}

// From rest at a constant acceleration A, whole ticks of 1/32 s reach 0.5 x A x T^2.
void ClimbTo(TLaunchRig& Rig, double AltitudeM, double Seconds) {
  const double A = 2 * AltitudeM / (Seconds * Seconds);
  Rig.Prepare(1000, 1000 * (9.81 + A), 0, 0);
  Rig.FinishCountdown();
  const int Ticks = static_cast<int>(Seconds * 32);
  for (int I = 0; I < Ticks; ++I) {
    Rig.Tick(1.0 / 32);
  }
  ASSERT_NEAR(Rig.Launch->Flight().Altitude(), AltitudeM, 1e-6);
}

TEST_F(LaunchTest, NoStarShinesAt313MetresAndTheFirstAt315) {
  ClimbTo(*this, 313, 10);
  QImage Frame = Launch->ComposeSceneFrame();
  EXPECT_EQ(CountColor(Frame, BlueStar) + CountColor(Frame, WhiteStar), 0);

  TLaunchRig Higher;
  Higher.Launch->SeedRandom(7); // puts star 0 in open sky
  ClimbTo(Higher, 315, 10);
  Frame = Higher.Launch->ComposeSceneFrame();
  const TStar& First = Higher.Launch->Scenery().Stars()[0];
  const int Y = static_cast<int>(std::nearbyint(First.Y));
  ASSERT_FALSE(QRect(380, 150, 140, 392).contains(First.X, Y)) << "star 0 lies behind the rocket";
  EXPECT_EQ(At(Frame, First.X + First.Size / 2, Y + First.Size / 2), Rgb(BlueStar))
      << "star 0 at (" << First.X << ", " << Y << ") size " << First.Size;
  EXPECT_EQ(CountColor(Frame, WhiteStar), 0);
}

TEST_F(LaunchTest, At10000MetresTheCloudsAreHalfFaded) {
  ClimbTo(*this, 10000, 40);
  const QImage& Frame = Launch->ComposeSceneFrame();
  const QRect Rocket(380, 0, 140, 330);
  const auto Bounds = [](const TCloud& Cloud) {
    return QRect(Cloud.X, static_cast<int>(std::nearbyint(Cloud.Y)),
                 static_cast<int>(std::nearbyint(Cloud.Scale * 118)),
                 static_cast<int>(std::nearbyint(Cloud.Scale * 38)));
  };
  int Checked = 0;
  const auto& Clouds = Launch->Scenery().Clouds();
  for (size_t I = 0; I < Clouds.size(); ++I) {
    const QRect Box = Bounds(Clouds[I]);
    bool Clear = Frame.rect().contains(Box) && !Box.intersects(Rocket);
    for (size_t J = 0; J < Clouds.size(); ++J) {
      Clear = Clear && (I == J || !Box.intersects(Bounds(Clouds[J])));
    }
    if (!Clear) {
      continue;
    }
    ++Checked;
    const int W = Box.width();
    const int H = Box.height();
    // The top puff's middle is highlight; the base's left end, outside every puff, is shade.
    EXPECT_TRUE(Near(Frame, Box.x() + (W / 3 + (3 * W) / 4) / 2, Box.y() + H / 2, QColor(132, 148, 168), 1));
    EXPECT_TRUE(Near(Frame, Box.x() + W / 20 + 1, Box.y() + (2 * H) / 3, QColor(106, 130, 154), 1));
  }
  EXPECT_GT(Checked, 0) << "no cloud stood clear of the others to be checked";
}

TEST_F(LaunchTest, HighUpTheSkyIsDarkAndTheSeparatedBoostersDriftApartAndFall) {
  Prepare(1000, 30000, 0, 0);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); }, 1.0 / 16);
  for (int I = 0; I < 19; ++I) {
    Tick(1.0 / 16);
  }
  QImage Frame = Launch->ComposeSceneFrame();
  // The hull is held 0.42 x 542 px above its place on the pad: bottom at 282.
  EXPECT_EQ(At(Frame, 450, 20), Rgb(HullColor));
  const int DriftX = static_cast<int>(std::nearbyint(Launch->Flight().ThrusterDriftX()));
  const int DriftY = static_cast<int>(std::nearbyint(Launch->Flight().ThrusterDriftY()));
  ASSERT_EQ(DriftX, 45); // one second of sideways drift
  ASSERT_EQ(DriftY, 45); // and of fall
  const int ThrusterBottom = 282 + DriftY;
  EXPECT_EQ(At(Frame, 394 - DriftX + 2, ThrusterBottom - 1), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 394 - DriftX + 2, ThrusterBottom - 185), Rgb(BoosterColor));
  EXPECT_NE(At(Frame, 394 - DriftX + 2, ThrusterBottom), Rgb(BoosterColor));
  EXPECT_NE(At(Frame, 394 - DriftX - 1, ThrusterBottom - 50), Rgb(BoosterColor));
  EXPECT_EQ(At(Frame, 505 + DriftX, ThrusterBottom - 50), Rgb(BoosterColor));
  EXPECT_NE(At(Frame, 506 + DriftX, ThrusterBottom - 50), Rgb(BoosterColor));

  FlyUntil([this] { return Launch->Flight().Altitude() >= 40000; }, 1.0 / 16);
  ASSERT_LT(Launch->Flight().Altitude(), 40100);
  Frame = Launch->ComposeSceneFrame();
  // A column free of stars: the top row nears the navy of space, the bottom row is its black.
  int Column = 0;
  for (const TStar& Star : Launch->Scenery().Stars()) {
    if (Column >= Star.X - 1 && Column <= Star.X + Star.Size) {
      Column = Star.X + Star.Size + 1;
    }
  }
  EXPECT_TRUE(Near(Frame, Column, 0, QColor(43, 77, 114), 1));
  EXPECT_TRUE(Near(Frame, Column, 541, QColor(11, 33, 62), 1));
  // At least the 28 stars of separation height shine, whatever their size.
  const QRect Hull(390, 0, 120, 290);
  for (size_t I = 0; I < 28; ++I) {
    const TStar& Star = Launch->Scenery().Stars()[I];
    const QPoint Corner(Star.X + Star.Size / 2, static_cast<int>(std::nearbyint(Star.Y)) + Star.Size / 2);
    if (Frame.rect().contains(Corner) && !Hull.contains(Corner)) {
      const std::string Pixel = At(Frame, Corner.x(), Corner.y());
      EXPECT_TRUE(Pixel == Rgb(BlueStar) || Pixel == Rgb(WhiteStar))
          << "star " << I << " of size " << Star.Size << " at (" << Corner.x() << ", " << Corner.y()
          << ") is " << Pixel;
    }
  }
}

// A booster of the pair behind: the booster picture darkened by a fifth.
const QColor BackBoosterColor(24, 128, 48);

// The left edges of the runs of Color along row Y.
std::vector<int> RunsOf(const QImage& Frame, int Y, const QColor& Color) {
  std::vector<int> Starts;
  for (int X = 0; X < Frame.width(); ++X) {
    if (Frame.pixelColor(X, Y) == Color && (X == 0 || Frame.pixelColor(X - 1, Y) != Color)) {
      Starts.push_back(X);
    }
  }
  return Starts;
}

TEST_F(LaunchTest, FourBoostersShowAsASecondPairBehindTheFirstAndSeparateAsFour) {
  Launch->PrepareLaunch({1000, 40000, 0, 0}, "Hull.png", "Booster.png", 4);
  QImage Frame = Launch->ComposeSceneFrame();
  // The pair behind stands 34 px further out and 14 px higher: its outer strips show beside the
  // front pair (which still spans x 394 to 505), from y 311 to 495.
  EXPECT_EQ(RunsOf(Frame, 400, BackBoosterColor), (std::vector<int>{360, 506}));
  EXPECT_EQ(RunsOf(Frame, 400, BoosterColor), (std::vector<int>{394}));
  EXPECT_EQ(At(Frame, 360, 311), Rgb(BackBoosterColor));
  EXPECT_NE(At(Frame, 360, 310), Rgb(BackBoosterColor));
  EXPECT_EQ(At(Frame, 360, 495), Rgb(BackBoosterColor));
  EXPECT_NE(At(Frame, 360, 496), Rgb(BackBoosterColor));
  EXPECT_EQ(At(Frame, 539, 400), Rgb(BackBoosterColor));
  EXPECT_NE(At(Frame, 540, 400), Rgb(BackBoosterColor));

  TLaunchRig Pair;
  Pair.Prepare(1000, 40000, 0, 0);
  EXPECT_TRUE(RunsOf(Pair.Launch->ComposeSceneFrame(), 400, BackBoosterColor).empty());

  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  for (int I = 0; I < 63; ++I) {
    Tick(1.0 / 32); // two seconds of drift: 90 px apart and 180 px down
  }
  Frame = Launch->ComposeSceneFrame();
  const int Row = 282 + 180 - 100; // through all four, whose bottoms fell from the hull's at 282
  EXPECT_EQ(RunsOf(Frame, Row, BoosterColor), (std::vector<int>{394 - 90, 434 + 90}));
  EXPECT_EQ(RunsOf(Frame, Row, BackBoosterColor), (std::vector<int>{394 - 34 - 135, 434 + 34 + 135}));
}

TEST_F(LaunchTest, NoFlameBurnsAfterCutOffNorWithAnEmptyTank) {
  struct TCase {
    const char* Name;
    double Thrust;
  };
  for (const TCase& Case : {TCase{"climbing", 40000}, TCase{"on the pad, thrust equal to weight", 9810}}) {
    SCOPED_TRACE(Case.Name);
    TLaunchRig Rig;
    Rig.Launch->PrepareLaunch({1000, Case.Thrust, 2, 32}, "Hull.png", "Booster.png", 4);
    Rig.FinishCountdown();
    EXPECT_GT(CountFlamePixels(Rig.Launch->ComposeSceneFrame()), 0);
    Rig.Tick(1.0 / 32);
    ASSERT_EQ(ProgressBar(*Rig.Launch, "TankBar").value(), 1);
    EXPECT_GT(CountFlamePixels(Rig.Launch->ComposeSceneFrame()), 0);
    Rig.Tick(1.0 / 32);
    ASSERT_EQ(ProgressBar(*Rig.Launch, "TankBar").value(), 0);
    ASSERT_TRUE(Rig.Launch->Flight().FlightRunning());
    EXPECT_EQ(CountFlamePixels(Rig.Launch->ComposeSceneFrame()), 0);
  }
}

struct TSizeCase {
  int Width;
  int Height;
  int GroundY;
  int TowerX;
};

class SceneSizeTest : public ::testing::TestWithParam<TSizeCase> {};

// The scene itself, below the least height the window keeps it at too.
TEST_P(SceneSizeTest, TheLayoutScalesWithTheHeightWithinTheDesignedProportionsButNotBelow055) {
  const TSizeCase& Case = GetParam();
  TLaunchFlight Flight;
  TLaunchScenery Scenery(7);
  Flight.SetSceneHeight(Case.Height);
  Scenery.SetSize(Case.Width, Case.Height);
  Scenery.Create();
  TLaunchScene Scene;
  ASSERT_TRUE(Scene.Compose(Flight, Scenery, Case.Width, Case.Height, 1));
  const QImage& Frame = Scene.Frame();
  ASSERT_EQ(Frame.height(), Case.Height);
  EXPECT_EQ(At(Frame, 100, Case.GroundY), Rgb(GroundLine));
  EXPECT_NE(At(Frame, 100, Case.GroundY - 2), Rgb(GroundLine));
  EXPECT_EQ(At(Frame, Case.TowerX, Case.GroundY - 40), Rgb(Tower));
}

void PrintTo(const TSizeCase& Case, std::ostream* Out) {
  *Out << "scene " << Case.Width << " x " << Case.Height;
}

std::string SizeCaseName(const ::testing::TestParamInfo<TSizeCase>& Info) {
  return "Scene" + std::to_string(Info.param.Width) + "x" + std::to_string(Info.param.Height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneSizeTest,
                         ::testing::Values(TSizeCase{900, 542, 514, 571}, // scale 1.084
                                           TSizeCase{900, 300, 284, 517}, // scale 0.6
                                           TSizeCase{900, 200, 186, 512}, // scale 0.55, the least
                                           TSizeCase{900, 100, 86, 512},
                                           // Taller than the designed proportions: drawn as large
                                           // as on the designed scene, the tower in the same place.
                                           TSizeCase{900, 1000, 972, 571}),
                         SizeCaseName);

TEST(LaunchScene, ASceneWithNoAreaDrawsNothing) {
  const TLaunchFlight Flight;
  TLaunchScenery Scenery(7);
  TLaunchScene Scene;
  for (const QSize Size : {QSize(900, 0), QSize(0, 542), QSize(-1, -1)}) {
    Scenery.SetSize(Size.width(), Size.height());
    EXPECT_FALSE(Scene.Compose(Flight, Scenery, Size.width(), Size.height(), 1));
    EXPECT_TRUE(Scene.Frame().isNull());
  }
}

TEST_F(LaunchTest, TheWindowPaintsTheComposedFrameUnderThePanel) {
  StandOnThePad(*this);
  Launch->show();
  const QImage Shot = Launch->grab().toImage();
  EXPECT_EQ(At(Shot, 100, 108 + 514), Rgb(GroundLine));
  EXPECT_EQ(At(Shot, 450, 108 + 300), Rgb(HullColor));
  EXPECT_EQ(At(Shot, 5, 5), Rgb(Qt::white)); // the control panel
  Launch->hide();
}

// A tick repaints only where the scene changed. What is then on the screen must be what a whole
// repaint shows, through the countdown, the clouds, the first stars and the boosters falling away.
TEST_F(LaunchTest, AfterEveryStepTheScreenShowsWhatAWholeRepaintShows) {
  Prepare(120000, 2400000, 30000, 6);
  Launch->resize(900, 650);
  Launch->show();
  QCoreApplication::processEvents();
  int Differing = 0;
  int Checked = 0;
  const auto Check = [&] {
    QCoreApplication::sendPostedEvents();
    const QImage Screen =
        Launch->screen()->grabWindow(Launch->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Whole = Launch->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ++Checked;
    if (Screen != Whole) {
      ++Differing;
      ADD_FAILURE() << "the screen differs from a whole repaint at " << Launch->Flight().Altitude() << " m";
    }
  };
  while (TimerRuns(*Launch, "CountdownTimer")) {
    Launch->CountdownTimerTimer();
    Check();
  }
  for (int Step = 0; Step < 3000 && Differing < 3 && !Launch->Flight().ThrustersOutOfScene(); ++Step) {
    Tick(Launch->Flight().Altitude() < 15000 ? 0.05 : 0.25);
    Check();
  }
  EXPECT_TRUE(Launch->Flight().ThrustersOutOfScene()) << Checked << " steps checked";
  Launch->hide();
}

} // namespace
