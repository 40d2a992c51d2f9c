// Where the launch scene puts things, checked on the layout alone, without painting: the rocket on
// the pad beside the tower, the ground sinking and the sky darkening as it climbs, the flames under
// what burns and the boosters drifting apart after separation.
#include "LaunchLayout_u.h"
#include "LaunchModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// TFlownModel sizes its flight and scenery with the literals 900 and 542, so these constants have
// to agree with it for LayOut to lay that scenery out at its own size.
const QSize Scene(DesignedSceneWidth, DesignedSceneHeight);
// Only the size of the hull's picture matters here, as nothing is painted; an empty size would
// mean no rocket at all.
const QSize HullPicture(100, 250);

// Starts from a fresh layout on every call, so results can be kept and compared as before and
// after. The tests that look at the pair behind pass 4 boosters.
TLaunchLayout LayOut(const TFlownModel& Model, int Boosters = 2) {
  TLaunchLayout Layout;
  LayOutLaunchScene(Layout, Model.Flight, Model.Scenery, Scene, HullPicture, Boosters);
  return Layout;
}

// Works from the width because QRect::right() is left + width - 1. The halving rounds down: a box
// 4 wide at left 10 gives 12, although its pixels 10 to 13 centre on 11.5, hence the tolerances of
// a pixel or two in the tests.
int CentreX(const QRect& Box) {
  return Box.left() + Box.width() / 2;
}

// A star that does not shine stays in the list with an empty box, so the length of the list says
// nothing about how many are out.
int ShiningStars(const TLaunchLayout& Layout) {
  return static_cast<int>(std::count_if(Layout.Stars.begin(), Layout.Stars.end(),
                                        [](const TStarPlace& Star) { return !Star.Box.isEmpty(); }));
}

// An unweighted sum of the channels, enough to tell whether one sky colour is darker than another:
// (2, 7, 22) gives 31.
int Brightness(TColor Color) {
  return RedOf(Color) + GreenOf(Color) + BlueOf(Color);
}

TEST(LaunchLayout, OnThePadTheRocketStandsOnThePadBesideTheTowerBetweenItsBoosters) {
  // Built by hand rather than with TFlownModel, whose constructor runs the countdown to its end;
  // this test needs the flight still on the pad with the countdown showing.
  TLaunchFlight Flight;
  TLaunchScenery Scenery(7);
  Scenery.SetSize(Scene.width(), Scene.height());
  Scenery.Create();
  Flight.Prepare(1000, 40000, 10, 1);
  TLaunchLayout Layout;
  LayOutLaunchScene(Layout, Flight, Scenery, Scene, HullPicture, 2);
  const TGroundLayout& Ground = Layout.Ground;
  const TRocketLayout& Rocket = Layout.Rocket;
  ASSERT_TRUE(Rocket.Shown);
  EXPECT_TRUE(Ground.GroundShown && Ground.PadShown && Ground.TowerShown);
  // Y grows downwards, so these two lines put the foot of the rocket between the top of the pad
  // and the ground line.
  EXPECT_LE(Ground.Pad.top(), Rocket.Body.bottom());
  EXPECT_LE(Rocket.Body.bottom(), Ground.GroundY);
  EXPECT_NEAR(CentreX(Rocket.Body), Scene.width() / 2, 1);
  EXPECT_NEAR(CentreX(Ground.Pad), Scene.width() / 2, 1);
  EXPECT_GT(Ground.Tower.x1(), Ground.Pad.right()) << "the tower stands beside the pad";
  EXPECT_LT(Ground.Tower.y1(), Rocket.Body.bottom());
  for (const QLine& Arm : Ground.Arms) {
    EXPECT_LT(Arm.x1(), Ground.Tower.x1());
    EXPECT_GT(Arm.x2(), Ground.Tower.x1());
    EXPECT_TRUE(Arm.y1() > Ground.Tower.y1() && Arm.y1() < Ground.Tower.y2());
  }
  const QRect Left = Rocket.Front.Box(Rocket.Front.LeftX);
  const QRect Right = Rocket.Front.Box(Rocket.Front.RightX);
  EXPECT_EQ(Left.bottom(), Rocket.Body.bottom());
  EXPECT_EQ(Right.bottom(), Rocket.Body.bottom());
  EXPECT_LT(CentreX(Left), CentreX(Rocket.Body));
  EXPECT_GT(CentreX(Right), CentreX(Rocket.Body));
  // Equal distances on both sides make the two centres add up to twice the hull's, as 400 + 500 =
  // 2 * 450; the 2 allows for the rounding in CentreX.
  EXPECT_NEAR(CentreX(Left) + CentreX(Right), 2 * CentreX(Rocket.Body), 2);
  EXPECT_FALSE(Rocket.Burning);
  // For QRect, | is the smallest box around both operands. With no engine burning the area is
  // exactly the hull and its two boosters, without room for flames.
  EXPECT_EQ(Rocket.Area, Rocket.Body | Left | Right);
  EXPECT_EQ(ShiningStars(Layout), 0);
  EXPECT_FALSE(Layout.Clouds.Shown);
  EXPECT_TRUE(Layout.CountdownShown);
  EXPECT_TRUE(Ground.Area.contains(Ground.Pad) &&
              Ground.Area.contains(QPoint(Ground.Tower.x1(), Ground.Tower.y1())));
}

TEST(LaunchLayout, WithoutPicturesThereIsNoRocket) {
  TFlownModel Model(1000, 40000, 10, 1);
  TLaunchLayout Layout;
  // Calls the layout directly, because LayOut always passes HullPicture.
  LayOutLaunchScene(Layout, Model.Flight, Model.Scenery, Scene, QSize(), 2);
  EXPECT_FALSE(Layout.Rocket.Shown);
  EXPECT_TRUE(Layout.Rocket.Area.isEmpty());
}

// As the rocket climbs the ground sinks out of the scene, the rocket rises to at most 0.42 of the
// scene's height, the sky darkens, the stars come out one by one and the clouds pass between
// 1,500 and 12,000 m.
TEST(LaunchLayout, ClimbingTheGroundSinksTheRocketRisesAndTheSkyTurnsToNight) {
  // 30,000 N on 1,000 kg is about three times the weight. The loop below ends only by altitude, so
  // figures that could not climb to 60,000 m would keep it running.
  TFlownModel Model(1000, 30000, 0, 0);
  TLaunchLayout Before = LayOut(Model);
  // Kept apart because Before is replaced on every tick, while the total rise is measured from the
  // pad.
  const int PadBodyTop = Before.Rocket.Body.top();
  bool CloudsSeen = false;
  while (Model.Flight.Altitude() < 60000) {
    Model.Tick(1.0 / 8);
    const TLaunchLayout After = LayOut(Model);
    const double Altitude = Model.Flight.Altitude();
    // Sinking means a larger Y and rising a smaller one. Equality has to pass, since a tick may
    // move things by less than a pixel.
    ASSERT_GE(After.Ground.GroundY, Before.Ground.GroundY) << Altitude << " m";
    ASSERT_LE(After.Rocket.Body.top(), Before.Rocket.Body.top()) << Altitude << " m";
    // In a scene 542 high, 0.42 of the height is 227.64, and the extra 1 leaves room for rounding
    // to whole pixels.
    ASSERT_LE(PadBodyTop - After.Rocket.Body.top(), 0.42 * Scene.height() + 1) << Altitude << " m";
    ASSERT_GE(ShiningStars(After), ShiningStars(Before)) << Altitude << " m";
    for (size_t I = 0; I < After.SkyColors.size(); ++I) {
      ASSERT_LE(Brightness(After.SkyColors[I]), Brightness(Before.SkyColors[I])) << Altitude << " m";
    }
    // The base altitude itself counts as in the clouds, the top altitude no longer does.
    ASSERT_EQ(After.Clouds.Shown, Altitude >= CloudBaseAltitude && Altitude < CloudTopAltitude) << Altitude;
    // Without this the check above could pass on false == false alone, had the ticks jumped over
    // the whole cloud layer.
    CloudsSeen = CloudsSeen || After.Clouds.Shown;
    Before = After;
  }
  EXPECT_TRUE(CloudsSeen);
  EXPECT_FALSE(Before.Ground.GroundShown || Before.Ground.PadShown || Before.Ground.TowerShown);
  EXPECT_TRUE(Before.Ground.Area.isEmpty());
  EXPECT_GT(ShiningStars(Before), 0);
  EXPECT_NEAR(PadBodyTop - Before.Rocket.Body.top(), 0.42 * Scene.height(), 1);
}

// A flame under the middle of the hull and of each booster, reaching below them, while the
// engines burn; none once the tank is empty.
TEST(LaunchLayout, FlamesBurnUnderTheHullAndEachBoosterWhileTheEnginesBurn) {
  TFlownModel Model(1000, 40000, 2, 32); // a gallon a tick of 1/32 s
  const TLaunchLayout Burning = LayOut(Model, 4);
  const TRocketLayout& Rocket = Burning.Rocket;
  ASSERT_TRUE(Rocket.Burning);
  const int HullBottom = Rocket.Body.bottom();
  EXPECT_NEAR(CentreX(Rocket.MainOuter.Box()), CentreX(Rocket.Body), 1);
  EXPECT_GT(Rocket.MainOuter.Box().bottom(), HullBottom);
  EXPECT_TRUE(Rocket.MainOuter.Box().contains(Rocket.MainCore.Box()));
  // Holds references into Burning's layout, so that both pairs go through the same checks; Burning
  // must outlive it and stay unchanged.
  const struct {
    const char* Name;
    const TBoosterPair& Pair;
    const std::array<TTriangle, 2>& Flames;
  } Pairs[] = {{"front", Rocket.Front, Rocket.FrontFlames}, {"behind", Rocket.Back, Rocket.BackFlames}};
  for (const auto& Pair : Pairs) {
    SCOPED_TRACE(Pair.Name);
    const int Xs[] = {Pair.Pair.LeftX, Pair.Pair.RightX};
    for (size_t I = 0; I < 2; ++I) {
      const QRect Booster = Pair.Pair.Box(Xs[I]);
      EXPECT_NEAR(CentreX(Pair.Flames[I].Box()), CentreX(Booster), 1);
      EXPECT_GT(Pair.Flames[I].Box().bottom(), Booster.bottom());
      EXPECT_TRUE(Rocket.Area.contains(Pair.Flames[I].Box()));
    }
  }
  EXPECT_TRUE(Rocket.Area.contains(Rocket.MainOuter.Box()));
  // At 32 gallons a second each tick of 1/32 s burns one, so two ticks empty the tank of 2. 1/32
  // is exact in binary, which lets the gauge be compared with exactly 0.
  Model.Tick(Step32);
  Model.Tick(Step32);
  ASSERT_EQ(Model.Flight.Gauge().Position, 0);
  const TLaunchLayout CutOff = LayOut(Model, 4);
  EXPECT_FALSE(CutOff.Rocket.Burning);
  EXPECT_FALSE(CutOff.Rocket.Area.contains(CutOff.Rocket.MainOuter.Box()));
}

// After separation the area is the hull's alone; the pairs drift apart, the one behind faster, until
// they have fallen out of sight.
TEST(LaunchLayout, SeparatedBoostersDriftApartThePairBehindFasterUntilOutOfSight) {
  TFlownModel Model(1000, 30000, 0, 0);
  // FlyUntil gives up after 200,000 ticks, so a separation that never comes ends in a failed check
  // rather than an endless loop.
  Model.FlyUntil([&Model] { return Model.Flight.ThrustersDetached(); });
  const TLaunchLayout Separated = LayOut(Model, 4);
  ASSERT_TRUE(Separated.Rocket.BoostersInSight);
  TLaunchLayout Before = Separated;
  for (int Tick = 0; Tick < 20; ++Tick) {
    Model.Tick(Step32);
    const TLaunchLayout After = LayOut(Model, 4);
    const TRocketLayout& Was = Before.Rocket;
    const TRocketLayout& Is = After.Rocket;
    ASSERT_LE(Is.Front.LeftX, Was.Front.LeftX);
    ASSERT_GE(Is.Front.RightX, Was.Front.RightX);
    // Measured from the hull's bottom, because the hull may itself move on the scene: the boosters
    // must never catch up with it.
    ASSERT_GE(Is.Front.Bottom - Is.Body.bottom(), Was.Front.Bottom - Was.Body.bottom());
    // Compares how much each pair's gap grew in this tick: if the back one goes from 100 to 104
    // and the front one from 80 to 82, 4 >= 2 holds.
    ASSERT_GE(Is.Back.RightX - Is.Back.LeftX - (Was.Back.RightX - Was.Back.LeftX),
              Is.Front.RightX - Is.Front.LeftX - (Was.Front.RightX - Was.Front.LeftX));
    Before = After;
  }
  // Single ticks may tie in whole pixels, so the strict comparisons wait for all 20 ticks, 0.625 s
  // of flight.
  EXPECT_LT(Before.Rocket.Front.LeftX, Separated.Rocket.Front.LeftX);
  EXPECT_GT(Before.Rocket.Back.RightX - Separated.Rocket.Back.RightX,
            Before.Rocket.Front.RightX - Separated.Rocket.Front.RightX);
  EXPECT_EQ(Before.Rocket.Area, Before.Rocket.Body);
  Model.FlyUntil([&Model] { return Model.Flight.ThrustersOutOfScene(); });
  EXPECT_FALSE(LayOut(Model, 4).Rocket.BoostersInSight);
}

} // namespace
