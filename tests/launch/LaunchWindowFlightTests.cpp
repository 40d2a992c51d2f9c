// The launch window driven through its real handlers: its timers through the countdown, what its
// gauge and readings show of the flight, the time each tick flies, the loss, pause and resume, and
// the reset. The flight's own rules are tested on the flight model.
#include "LaunchFixture.h"
#include "LaunchModelFixture.h"

#include <QProgressBar>
#include <QPushButton>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double Step64 = 1.0 / 64;

// The countdown timer ticks at the interval of each step of the countdown and hands over to the
// animation timer when the flight starts.
TEST_F(LaunchTest, TheCountdownTimerRunsAtEachStepsIntervalThenTheAnimationTimerTakesOver) {
  Prepare(1000, 20000, 10, 1);
  int Steps = 0;
  while (Launch->Flight().CountdownActive() && Steps < 100) {
    SCOPED_TRACE("countdown step " + std::to_string(Steps));
    EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
    EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), Launch->Flight().CountdownIntervalMs());
    EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
    EXPECT_TRUE(ShowsTheFlight(*Launch));
    Launch->CountdownTimerTimer();
    ++Steps;
  }
  EXPECT_EQ(Steps, 18);
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Pause");
}

// Through cut-off and separation, with a tank of whole gallons, none and a fraction of one.
TEST_F(LaunchTest, TheGaugeAndTheReadingsShowTheFlightAfterEveryTick) {
  const struct {
    const char* Name;
    double Thrust, Tank, Rate, StepS;
  } Cases[] = {
      {"whole gallons", 50000, 20, 1, Step32},
      {"gallons leaving one at a time", 40000, 2, 2.5, Step64},
      {"no fuel loaded", 40000, 0, 5, Step32},
      {"a fraction of a gallon", 40000, 0.4, 1, Step32},
      {"thrust equal to the weight", 9810, 2, 16, Step32},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TLaunchRig Rig;
    Rig.Prepare(1000, Case.Thrust, Case.Tank, Case.Rate);
    EXPECT_TRUE(ShowsTheFlight(*Rig.Launch));
    Rig.FinishCountdown();
    for (int Tick = 0; Tick < 2000 && !Rig.Launch->Flight().ThrustersDetached(); ++Tick) {
      Rig.Tick(Case.StepS);
      ASSERT_TRUE(ShowsTheFlight(*Rig.Launch)) << "tick " << Tick;
    }
  }
}

// The window hands the flight the time its stopwatch measured since the last tick, whatever it is
// (binary fractions of a second, so that the stopwatch measures them exactly):
// the flight then flies as the model flown with the same times does.
TEST_F(LaunchTest, EachTickFliesTheTimeTheStopwatchMeasured) {
  TFlownModel Model(1000, 20000, 10, 1);
  Prepare(1000, 20000, 10, 1);
  FinishCountdown();
  for (const double Elapsed : {Step32, 3.0, 0.0, Step64, 5.0 / 128}) {
    SCOPED_TRACE(::testing::Message() << Elapsed << " s measured");
    Tick(Elapsed);
    Model.Tick(Elapsed);
    EXPECT_EQ(Launch->Flight().FlightTime(), Model.Flight.FlightTime());
    EXPECT_EQ(Launch->Flight().Altitude(), Model.Flight.Altitude());
    EXPECT_EQ(Launch->Flight().Velocity(), Model.Flight.Velocity());
  }
}

// A loss stops the animation and offers Start, which counts down again from a full tank.
TEST_F(LaunchTest, ALossStopsTheAnimationAndStartCountsDownAgain) {
  Prepare(1000, 20000, 1, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  ASSERT_TRUE(Launch->Flight().FlightOver());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "MISSION LOST: the rocket fell back");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
  EXPECT_TRUE(ShowsTheFlight(*Launch));
  Launch->StartButtonClick();
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_TRUE(ShowsTheFlight(*Launch));
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 1);
  FinishCountdown();
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
}

TEST_F(LaunchTest, PauseAndResumeDoNotFlyThePause) {
  TLaunchRig Reference; // the same flight without a pause
  Prepare(1000, 20000, 100, 1);
  Reference.Prepare(1000, 20000, 100, 1);
  FinishCountdown();
  Reference.FinishCountdown();
  for (int I = 0; I < 10; ++I) {
    Tick(Step32);
    Reference.Tick(Step32);
  }
  Launch->StartButtonClick();
  EXPECT_FALSE(Launch->Flight().FlightRunning());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Resume");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: paused");
  Now += 10;
  Launch->StartButtonClick();
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Pause");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  Tick(Step32);
  Reference.Tick(Step32);
  EXPECT_EQ(Launch->Flight().Altitude(), Reference.Launch->Flight().Altitude());
  EXPECT_EQ(Launch->Flight().Velocity(), Reference.Launch->Flight().Velocity());
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), ProgressBar(*Reference.Launch, "TankBar").value());
}

TEST_F(LaunchTest, StartIsIgnoredDuringTheCountdownAndBeforeADesign) {
  Launch->StartButtonClick();
  EXPECT_FALSE(Launch->Flight().FlightRunning());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  Prepare(1000, 20000, 10, 1);
  Launch->CountdownTimerTimer();
  Launch->StartButtonClick();
  EXPECT_FALSE(Launch->Flight().FlightRunning());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "9");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
}

enum class TState { stCountdown, stAscent, stPaused, stCoasting, stSeparated, stLost };

class ResetTest : public LaunchTest, public ::testing::WithParamInterface<TState> {
protected:
  void Reach(TState State) {
    Prepare(1000, 50000, 20, 1);
    if (State == TState::stCountdown) {
      Launch->CountdownTimerTimer();
      return;
    }
    FinishCountdown();
    switch (State) {
    case TState::stAscent:
      FlyUntil([this] { return Launch->Flight().Altitude() > 100; });
      break;
    case TState::stPaused:
      FlyUntil([this] { return Launch->Flight().Altitude() > 100; });
      Launch->StartButtonClick();
      break;
    case TState::stCoasting:
      FlyUntil([this] { return Launch->Flight().Acceleration() < 0; });
      break;
    case TState::stSeparated:
      FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
      break;
    default:
      // A rocket that cannot reach separation height: prepared anew with less fuel.
      Prepare(1000, 20000, 1, 1);
      FinishCountdown();
      FlyUntil([this] { return Launch->Flight().FlightOver(); });
      break;
    }
  }
};

// The physics of a reset are the flight model's; the window stops the animation, counts down again,
// hides Continue and shows the flight back on the pad.
TEST_P(ResetTest, ResetPutsAPreparedRocketOnThePadWithAFullTankAndCountsDownAgain) {
  Reach(GetParam());
  Launch->ResetButtonClick();
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Launch->Flight().Gauge().Maximum);
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), Launch->Flight().CountdownIntervalMs());
  EXPECT_TRUE(Launch->Flight().CountdownVisible());
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  EXPECT_TRUE(ShowsTheFlight(*Launch));
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
  EXPECT_EQ(ShownText(*Launch, "AltitudeLabel"), "Distance up: 0.00 ft");
  EXPECT_EQ(ShownText(*Launch, "VelocityLabel"), "Speed: 0.00 m/s");
}

const char* NameOf(TState State) {
  const char* const Names[] = {"Countdown", "Ascent", "Paused", "Coasting", "Separated", "Lost"};
  return Names[static_cast<int>(State)];
}

void PrintTo(TState State, std::ostream* Out) {
  *Out << NameOf(State);
}

std::string StateName(const ::testing::TestParamInfo<TState>& Info) {
  return NameOf(Info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryState, ResetTest,
                         ::testing::Values(TState::stCountdown, TState::stAscent, TState::stPaused,
                                           TState::stCoasting, TState::stSeparated, TState::stLost),
                         StateName);

TEST_F(LaunchTest, ResetOfAWindowNeverPreparedShowsZeroAndStartsNoCountdown) {
  Launch->ResetButtonClick();
  EXPECT_FALSE(Launch->Flight().HasParameters());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_FALSE(Launch->Flight().CountdownVisible());
  EXPECT_EQ(ShownText(*Launch, "AltitudeLabel"), "Distance up: 0.00 ft");
  EXPECT_EQ(ShownText(*Launch, "VelocityLabel"), "Speed: 0.00 m/s");
  EXPECT_EQ(ShownText(*Launch, "AccelerationLabel"), "Net accel: 0.00 m/s^2");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
  EXPECT_EQ(ShownText(*Launch, "HelpLabel"),
            "Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.");
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: not loaded");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
}

// A reset scatters clouds and stars anew over the scene; their sizes stay.
TEST_F(LaunchTest, ResetScattersTheSceneryAnewAndKeepsItsSizes) {
  Prepare(1000, 30000, 0, 0);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() > 20000; });
  const auto Clouds = Launch->Scenery().Clouds();
  const auto Stars = Launch->Scenery().Stars();
  Launch->ResetButtonClick();
  int Moved = 0;
  for (size_t I = 0; I < Clouds.size(); ++I) {
    const TCloud& Cloud = Launch->Scenery().Clouds()[I];
    EXPECT_EQ(Cloud.Scale, Clouds[I].Scale);
    EXPECT_TRUE(Cloud.X >= 0 && Cloud.X < 900 && Cloud.Y >= 0 && Cloud.Y < 542 &&
                Cloud.Y == std::floor(Cloud.Y))
        << "cloud " << I << " at (" << Cloud.X << ", " << Cloud.Y << ")";
    Moved += Cloud.X != Clouds[I].X || Cloud.Y != Clouds[I].Y ? 1 : 0;
  }
  for (size_t I = 0; I < Stars.size(); ++I) {
    const TStar& Star = Launch->Scenery().Stars()[I];
    EXPECT_EQ(Star.Size, Stars[I].Size);
    EXPECT_TRUE(Star.X >= 0 && Star.X < 900 && Star.Y >= 0 && Star.Y < 542 && Star.Y == std::floor(Star.Y))
        << "star " << I << " at (" << Star.X << ", " << Star.Y << ")";
    Moved += Star.X != Stars[I].X || Star.Y != Stars[I].Y ? 1 : 0;
  }
  EXPECT_GT(Moved, 40);
}

} // namespace
