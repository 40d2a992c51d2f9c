// The Moon flight window's pictures: the folders it looks in, the rocket found by path or name, and
// a missing or unreadable picture named with the folders searched.
#include "MissionPlan_u.h"
#include "MoonTestSupport.h"
#include "QtTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

// The order in FoldersWithBackground plays no part, as all of them are filled before the one
// lookup. A case with several folders shows which comes first in the search.
struct TLookupCase {
  std::vector<std::string> FoldersWithBackground; // relative to the temporary root
  std::string Expected;                           // relative to the temporary root; "" for none
};

class PictureFolderTest : public ::testing::TestWithParam<TLookupCase> {};

// The program lives in <root>/games/bin/ and was started in <root>/work/.
TEST_P(PictureFolderTest, FirstFolderHoldingTheBackgroundWins) {
  const TLookupCase Case = GetParam();
  QTemporaryDir Root;
  const std::string RootPath = Root.path().toStdString() + "/";
  const std::string Program = RootPath + "games/bin/";
  const std::string Working = RootPath + "work/";
  for (const std::string& Folder : Case.FoldersWithBackground) {
    const QString Path = QString::fromStdString(RootPath + Folder);
    // Opening a file for writing does not create its folders, so they are made first. The file
    // stays empty: the lookup has to find a background.png, not read it.
    QDir().mkpath(Path);
    QFile File(Path + "background.png");
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  }
  const std::string Found = MoonPictureFolderIn(Program, Working);
  EXPECT_EQ(Found, Case.Expected.empty() ? "" : RootPath + Case.Expected);
}

// Each of the six folders searched wins in one case. The last case but one fills Assets/ under the
// root and under work/, where nothing may be found: a plain Assets/ counts only beside the
// program.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PictureFolderTest,
    ::testing::Values(
        TLookupCase{{"games/bin/Assets/MoonMission/", "games/bin/Assets/", "Assets/MoonMission/"},
                    "games/bin/Assets/MoonMission/"},
        TLookupCase{{"games/bin/Assets/", "Assets/MoonMission/", "work/Assets/MoonMission/"},
                    "games/bin/Assets/"},
        TLookupCase{{"Assets/MoonMission/", "work/Assets/MoonMission/"}, "Assets/MoonMission/"},
        TLookupCase{{"work/Assets/MoonMission/", "games/share/orbivane/Assets/MoonMission/"},
                    "work/Assets/MoonMission/"},
        TLookupCase{{"games/bin/Win32/Debug/Assets/MoonMission/", "work/Assets/MoonMission/"},
                    "games/bin/Win32/Debug/Assets/MoonMission/"},
        TLookupCase{{"games/share/orbivane/Assets/MoonMission/"}, "games/share/orbivane/Assets/MoonMission/"},
        TLookupCase{{"Assets/", "work/Assets/"}, ""}, TLookupCase{{}, ""}));

// Whole lists are compared, so an added, missing or swapped folder fails. The third entry lies two
// levels above the program: /opt/games/bin/ gives /opt/Assets/MoonMission/.
TEST(PictureFolders, TodaysThreeComeFirstThenThePartFileFoldersWithTheInstalledDataLast) {
  const std::vector<std::string> Folders = MoonPictureFolders("/opt/games/bin/", "/home/pupil/");
  EXPECT_EQ(Folders,
            (std::vector<std::string>{
                "/opt/games/bin/Assets/MoonMission/", "/opt/games/bin/Assets/", "/opt/Assets/MoonMission/",
                "/opt/games/bin/Win32/Debug/Assets/MoonMission/", "/home/pupil/Assets/MoonMission/",
                InstalledDataFolder("/opt/games/bin/") + "Assets/MoonMission/"}));
}

struct TMissingPictureCase {
  std::string Picture;
  bool InEveryFolder; // the message names every folder searched, not just the one chosen
};

class MissingPictureTest : public ::testing::TestWithParam<TMissingPictureCase> {};

TEST_P(MissingPictureTest, EachMissingPictureStopsTheWindowNamingTheFileAndTheFoldersSearched) {
  const TMissingPictureCase Case = GetParam();
  TMoonFolder Folder;
  Folder.Remove("Assets/MoonMission/" + Case.Picture);
  std::string Folders = Folder.PictureFolder();
  // background.png decides which folder is used. Without it no folder is chosen and the message
  // lists all that were searched; the other four are missed in the folder already chosen, so only
  // that one is named.
  if (Case.InEveryFolder) {
    const std::string Program = Folder.ProgramFolder();
    // No starting folder is handed to the window here, so five folders are listed, not the six of
    // MoonPictureFolders above. Their order is part of the expected text.
    Folders = Program + "Assets/MoonMission/, " + Program + "Assets/, " + Folder.Root() +
              "Assets/MoonMission/, " + Program + "Win32/Debug/Assets/MoonMission/, " +
              InstalledDataFolder(Program) + "Assets/MoonMission/";
  }
  const std::string Message = "Game images were not found: " + Case.Picture + " is not in " + Folders + ".";
  // Counted first and compared at the end, so that a window left by an earlier test is not blamed
  // on this one.
  const qsizetype WindowsBefore = TopLevelWindows();
  try {
    TForm1 Form(nullptr, Folder.ProgramFolder());
    // Reached only if nothing was thrown. It records the failure and goes on, so the second way
    // into the flight is still tried.
    ADD_FAILURE() << "the window was built without " << Case.Picture;
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), Message);
  }
  try {
    ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_1_1.png", 100);
    ADD_FAILURE() << "the flight ran without " << Case.Picture;
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), Message);
  }
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPictureTest,
                         ::testing::Values(TMissingPictureCase{"rocket.png", false},
                                           TMissingPictureCase{"earth.png", false},
                                           TMissingPictureCase{"moon.png", false},
                                           TMissingPictureCase{"flag.png", false},
                                           TMissingPictureCase{"background.png", true}));

TEST(MissingPicture, APictureThatCannotBeReadIsNamedWithWhatIsWrong) {
  const std::pair<bool, const char*> Cases[] = {
      {false, "moon.png cannot be read (it is damaged or cut short)."},
      {true, "moon.png is a folder, not a file."},
  };
  for (const auto& [Folder, Says] : Cases) {
    TMoonFolder Copy;
    const std::string Moon = Copy.PictureFolder() + "moon.png";
    // TMoonFolder has already written a good moon.png, and a folder cannot be created while a file
    // has its name.
    std::filesystem::remove(Moon);
    if (Folder) {
      std::filesystem::create_directory(Moon);
    } else {
      // The bytes begin as a PNG file does and then break off. The unnamed stream closes at the
      // end of the statement, so the file is complete before the window reads it.
      std::ofstream(Moon, std::ios::binary) << "\x89PNG\r\n\x1a\n cut short";
    }
    try {
      TForm1 Form(nullptr, Copy.ProgramFolder());
      ADD_FAILURE() << "the window was built without a usable moon.png";
    } catch (const std::runtime_error& Error) {
      EXPECT_EQ(std::string(Error.what()), "Game images were not found: " + Copy.PictureFolder() + Says);
    }
  }
}

TEST(PictureFolders, TheFlightFindsItsPicturesInTheFolderItWasStartedIn) {
  TMoonFolder Elsewhere;
  TMoonFolder Started;
  // The other four pictures stay in Elsewhere. That folder must still be passed over as a whole,
  // and the full set in Started used.
  Elsewhere.Remove("Assets/MoonMission/background.png");
  TForm1 Form(nullptr, Elsewhere.ProgramFolder(), Started.ProgramFolder());
  EXPECT_EQ(Form.Flight().Stage(), fsReady);
}

struct TRocketCase {
  std::string Name; // "@" stands for the program folder
  bool Found;
};

class RocketImageTest : public ::testing::TestWithParam<TRocketCase> {};

TEST_P(RocketImageTest, RocketIsFoundByPathOrByBareNameInBaseModels) {
  const TRocketCase Case = GetParam();
  TMoonFlight Flight;
  std::string Name = Case.Name;
  // The temporary folder differs from test to test, so a case cannot hold a full path:
  // @Assets/x.png becomes the program folder followed by Assets/x.png. Emptiness is tested first
  // because front() needs at least one character.
  if (!Name.empty() && Name.front() == '@') {
    Name = Flight.Folder.ProgramFolder() + Name.substr(1);
  }
  if (Case.Found) {
    Flight->SetRocketImage(Name);
    Flight.Press(vkSpace);
    EXPECT_EQ(RgbAt(Flight.Paint(), 500, 501), "220,220,120") << "the hull picture replaces rocket.png";
  } else {
    try {
      Flight->SetRocketImage(Name);
      ADD_FAILURE() << "no error for " << Name;
    } catch (const std::runtime_error& Error) {
      EXPECT_EQ(std::string(Error.what()), "Selected rocket image was not found: " + Name);
    }
    // The same flight goes on after the error: a refused name must leave the picture loaded
    // earlier in use.
    Flight.Press(vkSpace);
    EXPECT_EQ(RgbAt(Flight.Paint(), 500, 501), "200,200,200") << "the old rocket stays";
  }
}

// The test folder has no elsewhere/, so that case succeeds through its file name alone, looked up
// in Base_Models. A full path to nothing.png fails because neither the path nor the bare name
// leads to a file.
INSTANTIATE_TEST_SUITE_P(Names, RocketImageTest,
                         ::testing::Values(TRocketCase{"Rocket_1_1.png", true},
                                           TRocketCase{"@Assets/Base_Models/Rocket_1_1.png", true},
                                           TRocketCase{"elsewhere/Rocket_1_1.png", true},
                                           TRocketCase{"Rocket_9_9.png", false},
                                           TRocketCase{"@Assets/MoonMission/nothing.png", false},
                                           TRocketCase{"", false}));

TEST(MissingPicture, AMissingRocketStopsShowOrbivaneMissionAndLeavesNoWindow) {
  TMoonFolder Folder;
  const qsizetype WindowsBefore = TopLevelWindows();
  try {
    ShowOrbivaneMissionFrom(Folder.ProgramFolder(), nullptr, "Rocket_9_9.png", 100);
    ADD_FAILURE() << "the flight ran without its rocket";
  } catch (const std::runtime_error& Error) {
    EXPECT_EQ(std::string(Error.what()), "Selected rocket image was not found: Rocket_9_9.png");
  }
  EXPECT_EQ(TopLevelWindows(), WindowsBefore);
}

TEST(ShowOrbivaneMission, FindsTheShippedPicturesNextToTheProgram) {
  // Each value starts out different from the one expected below, so a callback that never ran
  // cannot pass for an unflown mission.
  TMoonOutcome Outcome{true, true, 0};
  FlyOrbivaneMission(nullptr, "Rocket_2_2.png", 55,
                     [&Outcome](const TMoonOutcome& Ended) { Outcome = Ended; });
  auto* Form = qobject_cast<TForm1*>(QApplication::activeModalWidget());
  ASSERT_NE(Form, nullptr);
  PressKey(Form, Qt::Key_Escape);
  EXPECT_FALSE(Outcome.Flown);
  EXPECT_FALSE(Outcome.Landed);
  EXPECT_EQ(Outcome.FuelLeft, 55);
  // The test runs no event loop of its own here, so a deletion put off until then is carried out
  // by hand; a closed window still waiting for it would count as a top-level window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
