// What the launch window shows of its flight, without a window: the telemetry and fuel readings in
// the player's number format.
#include "LaunchModelFixture.h"
#include "LaunchPresenter_u.h"
#include "LaunchRules_u.h"
#include "ReadableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LaunchPresenter, TelemetryInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  // The first string groups the thousands and the second marks the decimals, as 3.280,84 shows.
  const TNumberFormat Comma{".", ","};
  struct TCase {
    TNumberFormat Fmt;
    double AltitudeM, VelocityMPerS, AccelerationMPerS2, MassKg, ThrustN;
    struct {
      std::string Altitude, Velocity, Acceleration, Help;
    } Expected;
  };
  // The first two cases share their figures and differ only in format. 1,000 m / 0.3048 is
  // 3,280.84 ft; 120,000 kg weigh about 1,177 kN, and 2,400 / 1,177 gives a T/W of 2.04. In the
  // last case 0.05 kg weigh about half a newton, so 3,000 N are divided by 1 and the ratio reads
  // 3000.00, without grouping.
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
    EXPECT_EQ(EnglishText(Texts.Altitude), Case.Expected.Altitude);
    EXPECT_EQ(EnglishText(Texts.Velocity), Case.Expected.Velocity);
    EXPECT_EQ(EnglishText(Texts.Acceleration), Case.Expected.Acceleration);
    EXPECT_EQ(EnglishText(Texts.Help), Case.Expected.Help);
  }
  // The false flag is what empties the help line: the last case above also has zero altitude,
  // speed and acceleration, yet shows one.
  EXPECT_EQ(EnglishText(TelemetryTexts({0, 0, 0, false, 120000, 2400000}, Point).Help), "");
}

TEST(LaunchPresenter, FuelLabelInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  const TNumberFormat Comma{".", ","};
  EXPECT_EQ(EnglishText(FuelText(3000, 1250, 3000, Point)), "Fuel: 1,250 / 3,000 US gal");
  EXPECT_EQ(EnglishText(FuelText(3000, 1250, 3000, Comma)), "Fuel: 1.250 / 3.000 US gal");
  // A first figure of zero or less reads as no fuel loaded instead of as 0 / 0.
  EXPECT_EQ(EnglishText(FuelText(0, 0, 0, Point)), "Fuel: not loaded");
  EXPECT_EQ(EnglishText(FuelText(-4, 0, 0, Point)), "Fuel: not loaded");
}

// The extremes the launch flies, two minutes fast-forwarded in the longest steps: every text the
// window shows of the flight stays a readable figure.
TEST(LaunchPresenter, TheExtremesTheLaunchFliesKeepEveryTextReadable) {
  const TNumberFormat Fmt;
  for (const TExtremeFigures& Case : ExtremeFigures) {
    SCOPED_TRACE(Case.Name);
    // A new flight for each case, already past its countdown, so the first tick below flies.
    TFlownModel Model(Case.Mass, Case.Thrust, Case.Tank, Case.Rate);
    Model.Flight.SetFastForward(true);
    // Two minutes in 600 ticks means 0.2 s a tick; the count has to change along with
    // MaxStepSeconds.
    for (int I = 0; I < 600; ++I) { // two minutes
      Model.Tick(MaxStepSeconds);
      // The :: is needed because the variable being declared already hides the function of the
      // same name in its own initializer.
      const TTelemetryTexts Telemetry = ::Telemetry(Model.Flight, Fmt);
      for (const TMessage& Text :
           {Telemetry.Altitude, Telemetry.Velocity, Telemetry.Acceleration, Telemetry.Help,
            FuelLabel(Model.Flight, Fmt), StatusText(Model.Flight), SceneDescription(Model.Flight, Fmt)}) {
        // ASSERT leaves the test at the first unreadable text, which spares thousands of repeated
        // failures but also skips the remaining cases; the trace names the case it stopped in.
        ASSERT_TRUE(Readable(EnglishText(Text))) << "tick " << I;
      }
    }
  }
}

} // namespace
