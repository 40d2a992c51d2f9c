// The flight model through the real handlers: countdown, tick, buttons, texts and hand-over.
#include "LaunchFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// Binary fractions of a second keep every sum exact, so steps can be compared with ==.
constexpr double Step32 = 1.0 / 32;
constexpr double Step64 = 1.0 / 64;

// White covers the steps from 10 down to 7, orange those from 6 to 4, and red everything from 3
// on, "LIFTOFF!" included.
constexpr TColor White = RGBColor(255, 255, 255);
constexpr TColor Orange = RGBColor(255, 140, 0);
constexpr TColor Red = RGBColor(255, 0, 0);

// Calls the timer handler directly instead of waiting, so the whole countdown runs without real
// time passing. Seventeen calls are checked against the table, and the eighteenth must end the
// countdown and start the flight.
TEST_F(LaunchTest, CountdownRunsTenToZeroThenFlashesLiftoffFourTimesAndStartsTheFlight) {
  Prepare(1000, 20000, 10, 1);
  // Preparing the launch has already begun the countdown: "10" stands and the timer runs before
  // the handler has been called even once.
  EXPECT_EQ(CountdownText(Launch->Flight()), "10");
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
  // Each row holds the state after one call, and its interval is the wait before the next one. "0"
  // still keeps 1000 ms, so zero stands for a full second; the switch to 250 ms comes together
  // with the first "LIFTOFF!".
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
    EXPECT_EQ(CountdownText(Launch->Flight()), Steps[I].Text);
    EXPECT_EQ(CountdownColor(Launch->Flight()), Steps[I].Color);
    EXPECT_EQ(Launch->Flight().CountdownVisible(), Steps[I].Visible);
    EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), Steps[I].IntervalMs);
    EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
    // The rocket must wait for the last flash: "LIFTOFF!" on the screen does not yet mean that the
    // flight is running.
    EXPECT_FALSE(Launch->Flight().FlightRunning());
  }
  // Eleven calls a second apart bring the first "LIFTOFF!", and seven more at 250 ms follow: 11 +
  // 7 x 0.25 = 12.75.
  Launch->CountdownTimerTimer(); // 12.75 s: the eighth flash step
  EXPECT_FALSE(Launch->Flight().CountdownVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Pause");
}

// The boundary case: 9810 N / 1000 kg - 9.81 is exactly 0, and equality counts as too little
// thrust. Fuel burns all the same, and the engine is cut when the gauge is empty.
TEST_F(LaunchTest, ThrustEqualToWeightBurnsOnThePadUntilCutOff) {
  Prepare(1000, 9810, 2, 16); // half a gallon per 1/32 s
  FinishCountdown();
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "No liftoff: thrust too low");
  // Plain auto takes copies, so the positions can be compared after the ticks have run.
  const auto StarsBefore = Launch->Scenery().Stars();
  const auto CloudsBefore = Launch->Scenery().Clouds();
  struct TRow {
    int Gauge;
    double Remainder;
  };
  // Each tick burns 16 / 32 = 0.5 gal. The first only fills the remainder; the second brings it to
  // 1, which takes a gallon off the gauge and leaves 0. The fourth empties the gauge and so cuts
  // the engine.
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
  // With the engine cut the acceleration is -9.81, yet a rocket resting on the pad must neither
  // sink below 0 nor count as lost.
  Tick(Step32);
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  EXPECT_FALSE(Launch->Flight().FlightOver());
  // The scenery scrolls by the height gained in a tick, so with no climb each star and cloud keeps
  // its exact position.
  for (size_t I = 0; I < StarsBefore.size(); ++I) {
    EXPECT_EQ(Launch->Scenery().Stars()[I].Y, StarsBefore[I].Y);
  }
  for (size_t I = 0; I < CloudsBefore.size(); ++I) {
    EXPECT_EQ(Launch->Scenery().Clouds()[I].Y, CloudsBefore[I].Y);
  }
}

// A tank of 0 means that no fuel figure was given, not that the tank has run dry. The gauge stands
// at 0 from the start, and that must not trigger the cut-off: the thrust lasts all the way to
// separation.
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
  // 1000 ticks of 1/32 s are 31.25 s. At 30.19 m/s^2 the rocket is then at about 14,740 m, well
  // below separation height, so the status must still be "ascending".
  for (int I = 0; I < 1000; ++I) {
    Tick(Step32);
  }
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 50);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 50 / 50 US gal");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ascending");
  EXPECT_GT(Launch->Flight().Acceleration(), 0);
}

// The gauge counts whole gallons, so 0.4 gal is shown as 1. Reset goes back to that rounded
// maximum, not to the 0.4 that was asked for.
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
  // Tick 25 leaves 25 x 0.0390625 = 0.9765625. Tick 26 reaches 1.015625, so one gallon goes and
  // 0.015625 stays. Tick 52 reaches 2.03125 in total: the gauge is empty and the left-over 0.03125
  // is dropped. Tick 53 shows that nothing changes afterwards.
  const std::vector<TRow> Rows = {
      {1, 2, 0.0390625, "Flight: ascending"},    {25, 2, 0.9765625, "Flight: ascending"},
      {26, 1, 0.015625, "Flight: ascending"},    {51, 1, 0.9921875, "Flight: ascending"},
      {52, 0, 0, "Engine cut-off: out of fuel"}, {53, 0, 0, "Engine cut-off: out of fuel"},
  };
  // Counts the ticks over all rows, so each row flies only the difference to the row before it.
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
  // Read before the tick, because after it the acceleration is already that of free fall. 40000 /
  // 1000 - 9.81 = 30.19 m/s^2, which over 1/32 s gives the expected 0.943 m/s.
  const double Climbing = Launch->Flight().Acceleration();
  EXPECT_GT(Climbing, 0);
  Tick(Step32);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(Launch->Flight().Acceleration(), -9.81);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  // The tick that emptied the tank still flew under thrust.
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), Climbing * Step32);
}

// A tick that comes 3 s late is flown as 0.05 s. At 10.19 m/s^2 that is 0.5095 m/s and about
// 0.0127 m, where the full 3 s would give over 30 m/s. There is no fuel on board, so no cut-off
// disturbs the figures.
TEST_F(LaunchTest, ATickAfterAStallFliesOnlyTheCap) {
  Prepare(1000, 20000, 0, 0);
  FinishCountdown();
  const double A = Launch->Flight().Acceleration();
  Tick(3.0);
  EXPECT_DOUBLE_EQ(Launch->Flight().Altitude(), 0.5 * A * 0.05 * 0.05);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), A * 0.05);
}

// When the clock has not moved since the last tick, the step falls back to 0.016 s instead of 0,
// so the rocket still gains 10.19 x 0.016 = 0.163 m/s.
TEST_F(LaunchTest, ATickWithNoMeasuredTimeFliesOneTimerInterval) {
  Prepare(1000, 20000, 0, 0);
  FinishCountdown();
  const double A = Launch->Flight().Acceleration();
  Tick(0);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), A * 0.016);
}

// Separation depends on height alone, not on a running engine. After cut-off the rocket climbs a
// further 803.8^2 / (2 x 9.81), about 32,930 m, to a peak near 40,970 m, and so passes the
// separation height while coasting.
TEST_F(LaunchTest, ARocketCoastingThroughSeparationHeightSeparatesAndAccelerates) {
  // 40.19 m/s^2 for 20 s gives 803.8 m/s at 8,038 m: enough to coast past 30,480 m.
  Prepare(1000, 50000, 20, 1);
  FinishCountdown();
  // A negative acceleration marks the cut-off here, because the thrust is well above the weight
  // while the engine burns.
  FlyUntil([this] { return Launch->Flight().Acceleration() < 0; });
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
  // Makes sure that the engine stopped below separation height; otherwise the rest would test a
  // powered separation.
  EXPECT_LT(Launch->Flight().Altitude() * MetersToFeet, 100000);
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  ASSERT_TRUE(Launch->Flight().ThrustersDetached());
  EXPECT_GE(Launch->Flight().Altitude() * MetersToFeet, 100000);
  EXPECT_TRUE(Launch->Flight().OrbitReached());
  // Separation replaces the -9.81 of the coasting rocket by a fixed 6 m/s^2, whatever the design's
  // thrust and although the tank is empty.
  EXPECT_EQ(Launch->Flight().Acceleration(), 6.0);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Booster separation: on the way to orbit");
  EXPECT_TRUE(IsShown(*Launch, "ContinueButton"));
  // The separation tick already moves the boosters.
  EXPECT_EQ(Launch->Flight().ThrusterDriftX(), 45 * Step32);
  // The sideways drift grows by 45 a second, the vertical one as 45 t^2. After one tick of 1/32 s
  // that is 1.40625 and 0.0439453125, both exact in binary, hence the strict comparison.
  EXPECT_EQ(Launch->Flight().ThrusterDriftY(), 45 * Step32 * Step32);
  const double Speed = Launch->Flight().Velocity();
  Tick(Step32);
  EXPECT_DOUBLE_EQ(Launch->Flight().Velocity(), Speed + 6 * Step32);
  EXPECT_EQ(Launch->Flight().ThrusterDriftX(), 2 * 45 * Step32);
  // The second tick adds the vertical speed already gained, 90 / 32, times the step, and then the
  // same 45 / 1024 as the first. Together 180 / 1024, which is 45 t^2 for t = 2 / 32.
  EXPECT_EQ(Launch->Flight().ThrusterDriftY(),
            45 * Step32 * Step32 + 90 * Step32 * Step32 + 45 * Step32 * Step32);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Booster separation: on the way to orbit");
}

// One gallon lifts the rocket for 1 s to about 5.1 m; it coasts to about 10.4 m and falls back.
// The loss puts height and speed at exactly 0, stops the timer and gives the button its "Start"
// caption back.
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

// After a loss the Start button does the work of a reset: full tank, "10" and a running countdown.
// It must not resume the flight that has ended.
TEST_F(LaunchTest, StartAfterALossStartsAgainFromThePad) {
  Prepare(1000, 20000, 1, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  Launch->StartButtonClick();
  EXPECT_FALSE(Launch->Flight().FlightOver());
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 1);
  EXPECT_EQ(CountdownText(Launch->Flight()), "10");
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
  // The new flight has to move as well: a "flight over" state left behind would keep the rocket on
  // the pad.
  FinishCountdown();
  Tick(Step32);
  EXPECT_GT(Launch->Flight().Altitude(), 0);
}

// Flies two equal rockets and pauses only one. Height and speed are compared with ==, so even a
// slightly longer step after the pause would show.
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
  // The clock runs on for 10 s while the flight is paused. Resuming must measure from the new
  // time; otherwise the next tick would see more than 10 s and fly the 0.05 s cap instead of 1/32
  // s.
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

// Clicks Start first on a window that has no design and then in the middle of a countdown. Neither
// click may start the flight, and the second may neither stop the countdown nor begin it again: it
// still reads "9".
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
  EXPECT_EQ(CountdownText(Launch->Flight()), "9");
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
}

// NameOf uses these values as indexes into its list of names, so both must keep the same order.
enum class TState { stCountdown, stAscent, stPaused, stCoasting, stSeparated, stLost };

// Runs the same reset test once for each state. Reach brings the rocket there through the real
// handlers, so no state has to be set by hand.
class ResetTest : public LaunchTest, public ::testing::WithParamInterface<TState> {
protected:
  // Each state but stLost uses the 50000 N design, whose engine burns for 20 s and which then
  // coasts on to separation. The countdown state returns early, since FinishCountdown would run
  // past it.
  void Reach(TState State) {
    Prepare(1000, 50000, 20, 1);
    if (State == TState::stCountdown) {
      Launch->CountdownTimerTimer();
      return;
    }
    FinishCountdown();
    switch (State) {
    case TState::stAscent:
      // 100 m is passed within the first few seconds, long before the tank is empty at about 8,038
      // m, so the engine is certain to be burning.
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
    // Takes stLost, the one state without a label of its own. A state added to the enum without a
    // case would land here as well.
    default:
      // A rocket that cannot reach separation height: prepared anew with less fuel.
      Prepare(1000, 20000, 1, 1);
      FinishCountdown();
      FlyUntil([this] { return Launch->Flight().FlightOver(); });
      break;
    }
  }
};

// Whatever came before, a reset must end in the same place: on the pad, tank full, boosters
// attached, flight timer stopped and countdown at "10". Only the acceleration and the capacity
// depend on the design.
TEST_P(ResetTest, ResetPutsAPreparedRocketOnThePadWithAFullTankAndCountsDownAgain) {
  Reach(GetParam());
  // Written out as thrust / mass - 9.81 because the check is exact: a literal 10.19 or 40.19 might
  // differ from the computed value in the last bit.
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
  // The flashes of "LIFTOFF!" have left the interval at 250 ms, so a reset after lift-off must set
  // it back to a full second.
  EXPECT_EQ(TimerInterval(*Launch, "CountdownTimer"), 1000);
  EXPECT_EQ(CountdownText(Launch->Flight()), "10");
  EXPECT_TRUE(Launch->Flight().CountdownVisible());
  // Matters most for the separated state, where the continue button was on show just before the
  // reset.
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  EXPECT_EQ(ShownText(*Launch, "StartButton"), "Start");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
  EXPECT_EQ(ShownText(*Launch, "AltitudeLabel"), "Distance up: 0.00 ft");
  EXPECT_EQ(ShownText(*Launch, "VelocityLabel"), "Speed: 0.00 m/s");
}

// Indexes the list by the enum's value, so a new state needs its name at the same position, or the
// read goes past the end.
const char* NameOf(TState State) {
  const char* const Names[] = {"Countdown", "Ascent", "Paused", "Coasting", "Separated", "Lost"};
  return Names[static_cast<int>(State)];
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TState. Failure messages then name the state.
void PrintTo(TState State, std::ostream* Out) {
  *Out << NameOf(State);
}

// The result becomes the last part of the test's name, which GoogleTest wants unique and made of
// letters and digits.
std::string StateName(const ::testing::TestParamInfo<TState>& Info) {
  return NameOf(Info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryState, ResetTest,
                         ::testing::Values(TState::stCountdown, TState::stAscent, TState::stPaused,
                                           TState::stCoasting, TState::stSeparated, TState::stLost),
                         StateName);

// A window without a design has nothing to count down, so a reset only puts back the resting
// texts. The help line then gives the general lift-off rule instead of a design's figures.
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

// ---- Texts -------------------------------------------------------------------------------------

TEST_F(LaunchTest, PreparedWindowShowsTheDesignInTheHelpLineAndTelemetry) {
  // The weight is 120,000 x 9.81 = 1,177,200 N, shown as 1,177 kN. 2,400,000 / 1,177,200 = 2.04 is
  // the ratio, and 20 - 9.81 = 10.19 the net acceleration.
  Prepare(120000, 2400000, 3000, 6);
  EXPECT_EQ(
      ShownText(*Launch, "HelpLabel"),
      "Mass 120 t  |  Thrust 2,400 kN  |  Weight 1,177 kN  |  T/W 2.04  |  Boosters separate at 100,000 ft");
  EXPECT_EQ(ShownText(*Launch, "AltitudeLabel"), "Distance up: 0.00 ft");
  EXPECT_EQ(ShownText(*Launch, "VelocityLabel"), "Speed: 0.00 m/s");
  EXPECT_EQ(ShownText(*Launch, "AccelerationLabel"), "Net accel: 10.19 m/s^2");
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 3,000 / 3,000 US gal");
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Flight: ready");
}

// Tests the text function alone, without a window. The same figures go through both number
// formats, so the two results may differ only in their separators.
TEST(LaunchTexts, TelemetryInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  // The thousands separator comes first and the decimal sign second; the default is the other way
  // round, a comma and a point.
  const TNumberFormat Comma{".", ","};
  struct TCase {
    TNumberFormat Fmt;
    double AltitudeM, VelocityMPerS, AccelerationMPerS2, MassKg, ThrustN;
    TTelemetryTexts Expected;
  };
  // 1000 m are 3,280.84 ft. The ratio is printed without a thousands separator, as 3000.00 in the
  // last case shows: 0.05 kg weighs 0.49 N, the divisor is held at 1, and 3000 N remain 3000.
  const std::vector<TCase> Cases = {
      {Point,
       1000,
       1234.5,
       -9.81,
       120000,
       2400000,
       {"Distance up: 3,280.84 ft", "Speed: 1,234.50 m/s", "Net accel: -9.81 m/s^2",
        "Mass 120 t  |  Thrust 2,400 kN  |  Weight 1,177 kN  |  T/W 2.04  |  Boosters separate at 100,000 "
        "ft"}},
      {Comma,
       1000,
       1234.5,
       -9.81,
       120000,
       2400000,
       {"Distance up: 3.280,84 ft", "Speed: 1.234,50 m/s", "Net accel: -9,81 m/s^2",
        "Mass 120 t  |  Thrust 2.400 kN  |  Weight 1.177 kN  |  T/W 2,04  |  Boosters separate at 100.000 "
        "ft"}},
      // A tiny mass divides the T/W ratio by 1, not by its weight.
      {Point,
       0,
       0,
       0,
       0.05,
       3000,
       {"Distance up: 0.00 ft", "Speed: 0.00 m/s", "Net accel: 0.00 m/s^2",
        "Mass 0 t  |  Thrust 3 kN  |  Weight 0 kN  |  T/W 3000.00  |  Boosters separate at 100,000 ft"}},
  };
  for (const TCase& Case : Cases) {
    const TTelemetryTexts Texts = TelemetryTexts(
        {Case.AltitudeM, Case.VelocityMPerS, Case.AccelerationMPerS2, true, Case.MassKg, Case.ThrustN},
        Case.Fmt);
    EXPECT_EQ(Texts.Altitude, Case.Expected.Altitude);
    EXPECT_EQ(Texts.Velocity, Case.Expected.Velocity);
    EXPECT_EQ(Texts.Acceleration, Case.Expected.Acceleration);
    EXPECT_EQ(Texts.Help, Case.Expected.Help);
  }
  // The flag decides, not the figures: without a design the help text is empty, although a usable
  // mass and thrust are passed in.
  EXPECT_EQ(TelemetryTexts({0, 0, 0, false, 120000, 2400000}, Point).Help, "");
}

// The reading in front of the slash is the second argument. A first argument of zero or below
// gives "not loaded", whatever the other two are.
TEST(LaunchTexts, FuelLabelInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  const TNumberFormat Comma{".", ","};
  EXPECT_EQ(FuelText(3000, 1250, 3000, Point), "Fuel: 1,250 / 3,000 US gal");
  EXPECT_EQ(FuelText(3000, 1250, 3000, Comma), "Fuel: 1.250 / 3.000 US gal");
  EXPECT_EQ(FuelText(0, 0, 0, Point), "Fuel: not loaded");
  EXPECT_EQ(FuelText(-4, 0, 0, Point), "Fuel: not loaded");
}

// Fractions round up, and negative and NaN capacities give 0. 2147483646.5 rounds up to exactly
// INT_MAX, while 3e9 and infinity are held there, because converting a double outside the range of
// int is undefined in C++.
TEST(LaunchTexts, GaugeMaximumIsTheCapacityRoundedUpWithinTheIntegerRange) {
  const double Inf = std::numeric_limits<double>::infinity();
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<double, int>> Cases = {
      {0, 0},         {0.4, 1},       {1, 1},   {1.0001, 2},
      {3000, 3000},   {-5, 0},        {NaN, 0}, {2147483646.5, INT_MAX},
      {3e9, INT_MAX}, {Inf, INT_MAX},
  };
  for (const auto& [Capacity, Maximum] : Cases) {
    EXPECT_EQ(GaugeMaximumFor(Capacity), Maximum) << "capacity " << Capacity;
  }
}

// One tick burns 1e300 / 32 gallons, far more than an int can hold. The burn therefore has to be
// limited while it is still a double; the gauge then drops from INT_MAX to 0 in a single tick and
// the remainder is cleared.
TEST_F(LaunchTest, AHugeTankIsClampedToTheGaugeAndBurnsWithoutOverflow) {
  Prepare(1000, 20000, 1e12, 1e300);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), INT_MAX);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), INT_MAX);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 2,147,483,647 / 2,147,483,647 US gal");
  FinishCountdown();
  Tick(Step32);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(Launch->Flight().FuelConsumptionRemainder(), 0);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
}

// ---- Flight record -----------------------------------------------------------------------------

std::vector<TFlightEventKind> Kinds(const TFlightRecord& Record) {
  std::vector<TFlightEventKind> Result;
  for (const TFlightEvent& Event : Record.Events) {
    Result.push_back(Event.Kind);
  }
  return Result;
}

// At a constant 30.19 m/s^2 separation comes in the first tick of 1/32 s whose end lies at or
// above 100,000 ft, and the record says so: at that time, that height and that speed.
TEST_F(LaunchTest, TheRecordedSeparationHappensAtTheTimeAndHeightOfThePhysics) {
  Prepare(1000, 40000, 0, 0);
  FinishCountdown();
  // With A = 30.19 and a separation height of about 30,480 m the time is sqrt(60960 / 30.19) =
  // 44.936 s, or 1437.9 ticks. Rounded up to 1438 ticks, that makes T = 44.9375 s.
  const double A = 40000.0 / 1000 - 9.81;
  const double SeparationM = ThrusterJettisonAltitudeFeet / MetersToFeet;
  const double Ticks = std::ceil(std::sqrt(2 * SeparationM / A) / Step32);
  const double T = Ticks * Step32;
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  const TFlightRecord& Record = Launch->Flight().Record();
  // Comparing the whole list also proves that there is no cut-off event: a flight without fuel has
  // none to record.
  ASSERT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekLiftOff, ekBoosterSeparation}));
  EXPECT_EQ(Record.Events[0].TimeS, 0);
  EXPECT_EQ(Record.Events[0].AltitudeM, 0);
  const TFlightEvent& Separation = Record.Events[1];
  EXPECT_NEAR(Separation.TimeS, T, 1e-9);
  // Under constant acceleration the ticks add up to the closed formula. The small tolerance is
  // there only for the rounding of some 1,400 additions.
  EXPECT_NEAR(Separation.AltitudeM, 0.5 * A * T * T, 1e-6);
  EXPECT_NEAR(Separation.VerticalSpeedMPerS, A * T, 1e-9);
  EXPECT_GE(Separation.AltitudeM, SeparationM);
  // Samples every 0.1 s from lift-off: on the pad, climbing, and after separation.
  FlyUntil([this] { return Launch->Flight().FlightTime() >= 50; });
  ASSERT_GT(Record.Samples.size(), 400u);
  for (size_t I = 0; I < Record.Samples.size(); ++I) {
    const TFlightSample& Sample = Record.Samples[I];
    // The index fixes the time, so this catches a skipped, a doubled and a drifting sample alike.
    ASSERT_NEAR(Sample.TimeS, 0.1 * static_cast<double>(I), 1e-9);
    // Stage 1 lasts up to the separation tick and stage 2 begins with it: the sample at 44.9 s is
    // still 1, the one at 45.0 s already 2. The 1e-9 keeps rounding from moving a sample to the
    // wrong side.
    const int Stage = Sample.TimeS < T - 1e-9 ? 1 : 2;
    ASSERT_EQ(Sample.Stage, Stage) << "at " << Sample.TimeS << " s";
    if (Stage == 1) {
      // The 0.1 s grid does not match ticks of 1/32 s, so a sample can fall inside a tick. Even a
      // straight line between the tick's ends would miss the curve by no more than 30.19 / 32^2 /
      // 8 = 0.0037 m, within the 0.01 allowed.
      ASSERT_NEAR(Sample.AltitudeM, 0.5 * A * Sample.TimeS * Sample.TimeS, 0.01) << "at " << Sample.TimeS;
    }
  }
}

TEST_F(LaunchTest, ALostFlightRecordsCutOffAndFallBackAndAResetClearsTheRecord) {
  Prepare(1000, 20000, 1, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightOver(); });
  const TFlightRecord& Record = Launch->Flight().Record();
  // The three kinds must come in this order and once each; the reset at the end has to empty
  // events and samples alike.
  ASSERT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekLiftOff, ekEngineCutOff, ekFallBack}));
  // One gallon at 1 gal/s burns in 1 s: the engine is cut at 1 s, at 0.5 x 10.19 m.
  EXPECT_EQ(Record.Events[1].TimeS, 1);
  EXPECT_NEAR(Record.Events[1].AltitudeM, 0.5 * 10.19, 1e-9);
  EXPECT_EQ(Record.Events[2].AltitudeM, 0);
  // Falling from about 10.4 m gives roughly -14.3 m/s. The record must take this speed before the
  // loss sets the rocket's own speed to 0.
  EXPECT_LT(Record.Events[2].VerticalSpeedMPerS, -10); // the speed at which it hit the ground
  // The first sample is taken at lift-off, before any fuel has gone, and the last one after the
  // tank has run dry.
  EXPECT_EQ(Record.Samples.front().Fuel, 1);
  EXPECT_EQ(Record.Samples.back().Fuel, 0);
  Launch->ResetButtonClick();
  EXPECT_TRUE(Launch->Flight().Record().Events.empty());
  EXPECT_TRUE(Launch->Flight().Record().Samples.empty());
}

// A rocket too heavy for its thrust never lifts off: the record holds its burn on the pad only.
TEST_F(LaunchTest, ARocketThatCannotLiftRecordsNoLiftOff) {
  Prepare(1000, 9810, 1, 4);
  FinishCountdown();
  // The flight time runs on the pad as well. The gallon is gone after 0.25 s, so flying to 1 s
  // also covers the time after the cut-off.
  FlyUntil([this] { return Launch->Flight().FlightTime() >= 1; });
  const TFlightRecord& Record = Launch->Flight().Record();
  EXPECT_EQ(Kinds(Record), (std::vector<TFlightEventKind>{ekEngineCutOff}));
  for (const TFlightSample& Sample : Record.Samples) {
    EXPECT_EQ(Sample.AltitudeM, 0);
    // Stage 0 stands for a rocket that never left the pad; a flight that lifts off records stage 1
    // from its first sample on.
    EXPECT_EQ(Sample.Stage, 0);
  }
}

// Ticks of 80 ms each fly the capped 0.05 s; the record's grid does not care.
TEST_F(LaunchTest, TicksOf10And80MillisecondsGiveSamplesAtTheSameSimulatedTimes) {
  TLaunchRig Slow;
  // In 20 s the engine burns 60 of the 500 gallons and the rocket climbs to about 6,000 m, so
  // neither cut-off nor separation falls into the compared stretch.
  Prepare(1000, 40000, 500, 3);
  Slow.Prepare(1000, 40000, 500, 3);
  FinishCountdown();
  Slow.FinishCountdown();
  FlyUntil([this] { return Launch->Flight().FlightTime() >= 20; }, 0.010);
  Slow.FlyUntil([&Slow] { return Slow.Launch->Flight().FlightTime() >= 20; }, 0.080);
  const std::vector<TFlightSample>& Fine = Launch->Flight().Record().Samples;
  const std::vector<TFlightSample>& Coarse = Slow.Launch->Flight().Record().Samples;
  // 20 s in steps of 0.1 s are 200 intervals, hence 201 samples with both ends counted.
  ASSERT_EQ(Fine.size(), 201u);
  ASSERT_EQ(Coarse.size(), Fine.size());
  for (size_t I = 0; I < Fine.size(); ++I) {
    // The times must match to the last bit, so they have to come from the sample grid and not from
    // sums of tick lengths, which would round differently.
    ASSERT_EQ(Fine[I].TimeS, Coarse[I].TimeS) << "sample " << I;
    // The tolerance grows with the height, since rounding errors do too. Fuel may differ by one
    // gallon, because the gauge falls in whole gallons and the two flights can pass a step at
    // slightly different moments.
    ASSERT_NEAR(Fine[I].AltitudeM, Coarse[I].AltitudeM, 1e-6 * (1 + Fine[I].AltitudeM)) << "sample " << I;
    ASSERT_NEAR(Fine[I].Fuel, Coarse[I].Fuel, 1) << "sample " << I;
  }
}

// ---- Pictures ----------------------------------------------------------------------------------

struct TPictureCase {
  const char* Name;
  const char* RocketFile;
  const char* ThrusterFile;
  // The full exception text, compared character by character, so a changed wording in the loader
  // has to be changed here too.
  const char* Message;
};

void PrintTo(const TPictureCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

std::string PictureCaseName(const ::testing::TestParamInfo<TPictureCase>& Info) {
  return Info.param.Name;
}

class PictureTest : public LaunchTest, public ::testing::WithParamInterface<TPictureCase> {};

// Takes a rocket in mid-flight, asks for a new launch whose pictures cannot be loaded, and checks
// that figures, timers and the drawn scene are untouched. Both pictures must therefore be loaded
// before anything of the old launch is replaced.
TEST_P(PictureTest, AFailedLoadLeavesTheFlightAndPicturesAsTheyWere) {
  // A file that exists but holds plain text leads to the "could not be read" message instead of
  // "not found". It is written for each case, though only the last one uses it.
  QFile Broken(Folder.filePath(QStringLiteral("Assets/Thrusters/Broken.png")));
  ASSERT_TRUE(Broken.open(QIODevice::WriteOnly));
  Broken.write("not a picture at all");
  Broken.close();
  Prepare(1000, 20000, 40, 1);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() > 50; });
  const double Altitude = Launch->Flight().Altitude();
  const int Gauge = ProgressBar(*Launch, "TankBar").value();
  // A deep copy of the pixels, so drawing the scene again later cannot change the picture kept for
  // comparison.
  const QImage Before = Launch->ComposeSceneFrame().copy();

  try {
    Launch->PrepareLaunch(2000, 90000, 10, 2, GetParam().RocketFile, GetParam().ThrusterFile);
    FAIL() << "PrepareLaunch accepted a missing or broken picture";
  } catch (const std::runtime_error& Error) {
    EXPECT_STREQ(Error.what(), GetParam().Message);
  }
  EXPECT_EQ(Launch->Flight().Altitude(), Altitude);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), Gauge);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 40);
  // Still 10.19 m/s^2 of the flying design, not the 90000 / 2000 - 9.81 = 35.19 of the refused
  // one.
  EXPECT_EQ(Launch->Flight().Acceleration(), 20000.0 / 1000 - 9.81);
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(TimerRuns(*Launch, "AnimationTimer"));
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_EQ(Launch->ComposeSceneFrame(), Before);
}

// In the last two cases the hull is a good picture and only the booster fails. The equal frames
// then prove that a hull already loaded is not put in place on its own.
INSTANTIATE_TEST_SUITE_P(
    MissingAndBroken, PictureTest,
    ::testing::Values(
        TPictureCase{
            "MissingHull", "Nope.png", "Booster.png",
            "Rocket image file not found: Assets/Base_Models/Nope.png. Keep the Assets folder next to "
            "the program."},
        TPictureCase{
            "MissingBooster", "OtherHull.png", "Nope.png",
            "Rocket image file not found: Assets/Thrusters/Nope.png. Keep the Assets folder next to the "
            "program."},
        TPictureCase{"UndecodableBooster", "OtherHull.png", "Broken.png",
                     "Rocket image file could not be read: Assets/Thrusters/Broken.png. Reinstall the Assets "
                     "folder next to the program."}),
    PictureCaseName);

// Uses a bare window instead of the fixture, so the program's own picture lookup is at work. The
// message must name the relative path, and the window must remain without a design or a countdown.
TEST(LaunchPictures, TheDefaultLookupNamesTheRelativePathOfAMissingPicture) {
  TfrmLaunch Launch;
  try {
    Launch.PrepareLaunch(1000, 20000, 10, 1, "No_Such_Rocket.png", "Thrust_1_1.png");
    FAIL() << "a missing picture was accepted";
  } catch (const std::runtime_error& Error) {
    EXPECT_STREQ(Error.what(), "Rocket image file not found: Assets/Base_Models/No_Such_Rocket.png. Keep the "
                               "Assets folder next to the program.");
  }
  EXPECT_FALSE(Launch.Flight().HasParameters());
  EXPECT_FALSE(TimerRuns(Launch, "CountdownTimer"));
}

// Whatever figures reach the window, it shows nothing absurd: figures it cannot fly are refused
// before anything changes, and the extremes it flies keep every text readable.
TEST_F(LaunchTest, FiguresTheLaunchCannotFlyAreRefusedBeforeAnythingChanges) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  // Beside zero, negative, NaN and infinite figures the table holds finite ones that are still out
  // of reach. 1e-300 kg is refused only because of its 20000 N: the next test flies the same mass
  // without thrust. An endless tank or rate is missing here because those are accepted.
  const struct {
    double Mass, Thrust, Tank, Rate;
  } Cases[] = {{0, 20000, 10, 1},      {-5, 20000, 10, 1}, {NaN, 20000, 10, 1},   {Inf, 20000, 10, 1},
               {1e300, 1e301, 10, 1},  {1000, Inf, 10, 1}, {1000, NaN, 10, 1},    {1000, 1e306, 10, 1},
               {1e-300, 20000, 10, 1}, {1000, -1, 10, 1},  {1000, 20000, NaN, 1}, {1000, 20000, 10, NaN},
               {1000, 20000, -3, 1}};
  Prepare(1000, 20000, 40, 1);
  const std::vector<std::string> Texts = ShownTexts(*Launch);
  for (const auto& Case : Cases) {
    SCOPED_TRACE(::testing::Message() << Case.Mass << " kg, " << Case.Thrust << " N, " << Case.Tank
                                      << " gal, " << Case.Rate << " gal/s");
    try {
      Prepare(Case.Mass, Case.Thrust, Case.Tank, Case.Rate);
      ADD_FAILURE() << "flown";
    } catch (const std::invalid_argument& Error) {
      // The exception must carry the very text that LaunchFiguresProblem gives for the same
      // figures, so the two cannot drift apart.
      EXPECT_EQ(Error.what(), LaunchFiguresProblem(Case.Mass, Case.Thrust, Case.Tank, Case.Rate));
    }
    // Compared after each case and not once at the end, so a half-applied design is reported with
    // the figures that caused it.
    EXPECT_EQ(ShownTexts(*Launch), Texts);
    EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 40);
    EXPECT_EQ(Launch->Flight().Acceleration(), 20000.0 / 1000 - 9.81);
    EXPECT_EQ(CountdownText(Launch->Flight()), "10");
  }
}

TEST_F(LaunchTest, TheExtremesTheLaunchFliesKeepEveryTextReadable) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  // Figures at the edge of what is accepted, built from the limits' own constants so that they
  // follow when a limit changes. The heaviest rocket gets twice its weight as thrust and so climbs
  // with one g.
  const struct {
    const char* Name;
    double Mass, Thrust, Tank, Rate;
  } Cases[] = {
      {"no thrust", 1000, 0, 10, 1},
      {"a mass of almost nothing", 1e-300, 0, 0, 0},
      {"the heaviest", MaxLaunchMassKg, 2 * MaxLaunchMassKg * Gravity, 1, 1},
      {"the strongest, with a huge tank burnt at once", 1000, MaxLaunchThrustToWeight * 1000 * Gravity, 1e12,
       1e300},
      {"the strongest, with no tank", 1000, MaxLaunchThrustToWeight * 1000 * Gravity, 0, 0},
      {"an endless tank burnt at an endless rate", 1000, 40000, Inf, Inf},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A fresh rig for each case, so neither a flown rocket nor the fast-forward setting carries
    // over to the next.
    TLaunchRig Rig;
    Rig.Prepare(Case.Mass, Case.Thrust, Case.Tank, Case.Rate);
    Rig.FinishCountdown();
    // Fast-forward flies each tick four times over: 600 ticks x 4 x 0.05 s = 120 s, the two
    // minutes named below.
    Rig.Launch->FastButtonToggle(true);
    for (int I = 0; I < 600; ++I) { // two minutes
      Rig.Tick(MaxStepSeconds);
      for (const std::string& Text : ShownTexts(*Rig.Launch)) {
        ASSERT_TRUE(Readable(Text)) << "tick " << I;
      }
    }
  }
}

// ---- Hand-over ---------------------------------------------------------------------------------

class HandOverTest : public LaunchTest {
protected:
  // The window is also the context object of both connections, so Qt drops them together with it.
  // The lambdas only pass on which counter belongs to the signal.
  HandOverTest() {
    QObject::connect(Launch.get(), &TfrmLaunch::OnContinue, Launch.get(),
                     [this](TfrmLaunch* Sender) { Record(Sender, Continues); });
    QObject::connect(Launch.get(), &TfrmLaunch::OnBackToDesign, Launch.get(),
                     [this](TfrmLaunch* Sender) { Record(Sender, Backs); });
  }

  // Runs while the signal is being sent, so it sees the window as its listener does: already
  // hidden and with both timers stopped. Checks made after the call could not tell the order.
  void Record(TfrmLaunch* Sender, int& Count) {
    ++Count;
    HiddenAtSignal = !Sender->isVisible();
    EXPECT_EQ(Sender, Launch.get());
    EXPECT_FALSE(TimerRuns(*Sender, "AnimationTimer"));
    EXPECT_FALSE(TimerRuns(*Sender, "CountdownTimer"));
  }

  // The order the design window uses: prepare first, then show. Showing is needed, since a window
  // that was never shown would pass the "hidden" checks by itself. Without fuel nothing cuts the
  // engine before separation.
  void Visit() {
    Prepare(1000, 40000, 0, 0);
    Launch->show();
  }

  int Continues = 0;
  int Backs = 0;
  // Holds the visibility at the latest signal; it starts as false so that a missing signal cannot
  // pass for a hidden window.
  bool HiddenAtSignal = false;
};

TEST_F(HandOverTest, ContinueIsOfferedOnlyFromSeparationAndEndsTheVisitWithOneSignal) {
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  Visit();
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  EXPECT_TRUE(IsShown(*Launch, "ContinueButton"));
  Launch->ContinueClick();
  EXPECT_EQ(Continues, 1);
  // Continuing hides the window too, and that must not be reported as going back to the design.
  EXPECT_EQ(Backs, 0);
  EXPECT_TRUE(HiddenAtSignal);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_TRUE(Launch->Flight().ThrustersDetached()); // the flight state is left as it was
}

TEST_F(HandOverTest, BackDuringTheCountdownStopsItAndSignalsOnce) {
  Visit();
  Launch->CountdownTimerTimer();
  Launch->BackClick();
  EXPECT_EQ(Backs, 1);
  EXPECT_EQ(Continues, 0);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  // Leaving stops the countdown but does not rewind it; only a reset or a new launch puts it back
  // to "10".
  EXPECT_EQ(CountdownText(Launch->Flight()), "9");
}

// Closing the window from outside, as the title bar does, goes through Qt's close event. It must
// stop the flight, hide the window and send a single back signal, just as the button does.
TEST_F(HandOverTest, TheCloseCommandBehavesAsTheBackButton) {
  Visit();
  FinishCountdown();
  Tick(Step32);
  EXPECT_TRUE(Launch->close());
  EXPECT_EQ(Backs, 1);
  EXPECT_EQ(Continues, 0);
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
}

TEST_F(HandOverTest, WithNobodyListeningTheWindowStillStopsAndHides) {
  // The null receiver and method act as wildcards, so each connection to the signal goes,
  // including those made in the constructor.
  QObject::disconnect(Launch.get(), &TfrmLaunch::OnContinue, nullptr, nullptr);
  QObject::disconnect(Launch.get(), &TfrmLaunch::OnBackToDesign, nullptr, nullptr);
  Visit();
  Launch->BackClick();
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "CountdownTimer"));
  // The same window must be usable again after it has been left, this time by way of the continue
  // button.
  Visit();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  Launch->ContinueClick();
  EXPECT_FALSE(Launch->isVisible());
  EXPECT_FALSE(TimerRuns(*Launch, "AnimationTimer"));
}

TEST_F(HandOverTest, ASecondVisitReloadsPicturesRefillsTheNewTankAndCountsDownAgain) {
  Visit();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().ThrustersDetached(); });
  Launch->BackClick();
  // A new tank size and another hull show that the second launch takes over the new values instead
  // of keeping the first ones.
  Launch->PrepareLaunch(1000, 40000, 75, 1, "OtherHull.png", "Booster.png");
  Launch->show();
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 75);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 75);
  EXPECT_EQ(CountdownText(Launch->Flight()), "10");
  EXPECT_TRUE(TimerRuns(*Launch, "CountdownTimer"));
  EXPECT_FALSE(IsShown(*Launch, "ContinueButton"));
  EXPECT_EQ(Launch->Flight().Altitude(), 0);
  // The point lies half way across the 900 px wide scene, on the hull, so its colour tells which
  // picture has been loaded.
  EXPECT_EQ(Launch->ComposeSceneFrame().pixelColor(450, 250), OtherHullColor);
  EXPECT_EQ(Backs, 1);
}

// What the design window does: hand over, show, count down, fly to separation, continue.
TEST_F(HandOverTest, AWholeVisitFromHandOverToTheMoon) {
  Visit();
  int CountSteps = 0;
  // The limit of 100 keeps the test from hanging should the countdown never stop its timer.
  while (TimerRuns(*Launch, "CountdownTimer") && CountSteps < 100) {
    Launch->CountdownTimerTimer();
    ++CountSteps;
  }
  // Ten steps from "9" to "0" and eight for the flashes of "LIFTOFF!".
  EXPECT_EQ(CountSteps, 18);
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  FlyUntil([this] { return IsShown(*Launch, "ContinueButton"); }, 0.016);
  ASSERT_TRUE(IsShown(*Launch, "ContinueButton"));
  Launch->ContinueClick();
  EXPECT_EQ(Continues, 1);
  EXPECT_EQ(Backs, 0);
}

// ---- Fast-forward ------------------------------------------------------------------------------

void PressKey(QWidget* Window, Qt::Key Key) {
  QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
  QApplication::sendEvent(Window, &Press);
  // The release belongs to the press: without it the next press would look like the same key still
  // held down.
  QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
  QApplication::sendEvent(Window, &Release);
}

// Fast-forward flies each tick four times over, in steps as long as at normal speed: the climb
// reaches separation at the same simulated time, height, speed and fuel in a quarter of the ticks.
TEST_F(LaunchTest, FastForwardReachesSeparationAsTheNormalClimbDoesInAQuarterOfTheTicks) {
  TLaunchRig Normal;
  // Separation comes after about 77.3 s, when 12 gal/s have used some 928 of the 3,000 gallons, so
  // the engine burns throughout and fuel can be compared as well.
  Prepare(120000, 2400000, 3000, 12);
  Normal.Prepare(120000, 2400000, 3000, 12);
  FinishCountdown();
  Normal.FinishCountdown();
  auto* Fast = FindByText<QPushButton>(Launch.get(), "Fast x4");
  ASSERT_NE(Fast, nullptr);
  Fast->click();
  ASSERT_TRUE(Launch->Flight().FastForward());
  const int FastTicks = FlyUntil([this] { return Launch->Flight().ThrustersDetached(); }, Step64);
  const int NormalTicks =
      Normal.FlyUntil([&Normal] { return Normal.Launch->Flight().ThrustersDetached(); }, Step64);
  ASSERT_TRUE(Launch->Flight().ThrustersDetached());
  // Division rounded up, since separation may fall inside the last fast tick: 4,951 normal ticks
  // make (4,951 + 3) / 4 = 1,238 fast ones.
  EXPECT_EQ(FastTicks, (NormalTicks + 3) / 4);
  const TFlightEvent& FastSeparation = Launch->Flight().Record().Events.back();
  const TFlightEvent& NormalSeparation = Normal.Launch->Flight().Record().Events.back();
  ASSERT_EQ(FastSeparation.Kind, ekBoosterSeparation);
  ASSERT_EQ(NormalSeparation.Kind, ekBoosterSeparation);
  // Strict equality holds because both flights add up the same steps of 1/64 s in the same order.
  // One long step of 4/64 s would break it.
  EXPECT_EQ(FastSeparation.TimeS, NormalSeparation.TimeS);
  EXPECT_EQ(FastSeparation.AltitudeM, NormalSeparation.AltitudeM);
  EXPECT_EQ(FastSeparation.VerticalSpeedMPerS, NormalSeparation.VerticalSpeedMPerS);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(),
            ProgressBar(*Normal.Launch, "TankBar").value()); // no fuel burns after separation
  EXPECT_LT(ProgressBar(*Launch, "TankBar").value(), 3000);
}

TEST_F(LaunchTest, TheFKeySwitchesFastForwardOnAndOffAsTheButtonShows) {
  auto* Fast = FindByText<QPushButton>(Launch.get(), "Fast x4");
  ASSERT_NE(Fast, nullptr);
  PressKey(Launch.get(), Qt::Key_F);
  EXPECT_TRUE(Launch->Flight().FastForward());
  EXPECT_TRUE(Fast->isChecked());
  // Moves the clock on so that the second press counts as a new one. Presses that follow a release
  // too closely are taken for the repeats of a held key, as the next test shows.
  Now += 1;
  PressKey(Launch.get(), Qt::Key_F);
  EXPECT_FALSE(Launch->Flight().FastForward());
  EXPECT_FALSE(Fast->isChecked());
}

// A held F repeats on X11 as releases and presses that Qt does not always mark as repeats: still
// one press.
TEST_F(LaunchTest, AHeldFKeySwitchesFastForwardOnce) {
  Now += 1;
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
  QApplication::sendEvent(Launch.get(), &Press);
  for (int Repeat = 0; Repeat < 10; ++Repeat) {
    // The clock moves before each pair, and release and press then share the same instant. That
    // missing gap is what marks the pair as a repeat, since the events themselves carry no repeat
    // flag.
    Now += 0.04;
    QKeyEvent Released(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier);
    QApplication::sendEvent(Launch.get(), &Released);
    QKeyEvent Pressed(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier);
    QApplication::sendEvent(Launch.get(), &Pressed);
    // Checked on each round, because a switch at each press would turn fast-forward off and on
    // again and could end in the right state by chance.
    EXPECT_TRUE(Launch->Flight().FastForward()) << "repeat " << Repeat;
  }
}

// The back button is derived from the Start and Reset buttons: under both and as wide as both.
TEST_F(LaunchTest, TheWindowIsLaidOutAsDesigned) {
  Launch->show();
  EXPECT_EQ(Launch->windowTitle(), QStringLiteral("Orbivane | Launch"));
  EXPECT_EQ(Launch->size(), QSize(900, 650));
  struct TButtonCase {
    const char* Text;
    QRect Place;
    bool OnPanel;
  };
  // The back button's width follows from the other two: Reset ends at 788 + 88 = 876, and 876 -
  // 688 = 188.
  const std::vector<TButtonCase> Buttons = {
      {"Start", QRect(688, 30, 88, 34), true},
      {"Reset", QRect(788, 30, 88, 34), true},
      {"< Back to design", QRect(688, 70, 188, 28), true},
      {"Orbit reached: continue to the Moon >", QRect(20, 572, 330, 48), false},
  };
  for (const TButtonCase& Case : Buttons) {
    SCOPED_TRACE(Case.Text);
    auto* Button = FindByText<QPushButton>(Launch.get(), Case.Text);
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->geometry(), Case.Place);
    // The buttons of the panel are children of another widget, and their positions count from its
    // corner; the continue button sits directly on the window.
    EXPECT_EQ(Button->parentWidget() != Launch.get(), Case.OnPanel);
  }
  const QFont ContinueFont =
      FindByText<QPushButton>(Launch.get(), "Orbit reached: continue to the Moon >")->font();
  EXPECT_EQ(ContinueFont.pointSize(), 11);
  EXPECT_TRUE(ContinueFont.bold());

  struct TLabelCase {
    const char* Text;
    QPoint Place;
    int PixelHeight;
    bool Bold;
    QColor Color;
  };
  const QColor Navy(0, 0, 128);
  // These are the texts of a window without a design, and labels are looked up by their text, so a
  // changed wording fails here as a missing label.
  const std::vector<TLabelCase> Labels = {
      {"ORBIVANE | LAUNCH", QPoint(18, 12), 19, true, Navy},
      {"Thrust must exceed rocket weight (mass x 9.81 N) to lift off. No drag model.", QPoint(20, 42), 12,
       false, QColor(128, 128, 128)},
      {"Distance up: 0.00 ft", QPoint(20, 76), 13, true, Navy},
      {"Speed: 0.00 m/s", QPoint(190, 76), 13, true, Navy},
      {"Net accel: 0.00 m/s^2", QPoint(345, 76), 13, true, Navy},
  };
  for (const TLabelCase& Case : Labels) {
    SCOPED_TRACE(Case.Text);
    auto* Label = FindByText<QLabel>(Launch.get(), Case.Text);
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->pos(), Case.Place);
    EXPECT_EQ(Label->font().pixelSize(), Case.PixelHeight);
    EXPECT_EQ(Label->font().bold(), Case.Bold);
    EXPECT_EQ(Label->palette().color(QPalette::WindowText), Case.Color);
  }
  Launch->hide();
}

// High above separation height the readings grow wider than the gaps the design leaves between
// them: each then moves right of the one before it instead of running into it.
TEST_F(LaunchTest, LongTelemetryReadingsDoNotRunIntoEachOther) {
  // A thrust of 1e9 N on 1000 kg gives almost 1,000,000 m/s^2. Separation comes within a quarter
  // of a second, and the speed then reached carries the rocket to ten million feet in about 12 s.
  Prepare(1000, 1e9, 0, 0);
  Launch->show();
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() * MetersToFeet >= 1e7; });
  // The labels are found by what they show at this moment; the pointers remain good when the reset
  // changes the texts.
  auto* Altitude = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "AltitudeLabel").c_str());
  auto* Speed = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "VelocityLabel").c_str());
  auto* Acceleration = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "AccelerationLabel").c_str());
  ASSERT_TRUE(Altitude && Speed && Acceleration);
  // Confirms that the readings really reach the designed places of their neighbours at 190 and
  // 345. With a narrower font nothing would have to move and the checks below would prove nothing.
  ASSERT_GT(Altitude->x() + Altitude->sizeHint().width(), 190) << "the case this test is about";
  ASSERT_GT(Speed->x() + Speed->sizeHint().width(), 345);
  EXPECT_GT(Speed->x(), Altitude->geometry().right());
  EXPECT_GT(Acceleration->x(), Speed->geometry().right());
  EXPECT_EQ(Speed->y(), Altitude->y());
  Launch->ResetButtonClick();
  // With short readings the labels must return to their designed places and not stay where the
  // long ones pushed them.
  EXPECT_EQ(Speed->pos(), QPoint(190, 76));
  EXPECT_EQ(Acceleration->pos(), QPoint(345, 76));
  Launch->hide();
}

// Clouds scroll only between 1,500 and 12,000 m and come back above the top edge once they pass
// 60 px below the scene; stars scroll always and wrap around the scene's height.
TEST_F(LaunchTest, CloudsAndStarsScrollWithTheClimbAndComeBackFromTheTop) {
  Prepare(1000, 30000, 0, 0);
  FinishCountdown();
  // The scene is 900 px wide and 542 px high: the window's 650 px less 108.
  const int W = 900;
  const int H = 542;
  const auto Scales = [this] {
    std::vector<double> Result;
    for (const TCloud& Cloud : Launch->Scenery().Clouds()) {
      Result.push_back(Cloud.Scale);
    }
    return Result;
  };
  const std::vector<double> CloudScales = Scales();
  // Copies of the scenery as it was before the tick, renewed at the end of each round, because
  // each expected position builds on the one before.
  auto Clouds = Launch->Scenery().Clouds();
  auto Stars = Launch->Scenery().Stars();
  int Respawns = 0;
  bool StarsMovedBelowClouds = false;
  while (Launch->Flight().Altitude() < 13000) {
    const double Before = Launch->Flight().Altitude();
    // 1/16 s is longer than the 0.05 s cap, so each tick flies 0.05 s. The test therefore measures
    // the climb from the heights instead of computing it from the tick.
    Tick(1.0 / 16);
    const double After = Launch->Flight().Altitude();
    // The scene moves 0.15 px for each metre climbed, the clouds by all of it and the stars by
    // 0.35 of it, which makes them look farther away.
    const double SceneDelta = (After - Before) * 0.15;
    for (size_t I = 0; I < Clouds.size(); ++I) {
      const TCloud& Cloud = Launch->Scenery().Clouds()[I];
      // The height at the end of the tick decides, 1,500 m included and 12,000 m not. Outside that
      // band the clouds must keep their exact place.
      if (After < 1500 || After >= 12000) {
        ASSERT_EQ(Cloud.Y, Clouds[I].Y) << "cloud " << I << " moved at " << After << " m";
        ASSERT_EQ(Cloud.X, Clouds[I].X);
      } else if (Clouds[I].Y + SceneDelta > H + 60) {
        ++Respawns;
        // A cloud that comes back gets a whole-pixel height between -259 and -80 and a new place
        // across the width, so it enters from above the scene instead of popping up inside it.
        ASSERT_EQ(Cloud.Y, std::floor(Cloud.Y));
        ASSERT_LE(Cloud.Y, -80);
        ASSERT_GE(Cloud.Y, -259);
        ASSERT_GE(Cloud.X, 0);
        ASSERT_LT(Cloud.X, W);
      } else {
        ASSERT_DOUBLE_EQ(Cloud.Y, Clouds[I].Y + SceneDelta);
        ASSERT_EQ(Cloud.X, Clouds[I].X);
      }
    }
    for (size_t I = 0; I < Stars.size(); ++I) {
      const double Moved = Stars[I].Y + SceneDelta * 0.35;
      // One subtraction is enough: even near 13,000 m a star moves only about 2 px in a tick. The
      // part beyond the edge is kept, so the stars do not bunch up at the top.
      const double Expected = Moved > H ? Moved - H : Moved;
      ASSERT_DOUBLE_EQ(Launch->Scenery().Stars()[I].Y, Expected) << "star " << I << " at " << After << " m";
      // Remembers that stars moved while the rocket was still below the clouds' band, which shows
      // that they are not tied to it.
      StarsMovedBelowClouds =
          StarsMovedBelowClouds || (After < 1500 && Launch->Scenery().Stars()[I].Y != Stars[I].Y);
    }
    Clouds = Launch->Scenery().Clouds();
    Stars = Launch->Scenery().Stars();
  }
  // The climb through the band scrolls the clouds by 10,500 x 0.15 = 1,575 px, far more than the
  // 602 px from the scene's top to the point where they come back.
  EXPECT_GE(Respawns, 10) << "every cloud passes the bottom edge during a climb of 10,500 m";
  EXPECT_TRUE(StarsMovedBelowClouds);
  // A cloud that comes back changes its place but not its size.
  EXPECT_EQ(Scales(), CloudScales);
}

// A reset scatters clouds and stars anew over the scene; their sizes stay.
TEST_F(LaunchTest, ResetScattersTheSceneryAnewAndKeepsItsSizes) {
  Prepare(1000, 30000, 0, 0);
  FinishCountdown();
  FlyUntil([this] { return Launch->Flight().Altitude() > 20000; });
  const auto Clouds = Launch->Scenery().Clouds();
  const auto Stars = Launch->Scenery().Stars();
  Launch->ResetButtonClick();
  // Counts clouds and stars that changed place. The new places are drawn anew and may happen to
  // equal the old ones, so the test asks for more than 40 moves and not for all of them.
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

// The continue button keeps to the lower left corner; the gauge, the fuel label and fast-forward to
// the lower right one, and the panel's buttons to the panel's right end.
TEST_F(LaunchTest, ResizingKeepsTheControlsInTheirCornersAndTheSceneWithTheClientArea) {
  auto* Continue = FindByText<QPushButton>(Launch.get(), "Orbit reached: continue to the Moon >");
  ASSERT_NE(Continue, nullptr);
  auto* Gauge = Launch->findChild<QProgressBar*>();
  ASSERT_NE(Gauge, nullptr);
  // The controls are found by text before the resize, and the same pointers are then measured
  // again.
  const std::vector<QWidget*> LowerRight = {
      Gauge, FindByText<QPushButton>(Launch.get(), "Fast x4"),
      FindByText<QLabel>(Launch.get(), ShownText(*Launch, "FuelLabel").c_str())};
  const std::vector<QWidget*> UpperRight = {FindByText<QPushButton>(Launch.get(), "Start"),
                                            FindByText<QPushButton>(Launch.get(), "Reset"),
                                            FindByText<QPushButton>(Launch.get(), "< Back to design")};
  const auto Places = [](const std::vector<QWidget*>& Controls) {
    std::vector<QPoint> Result;
    for (QWidget* Control : Controls) {
      // ASSERT macros cannot be used in a function that returns a value, so a missing control is
      // reported here and stands in the list as an empty point.
      EXPECT_NE(Control, nullptr);
      Result.push_back(Control ? Control->pos() : QPoint());
    }
    return Result;
  };
  // Takes the points by value, so the places noted before the resize remain as they were.
  const auto Moved = [](std::vector<QPoint> Points, int Dx, int Dy) {
    for (QPoint& P : Points) {
      P += QPoint(Dx, Dy);
    }
    return Points;
  };
  EXPECT_EQ(Continue->geometry(), QRect(20, 572, 330, 48));
  EXPECT_EQ(Launch->ComposeSceneFrame().size(), QSize(900, 542));
  const std::vector<QPoint> LowerRightPlaces = Places(LowerRight);
  const std::vector<QPoint> UpperRightPlaces = Places(UpperRight);
  // Qt holds back the resize event of a hidden window until it is shown, so the window must be
  // visible for the controls to follow at once.
  Launch->show();
  Launch->resize(1000, 800);
  // The button keeps its 650 - 572 = 78 px from the lower edge, and the scene leaves the same 650
  // - 542 = 108 px as before.
  EXPECT_EQ(Continue->geometry(), QRect(20, 800 - 78, 330, 48));
  EXPECT_EQ(Launch->ComposeSceneFrame().size(), QSize(1000, 800 - 108));
  // The window has grown by 100 px in width and 150 px in height. The lower right group follows
  // both, the panel's buttons only the width.
  EXPECT_EQ(Places(LowerRight), Moved(LowerRightPlaces, 100, 150));
  EXPECT_EQ(Places(UpperRight), Moved(UpperRightPlaces, 100, 0));
  Launch->hide();
}

} // namespace

// The fuel readings of the largest tank a part file may give are shown whole, inside the window,
// above the gauge, at the designed size and at the minimum.
TEST_F(LaunchTest, TheFuelReadingsOfTheLargestTankAreShownWhole) {
  Prepare(120000, 2400000, 10000000, 300);
  Launch->show();
  // Both sizes are read before the first resize, so the list still holds the designed size when
  // the loop changes the window.
  for (const QSize Size : {Launch->size(), Launch->minimumSize()}) {
    Launch->resize(Size);
    QCoreApplication::processEvents();
    auto* Readings = FindByText<QLabel>(Launch.get(), ShownText(*Launch, "FuelLabel").c_str());
    ASSERT_NE(Readings, nullptr);
    // A label narrower than its size hint cuts its text off, so this compares the room given with
    // the room the text needs.
    EXPECT_GE(Readings->width(), Readings->sizeHint().width()) << "cut short";
    EXPECT_LE(Readings->geometry().right(), Launch->rect().right()) << "past the window's edge";
    auto* Gauge = Launch->findChild<QProgressBar*>();
    ASSERT_NE(Gauge, nullptr);
    EXPECT_LE(Readings->geometry().bottom(), Gauge->geometry().top());
    // The text may shrink to fit into the window, but not below 9 px, where it would be hard to
    // read.
    EXPECT_GE(Readings->font().pixelSize(), 9);
  }
}
