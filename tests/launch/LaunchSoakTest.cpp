// A launch left running for hours, through the window's own handlers and its hand-driven clock.
#include "LaunchFixture.h"
#include "ReadableText.h"

#include <QLabel>

#include <cmath>
#include <string>

namespace {

const QColor BlueStar(108, 199, 255);
const QColor WhiteStar(232, 244, 255);

int CountColor(const QImage& Frame, const QColor& Color) {
  const QRgb Wanted = Color.rgb();
  int Count = 0;
  for (int Y = 0; Y < Frame.height(); ++Y) {
    const auto* Line = reinterpret_cast<const QRgb*>(Frame.constScanLine(Y));
    Count += static_cast<int>(std::count(Line, Line + Frame.width(), Wanted));
  }
  return Count;
}

// Each telemetry reading lies within the panel that holds it.
::testing::AssertionResult ReadingsOnThePanel(TfrmLaunch& Launch) {
  for (const std::string& Text : {ShownText(Launch, "AltitudeLabel"), ShownText(Launch, "VelocityLabel"),
                                  ShownText(Launch, "AccelerationLabel"),
                                  ShownText(Launch, "FlightStatusLabel"), ShownText(Launch, "HelpLabel")}) {
    const auto* Label = FindByText<QLabel>(&Launch, Text.c_str());
    if (Label == nullptr) {
      return ::testing::AssertionFailure() << "no label reads \"" << Text << "\"";
    }
    if (!Label->parentWidget()->rect().contains(Label->geometry())) {
      return ::testing::AssertionFailure() << "\"" << Text << "\" runs off its panel";
    }
  }
  return ::testing::AssertionSuccess();
}

// The frame at this moment of the flight: the hull always in sight, every star within the scene
// and some of them shining once the sky is dark, the boosters drawn only until they fell out of it.
void CheckFrame(TfrmLaunch& Launch) {
  const QImage& Frame = Launch.ComposeSceneFrame();
  const TLaunchFlight& Flight = Launch.Flight();
  const int W = Frame.width();
  const int H = Frame.height();
  EXPECT_GT(CountColor(Frame, HullColor), 5000);
  for (const TStar& Star : Launch.Scenery().Stars()) {
    EXPECT_TRUE(Star.X >= 0 && Star.X < W && Star.Y >= 0 && Star.Y <= H) << Star.X << ", " << Star.Y;
  }
  if (Flight.Altitude() > 100000) {
    EXPECT_GT(CountColor(Frame, BlueStar) + CountColor(Frame, WhiteStar), 0);
  }
  const int BoosterPixels = CountColor(Frame, BoosterColor);
  if (Flight.ThrustersOutOfScene()) {
    EXPECT_EQ(BoosterPixels, 0);
    // They stopped where they left the scene, a step's fall below its bound at most.
    EXPECT_LT(Flight.ThrusterDriftY(), 2 * (H + ThrusterSpriteHeight) + 100);
  } else if (!Flight.ThrustersDetached()) {
    EXPECT_GT(BoosterPixels, 10000);
  }
}

// Three simulated hours, almost all of them after booster separation, at fast-forward with the
// longest ticks the flight takes; the texts are read after every tick and a frame is composed
// every simulated minute.
TEST_F(LaunchTest, ThreeHoursLeftRunningKeepEveryFigureReadableAndEverythingDrawnInTheScene) {
  Prepare(120000, 2400000, 30000, 6);
  Launch->show();
  FinishCountdown();
  Launch->FastButtonToggle(true);
  double NextFrameS = 0;
  int Frames = 0;
  while (Launch->Flight().FlightTime() < 3 * 3600) {
    Tick(MaxStepSeconds);
    for (const std::string& Text : ShownTexts(*Launch)) {
      ASSERT_TRUE(Readable(Text)) << "at " << Launch->Flight().FlightTime() << " s";
    }
    ASSERT_TRUE(std::isfinite(Launch->Flight().Altitude()) && std::isfinite(Launch->Flight().Velocity()));
    if (Launch->Flight().FlightTime() >= NextFrameS) {
      SCOPED_TRACE(::testing::Message() << "frame at " << Launch->Flight().FlightTime() << " s");
      CheckFrame(*Launch);
      ASSERT_TRUE(ReadingsOnThePanel(*Launch));
      ++Frames;
      NextFrameS += 60;
    }
  }
  EXPECT_TRUE(Launch->Flight().FlightRunning());
  EXPECT_TRUE(Launch->Flight().ThrustersDetached());
  EXPECT_TRUE(Launch->Flight().ThrustersOutOfScene());
  EXPECT_GE(Frames, 180);
  Launch->hide();
}

} // namespace
