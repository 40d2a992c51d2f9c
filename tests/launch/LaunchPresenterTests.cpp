// What the launch window shows of its flight, without a window: the telemetry and fuel readings in
// the player's number format.
#include "LaunchPresenter_u.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LaunchPresenter, TelemetryInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  const TNumberFormat Comma{".", ","};
  struct TCase {
    TNumberFormat Fmt;
    double AltitudeM, VelocityMPerS, AccelerationMPerS2, MassKg, ThrustN;
    struct {
      std::string Altitude, Velocity, Acceleration, Help;
    } Expected;
  };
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
  EXPECT_EQ(EnglishText(TelemetryTexts({0, 0, 0, false, 120000, 2400000}, Point).Help), "");
}

TEST(LaunchPresenter, FuelLabelInThePointAndTheCommaFormats) {
  const TNumberFormat Point;
  const TNumberFormat Comma{".", ","};
  EXPECT_EQ(EnglishText(FuelText(3000, 1250, 3000, Point)), "Fuel: 1,250 / 3,000 US gal");
  EXPECT_EQ(EnglishText(FuelText(3000, 1250, 3000, Comma)), "Fuel: 1.250 / 3.000 US gal");
  EXPECT_EQ(EnglishText(FuelText(0, 0, 0, Point)), "Fuel: not loaded");
  EXPECT_EQ(EnglishText(FuelText(-4, 0, 0, Point)), "Fuel: not loaded");
}

} // namespace
