/*
 * Follows a part file from raw text to a usable record, and then the search for the file itself.
 * The first tests feed strings to the value splitter, the line parser and the line splitter, so no
 * disk is involved. The next ones write real files below the program's folder and read them back,
 * checking both the record and the reason a file is refused. The last group builds a temporary
 * folder tree and checks which candidate path wins. Both fixtures put the process id into their
 * names and delete what they made after each test.
 */
#include "MissionPlan_u.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Number and UnitName are also compared when Result is false, because the splitter sets both
// outputs on failure too.
struct TSplitCase {
  const char* Text;
  bool Result;
  double Number;
  const char* UnitName;
};

TEST(SplitValue, SeparatesNumberAndUnit) {
  // 400 nines exceed the largest double, about 1.8e308, so the value counts as unreadable instead
  // of becoming infinite. The string has to outlive the table, which keeps only a pointer to its
  // characters.
  const std::string TooLargeForADouble(400, '9');
  // Commas and blanks are dropped before the number is read, so "2,5 t" is 25, not 2.5. The unit
  // comes back in lower case without blanks. A minus sign is not part of a number: "-5 kg" has no
  // number at all and lands whole in the unit as "-5kg".
  const TSplitCase Cases[] = {
      {"1,250 kg", true, 1250, "kg"},
      {"1 250 kg", true, 1250, "kg"},
      {"2,5 t", true, 25, "t"},
      {"$120,000,000", true, 120000000, ""},
      {"1,000 gal/s", true, 1000, "gal/s"},
      {"1500 kN (sea level)", true, 1500, "kn(sealevel)"},
      {"\t42.5\tT", true, 42.5, "t"},
      {"1.2.3", false, 0, ""},
      {"-5 kg", false, 0, "-5kg"},
      {"kg", false, 0, "kg"},
      {"", false, 0, ""},
      {".", false, 0, ""},
      {TooLargeForADouble.c_str(), false, 0, ""},
  };
  for (const TSplitCase& Case : Cases) {
    // Values that no case expects, so an output the splitter forgot to set would show up.
    double Value = -1;
    std::string UnitName = "stale";
    EXPECT_EQ(SplitValue(Case.Text, Value, UnitName), Case.Result) << Case.Text;
    EXPECT_DOUBLE_EQ(Value, Case.Number) << Case.Text;
    EXPECT_EQ(UnitName, Case.UnitName) << Case.Text;
  }
}

TEST(SplitValue, ReadsThePointWhateverTheLocale) {
  double Value = 0;
  std::string UnitName;
  ASSERT_TRUE(SplitValue("0.25 gal/s", Value, UnitName));
  EXPECT_DOUBLE_EQ(Value, 0.25);
}

struct TLineCase {
  const char* Line;
  // A pointer to a member lets one table check different fields of the record; each case looks at
  // its own field only.
  double TPartSpec::*Field;
  double Expected;
};

TEST(PartFileLines, EachKnownKeyFillsItsField) {
  // A unit the parser does not know is ignored and the number is taken in the field's plain unit:
  // "40 tonnes" is 40 kg and "1500 kN (sea level)" is 1500 N. A payload without a unit is in
  // tonnes. Costs are kept in millions, so "$45 M" is 45 / 1,000,000 = 0.000045. Keys ignore case
  // and outer blanks but must otherwise match exactly: a hyphen or a double blank makes "Fuel
  // tank" unknown and leaves 0.
  const TLineCase Cases[] = {
      {"Mass: 40 tonnes", &TPartSpec::MassKg, 40},
      {"Structural mass: 42 T", &TPartSpec::MassKg, 42000},
      {"  MASS  :  7 t ", &TPartSpec::MassKg, 7000},
      {"Maximum payload mass: 8000 kg", &TPartSpec::MaxPayloadT, 8},
      {"Maximum payload mass: 8", &TPartSpec::MaxPayloadT, 8},
      {"Thrust force: 1500 kN", &TPartSpec::ThrustN, 1500000},
      {"Thrust force: 1500 N", &TPartSpec::ThrustN, 1500},
      {"Thrust force: 1500 kN (sea level)", &TPartSpec::ThrustN, 1500},
      {"Cost: 0", &TPartSpec::CostM, 0},
      {"Cost: $45 M", &TPartSpec::CostM, 0.000045},
      {"Cost: $120,000,000", &TPartSpec::CostM, 120},
      {"Fuel Tank: 500", &TPartSpec::FuelGal, 500},
      {"Fuel-tank: 500", &TPartSpec::FuelGal, 0},
      {"Fuel  tank: 500", &TPartSpec::FuelGal, 0},
      {"Fuel tank: 1.2.3", &TPartSpec::FuelGal, 0},
      {"Fuel consumption rate: 1,000 gal/s", &TPartSpec::BurnGalPerS, 1000},
      {"Fuel tank 500", &TPartSpec::FuelGal, 0},
  };
  for (const TLineCase& Case : Cases) {
    const TPartSpec Spec = ParsePartLines({Case.Line});
    EXPECT_DOUBLE_EQ(Spec.*Case.Field, Case.Expected) << Case.Line;
  }
}

TEST(PartFileLines, NamesSplitAtTheFirstColonAndTheLastLineWins) {
  EXPECT_EQ(ParsePartLines({"Name: A: B"}).Name, "A: B");
  // "Space-ship" and "Thruster" fill the same name, "Mass" and "Structural mass" the same mass.
  // The mass goes from 1000 to 2000 to 3 kg, so order in the file decides, not which key was used.
  const TPartSpec Spec = ParsePartLines(
      {"Space-ship: Hull", "Thruster: Booster", "Mass: 1 t", "Structural mass: 2 t", "Mass: 3 kg"});
  EXPECT_EQ(Spec.Name, "Booster");
  EXPECT_DOUBLE_EQ(Spec.MassKg, 3);
}

TEST(PartFileLines, AnUnreadableValueKeepsTheEarlierOne) {
  const TPartSpec Spec = ParsePartLines({"Fuel tank: 500", "Fuel tank: -1", "Fuel tank: lots"});
  EXPECT_DOUBLE_EQ(Spec.FuelGal, 500);
}

TEST(PartFileLines, ANumberThatItsUnitMakesInfiniteIsUnreadable) {
  const std::string Ones = "1" + std::string(306, '0'); // 1e306: finite, but not a thousand times over
  struct TCase {
    std::string Line;
    double TPartSpec::*Field;
    double Expected;
  };
  // With kN or t the factor of 1000 would give 1e309 or more, beyond a double, so the line is
  // ignored. The same digits in N or kg need no factor and are kept.
  const TCase Cases[] = {
      {"Thrust force: " + Ones + " kN", &TPartSpec::ThrustN, 500},
      {"Mass: " + Ones + " t", &TPartSpec::MassKg, 500},
      {"Structural mass: " + Ones + "0 T", &TPartSpec::MassKg, 500},
      {"Thrust force: " + Ones + " N", &TPartSpec::ThrustN, 1e306},
      {"Mass: " + Ones + " kg", &TPartSpec::MassKg, 1e306},
  };
  for (const TCase& Case : Cases) {
    // Both fields start at 500, so an ignored line shows as 500 and cannot be mistaken for a field
    // reset to 0.
    const TPartSpec Spec = ParsePartLines({"Thrust force: 500 N", "Mass: 500 kg", Case.Line});
    EXPECT_DOUBLE_EQ(Spec.*Case.Field, Case.Expected) << Case.Line.substr(0, 20);
  }
}

TEST(SplitLines, AcceptsEveryLineEndAndDropsTheByteOrderMark) {
  // The pair \r\n ends one line, not two, while a lone \n or a lone \r each end one as well. With
  // the byte order mark left in, the first key would not be recognised.
  EXPECT_EQ(SplitLines("\xEF\xBB\xBFMass: 1\r\nCost: 2\nName: x\rLast"),
            (std::vector<std::string>{"Mass: 1", "Cost: 2", "Name: x", "Last"}));
  // An empty line in the middle is kept, so line numbers stay true, but a line end at the very end
  // of the text adds no further line.
  EXPECT_EQ(SplitLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

// Writes a part file next to the test program, under a name no other test uses.
class PartFileOnDisk : public testing::Test {
protected:
  // The process id keeps test programs that run at the same time from overwriting each other's
  // file.
  std::string FileName = "PartFileTest_" + std::to_string(getpid()) + ".txt";
  fs::path PathOf() const { return fs::path(ProgramFolder()) / "Assets/TextFile" / FileName; }
  void Write(const std::string& Text) const {
    fs::create_directories(PathOf().parent_path());
    // Binary mode writes the line ends exactly as given on every platform. The stream is a
    // temporary that closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(PathOf(), std::ios::binary) << Text;
  }
  // Removing a file that is already gone is no error, which a test that deletes it itself relies
  // on.
  void TearDown() override { fs::remove(PathOf()); }
};

TEST_F(PartFileOnDisk, ReadsTheExampleHull) {
  Write("MEDIUM HULL - SPEC SHEET\r\nSpace-ship: Medium Hull\r\nStructural mass: 42 t\r\n"
        "Maximum payload mass: 40 t\r\nFuel tank: 520,000 gal\r\nCost: $120,000,000\r\n");
  TPartSpec Spec;
  ASSERT_TRUE(LoadPartSpec(FileName, Spec));
  EXPECT_EQ(Spec.Name, "Medium Hull");
  EXPECT_DOUBLE_EQ(Spec.MassKg, 42000);
  EXPECT_DOUBLE_EQ(Spec.MaxPayloadT, 40);
  EXPECT_DOUBLE_EQ(Spec.FuelGal, 520000);
  // A hull file gives no thrust, and a field without a line stays at zero.
  EXPECT_DOUBLE_EQ(Spec.ThrustN, 0);
  EXPECT_DOUBLE_EQ(Spec.CostM, 120);
}

TEST_F(PartFileOnDisk, ReadsTheExampleThruster) {
  Write("Thruster: Twin-Chamber Booster\nMass: 21,000 kg\nThrust force: 1,150 kN\n"
        "Fuel consumption rate: 1,000 gal/s\nCost: $25,000,000\n");
  TPartSpec Spec;
  ASSERT_TRUE(LoadPartSpec(FileName, Spec));
  EXPECT_EQ(Spec.Name, "Twin-Chamber Booster");
  EXPECT_DOUBLE_EQ(Spec.MassKg, 21000);
  EXPECT_DOUBLE_EQ(Spec.ThrustN, 1150000);
  EXPECT_DOUBLE_EQ(Spec.BurnGalPerS, 1000);
  EXPECT_DOUBLE_EQ(Spec.CostM, 25);
}

TEST_F(PartFileOnDisk, RefusesAFileWithoutMassOrCostButKeepsWhatItRead) {
  // A cost of 0 counts as no cost. The name is still filled in when loading fails, so a caller can
  // say which part was refused.
  const std::pair<const char*, const char*> Cases[] = {
      {"no colon anywhere\njust words", ""},
      {"Name: Free Hull\nMass: 5 t\nCost: 0", "Free Hull"},
      {"Name: Ghost\nCost: $1,000,000", "Ghost"},
  };
  for (const auto& [Text, Name] : Cases) {
    Write(Text);
    TPartSpec Spec;
    EXPECT_FALSE(LoadPartSpec(FileName, Spec)) << Text;
    EXPECT_EQ(Spec.Name, Name);
  }
}

TEST_F(PartFileOnDisk, TellsWhyAFileCannotBeUsed) {
  const std::string Path = PathOf().generic_string();
  // "Co" stands for a file cut off in mid-line: without a colon it is no field, so only the cost
  // is lacking. A mass of 0 is treated like a missing one. An empty file exists and so is not
  // psMissing.
  const std::pair<const char*, TPartFileState> Cases[] = {
      {"Mass: 5 t\nCost: $1,000,000", TPartFileState::psUsable},
      {"Name: Half\nMass: 5 t\nCo", TPartFileState::psNoCost},
      {"Name: Ghost\nCost: $1,000,000", TPartFileState::psNoMass},
      {"Mass: 0 t\nCost: $1,000,000", TPartFileState::psNoMass},
      {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", TPartFileState::psNoMassNoCost},
      {"", TPartFileState::psNoMassNoCost},
  };
  for (const auto& [Text, State] : Cases) {
    Write(Text);
    EXPECT_EQ(ReadPartFile(Path).State, State) << Text;
  }
  EXPECT_EQ(
      PartFileProblem(Path, TPartFileState::psNoCost),
      "Part data file " + Path +
          " cannot be used: it gives no cost above 0 (a line such as \"Cost: $25,000,000\" is needed).");
  EXPECT_EQ(
      PartFileProblem(Path, TPartFileState::psNoMassNoCost),
      "Part data file " + Path +
          " cannot be used: it gives no mass and no cost above 0 (lines such as \"Mass: 21,000 kg\" and "
          "\"Cost: $25,000,000\" are needed).");
  // Neither a usable nor a missing file produces a message; a caller has to tell the two apart by
  // the state.
  EXPECT_EQ(PartFileProblem(Path, TPartFileState::psUsable), "");
  EXPECT_EQ(PartFileProblem(Path, TPartFileState::psMissing), "");
  fs::remove(PathOf());
  const TPartFileRead Missing = ReadPartFile(Path);
  EXPECT_EQ(Missing.State, TPartFileState::psMissing);
  EXPECT_EQ(Missing.Spec.Name, "");
  EXPECT_EQ(Missing.Spec.MassKg, 0);
}

TEST(LoadPartSpec, AMissingFileGivesFalseAndAZeroRecord) {
  // Old values in every field, so the test sees that a failed load clears the record instead of
  // leaving the previous part in it.
  TPartSpec Spec{"old", 1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(LoadPartSpec("NoSuchPart.txt", Spec));
  EXPECT_EQ(Spec.Name, "");
  EXPECT_EQ(Spec.MassKg, 0);
  EXPECT_EQ(Spec.CostM, 0);
  EXPECT_EQ(Spec.FuelGal, 0);
}

// Builds program, two-up and working folders in a temporary tree.
class AssetLookup : public testing::Test {
protected:
  fs::path Root = fs::temp_directory_path() / ("orbivane_assets_" + std::to_string(getpid()));
  // Both folders end in a slash because the relative path is simply appended to them.
  std::string Program = (Root / "install/bin/").generic_string();
  std::string Working = (Root / "work/").generic_string();
  const std::string Rel = "Assets/TextFile/Rocket_1_1.txt";

  void SetUp() override {
    fs::create_directories(Program);
    fs::create_directories(Working);
  }
  void TearDown() override { fs::remove_all(Root); }
  static void Touch(const fs::path& Path) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path) << "x";
  }
};

// The files are created from the last candidate to the first and none is removed, so each new one
// has to win over all those already there. That fixes the order: next to the program, Win32/Debug
// below it, two folders up, the working folder, the installed share folder.
TEST_F(AssetLookup, TakesTheFirstExistingCandidateInOrder) {
  const std::string NextToProgram = Program + Rel;
  const std::string DebugFolder = Program + "Win32/Debug/" + Rel;
  const std::string TwoUp = (Root / "install/../" / Rel).lexically_normal().generic_string();
  const std::string InWorking = Working + Rel;
  const std::string Installed = (Root / "install/share/orbivane/" / Rel).generic_string();
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), NextToProgram)
      << "nothing exists: the path next to the program";
  Touch(Installed);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), Installed);
  Touch(InWorking);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), InWorking);
  Touch(TwoUp);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), TwoUp);
  // The equality above makes this hold for the returned path as well: it comes back without any
  // "..".
  EXPECT_EQ(TwoUp.find(".."), std::string::npos);
  Touch(DebugFolder);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), DebugFolder);
  Touch(NextToProgram);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), NextToProgram);
}

TEST_F(AssetLookup, AFolderIsNotAFile) {
  // A folder has the file's name here. At first its path comes back only because nothing better
  // exists; once a real file lies in the working folder, that one is taken.
  fs::create_directories(Program + Rel);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), Program + Rel);
  Touch(Working + Rel);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), Working + Rel);
}

// A pupil's account on Windows may not make links.
#ifndef _WIN32
TEST_F(AssetLookup, ALinkIsFollowed) {
  // This file would win if the link were not accepted, so the result cannot be just the fallback
  // path next to the program.
  Touch(Working + Rel);
  Touch(Root / "target.txt");
  fs::create_directories(fs::path(Program + Rel).parent_path());
  fs::create_symlink(Root / "target.txt", Program + Rel);
  EXPECT_EQ(AssetFileIn(Rel, Program, Working), Program + Rel);
}
#endif

TEST(AssetFile, FindsTheShippedPartFilesNextToTheProgram) {
  // The same path would come back if the file were absent, so the next check asks the disk. Both
  // need the shipped Assets folder beside the test program.
  EXPECT_EQ(AssetFile("Assets/TextFile/Rocket_1_1.txt"), ProgramFolder() + "Assets/TextFile/Rocket_1_1.txt");
  EXPECT_TRUE(fs::is_regular_file(AssetFile("Assets/TextFile/Thrust_3_3.txt")));
}

} // namespace
