// The shipped pictures: each one decodes, is large enough for the size it is
// drawn at (at least twice, so it stays sharp, or exactly that size beside a
// sharper variant), is transparent around the drawing where it is drawn over a
// scene, and is not blank.
#include "MissionPlan_u.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

enum class TFrom { Assets, Sources };   // Assets/ next to the program, or the source tree
enum class TLook { OverScene, Opaque }; // drawn over a scene (transparent around) or a backdrop
enum class TSize { AtLeastTwice, Exactly };
// Hulls: flames are drawn just below the bottom centre, so the nozzle ends on the bottom row there.
// Boosters and the lander: their nozzles (one or two) end on the bottom row.
enum class TBottom { Free, NozzlesOnBottomRow, NozzleAtBottomCentre };

struct TPictureCase {
  const char* Name;
  TFrom From;
  const char* RelPath;
  int ShownWidth; // the largest size the game draws it at, in window pixels
  int ShownHeight;
  TSize Size;
  TLook Look;
  TBottom Bottom;
};

void PrintTo(const TPictureCase& Case, std::ostream* Out) {
  *Out << Case.RelPath;
}

std::string PathOf(const TPictureCase& Case) {
  if (Case.From == TFrom::Assets) {
    return AssetFile(Case.RelPath);
  }
  return std::string(ORBIVANE_SOURCE_DIR) + "/" + Case.RelPath;
}

// Share of pixels that are not (almost) fully transparent.
double CoveredShare(const QImage& Image) {
  long long Covered = 0;
  for (int Y = 0; Y < Image.height(); ++Y) {
    const QRgb* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
    for (int X = 0; X < Image.width(); ++X) {
      if (qAlpha(Line[X]) > 16) {
        ++Covered;
      }
    }
  }
  return static_cast<double>(Covered) / (static_cast<double>(Image.width()) * Image.height());
}

class AssetPictures : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(AssetPictures, DecodesAtSizeWithTransparencyWhereDrawnOverAScene) {
  const TPictureCase& Case = GetParam();
  const std::string Path = PathOf(Case);
  SCOPED_TRACE(Path);

  QImage Loaded(QString::fromStdString(Path));
  ASSERT_FALSE(Loaded.isNull()) << "does not decode";

  if (Case.Size == TSize::Exactly) {
    EXPECT_EQ(Loaded.width(), Case.ShownWidth);
    EXPECT_EQ(Loaded.height(), Case.ShownHeight);
  } else {
    EXPECT_GE(Loaded.width(), 2 * Case.ShownWidth);
    EXPECT_GE(Loaded.height(), 2 * Case.ShownHeight);
  }

  const QImage Image = Loaded.convertToFormat(QImage::Format_ARGB32);
  const QPoint Corners[] = {
      {0, 0}, {Image.width() - 1, 0}, {0, Image.height() - 1}, {Image.width() - 1, Image.height() - 1}};
  if (Case.Look == TLook::OverScene) {
    EXPECT_TRUE(Loaded.hasAlphaChannel()) << "drawn over a scene, so it needs an alpha channel";
    EXPECT_EQ(qAlpha(Image.pixel(0, 0)), 0) << "top left corner must be transparent";
    EXPECT_EQ(qAlpha(Image.pixel(Image.width() - 1, 0)), 0) << "top right corner must be transparent";
    // A drawing, not an empty or nearly empty canvas.
    EXPECT_GT(CoveredShare(Image), 0.05);
  } else {
    for (const QPoint& Corner : Corners) {
      EXPECT_EQ(qAlpha(Image.pixel(Corner)), 255)
          << "a backdrop is opaque, corner " << Corner.x() << "," << Corner.y();
    }
  }

  if (Case.Bottom != TBottom::Free) {
    const int Bottom = Image.height() - 1;
    const int Centre = Image.width() / 2;
    int BottomRowCovered = 0;
    for (int X = 0; X < Image.width(); ++X) {
      BottomRowCovered += qAlpha(Image.pixel(X, Bottom)) > 128 ? 1 : 0;
    }
    EXPECT_GT(BottomRowCovered, Image.width() / 10) << "the nozzle must reach the bottom row";
    if (Case.Bottom == TBottom::NozzleAtBottomCentre) {
      EXPECT_GT(qAlpha(Image.pixel(Centre, Bottom)), 128) << "the nozzle must end at the bottom centre";
    }
    int TopAlpha = 0;
    for (int Y = 0; Y < 4; ++Y) {
      TopAlpha = std::max(TopAlpha, qAlpha(Image.pixel(Centre, Y)));
    }
    EXPECT_GT(TopAlpha, 0) << "upright and filling the height: the nose tip is on the top rows";
  }
}

const TPictureCase Pictures[] = {
    // Hulls: stretched into 105 x 241 in the design window, 250 high (aspect kept) at launch.
    {"SmallHull", TFrom::Assets, "Assets/Base_Models/Rocket_1_1.png", 105, 250, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzleAtBottomCentre},
    {"MediumHull", TFrom::Assets, "Assets/Base_Models/Rocket_2_2.png", 105, 250, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzleAtBottomCentre},
    {"LargeHull", TFrom::Assets, "Assets/Base_Models/Rocket_3_3.png", 105, 250, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzleAtBottomCentre},
    // Boosters: 72 x 185 at launch, 67 x 113 in the design window.
    {"LightBooster", TFrom::Assets, "Assets/Thrusters/Thrust_1_1.png", 72, 185, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzlesOnBottomRow},
    {"MediumBooster", TFrom::Assets, "Assets/Thrusters/Thrust_2_2.png", 72, 185, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzlesOnBottomRow},
    {"HeavyBooster", TFrom::Assets, "Assets/Thrusters/Thrust_3_3.png", 72, 185, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::NozzlesOnBottomRow},
    // Moon flight.
    {"SpaceBackground", TFrom::Assets, "Assets/MoonMission/background.png", 1000, 700, TSize::Exactly,
     TLook::Opaque, TBottom::Free},
    {"Lander", TFrom::Assets, "Assets/MoonMission/rocket.png", 48, 64, TSize::AtLeastTwice, TLook::OverScene,
     TBottom::NozzlesOnBottomRow},
    {"Earth", TFrom::Assets, "Assets/MoonMission/earth.png", 54, 54, TSize::AtLeastTwice, TLook::OverScene,
     TBottom::Free},
    {"Moon", TFrom::Assets, "Assets/MoonMission/moon.png", 1024, 1024, TSize::Exactly, TLook::OverScene,
     TBottom::Free},
    {"Flag", TFrom::Assets, "Assets/MoonMission/flag.png", 210, 126, TSize::AtLeastTwice, TLook::OverScene,
     TBottom::Free},
    // Window art, built into the programs as resources: one at its picture box's size, read on
    // screens of pixel ratio 1, and the @2x one for the rest.
    {"StartBackground", TFrom::Sources, "app/resources/start_background.jpg", 633, 441, TSize::Exactly,
     TLook::Opaque, TBottom::Free},
    {"StartBackground2x", TFrom::Sources, "app/resources/start_background@2x.jpg", 624, 441,
     TSize::AtLeastTwice, TLook::Opaque, TBottom::Free},
    {"StartLogo", TFrom::Sources, "app/resources/start_logo.png", 585, 481, TSize::Exactly, TLook::OverScene,
     TBottom::Free},
    {"StartLogo2x", TFrom::Sources, "app/resources/start_logo@2x.png", 585, 481, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::Free},
    {"DesignBackground", TFrom::Sources, "design/resources/design_background.jpg", 649, 465, TSize::Exactly,
     TLook::Opaque, TBottom::Free},
    {"DesignBackground2x", TFrom::Sources, "design/resources/design_background@2x.jpg", 649, 465,
     TSize::AtLeastTwice, TLook::Opaque, TBottom::Free},
    {"DesignLogo", TFrom::Sources, "design/resources/design_logo.png", 441, 281, TSize::Exactly,
     TLook::OverScene, TBottom::Free},
    {"DesignLogo2x", TFrom::Sources, "design/resources/design_logo@2x.png", 441, 281, TSize::AtLeastTwice,
     TLook::OverScene, TBottom::Free},
};

INSTANTIATE_TEST_SUITE_P(Shipped, AssetPictures, ::testing::ValuesIn(Pictures),
                         [](const ::testing::TestParamInfo<TPictureCase>& Info) {
                           return std::string(Info.param.Name);
                         });

} // namespace
