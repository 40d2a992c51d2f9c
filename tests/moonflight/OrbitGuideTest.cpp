// The orbit hint leads: which key it asks for where, the glide path it steers by, and a pupil who
// does only what it says, a reaction time late, reaching the lock from any start of the orbit with
// the fuel any shipped design brings.
#include "MissionPlan_u.h"
#include "MoonFlightModel_u.h"
#include "MoonRules_u.h"
#include "OrbitGuide_u.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double Tick = 0.03;

enum TAsk { akUp, akDown, akHold, akCoast };

const char* AskName(TAsk Ask) {
  switch (Ask) {
  case akUp:
    return "TAP UP";
  case akDown:
    return "TAP DOWN";
  case akHold:
    return "HOLD STEADY";
  case akCoast:
    return "RELEASE KEYS";
  }
  return "";
}

// What a pupil reads off the hint: which key it asks for, if any.
TAsk AskOf(const std::string& Hint) {
  for (const TAsk Ask : {akUp, akDown, akHold, akCoast}) {
    if (Hint.find(AskName(Ask)) != std::string::npos) {
      return Ask;
    }
  }
  ADD_FAILURE() << "a hint that asks for nothing: " << Hint;
  return akCoast;
}

struct THintCase {
  const char* Name;
  double Altitude;
  double RadialSpeed;
  double Push;
  TAsk Ask;
};

void PrintTo(const THintCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class OrbitHintTest : public testing::TestWithParam<THintCase> {};

TEST_P(OrbitHintTest, AsksForTheKeyThatBringsTheRocketOntoTheGlidePath) {
  const THintCase Case = GetParam();
  EXPECT_EQ(AskOf(EnglishText(OrbitHint({Case.Altitude, Case.RadialSpeed, Case.Push}))), Case.Ask);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitHintTest,
    testing::Values(
        // Below the target: the climb asked for is fast far away and slow close by.
        THintCase{"FarBelowAndStill", 90, 0, 0, akUp}, THintCase{"FarBelowAndFalling", 90, -0.2, 0, akUp},
        THintCase{"FarBelowAndClimbingFast", 90, 0.5, 0, akCoast},
        THintCase{"ClimbingFasterThanTheRocketCanStop", 90, 0.75, 0, akDown},
        // The rate that made the old hint cry "TAP DOWN" is still too slow a few km down.
        THintCase{"ClimbingSlowlyFiveKilometresBelow", 95, 0.03, 0, akUp},
        THintCase{"ClimbingSteadilyThreeKilometresBelow", 97, 0.25, 0, akCoast},
        THintCase{"ClimbingFastThreeKilometresBelow", 97, 0.4, 0, akDown},
        // A held UP keeps pushing while the finger comes up: let go before the path is reached.
        THintCase{"UpHeldShortOfThePath", 97, 0.1, OrbitPushAcceleration, akCoast},
        THintCase{"UpHeldFarShortOfThePath", 97, -0.1, OrbitPushAcceleration, akUp},
        // The lock window itself, up to its edges, and just outside it.
        THintCase{"OnTarget", 100, 0, 0, akHold}, THintCase{"LowEdgeOfTheWindow", 98, 0.025, 0, akHold},
        THintCase{"HighEdgeOfTheWindow", 102, -0.025, 0, akHold},
        THintCase{"InsideTooFastToLock", 99, 0.05, 0, akCoast},
        THintCase{"InsideClimbingAway", 101, 0.1, 0, akDown},
        THintCase{"InsideFallingAway", 99, -0.1, 0, akUp},
        THintCase{"JustAboveTheWindow", 102.1, 0, 0, akDown},
        // Above the target, the same in the mirror.
        THintCase{"FarAboveAndStill", 110, 0, 0, akDown},
        THintCase{"FarAboveAndClimbing", 110, 0.2, 0, akDown},
        THintCase{"SinkingSteadilyThreeKilometresAbove", 103, -0.25, 0, akCoast},
        THintCase{"SinkingFastThreeKilometresAbove", 103, -0.4, 0, akUp},
        THintCase{"DownHeldShortOfThePath", 103, -0.1, -OrbitPushAcceleration, akCoast}),
    [](const testing::TestParamInfo<THintCase>& Info) { return Info.param.Name; });

// Every 10 m from the edge of the safe band to the target and beyond.
std::vector<double> AltitudeSweep() {
  std::vector<double> Altitudes;
  for (double A = OrbitSafeMinimum; A <= OrbitSafeMaximum; A += 0.01) {
    Altitudes.push_back(A);
  }
  return Altitudes;
}

TEST(GlidePath, PointsAtTheTargetFromBothSidesAndSlowsAsItNears) {
  double Previous = GlideRadialSpeed(OrbitSafeMinimum);
  for (const double Altitude : AltitudeSweep()) {
    const double Wanted = GlideRadialSpeed(Altitude);
    const double Distance = OrbitTargetAltitude - Altitude;
    SCOPED_TRACE(Altitude);
    EXPECT_GE(Wanted * Distance, 0) << "the path points away from the target";
    EXPECT_DOUBLE_EQ(GlideRadialSpeed(OrbitTargetAltitude + Distance), -Wanted) << "not mirrored";
    EXPECT_LE(Wanted, Previous + 1e-12) << "the asked climb grows towards the target";
    if (std::abs(Distance) <= OrbitCaptureTolerance / 2) {
      EXPECT_LE(std::abs(Wanted), OrbitCaptureSpeed) << "the path flies through the window too fast";
    }
    Previous = Wanted;
  }
  EXPECT_GT(GlideRadialSpeed(OrbitTargetAltitude - 10), 10 * OrbitCaptureSpeed) << "a crawl from far off";
}

struct TGapCase {
  const char* Name;
  double Altitude;
  double RadialSpeed;
  bool NamesTheDistance;
  bool NamesTheSpeed;
};

class LockGapTest : public testing::TestWithParam<TGapCase> {};

// The status says what keeps the lock count at 0, with the figure of the rule that is broken.
TEST_P(LockGapTest, NamesWhatIsMissing) {
  const TGapCase Case = GetParam();
  const std::string Gap = EnglishText(LockGapText(Case.Altitude, Case.RadialSpeed));
  EXPECT_EQ(Gap.empty(), InLockWindow(Case.Altitude, Case.RadialSpeed));
  EXPECT_EQ(Gap.find("2 km") != std::string::npos, Case.NamesTheDistance) << Gap;
  EXPECT_EQ(Gap.find("25 m/s") != std::string::npos, Case.NamesTheSpeed) << Gap;
}

INSTANTIATE_TEST_SUITE_P(Cases, LockGapTest,
                         testing::Values(TGapCase{"Inside", 101, -0.02, false, false},
                                         TGapCase{"TooHigh", 103, 0, true, false},
                                         TGapCase{"TooLow", 97.9, 0.01, true, false},
                                         TGapCase{"TooFast", 100, 0.03, false, true},
                                         TGapCase{"TooFarAndTooFast", 90, -0.2, true, true}),
                         [](const testing::TestParamInfo<TGapCase>& Info) { return Info.param.Name; });

TEST(LockWindowText, NamesTheWindowTheCaptureUses) {
  const std::string Text = EnglishText(LockWindowText());
  for (const char* Figure : {"2 km", "100 km", "25 m/s"}) {
    EXPECT_NE(Text.find(Figure), std::string::npos) << Figure << " missing from " << Text;
  }
  EXPECT_TRUE(InLockWindow(OrbitTargetAltitude + 2, -0.025));
  EXPECT_FALSE(InLockWindow(OrbitTargetAltitude - 2.001, 0));
  EXPECT_FALSE(InLockWindow(OrbitTargetAltitude, 0.0251));
}

// The Moon start fuel of every design the shipped parts make.
std::set<double> ShippedStartFuels() {
  const char* Hulls[] = {"Rocket_1_1.txt", "Rocket_2_2.txt", "Rocket_3_3.txt"};
  const char* Thrusters[] = {"Thrust_1_1.txt", "Thrust_2_2.txt", "Thrust_3_3.txt"};
  std::set<double> Fuels;
  for (int M = 0; M < MissionCount; ++M) {
    for (const char* HullFile : Hulls) {
      for (const char* ThrusterFile : Thrusters) {
        TPartSpec Hull;
        TPartSpec Thruster;
        EXPECT_TRUE(LoadPartSpec(HullFile, Hull) && LoadPartSpec(ThrusterFile, Thruster));
        for (const int Boosters : {2, 4}) {
          Fuels.insert(MoonFuelPercent(EvaluatePlan(GetMission(M), Hull, Thruster, Boosters)));
        }
      }
    }
  }
  return Fuels;
}

// Presses only what the hint asks for, and sees each hint a reaction time late: it holds UP while
// the hint it saw asked for UP, DOWN likewise, and neither otherwise.
class THintFollower {
public:
  explicit THintFollower(TMoonFlightModel& Flight) : FFlight(Flight) {}

  // The simulated seconds from now to the capture, or a negative number if it never came.
  double FlyToCapture(double WithinS) {
    const double Start = FFlight.FlightTime();
    while (FFlight.Stage() == fsOrbit && !FFlight.OrbitCaptured() && FFlight.FlightTime() - Start < WithinS) {
      FSeen.push_back(AskOf(EnglishText(FFlight.FlightHint())));
      if (FSeen.size() > ReactionTicks) {
        Act(FSeen.front());
        FSeen.pop_front();
      }
      FFlight.Step(Tick);
    }
    return FFlight.OrbitCaptured() ? FFlight.FlightTime() - Start : -1;
  }

private:
  static constexpr size_t ReactionTicks = 27; // 0.81 s of 30 ms ticks

  void Act(TAsk Ask) {
    Hold(vkUp, Ask == akUp);
    Hold(vkDown, Ask == akDown);
  }
  void Hold(int Key, bool Down) {
    if (Down) {
      FFlight.KeyDown(Key);
    } else {
      FFlight.KeyUp(Key);
    }
  }

  TMoonFlightModel& FFlight;
  std::deque<TAsk> FSeen;
};

TEST(HintFollower, CapturesWithinAMinuteFromEveryStartWithEveryDesignsFuel) {
  const std::set<double> Fuels = ShippedStartFuels();
  ASSERT_FALSE(Fuels.empty());
  std::vector<double> Times;
  for (const double StartFuel : Fuels) {
    for (const double Altitude : {90.0, 93.0, 96.0, 98.0, 100.0, 102.0, 104.0, 107.0, 110.0}) {
      for (const double RadialSpeed : {-0.2, -0.1, 0.0, 0.1, 0.2}) {
        TMoonFlightModel Flight;
        Flight.SetStartFuel(StartFuel);
        Flight.KeyDown(vkSpace);
        while (Flight.Stage() == fsLaunch) {
          Flight.Step(Tick);
        }
        Flight.KeyUp(vkSpace);
        ASSERT_EQ(Flight.Stage(), fsOrbit);
        Flight.SetFlightValues({Altitude, RadialSpeed, 0, 0, Flight.Fuel()});
        const double Time = THintFollower(Flight).FlyToCapture(60);
        EXPECT_GE(Time, 0) << "no capture within 60 s from " << Altitude << " km at " << RadialSpeed
                           << " km/s with " << StartFuel << " % start fuel: the flight ended "
                           << EnglishText(Flight.StageName()) << " at " << Flight.Altitude() << " km";
        Times.push_back(Time);
      }
    }
  }
  std::sort(Times.begin(), Times.end());
  std::cout << "capture times over " << Times.size() << " starts: min " << Times.front() << " s, median "
            << Times[Times.size() / 2] << " s, max " << Times.back() << " s\n";
}

} // namespace
