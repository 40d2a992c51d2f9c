// What the launch window shows of the figures it is handed: the design's in its help line and
// telemetry, the figures it refuses, and the extremes it flies.
#include "LaunchFixture.h"
#include "LaunchModelFixture.h"

#include <QProgressBar>

#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST_F(LaunchTest, PreparedWindowShowsTheDesignInTheHelpLineAndTelemetry) {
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

TEST_F(LaunchTest, AHugeTankIsClampedToTheGaugeAndBurnsWithoutOverflow) {
  Prepare(1000, 20000, 1e12, 1e300);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), INT_MAX);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), INT_MAX);
  EXPECT_EQ(ShownText(*Launch, "FuelLabel"), "Fuel: 2,147,483,647 / 2,147,483,647 US gal");
  FinishCountdown();
  Tick(Step32);
  EXPECT_EQ(ProgressBar(*Launch, "TankBar").value(), 0);
  EXPECT_EQ(ShownText(*Launch, "FlightStatusLabel"), "Engine cut-off: out of fuel");
}

// Whatever figures reach the window, it shows nothing absurd: figures it cannot fly are refused
// before anything changes.
TEST_F(LaunchTest, FiguresTheLaunchCannotFlyAreRefusedBeforeAnythingChanges) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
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
      EXPECT_EQ(Error.what(),
                EnglishText(LaunchFiguresProblem(Case.Mass, Case.Thrust, Case.Tank, Case.Rate)));
    }
    EXPECT_EQ(ShownTexts(*Launch), Texts);
    EXPECT_EQ(ProgressBar(*Launch, "TankBar").maximum(), 40);
    EXPECT_EQ(Launch->Flight().Acceleration(), 20000.0 / 1000 - 9.81);
    EXPECT_EQ(EnglishText(CountdownText(Launch->Flight())), "10");
  }
}

// The extremes the launch flies reach the window as the presenter tells them, the gauge too.
TEST_F(LaunchTest, TheExtremesTheLaunchFliesAreShownAsThePresenterTellsThem) {
  for (const TExtremeFigures& Case : ExtremeFigures) {
    SCOPED_TRACE(Case.Name);
    TLaunchRig Rig;
    Rig.Prepare(Case.Mass, Case.Thrust, Case.Tank, Case.Rate);
    Rig.FinishCountdown();
    Rig.Launch->FastButtonToggle(true);
    for (int I = 0; I < 600; ++I) { // two minutes
      Rig.Tick(MaxStepSeconds);
      ASSERT_TRUE(ShowsTheFlight(*Rig.Launch)) << "tick " << I;
    }
  }
}

} // namespace
