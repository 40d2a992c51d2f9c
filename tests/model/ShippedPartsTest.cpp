// The shipped parts' data sheets in the player's language and number format, and a teacher's part
// file shown as written.
#include "AssetLookup_u.h"
#include "PartFile_u.h"
#include "ShippedParts_u.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const TNumberFormat German{".", ","};

std::vector<std::string> ShippedSheet(const std::string& File) {
  std::ifstream In(AssetFile("Assets/TextFile/" + File), std::ios::binary);
  return SplitLines(std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()));
}

const std::vector<std::string> ShippedFiles = {"Rocket_1_1.txt", "Rocket_2_2.txt", "Rocket_3_3.txt",
                                               "Thrust_1_1.txt", "Thrust_2_2.txt", "Thrust_3_3.txt"};

// Line with the separators of its value (after "caption: ") swapped, as a German reader writes them.
std::string Regrouped(std::string Line) {
  const std::size_t Value = Line.find(": ");
  for (std::size_t I = Value == std::string::npos ? Line.size() : Value; I < Line.size(); ++I) {
    Line[I] = Line[I] == '.' ? ',' : Line[I] == ',' ? '.' : Line[I];
  }
  return Line;
}

// A part file a teacher wrote: a name the catalogue does not know, beside texts it does.
const std::vector<std::string> TeachersSheet = {"MOON HOPPER - SPEC SHEET",
                                                "Space-ship: Moon Hopper",
                                                "Structural mass: 12.5 t",
                                                "Fuel tank: 320,000 gal",
                                                "Cost: $50,000,000",
                                                "",
                                                "A light, cheap hull for small satellites."};

TEST(ShippedPartSheet, ReadsInEnglishAsWrittenWithEveryTextFromTheCatalogue) {
  for (const std::string& File : ShippedFiles) {
    const std::vector<std::string> Lines = ShippedSheet(File);
    const std::vector<TMessage> Sheet = PartSheetMessages(Lines, FixedNumberFormat);
    ASSERT_EQ(Sheet.size(), Lines.size()) << File;
    for (std::size_t I = 0; I < Lines.size(); ++I) {
      EXPECT_EQ(EnglishText(Sheet[I]), Lines[I]) << File;
      EXPECT_EQ(Sheet[I].Context.empty(), Lines[I].empty()) << File << ": " << Lines[I];
    }
  }
}

// Every figure takes the player's separators; the words and units stay where they were.
TEST(ShippedPartSheet, ShowsItsFiguresInThePlayersNumberFormat) {
  int Changed = 0;
  for (const std::string& File : ShippedFiles) {
    const std::vector<std::string> Lines = ShippedSheet(File);
    const std::vector<TMessage> Sheet = PartSheetMessages(Lines, German);
    for (std::size_t I = 0; I < Lines.size(); ++I) {
      EXPECT_EQ(EnglishText(Sheet[I]), Regrouped(Lines[I])) << File;
      Changed += EnglishText(Sheet[I]) != Lines[I] ? 1 : 0;
    }
  }
  EXPECT_GE(Changed, 12) << "each sheet groups its fuel or mass and its cost";
}

TEST(ShippedPartSheet, ShipsTheNamesOfItsPartsThroughTheCatalogue) {
  for (const std::string& File : ShippedFiles) {
    TPartSpec Spec;
    ASSERT_TRUE(LoadPartSpec(File, Spec)) << File;
    const TMessage Name = PartNameText(Spec.Name);
    EXPECT_FALSE(Name.Context.empty()) << Spec.Name;
    EXPECT_EQ(EnglishText(Name), Spec.Name);
  }
  EXPECT_TRUE(PartNameText("Moon Hopper").Context.empty());
}

// A teacher's file is shown as written, its figures too; so is a figure not written in the game's own
// pattern in a shipped part's file.
TEST(ShippedPartSheet, ShowsATeachersFileAndFiguresOfItsOwnAsWritten) {
  const std::vector<TMessage> Teachers = PartSheetMessages(TeachersSheet, German);
  ASSERT_EQ(Teachers.size(), TeachersSheet.size());
  for (std::size_t I = 0; I < Teachers.size(); ++I) {
    EXPECT_TRUE(Teachers[I].Context.empty()) << TeachersSheet[I];
    EXPECT_EQ(EnglishText(Teachers[I]), TeachersSheet[I]);
  }
  const std::vector<std::string> OwnFigures = {"Space-ship: Small Scout Hull", "Fuel tank: 320000 gal",
                                               "Structural mass: 16,5 t", "Cost: $50,000,000.125"};
  const std::vector<TMessage> Sheet = PartSheetMessages(OwnFigures, German);
  for (std::size_t I = 1; I < Sheet.size(); ++I) {
    EXPECT_FALSE(Sheet[I].Context.empty()) << "its caption still translated: " << OwnFigures[I];
    EXPECT_EQ(EnglishText(Sheet[I]), OwnFigures[I]);
  }
}

} // namespace
