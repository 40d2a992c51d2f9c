// The strict reading of part files: files a teacher might write that the grammar would misread are
// refused with the line that says why, and files written as the grammar means them pass.
#include "MissionPlan_u.h"
#include "PartFileCheck_u.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> Hull = {"MEDIUM HULL - SPEC SHEET", "Space-ship: Medium Hull",
                                       "Structural mass: 42 t",    "Maximum payload mass: 40 t",
                                       "Fuel tank: 520,000 gal",   "Cost: $120,000,000"};
const std::vector<std::string> Thruster = {"Thruster: Twin-Chamber Booster", "Mass: 21,000 kg",
                                           "Thrust force: 1,150 kN", "Fuel consumption rate: 1,000 gal/s",
                                           "Cost: $25,000,000"};

// Hands the check both the raw lines and the record parsed from those same lines, so each case
// runs the grammar first and the strict reading after it, without touching the disk.
std::optional<TPartFault> FaultOf(const std::vector<std::string>& Lines, TPartKind Kind) {
  return PartFileFault(Lines, ParsePartLines(Lines), Kind);
}

// The example file with its line Line (1 for the first) replaced by Text, or without it when Text is
// empty, or with Text added at its end when Line is 0.
std::vector<std::string> Changed(std::vector<std::string> Lines, std::size_t Line, const std::string& Text) {
  if (Line == 0) {
    Lines.push_back(Text);
  } else if (Text.empty()) {
    Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(Line - 1));
  } else {
    Lines[Line - 1] = Text;
  }
  return Lines;
}

TEST(PartFileCheck, FilesWrittenAsTheGrammarMeansThemPass) {
  // Allowed spellings: keys in any case, blanks around the colon, grouping by commas or blanks, a
  // bare number, a decimal point, a dollar sign on either side. The last two show that odd figures
  // pass behind an unknown key, and that a dash does not make a field.
  const std::vector<std::string> Good[] = {
      Hull,
      Thruster,
      Changed(Hull, 3, "STRUCTURAL MASS  :  42,000 KG"),
      Changed(Hull, 3, "Mass: 42000"),
      Changed(Hull, 4, "Maximum payload mass: 40,000 kg"),
      Changed(Hull, 5, "Fuel tank: 1 250 000 gallons (US)"),
      Changed(Hull, 5, "Fuel tank: 520000.5"),
      Changed(Thruster, 3, "Thrust force: 1150000 N"),
      Changed(Thruster, 5, "Cost: 25,000,000 $"),
      Changed(Hull, 0, "Notes: any key the game does not know is left alone: 1e308, -5, 2,5"),
      Changed(Hull, 0, "Colour - no colon, so no field"),
  };
  for (const std::vector<std::string>& Lines : Good) {
    // No case above changes the first line, so it still tells a hull from a thruster.
    const bool IsHull = Lines.front() == Hull.front();
    const std::optional<TPartFault> Fault =
        FaultOf(Lines, IsHull ? TPartKind::pkHull : TPartKind::pkThruster);
    EXPECT_FALSE(Fault) << Lines[2] << ": " << (Fault ? Fault->Text : "");
  }
}

struct THostileCase {
  std::vector<std::string> Lines;
  TPartKind Kind;
  std::size_t Line; // 0: the file as a whole
  // Only a fragment of the fault's text, so the rest of the wording may change freely.
  const char* Says;
};

TEST(PartFileCheck, RefusesWhatTheGrammarWouldMisreadAndNamesTheLine) {
  // 1 followed by 300 zeros is still finite as a double, so it has to be caught by counting its
  // digits, not by an overflow.
  const std::string Ones300 = "1" + std::string(300, '0');
  // Many of these would parse, but wrongly: commas are dropped, so "16,5 t" would be 165 t, and
  // "$45 M" is read as 45 dollars, which is why its fault is the lower cost limit. "Mass" after
  // "Structural mass" is a repeat because both keys fill one field. 999999999999999 has exactly 15
  // digits, so it passes the digit count and fails on the range. A missing field belongs to no
  // line and gives 0. The digit and length limits hold even for lines whose key is unknown or that
  // have no colon.
  const THostileCase Cases[] = {
      {Changed(Hull, 3, "Structural mass: 1e308 t"), TPartKind::pkHull, 3, "exponent"},
      {Changed(Hull, 3, "Structural mass: 16 tonnes"), TPartKind::pkHull, 3, "unit"},
      {Changed(Thruster, 3, "Thrust force: 0.4 MN"), TPartKind::pkThruster, 3, "unit"},
      {Changed(Thruster, 3, "Thrust force: 1500 kN (sea level)"), TPartKind::pkThruster, 3, "unit"},
      {Changed(Hull, 3, "Structural mass: 16,5 t"), TPartKind::pkHull, 3, "comma"},
      {Changed(Hull, 5, "Fuel tank: 1e308 gal"), TPartKind::pkHull, 5, "exponent"},
      {Changed(Thruster, 0, "Thrust force: 2,000 kN"), TPartKind::pkThruster, 6,
       "second time (first on line 3)"},
      {Changed(Hull, 0, "Mass: 40 t"), TPartKind::pkHull, 7, "second time (first on line 3)"},
      {Changed(Thruster, 3, "Thrust force: -400 kN"), TPartKind::pkThruster, 3, "sign"},
      {Changed(Thruster, 1, ""), TPartKind::pkThruster, 0, "no name"},
      {Changed(Hull, 2, "Space-ship:"), TPartKind::pkHull, 2, "name is empty"},
      {Changed(Hull, 5, "Fuel tank: " + Ones300 + " gal"), TPartKind::pkHull, 5, "more than 15 digits"},
      {Changed(Hull, 5, "Fuel tank: 3,200,000,000,000 gal"), TPartKind::pkHull, 5, "at most 10,000,000 gal"},
      {Changed(Thruster, 4, "Fuel consumption rate: 0." + std::string(290, '0') + "1 gal/s"),
       TPartKind::pkThruster, 4, "more than 15 digits"},
      {Changed(Thruster, 4, "Fuel consumption rate: 0 gal/s"), TPartKind::pkThruster, 4, "at least 1 gal/s"},
      {Changed(Thruster, 4, "Fuel consumption rate: 0.5 gal/s"), TPartKind::pkThruster, 4, "at least 1 gal/s"},
      {Changed(Thruster, 4, ""), TPartKind::pkThruster, 0, "no burn rate"},
      {Changed(Hull, 4, ""), TPartKind::pkHull, 0, "no payload"},
      {Changed(Hull, 5, ""), TPartKind::pkHull, 0, "no fuel tank"},
      {Changed(Thruster, 3, ""), TPartKind::pkThruster, 0, "no thrust"},
      {Changed(Hull, 6, "Cost: $45 M"), TPartKind::pkHull, 6, "at least $1,000"},
      {Changed(Hull, 6, "Cost: $100,000,000,001"), TPartKind::pkHull, 6, "at most $100,000,000,000"},
      {Changed(Hull, 3, "Structural mass: 10,001 t"), TPartKind::pkHull, 3, "at most 10,000 t"},
      {Changed(Hull, 3, "Structural mass: 0 t"), TPartKind::pkHull, 3, "more than 0 t"},
      {Changed(Hull, 3, "Structural mass: " + Ones300 + " t"), TPartKind::pkHull, 3, "more than 15 digits"},
      {Changed(Hull, 3, "Structural mass: 999999999999999 t"), TPartKind::pkHull, 3, "at most 10,000 t"},
      {Changed(Hull, 0, "Serial number 1234567890123456"), TPartKind::pkHull, 7, "more than 15 digits"},
      {Changed(Thruster, 3, "Thrust force: 100,001 kN"), TPartKind::pkThruster, 3, "at most 100,000 kN"},
      {Changed(Hull, 5, "Fuel tank: 1.2.3"), TPartKind::pkHull, 5, "not a number"},
      {Changed(Hull, 5, "Fuel tank: lots"), TPartKind::pkHull, 5, "not a number"},
      {Changed(Hull, 5, "Fuel tank: 520 000 0 gal"), TPartKind::pkHull, 5, "more than one number"},
      {Changed(Hull, 0, "Long: " + std::string(1000, 'x')), TPartKind::pkHull, 7,
       "longer than 1,000 characters"},
  };
  for (const THostileCase& Case : Cases) {
    const std::optional<TPartFault> Fault = FaultOf(Case.Lines, Case.Kind);
    // ASSERT, not EXPECT: the checks below dereference Fault. It also ends the test at the first
    // case that is not refused.
    ASSERT_TRUE(Fault) << Case.Says;
    EXPECT_EQ(Fault->Line, Case.Line) << Fault->Text;
    EXPECT_NE(Fault->Text.find(Case.Says), std::string::npos) << Fault->Text;
    // The message has to stay short even when the value it quotes has 301 digits.
    EXPECT_LE(Fault->Text.size(), 200u) << Fault->Text;
  }
}

TEST(PartFileCheck, TheMessageNamesTheFileAndTheLineAndQuotesTheValue) {
  // The star needs a fault to be there; this tank gives one because 3,200,000,000,000 gal is far
  // above the 10,000,000 allowed. Only the start of the message is compared, up to the quoted
  // value.
  const std::string Message =
      PartFaultMessage("/opt/orbivane/Assets/TextFile/Rocket_1_1.txt",
                       *FaultOf(Changed(Hull, 5, "Fuel tank: 3,200,000,000,000 gal"), TPartKind::pkHull));
  EXPECT_TRUE(
      Message.starts_with("Part data file /opt/orbivane/Assets/TextFile/Rocket_1_1.txt cannot be used: "
                          "line 5: the fuel tank \"3,200,000,000,000 gal\""))
      << Message;
  EXPECT_EQ(PartFaultMessage("/x/Thrust_1_1.txt", {0, "it gives no name."}),
            "Part data file /x/Thrust_1_1.txt cannot be used: it gives no name.");
}

TEST(PartFileCheck, AFileLargerThanAPartFileIsRefusedBeforeItIsRead) {
  // The limit itself is still allowed; only larger sizes are refused. The check takes nothing but
  // a size, so no large file has to be written here.
  EXPECT_FALSE(PartFileSizeFault(MaxPartFileBytes));
  const std::optional<TPartFault> Fault = PartFileSizeFault(50 * 1024 * 1024);
  ASSERT_TRUE(Fault);
  EXPECT_EQ(Fault->Line, 0u);
  EXPECT_NE(Fault->Text.find("64 KB"), std::string::npos) << Fault->Text;
}

TEST(QuotedValue, CutsLongValuesAndLongFiguresButKeepsShortOnes) {
  EXPECT_EQ(QuotedValue("16 tonnes"), "\"16 tonnes\"");
  EXPECT_EQ(QuotedValue("3,200,000,000,000 gal"), "\"3,200,000,000,000 gal\"");
  // A long run of digits is cut after 15 of them, earlier than other text, with three dots to show
  // the cut.
  EXPECT_EQ(QuotedValue(std::string(40, '9')), "\"" + std::string(15, '9') + "...\"");
  // 32 characters are kept, and the two quotation marks and three dots make up the other 5.
  EXPECT_EQ(QuotedValue(std::string(40, 'x')).size(), 32u + 5u);
  const std::string Umlauts = QuotedValue(std::string(20, 'a') + "üüüüüüüüüüüüüüü");
  EXPECT_EQ(Umlauts.substr(Umlauts.size() - 4), "...\"");
  // The last four characters are the dots and the closing quote, so this is the last byte kept
  // from the value. In UTF-8 an ü is the two bytes C3 BC; ending on C3 would leave half of it.
  EXPECT_NE(static_cast<unsigned char>(Umlauts[Umlauts.size() - 5]), 0xC3u) << "no half character";
}

} // namespace
