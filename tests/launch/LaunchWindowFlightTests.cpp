// The launch window driven through its real handlers: the countdown, the fuel gauge, the climb, the
// loss, pause and resume, and the reset.
#include "LaunchFixture.h"

#include <QProgressBar>
#include <QPushButton>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Binary fractions of a second keep every sum exact, so steps can be compared with ==.
constexpr double Step32 = 1.0 / 32;
constexpr double Step64 = 1.0 / 64;

constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

TEST_F(LaunchTest, CountdownRunsTenToZeroThenFlashesLiftoffFourTimesAndStartsTheFlight) {
  Prepare(1000, 20000, 10, 1);
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
  EXPECT_EQ(CountdownColor(Launch->Flight()), White);
  EXPECT_TRUE(Launch->Flight().CountdownVisible());
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), 1000);

  struct TStep {
    const char* Text;
    TColor Color;
    bool Visible;
    int IntervalMs;
  };
  const std::vector<TStep> Steps = {
      {"9", White, true, 1000},      {"8", White, true, 1000},      {"7", White, true, 1000},
      {"6", Orange, true, 1000},     {"5", Orange, true, 1000},     {"4", Orange, true, 1000},
      {"3", Red, true, 1000},        {"2", Red, true, 1000},        {"1", Red, true, 1000},
      {"0", Red, true, 1000},        {"LIFTOFF!", Red, true, 250},  {"LIFTOFF!", Red, false, 250},
      {"LIFTOFF!", Red, true, 250},  {"LIFTOFF!", Red, false, 250}, {"LIFTOFF!", Red, true, 250},
      {"LIFTOFF!", Red, false, 250}, {"LIFTOFF!", Red, true, 250},
  };
  for (size_t I = 0; I < Steps.size(); ++I) {
    SCOPED_TRACE("countdown step " + std::to_string(I + 1));
    Launch->CountdownTimerTimer();
    EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), Steps[I].Text);
    EXPECT_EQ(CountdownColor(Launch->Flight()), Steps[I].Color);
    EXPECT_EQ(Launch->Flight().CountdownVisible(), Steps[I].Visible);
    EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), Steps[I].IntervalMs);
    EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
    EXPECT_FALSE(Launch->Flight().FlightRunning());
  }
  Launch->CountdownTimerTimer(); // 12.75 s: the eighth flash step
  EXPECT_FALSE(Launch->Flight().CountdownVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Pause");
}

TEST_F(LaunchTest, ThrustEqualToWeightBurnsOnThePadUntilCutOff) {
  Prepare(1000, 9810, 2, 16); // half a gallon per 1/32 s
  FinishCountdown();
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "No liftoff: thrust too low");
  const auto StarsBefore = Launch->Scenery().Stars();
  const auto CloudsBefore = Launch->Scenery().Clouds();
  struct TRow {
    int Gauge;
    double Remainder;
  };
  const std::vector<TRow> Rows = {{2, 0.5}, {1, 0}, {1, 0.5}, {0, 0}};
  for (size_t I = 0; I < Rows.size(); ++I) {
    SCOPED_TRACE("tick " + std::to_string(I + 1));
    Tick(Step32);
    EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Rows[I].Gauge);
    EXPECT_EQ(Launch->Flight().FuelConsumptionRemainder(), Rows[I].Remainder);
    EXPECT_EQ(Launch->Flight().Altitude(), 0);
    EXPECT_EQ(Launch->Flight().Velocity(), 0);
  }
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  EXPECT_EQ(Launch->Flight().Acceleration(), -9.81);
  EXPECT_EQ(ShownText(*Launch, "AccelerationLabel"), "Net accel: -9.81 m/s^2");
  Tick(Step32);
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_FALSE(Launch->Flight().FlightOver());
  for (size_t I = 0; I < StarsBefore.size(); ++I) {
    EXPECT_EQ(Launch->Scenery().Stars()[I].Y, StarsBefore[I].Y);
  }
  for (size_t I = 0; I < CloudsBefore.size(); ++I) {
    EXPECT_EQ(Launch->Scenery().Clouds()[I].Y, CloudsBefore[I].Y);
  }
}

TEST_F(LaunchTest, NoFuelLoadedNeverBurnsNorCutsAndReachesSeparation) {
  Prepare(1000, 40000, 0, 5);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: not loaded");
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 0);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  EXPECT_TRUE(Launch->Flight().ThrustersDetached());
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Booster separation: on the way to orbit");
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(Launch->Flight().FuelConsumptionRemainder(), 0);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: not loaded");
}

TEST_F(LaunchTest, BurnRateZeroNeverMovesTheGaugeNorCutsTheEngine) {
  Prepare(1000, 40000, 50, 0);
  FinishCountdown();
  for (int I = 0; I < 1000; ++I) {
    Tick(Step32);
  }
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 50);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 50 / 50 US gal");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  EXPECT_GT(Launch->Flight().Acceleration(), 0);
}

TEST_F(LaunchTest, FractionalCapacityRoundsTheGaugeUpAndResetRefillsIt) {
  Prepare(1000, 40000, 0.4, 1);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 1);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 1);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 1 / 1 US gal");
  FinishCountdown();
  FlyUntil([this] { return ProgressBar(*Launch, "TankBar").value() == 0; });
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  Launch->ResetButtonClick();
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 1);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 1 / 1 US gal");
}

// 2.5 gal/s over ticks of 1/64 s takes 0.0390625 gal a tick: whole gallons leave the gauge one at a
// time as the remainder passes 1, and the remainder is cleared when the gauge is empty.
TEST_F(LaunchTest, WholeGallonsLeaveTheGaugeAsTheRemainderPassesOne) {
  Prepare(1000, 40000, 2, 2.5);
  FinishCountdown();
  struct TRow {
    int Tick;
    int Gauge;
    double Remainder;
    const char* Status;
  };
  const std::vector<TRow> Rows = {
      {1, 2, 0.0390625, "Flight: ascending"},    {25, 2, 0.9765625, "Flight: ascending"},
      {26, 1, 0.015625, "Flight: ascending"},    {51, 1, 0.9921875, "Flight: ascending"},
      {52, 0, 0, "Engine cut-off: out of fuel"}, {53, 0, 0, "Engine cut-off: out of fuel"},
  };
  int Done = 0;
  for (const TRow& Row : Rows) {
    SCOPED_TRACE("tick " + std::to_string(Row.Tick));
    while (Done < Row.Tick) {
      Tick(Step64);
      ++Done;
    }
    EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Row.Gauge);
    EXPECT_EQ(Launch->Flight().FuelConsumptionRemainder(), Row.Remainder);
    EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), Row.Status);
  }
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 0 / 2 US gal");
}

TEST_F(LaunchTest, CutOffHappensInTheTickThatEmptiesTheGauge) {
  Prepare(1000, 40000, 1, 32); // one gallon a tick of 1/32 s
  FinishCountdown();
  const double Climbing = Launch->Flight().Acceleration();
  EXPECT_GT(Climbing, 0);
  Tick(Step32);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(Launch->Flight().Acceleration(), -9.81);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  // The tick that emptied the tank still flew under thrust.
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), Climbing * Step32);
}

TEST_F(LaunchTest, ATickAfterAStallFliesOnlyTheCap) {
  Prepare(1000, 20000, 0, 0);
  FinishCountdown();
  const double A = Launch->Flight().Acceleration();
  Tick(3.0);
  EXPECT_DOUBLE_EQ(Launch->Flight().Altitude(), 0.5 * A * 0.05 * 0.05);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), A * 0.05);
}

TEST_F(LaunchTest, ATickWithNoMeasuredTimeFliesOneTimerInterval) {
  Prepare(1000, 20000, 0, 0);
  FinishCountdown();
  const double A = Launch->Flight().Acceleration();
  Tick(0);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), A * 0.016);
}

TEST_F(LaunchTest, ARocketCoastingThroughSeparationHeightSeparatesAndAccelerates) {
  // 40.19 m/s^2 for 20 s gives 803.8 m/s at 8,038 m: enough to coast past 30,480 m.
  Prepare(1000, 50000, 20, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Acceleration() < 0; });
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  EXPECT_LT(Launch->Flight().Altitude() * MetersToFeet, 100000);
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  ASSERT_TRUE(Launch->Flight().ThrustersDetached());
  EXPECT_GE(Launch->Flight().Altitude() * MetersToFeet, 100000);
  EXPECT_TRUE(Launch->Flight().OrbitReached());
  EXPECT_EQ(Launch->Flight().Acceleration(), 6.0);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Booster separation: on the way to orbit");
  EXPECT_TRUE(IsShown(*Launch, "ContinueButton"));
  // The separation tick already moves the boosters.
  EXPECT_EQ(Launch->Flight().ThrusterDriftX(), 45 * Step32);
  EXPECT_EQ(Launch->Flight().ThrusterDriftY(), 45 * Step32 * Step32);
  const double Speed = Launch->Flight().Velocity();
  Tick(Step32);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), Speed + 6 * Step32);
  EXPECT_EQ(Launch->Flight().ThrusterDriftX(), 2 * 45 * Step32);
  EXPECT_EQ(Launch->Flight().ThrusterDriftY(),
            45 * Step32 * Step32 + 90 * Step32 * Step32 + 45 * Step32 * Step32);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Booster separation: on the way to orbit");
}

TEST_F(LaunchTest, AFallingRocketIsLostOnceAtGroundLevel) {
  Prepare(1000, 20000, 1, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  ASSERT_TRUE(Launch->Flight().FlightOver());
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_EQ(Launch->Flight().Velocity(), 0);
  EXPECT_FALSE(Launch->Flight().FlightRunning());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "MISSION LOST: the rocket fell back");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
  EXPECT_EQ(ShownText(*Launch, "AltitudeLabel"), "Distance up: 0.00 ft");
  // A stray tick after the loss neither moves the rocket nor reports again.
  Tick(Step32);
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_EQ(Launch->Flight().Velocity(), 0);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "MISSION LOST: the rocket fell back");
}

TEST_F(LaunchTest, StartAfterALossStartsAgainFromThePad) {
  Prepare(1000, 20000, 1, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  Launch->StartButtonClick();
  EXPECT_FALSE(Launch->Flight().FlightOver());
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 1);
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
  FinishCountdown();
  Tick(Step32);
  EXPECT_GT(Launch->Flight().Altitude(), 0);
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

TEST_P(ResetTest, ResetPutsAPreparedRocketOnThePadWithAFullTankAndCountsDownAgain) {
  Reach(GetParam());
  const double Acceleration = GetParam() == TState::stLost ? 20000.0 / 1000 - 9.81 : 50000.0 / 1000 - 9.81;
  const int Capacity = GetParam() == TState::stLost ? 1 : 20;
  Launch->ResetButtonClick();
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_EQ(Launch->Flight().Velocity(), 0);
  EXPECT_EQ(Launch->Flight().Acceleration(), Acceleration);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Capacity);
  EXPECT_EQ(Launch->Flight().FuelConsumptionRemainder(), 0);
  EXPECT_FALSE(Launch->Flight().ThrustersDetached());
  EXPECT_FALSE(Launch->Flight().OrbitReached());
  EXPECT_FALSE(Launch->Flight().FlightOver());
  EXPECT_FALSE(Launch->Flight().FlightRunning());
  EXPECT_EQ(Launch->Flight().ThrusterDriftX(), 0);
  EXPECT_EQ(Launch->Flight().ThrusterDriftY(), 0);
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), 1000);
  EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
  EXPECT_TRUE(Launch->Flight().CountdownVisible());
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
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
