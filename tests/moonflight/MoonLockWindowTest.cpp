// The lock window as the orbit shows it: a band around the target ring that covers exactly the
// altitudes the capture accepts, the window named in the status panel, and while the lock count
// stands still, the reason why. Every text of the status panel fits inside it.
#include "MoonFrame_u.h"
#include "MoonTestSupport.h"
#include "OrbitGuide_u.h"

#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

const QSize DesignSize(1000, 700);

std::vector<TMoonPart> PartsOf(TMoonFlight& Flight, QSize Size) {
  TMoonMeasures Measures;
  const TOrbitLayout Orbit = OrbitLayout(Size.width(), Size.height(), Flight->Flight().OrbitCaptured());
  return MoonFrameParts(Flight->Flight(), Size, Orbit, 0, Measures);
}

struct TShownText {
  std::string Characters;
  QRect Box;
};

std::vector<TShownText> TextsIn(const std::vector<TMoonPart>& Parts, const QRect& Panel) {
  std::vector<TShownText> Texts;
  for (const TMoonPart& Part : Parts) {
    if (const auto* Text = std::get_if<TTextPart>(&Part.Drawing)) {
      const QRect Box(Text->At, Text->Text->Laid.size().toSize());
      if (Panel.contains(Text->At)) {
        Texts.push_back({Text->Text->Characters, Box});
      }
    }
  }
  return Texts;
}

bool Shows(const std::vector<TShownText>& Texts, const std::string& Words) {
  for (const TShownText& Text : Texts) {
    if (Text.Characters.find(Words) != std::string::npos) {
      return true;
    }
  }
  return false;
}

} // namespace

class LockBandTest : public ::testing::TestWithParam<QSize> {};

// A rocket on the band's pixels is inside the lock window's altitudes, and one clearly off them is
// not, whatever size the orbit is drawn at.
TEST_P(LockBandTest, BandSpansTheAltitudesTheCaptureAccepts) {
  const TOrbitLayout Orbit = OrbitLayout(GetParam().width(), GetParam().height(), false);
  const double HalfWidth = Orbit.LockBandWidth() / 2.0;
  const double KmPerPixel =
      (OrbitSafeMaximum - OrbitSafeMinimum) / (Orbit.RadiusAt(140) - Orbit.RadiusAt(60));
  for (double Altitude = 94; Altitude <= 106; Altitude += 0.05) {
    const double Off = std::abs(Orbit.RadiusAt(Altitude) - Orbit.LockBandRadius());
    if (InLockWindow(Altitude, 0)) {
      EXPECT_LE(Off, HalfWidth) << Altitude << " km locks but is drawn off the band";
    } else if (std::abs(Altitude - OrbitTargetAltitude) > OrbitCaptureTolerance + KmPerPixel) {
      EXPECT_GT(Off, HalfWidth) << Altitude << " km cannot lock but is drawn on the band";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LockBandTest,
                         ::testing::Values(QSize(760, 660), DesignSize, QSize(1920, 1080),
                                           QSize(1280, 1024)));

// On a plain background the band tints the pixels between the target ring and the lock window's
// edges all the way round, and not those a few kilometres further out or in.
TEST(LockBand, IsDrawnAllRoundTheTargetAndNoFurther) {
  TMoonFlight Flight;
  BringTo(Flight, fsOrbit);
  const QImage Picture = Flight.Paint();
  const TOrbitLayout Orbit = OrbitLayout(Picture.width(), Picture.height(), false);
  const auto Tinted = [&](double Altitude) {
    int Count = 0;
    for (int Degrees = 0; Degrees < 360; Degrees += 5) {
      const double Angle = Degrees * std::numbers::pi / 180;
      const int Radius = Orbit.RadiusAt(Altitude);
      const QColor Pixel =
          Picture.pixelColor(Orbit.Centre.x() + static_cast<int>(std::lround(std::cos(Angle) * Radius)),
                             Orbit.Centre.y() + static_cast<int>(std::lround(std::sin(Angle) * Radius)));
      Count += Pixel.blue() > BackgroundColor.blue() + 40 ? 1 : 0;
    }
    return Count;
  };
  // The rocket, the Earth and the key line cover a few of the 72 places.
  EXPECT_GE(Tinted(OrbitTargetAltitude - OrbitCaptureTolerance / 2), 66);
  EXPECT_GE(Tinted(OrbitTargetAltitude + OrbitCaptureTolerance / 2), 66);
  EXPECT_LE(Tinted(OrbitTargetAltitude - 2.5 * OrbitCaptureTolerance), 18);
  EXPECT_LE(Tinted(OrbitTargetAltitude + 2.5 * OrbitCaptureTolerance), 18);
}

struct TLockStatusCase {
  const char* Name;
  double Altitude;
  double RadialSpeed;
  bool Captured;
  bool TooFar;  // the panel says the rocket is not within the window's altitudes
  bool TooFast; // ... or that it moves too fast
};

void PrintTo(const TLockStatusCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LockStatusTest : public ::testing::TestWithParam<TLockStatusCase> {};

TEST_P(LockStatusTest, PanelNamesTheWindowAndWhyTheCountStandsStill) {
  const TLockStatusCase Case = GetParam();
  TMoonFlight Flight;
  BringTo(Flight, fsOrbit);
  if (Case.Captured) {
    Flight->SetFlightValues({OrbitTargetAltitude, 0.012, 0, 0, 80});
    Flight.TickUntil([&] { return Flight->Flight().OrbitCaptured(); }, 200);
    ASSERT_TRUE(Flight->Flight().OrbitCaptured());
  }
  Flight->SetFlightValues({Case.Altitude, Case.RadialSpeed, 0, 0, 80});
  const std::vector<TShownText> Texts = TextsIn(PartsOf(Flight, DesignSize), OrbitStatusPanel);
  EXPECT_TRUE(Shows(Texts, EnglishText(LockWindowText())));
  EXPECT_EQ(Shows(Texts, "LOCK STABILITY"), !Case.Captured);
  EXPECT_EQ(Shows(Texts, "NOT COUNTING"), Case.TooFar || Case.TooFast);
  EXPECT_EQ(Shows(Texts, "NOT WITHIN"), Case.TooFar);
  EXPECT_EQ(Shows(Texts, "OVER"), Case.TooFast);
}

INSTANTIATE_TEST_SUITE_P(Orbits, LockStatusTest,
                         ::testing::Values(TLockStatusCase{"Inside", 100.5, 0.01, false, false, false},
                                           TLockStatusCase{"AtTheEdges", 102, -0.025, false, false, false},
                                           TLockStatusCase{"Below", 96, 0, false, true, false},
                                           TLockStatusCase{"InsideTooFast", 99, 0.05, false, false, true},
                                           TLockStatusCase{"FallingFarBelow", 90, -0.16, false, true, true},
                                           TLockStatusCase{"AboveRising", 103, 0.03, false, true, true},
                                           TLockStatusCase{"Captured", 100, 0, true, false, false}),
                         [](const ::testing::TestParamInfo<TLockStatusCase>& Info) {
                           return std::string(Info.param.Name);
                         });

class StatusPanelFitTest : public ::testing::TestWithParam<TFlightStage> {};

// The longest lines, the lock window's among them, stay inside the panel's outline. (On the pad the help
// box covers the panel.)
TEST_P(StatusPanelFitTest, EveryTextOfThePanelFitsInside) {
  TMoonFlight Flight;
  BringTo(Flight, GetParam());
  if (GetParam() == fsOrbit) {
    Flight->SetFlightValues({90, -0.16, 0, 0, 80});
  }
  const QRect Panel = GetParam() == fsOrbit ? OrbitStatusPanel : StatusPanel;
  const QRect Inside = Panel.adjusted(2, 2, -2, -2);
  const std::vector<TShownText> Texts = TextsIn(PartsOf(Flight, DesignSize), Panel);
  EXPECT_GE(Texts.size(), 4U);
  for (const TShownText& Text : Texts) {
    EXPECT_TRUE(Inside.contains(Text.Box)) << Text.Characters << " reaches past the panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StatusPanelFitTest,
                         ::testing::Values(fsLaunch, fsOrbit, fsLanding, fsLanded, fsCrashed));
