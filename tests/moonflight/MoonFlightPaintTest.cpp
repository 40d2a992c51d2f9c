// The picture of the flight at 1000 x 700, checked by pixels at the places the layout fixes.
#include "HeardTexts.h"
#include "MoonScene_u.h"
#include "MoonTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

// Colours are compared as "red,green,blue" text, the form in which RgbAt is compared throughout,
// so a failed check prints both colours legibly.
const std::string Background = RgbText(BackgroundColor);
const std::string PanelFill = "20,10,38";

// Holds the orbit at 100 km until it is captured; the slight climb at the start outweighs the
// disturbance for the three seconds.
void CaptureOrbit(TMoonFlight& Flight) {
  // The stage has to be orbit before the values are set, since the capture is counted there. The
  // five values are altitude, vertical speed, horizontal position, horizontal speed and fuel.
  BringTo(Flight, fsOrbit);
  Flight->SetFlightValues({100, 0.012, 0, 0, 90});
  Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
}

// Changes two values and writes the others back as they were read, so fuel and sideways motion
// survive. It runs no tick: what is read or painted next sees exactly these numbers.
void Place(TMoonFlight& Flight, double Altitude, double VerticalSpeed) {
  TFlightValues Values = Flight->Flight().FlightValues();
  Values.Altitude = Altitude;
  Values.VerticalSpeed = VerticalSpeed;
  Flight->SetFlightValues(Values);
}

// Only the two pure flame colours count. A pixel blended at a smoothed edge matches neither, so
// the column that is looked at has to run through the body of the flame.
bool IsFlame(const QImage& Picture, int X, int Y) {
  const std::string Colour = RgbAt(Picture, X, Y);
  return Colour == "255,168,72" || Colour == "255,116,49";
}

// How far below the rocket's centre (X, Y) the flame reaches, or nothing without a flame.
std::optional<int> FlameReach(const QImage& Picture, int X, int Y) {
  // Each matching row overwrites the one before, so the lowest flame pixel wins and a gap between
  // the two colours does not end the search. With the centre at row 473, rows 506 to 523 are read,
  // and a last match in row 511 gives 38.
  std::optional<int> Reach;
  for (int Row = Y + 33; Row <= Y + 50; ++Row) {
    if (IsFlame(Picture, X, Row)) {
      Reach = Row - Y;
    }
  }
  return Reach;
}

// The box around pixels brighter than Threshold in red inside Area.
QRect BrightPixels(const QImage& Picture, const QRect& Area, int Threshold = 150) {
  // A default QRect is null, and uniting it with a one-pixel box yields that box, so the first hit
  // needs no special case. Without a hit the result stays null, which callers check before they
  // use its edges.
  QRect Found;
  // QRect's right() and bottom() are the last column and row inside the box, hence the <=. For
  // QRect(10, 5, 200, 45) the loops cover columns 10 to 209 and rows 5 to 49.
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
    for (int X = Area.left(); X <= Area.right(); ++X) {
      if (QColor(Picture.pixel(X, Y)).red() > Threshold) {
        Found = Found.united(QRect(X, Y, 1, 1));
      }
    }
  }
  return Found;
}

} // namespace

// The parameter is the stage to paint. Both tests of this fixture run for each of the six stages
// listed below, which makes twelve tests.
class StatusPanelTest : public ::testing::TestWithParam<TFlightStage> {};

// In orbit the panel is wider, to name the lock window.
TEST_P(StatusPanelTest, PanelIsDrawnInEveryStage) {
  TMoonFlight Flight;
  BringTo(Flight, GetParam());
  const QImage Picture = Flight.Paint();
  // Right is the column of the panel's right outline. That column must show the outline and the
  // next one the background, so a panel one pixel wider or narrower fails.
  const int Right = GetParam() == fsOrbit ? 307 : 277;
  EXPECT_EQ(RgbAt(Picture, 36, 200), PanelFill);
  EXPECT_EQ(RgbAt(Picture, 150, 86), "75,52,111");
  EXPECT_EQ(RgbAt(Picture, Right, 100), "75,52,111");
  EXPECT_EQ(RgbAt(Picture, 150, 236), Background) << "the panel ends above row 236";
  EXPECT_EQ(RgbAt(Picture, Right + 1, 100), Background) << "the panel ends left of column " << Right + 1;
}

// The list also feeds the StatusPanelTest that is defined after it; GoogleTest joins tests and
// parameters by the fixture's name, not by their order in the file.
INSTANTIATE_TEST_SUITE_P(Stages, StatusPanelTest,
                         ::testing::Values(fsReady, fsLaunch, fsOrbit, fsLanding, fsLanded, fsCrashed));

// Every text of the frame is told as it is painted: the stage's name among them, each inside the
// window, and each on a panel lying wholly inside it (a box drawn later, such as the help box over the
// status panel, may cover it).
TEST_P(StatusPanelTest, EveryTextIsToldInsideTheWindowAndItsPanel) {
  TMoonFlight Flight;
  BringTo(Flight, GetParam());
  // The listener has to exist before Paint, because the texts are told during the painting.
  THeardTexts Heard;
  Flight.Paint();
  EXPECT_TRUE(Heard.Holds(QString::fromStdString(EnglishText(Flight->Flight().StageName()))));
  // Without a single panel the check against On.Panel below would pass for each text without
  // testing anything, so an empty list has to fail here.
  EXPECT_FALSE(Heard.Panels().empty());
  const QRectF Window(QPointF(0, 0), QSizeF(Flight->size()));
  for (const TTextOnPanel& On : Heard.TextsOnPanels()) {
    const std::string Name = On.Text.Text.toStdString();
    EXPECT_TRUE(Window.contains(On.Text.Box)) << Name;
    // A text may stand on no panel at all; then only the window check above applies to it.
    EXPECT_TRUE(!On.Panel || On.Panel->contains(On.Text.Box)) << Name << " crosses its panel's edge";
  }
}

TEST(HudText, TextHangsFromItsTopLeftCorner) {
  TMoonFlight Flight;
  const QImage Picture = Flight.Paint();
  // The searched area is larger than the title on the left and above, so a title drawn too far
  // that way is still found and then fails the limits below instead of being cut off.
  const QRect Title = BrightPixels(Picture, QRect(10, 5, 200, 45));
  ASSERT_FALSE(Title.isNull());
  EXPECT_GE(Title.left(), 28);
  EXPECT_LE(Title.left(), 31);
  EXPECT_GE(Title.top(), 24);
  EXPECT_LE(Title.top(), 34);
  EXPECT_GT(Title.width(), 90) << "ORBIVANE in 19-point bold";
}

// One fuel level with the fill it must produce. Colour is not read when LastFilledX is -1, since
// the empty track is expected instead.
struct TFuelBarCase {
  double Fuel;
  std::string Colour;
  int LastFilledX; // -1: no fill
};

class FuelBarTest : public ::testing::TestWithParam<TFuelBarCase> {};

// The bar is 500 pixels long from column 384, so one percent is five pixels and the last filled
// column is 384 + 5 * Fuel - 1, with a part of a pixel dropped. 75 % gives 375 pixels and column
// 758; 20.5 % gives 102.5, counted as 102, and column 485.
TEST_P(FuelBarTest, BarColourAndLengthFollowTheFuel) {
  const TFuelBarCase Case = GetParam();
  TMoonFlight Flight;
  Flight->SetFlightValues({0, 0, -300, 0, Case.Fuel});
  const QImage Picture = Flight.Paint();
  const std::string Track = "43,28,66";
  // Column 386 lies just inside the left end, so it is filled as soon as there is a visible amount
  // of fuel and shows the bare track at zero.
  EXPECT_EQ(RgbAt(Picture, 386, 662), Case.LastFilledX < 0 ? Track : Case.Colour);
  if (Case.LastFilledX >= 0) {
    // The pair of neighbouring columns pins the length to the pixel: the last filled one has the
    // fuel's colour, the next one already the track's.
    EXPECT_EQ(RgbAt(Picture, Case.LastFilledX, 662), Case.Colour);
    EXPECT_EQ(RgbAt(Picture, Case.LastFilledX + 1, 662), Track);
  }
  EXPECT_EQ(RgbAt(Picture, 384, 650), "139,110,170") << "outline";
  EXPECT_EQ(RgbAt(Picture, 883, 674), "139,110,170") << "outline";
  EXPECT_EQ(RgbAt(Picture, 884, 662), PanelFill) << "the bar is 500 pixels long";
}

// The levels sit on both sides of the colour changes: 51 still has the first colour and 50 the
// second, 20.5 still the second and 20 the third. A limit itself therefore belongs to the lower
// range.
INSTANTIATE_TEST_SUITE_P(Fuels, FuelBarTest,
                         ::testing::Values(TFuelBarCase{75, "168,85,247", 758},
                                           TFuelBarCase{51, "168,85,247", 638},
                                           TFuelBarCase{50, "216,180,254", 633},
                                           TFuelBarCase{20.5, "216,180,254", 485},
                                           TFuelBarCase{20, "240,110,165", 483}, TFuelBarCase{0, "", -1}));

// HelpBox and HintBar say whether each overlay must be visible in the stage. In no case are both
// expected, and after the end of a flight neither is.
struct TOverlayCase {
  TFlightStage Stage;
  bool HelpBox;
  bool HintBar;
};

class OverlayTest : public ::testing::TestWithParam<TOverlayCase> {};

TEST_P(OverlayTest, HelpBoxOnlyOnThePadHintBarOnlyInFlight) {
  const TOverlayCase Case = GetParam();
  TMoonFlight Flight;
  BringTo(Flight, Case.Stage);
  const QImage Picture = Flight.Paint();
  // Comparing the result of == with the expected flag checks both directions: where the overlay is
  // not due, the pixel must have some other colour.
  EXPECT_EQ(RgbAt(Picture, 180, 350) == "168,85,247", Case.HelpBox) << "help box outline";
  EXPECT_EQ(RgbAt(Picture, 300, 572) == PanelFill, Case.HelpBox) << "help box fill";
  EXPECT_EQ(RgbAt(Picture, 960, 534) == "75,52,111", Case.HintBar) << "hint bar outline";
  EXPECT_EQ(RgbAt(Picture, 960, 550) == PanelFill, Case.HintBar) << "hint bar fill";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, OverlayTest,
    ::testing::Values(TOverlayCase{fsReady, true, false}, TOverlayCase{fsLaunch, false, true},
                      TOverlayCase{fsOrbit, false, true}, TOverlayCase{fsLanding, false, true},
                      TOverlayCase{fsLanded, false, false}, TOverlayCase{fsCrashed, false, false}));

TEST(Overlay, RAfterTheEndBringsTheHelpBoxBack) {
  TMoonFlight Flight;
  BringTo(Flight, fsCrashed);
  // R is pressed in the crashed stage, where OverlayTest expects no help box, so the outline seen
  // afterwards can only come from the restart.
  Flight.Press(vkR);
  EXPECT_EQ(RgbAt(Flight.Paint(), 180, 350), "168,85,247");
}

// Captured replaces the plain way to the stage by CaptureOrbit, and Altitude and VerticalSpeed are
// used only for cases in orbit. The zeros in the other cases have no effect.
struct THintCase {
  // Becomes part of the test's name, so it has to be unique in the list and free of spaces and
  // punctuation.
  const char* Name;
  TFlightStage Stage;
  bool Captured;
  double Altitude;
  double VerticalSpeed;
  bool Up;
  bool Down;
  bool Automatic;
  std::string Hint;
};

class FlightHintTest : public ::testing::TestWithParam<THintCase> {};

TEST_P(FlightHintTest, FirstMatchingRuleOfTheStageSpeaks) {
  const THintCase Case = GetParam();
  TMoonFlight Flight;
  if (Case.Captured) {
    CaptureOrbit(Flight);
  } else {
    BringTo(Flight, Case.Stage);
  }
  // Placing comes after the capture, so a captured flight can be moved out of the capture window.
  // The test runs no tick afterwards, so the hint is asked for at exactly these values.
  if (Case.Stage == fsOrbit) {
    Place(Flight, Case.Altitude, Case.VerticalSpeed);
  }
  if (Case.Up) {
    Flight.Press(vkUp);
  }
  if (Case.Down) {
    Flight.Press(vkDown);
  }
  // M is pressed once the landing has begun, where it switches from manual to automatic.
  if (Case.Automatic) {
    Flight.Press(vkM);
  }
  EXPECT_EQ(EnglishText(Flight->Flight().FlightHint()), Case.Hint);
}

const std::string Cancel = "UP + DOWN CANCEL OUT  |  NO THRUST OR FUEL USED";
const std::string Locked = "ORBIT LOCKED  |  LANDING STARTS AUTOMATICALLY";

// The captured cases show the order of the rules. With both keys held the lock hint still wins
// over the cancel hint, and a captured flight falling at 90 km keeps it too. The stages without a
// flight under way expect an empty hint.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlightHintTest,
    ::testing::Values(THintCase{"Ascent", fsLaunch, false, 0, 0, false, false, false,
                                "HOLD SPACE TO CLIMB (2.5% FUEL/SEC)  |  A / D TO STEER"},
                      THintCase{"BothKeysWhileClimbing", fsOrbit, false, 97, 0.03, true, true, false, Cancel},
                      THintCase{"CapturedWithBothKeys", fsOrbit, true, 100, 0, true, true, false, Locked},
                      THintCase{"CapturedAndFalling", fsOrbit, true, 90, -0.05, false, false, false, Locked},
                      THintCase{"ManualLanding", fsLanding, false, 0, 0, false, false, false,
                                "MANUAL  |  SPACE BRAKES AGAINST GRAVITY  |  A / D STEER  |  M = AUTO"},
                      THintCase{"AutoLanding", fsLanding, false, 0, 0, false, false, true,
                                "AUTO LANDING  |  AUTOPILOT GUIDES TO PAD  |  PRESS M FOR MANUAL"},
                      THintCase{"Ready", fsReady, false, 0, 0, false, false, false, ""},
                      THintCase{"Landed", fsLanded, false, 0, 0, false, false, false, ""},
                      THintCase{"Crashed", fsCrashed, false, 0, 0, false, false, false, ""}),
    [](const ::testing::TestParamInfo<THintCase>& Info) { return Info.param.Name; });

// OrbitLost selects how the crash comes about, because the stage alone cannot tell a lost orbit
// from a crash on the ground: both end in fsCrashed, but only the second shows the landing pad.
struct TEndCase {
  const char* Name;
  bool OrbitLost;
  TFlightStage Stage;
  bool Box;
  bool LandingSite;
};

class EndOfMissionTest : public ::testing::TestWithParam<TEndCase> {};

TEST_P(EndOfMissionTest, BoxAndSceneMatchHowTheFlightEnded) {
  const TEndCase Case = GetParam();
  TMoonFlight Flight;
  if (Case.OrbitLost) {
    BringTo(Flight, fsOrbit);
    // 59 km is below the 60 km at which the orbit counts as lost. The tick of zero milliseconds
    // moves nothing but lets the model judge the altitude.
    Place(Flight, 59, 0);
    Flight.Tick(0);
  } else {
    BringTo(Flight, Case.Stage);
  }
  // Stops here if the flight did not get to the expected stage, since the pixel checks would then
  // describe another picture.
  ASSERT_EQ(Flight->Flight().Stage(), Case.Stage);
  const QImage Picture = Flight.Paint();
  EXPECT_EQ(RgbAt(Picture, 300, 440) == PanelFill, Case.Box) << "box fill";
  EXPECT_EQ(RgbAt(Picture, 500, 252) == "104,69,143", Case.Box) << "box outline";
  EXPECT_EQ(RgbAt(Picture, 460, 578) == "197,153,255", Case.LandingSite) << "landing pad";
  if (Case.Box) {
    // The higher threshold of 200 keeps dimmer pixels out of the title's box. The area covers
    // columns 262 to 737, evenly spaced around the middle of the window.
    const QRect Title = BrightPixels(Picture, QRect(262, 280, 476, 50), 200);
    ASSERT_FALSE(Title.isNull());
    // For a centred text the left and right edges add up to about the window's width: 400 and 599
    // give 999. A tolerance of 6 in the sum allows the centre to be off by 3 pixels.
    EXPECT_NEAR(Title.left() + Title.right(), 1000, 6) << "the title is centred";
    EXPECT_GE(Title.top(), 287);
    // Under the title, inside the box: the detail lines (a crash names each broken limit and the keys).
    const QRect Detail =
        BrightPixels(Picture, QRect(262, Title.bottom() + 4, 476, 436 - Title.bottom()), 150);
    ASSERT_FALSE(Detail.isNull());
    EXPECT_NEAR(Detail.left() + Detail.right(), 1000, 6) << "the detail lines are centred";
    EXPECT_GE(Detail.top(), 330);
    EXPECT_LE(Detail.bottom(), 430) << "the last line ends inside the box";
  }
}

// StillLanding is the counterexample: the scene with the pad is there but the box is not, so the
// box pixels really depend on the end of the flight.
INSTANTIATE_TEST_SUITE_P(Ends, EndOfMissionTest,
                         ::testing::Values(TEndCase{"Landed", false, fsLanded, true, true},
                                           TEndCase{"CrashedOnLanding", false, fsCrashed, true, true},
                                           TEndCase{"OrbitLost", true, fsCrashed, true, false},
                                           TEndCase{"StillLanding", false, fsLanding, false, true}),
                         [](const ::testing::TestParamInfo<TEndCase>& Info) { return Info.param.Name; });

TEST(Overlay, APausedFlightShowsThePausedBoxUntilPResumesIt) {
  TMoonFlight Flight;
  BringTo(Flight, fsOrbit);
  // Shows that this pixel is not panel-coloured in a running orbit, without which finding the box
  // later would prove nothing.
  EXPECT_NE(RgbAt(Flight.Paint(), 300, 440), PanelFill);
  Flight.Press(vkP);
  // P is let go so that the press further down counts as a new one and not as the same key still
  // held.
  Flight.Release(vkP);
  const QImage Paused = Flight.Paint();
  EXPECT_EQ(RgbAt(Paused, 300, 440), PanelFill) << "box fill";
  EXPECT_EQ(RgbAt(Paused, 500, 252), "104,69,143") << "box outline";
  const QRect Title = BrightPixels(Paused, QRect(262, 280, 476, 50), 200);
  ASSERT_FALSE(Title.isNull());
  EXPECT_NEAR(Title.left() + Title.right(), 1000, 6) << "PAUSED is centred";
  EXPECT_FALSE(BrightPixels(Paused, QRect(262, 340, 476, 30), 150).isNull()) << "the key to resume";
  Flight.Press(vkP);
  EXPECT_NE(RgbAt(Flight.Paint(), 300, 440), PanelFill);
}

TEST(EndOfMission, TitlesDifferInWidth) {
  TMoonFlight Landed;
  BringTo(Landed, fsLanded);
  TMoonFlight Crashed;
  BringTo(Crashed, fsCrashed);
  // Both titles are measured in the same area with the same threshold, so only the text makes the
  // difference. The margin of 40 pixels is far more than smoothed letter edges could cause.
  const QRect Area(262, 280, 476, 50);
  // "SUCCESSFUL LANDING" is wider than "MISSION FAILED".
  EXPECT_GT(BrightPixels(Landed.Paint(), Area, 200).width(),
            BrightPixels(Crashed.Paint(), Area, 200).width() + 40);
}

// X and Y are the rocket's centre in the picture for the case's stage and position; FlameReach
// searches downwards from there. Automatic matters only for the landing.
struct TFlameCase {
  const char* Name;
  TFlightStage Stage;
  bool Space;
  bool Automatic;
  double Fuel;
  int X;
  int Y;
  bool Flame;
};

class FlameTest : public ::testing::TestWithParam<TFlameCase> {};

TEST_P(FlameTest, FlameShowsWhileTheEngineBurnsAndFlickers) {
  const TFlameCase Case = GetParam();
  TMoonFlight Flight;
  BringTo(Flight, Case.Stage);
  if (Case.Space) {
    Flight.Press(vkSpace);
  } else {
    // SPACE starts the launch and may still be held on reaching the stage, so a case without
    // thrust lets it go explicitly.
    Flight.Release(vkSpace);
  }
  if (Case.Stage == fsLaunch) {
    // Fixes the height at 20 so that the rocket's centre is where the case's X and Y expect it. A
    // case in orbit keeps the position the stage starts with.
    Flight->SetFlightValues({20, 0, 0, 0, Case.Fuel});
  } else if (Case.Stage == fsLanding) {
    // The automatic case falls at 40 m/s to give the autopilot something to brake.
    Flight->SetFlightValues({1200, Case.Automatic ? 40.0 : 0.0, -300, 0, Case.Fuel});
    if (Case.Automatic) {
      Flight.Press(vkM);
      // The autopilot decides about the engine during a tick. Zero milliseconds let it do so
      // without moving the rocket away from X and Y.
      Flight.Tick(0);
    }
  }
  std::set<int> Reaches;
  int Painted = 0;
  // No tick runs between the paints, so the rocket stands still and a change in the reach can only
  // come from the flame. The set keeps each length once.
  for (int I = 0; I < 40; ++I) {
    const std::optional<int> Reach = FlameReach(Flight.Paint(), Case.X, Case.Y);
    if (Reach) {
      Reaches.insert(*Reach);
      ++Painted;
    }
  }
  if (!Case.Flame) {
    EXPECT_EQ(Painted, 0);
    return;
  }
  EXPECT_EQ(Painted, 40);
  // The allowed reach of 34 to 42 lies inside the searched 33 to 50, so a flame slightly too short
  // or too long is measured and reported instead of being cut to fit.
  EXPECT_GE(*Reaches.begin(), 34);
  EXPECT_LE(*Reaches.rbegin(), 42);
  EXPECT_GE(Reaches.size(), 3u) << "the flame flickers from paint to paint";
}

// Rocket centres: the launch at 20 units up, the orbit at 96 km straight above the Moon (whose
// target ring of 151 fits 1000 x 700), the landing at its start 1200 m up and 300 m left.
INSTANTIATE_TEST_SUITE_P(
    Engines, FlameTest,
    ::testing::Values(TFlameCase{"AscentSpace", fsLaunch, true, false, 50, 500, 473, true},
                      TFlameCase{"AscentSpaceEmptyTank", fsLaunch, true, false, 0, 500, 473, false},
                      TFlameCase{"AscentCoasting", fsLaunch, false, false, 50, 500, 473, false},
                      TFlameCase{"OrbitSpace", fsOrbit, true, false, 50, 531, 108, false},
                      TFlameCase{"LandingSpace", fsLanding, true, false, 50, 356, 162, true},
                      TFlameCase{"LandingSpaceEmptyTank", fsLanding, true, false, 0, 356, 162, false},
                      TFlameCase{"LandingFalling", fsLanding, false, false, 50, 356, 162, false},
                      TFlameCase{"AutopilotBraking", fsLanding, false, true, 50, 356, 162, true}),
    [](const ::testing::TestParamInfo<TFlameCase>& Info) { return Info.param.Name; });

TEST(Flame, GoesOutWithTheLastDropAndWhilePaused) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanding);
  Flight.Press(vkSpace);
  // Braking burns 0.25 % a second, so 0.001 % lasts 4 ms and is gone within the one tick that
  // follows.
  Flight->SetFlightValues({1200, 0, -300, 0, 0.001});
  Flight.Tick();
  ASSERT_EQ(Flight->Flight().Fuel(), 0);
  ASSERT_TRUE(Flight->Flight().LandingThrusting()) << "the engine burnt the last drop in this tick";
  // The model still reports thrust for this tick, yet no flame may show: an engine flag alone is
  // not enough, there has to be fuel left too.
  EXPECT_FALSE(FlameReach(Flight.Paint(), 356, 162));

  // With fuel again and SPACE still held the flame comes back. This is the starting point for the
  // pause, which must put it out although key and fuel are unchanged.
  Flight->SetFlightValues({1200, 0, -300, 0, 50});
  Flight.Tick();
  ASSERT_TRUE(FlameReach(Flight.Paint(), 356, 162));
  Flight.Press(vkP);
  EXPECT_FALSE(FlameReach(Flight.Paint(), 356, 162));
}

TEST(Scenes, FuelPanelFollowsNarrowWindows) {
  TMoonFlight Flight;
  // At 1000 pixels the bar starts at 384, not at 1000 - 540 = 460, so the distance to the right
  // edge decides only in narrower windows such as this one.
  Flight->resize(800, 700);
  const QImage Picture = Flight.Paint();
  // FuelLeft = 800 - 540 = 260: the bar runs from 260 to 759.
  EXPECT_EQ(RgbAt(Picture, 260, 650), "139,110,170");
  EXPECT_EQ(RgbAt(Picture, 759, 674), "139,110,170");
}

TEST(Scenes, RocketStaysInFrontOfTheHintBarNearTheGround) {
  TMoonFlight Flight;
  BringTo(Flight, fsLanding);
  Flight->SetFlightValues({40, 3, 0, 0, 50}); // centre 533: the rocket spans the bar's rows 534 to 561
  const QImage Picture = Flight.Paint();
  // Same row as the rocket's pixel below. Without proof that the bar is drawn, seeing the rocket
  // would say nothing about which is in front.
  EXPECT_EQ(RgbAt(Picture, 960, 550), PanelFill) << "the hint bar is there";
  EXPECT_EQ(RgbAt(Picture, 500, 550), "200,200,200") << "and the rocket in front of it";
}

TEST(Scenes, OrbitLabelsAreDrawnApartWhereTheLayoutPutsThem) {
  // A fresh flight is used for each round, because the capture changes the layout as well as the
  // colour of the key line.
  for (const bool Captured : {false, true}) {
    TMoonFlight Flight;
    BringTo(Flight, fsOrbit);
    if (Captured) {
      Flight->SetFlightValues({100, 0.012, 0, 0, 90});
      Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
      ASSERT_TRUE(Flight->Flight().OrbitCaptured());
    }
    // The expected boxes come from the layout function itself, asked for the painted size, so the
    // test follows a changed layout and checks only that the painting keeps to it.
    const TOrbitLayout Orbit = OrbitLayout(1000, 700, Captured);
    // bottom() is the last row of the upper label, so a strict "less than" means that the two
    // share no row.
    ASSERT_LT(Orbit.MoonLabel.bottom(), Orbit.KeyLine.top());
    const QImage Picture = Flight.Paint();
    const std::pair<QRect, std::string> Labels[] = {
        {Orbit.MoonLabel, "194,172,221"}, {Orbit.KeyLine, Captured ? "190,132,252" : "210,194,228"}};
    for (const auto& [Label, Colour] : Labels) {
      // The stems of the letters have the text's own colour; smoothing blends only their edges.
      QRect Drawn;
      // The search reaches 40 pixels sideways and 20 up and down beyond the label, so letters
      // drawn outside it are found and fail the containment check below.
      const QRect Around = Label.adjusted(-40, -20, 40, 20);
      for (int Y = Around.top(); Y <= Around.bottom(); ++Y) {
        for (int X = Around.left(); X <= Around.right(); ++X) {
          if (RgbAt(Picture, X, Y) == Colour) {
            Drawn = Drawn.united(QRect(X, Y, 1, 1));
          }
        }
      }
      ASSERT_FALSE(Drawn.isNull()) << Colour;
      EXPECT_TRUE(Label.contains(Drawn))
          << Drawn.left() << "," << Drawn.top() << " " << Drawn.width() << "x" << Drawn.height();
      // Being inside the label would also hold for a shortened text. The width check rules that
      // out, with 10 pixels left for blank margins and blended edges.
      EXPECT_GT(Drawn.width(), Label.width() - 10) << "the whole text is there";
    }
  }
}
