// --check reads the part files as strictly as the game: each file the game refuses is one line that
// names the file, the line in it and what is wrong.
#include "AssetCheck_u.h"
#include "MissionPlan_u.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Copies the shipped assets into a temporary folder, checks that they pass, then overwrites some
// part files with text the game refuses and checks again. Each case holds the file to overwrite,
// its new text and the start of the complaint expected. The I-th problem is compared with the I-th
// case, so the table must stay in the order in which the check reports the files.
struct TCheckCase {
  const char* File;
  std::string Text;
  const char* Says; // what follows the file's full path on its line
};

TEST(AssetCheck, NamesEachRefusedPartFileWithItsLineAndReason) {
  const std::string Hull = "Space-ship: Small Scout Hull\nStructural mass: 16 t\nMaximum payload mass: 20 t\n"
                           "Fuel tank: 320,000 gal\nCost: $50,000,000\n";
  const TCheckCase Cases[] = {
      {"Rocket_1_1.txt", "Space-ship: X\nStructural mass: 1e308 t\nMaximum payload mass: 20 t\n",
       ": not a usable part file: line 2: the mass \"1e308 t\" is written with an exponent"},
      {"Rocket_2_2.txt", Hull + "Structural mass: 17 t\n",
       ": not a usable part file: line 6: the mass is given a second time (first on line 2)."},
      {"Rocket_3_3.txt", "Space-ship: X\nStructural mass: 16,5 t\n",
       ": not a usable part file: line 2: the mass \"16,5 t\" has a comma"},
      {"Thrust_1_1.txt", "Thruster: Light Booster\nMass: 6,000 kg\nThrust force: 0.4 MN\n",
       ": not a usable part file: line 3: the thrust \"0.4 MN\" is in a unit"},
      {"Thrust_2_2.txt", "Thruster: X\nMass: 6,000 kg\nThrust force: 400 kN\nCost: $16,000,000\n",
       ": not a usable part file: it gives no burn rate"},
      {"Thrust_3_3.txt", std::string(65 * 1024, 'x'), ": not a usable part file: it is larger than 64 KB"},
  };
  QTemporaryDir Copy;
  ASSERT_TRUE(Copy.isValid());
  // The closing slash is needed because the paths below are joined by plain addition.
  const std::string Folder = QDir(Copy.path()).absolutePath().toStdString() + "/";
  std::filesystem::copy(ProgramFolder() + "Assets", Folder + "Assets",
                        std::filesystem::copy_options::recursive);
  EXPECT_TRUE(CheckAssetsIn(Folder, Folder).Problems.empty()) << "the shipped files pass";
  for (const TCheckCase& Case : Cases) {
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // check reads it.
    std::ofstream(Folder + "Assets/TextFile/" + Case.File, std::ios::binary | std::ios::trunc) << Case.Text;
  }
  const TAssetCheck Check = CheckAssetsIn(Folder, Folder);
  // Stops the test on a different count, since the loop indexes Problems by the number of cases.
  ASSERT_EQ(Check.Problems.size(), std::size(Cases));
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const std::string Start = Folder + "Assets/TextFile/" + Cases[I].File + Cases[I].Says;
    EXPECT_TRUE(Check.Problems[I].starts_with(Start)) << Check.Problems[I];
  }
}

} // namespace
