/*
 * Carries a rocket design from part files to a scored mission report. Part files are looked up in
 * several folders and parsed leniently into a TPartSpec; EvaluatePlan turns mission, parts and
 * booster count into a TPlanResult with figures, findings and a design score. ReviewLines and
 * ReportLines then write that result into a TLineList. The result is the link between the stages,
 * so it must be computed before any text or final score is made from it. Apart from the lines a
 * TStringLines holds, nothing is remembered between calls.
 */
#include "MissionPlan_u.h"

#include "NumberFormat_u.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

// ---- Mission catalogue ----------------------------------------------------------------------

TMissionSpec GetMission(int Index) {
  // The first mission is the default case, so index 0 and an index outside the catalogue both give
  // it.
  switch (Index) {
  case 1:
    return {
        "Lunar Science Orbiter",
        "Low lunar orbit",
        35,
        22,
        220,
        480000,
        "Map the Moon's surface and search for water ice from a low polar orbit. The orbiter is heavy, and "
        "the long trip needs a big fuel tank.",
        "NASA Lunar Reconnaissance Orbiter (LRO), launched 2009, still mapping the Moon."};
  case 2:
    return {
        "Cargo Lander",
        "Lunar south pole",
        80,
        40,
        300,
        600000,
        "Deliver supplies for a future Moon base near the south pole. Only a large ship can carry the cargo, "
        "and it needs a lot of thrust to leave the pad.",
        "NASA Commercial Lunar Payload Services (CLPS) and Artemis cargo landers."};
  default:
    return {"CubeSat Pathfinder",
            "Lunar orbit (test flight)",
            8,
            6,
            150,
            300000,
            "Fly a small, cheap test satellite to prove the orbit that future crews will use. Small payload, "
            "tight budget.",
            "NASA CAPSTONE CubeSat, launched 2022 to test the Gateway near-rectilinear halo orbit."};
  }
}

std::string Money(double ValueM) {
  return "$" + FormatFloat("#,##0.0", ValueM) + " M";
}

// ---- Asset lookup and part files ------------------------------------------------------------

bool FileExists(const std::string& Path) {
  std::error_code Error;
  // The error_code overload reports a failed lookup instead of throwing, so a path that cannot be
  // examined counts as no file. A folder gives false too.
  return fs::is_regular_file(fs::path(Path), Error);
}

// Callers join paths by plain string addition and rely on the slash. Applying it twice changes
// nothing; an empty string becomes "/".
std::string WithTrailingSlash(std::string Folder) {
  if (Folder.empty() || Folder.back() != '/') {
    Folder += '/';
  }
  return Folder;
}

namespace {

bool IsTrimmed(char C) {
  // Without the cast, the bytes of a UTF-8 letter would be negative where char is signed and would
  // be trimmed like blanks.
  return static_cast<unsigned char>(C) <= ' ';
}

std::string Trimmed(const std::string& Text) {
  const auto First = std::find_if_not(Text.begin(), Text.end(), IsTrimmed);
  const auto Last = std::find_if_not(Text.rbegin(), Text.rend(), IsTrimmed).base();
  // For text of blanks only, First is at the end and Last at the beginning, so the test fails and
  // the result is empty.
  return First < Last ? std::string(First, Last) : std::string();
}

std::string LoweredAscii(std::string Text) {
  // Only A to Z change, whatever the locale, so the bytes of UTF-8 letters stay intact.
  for (char& C : Text) {
    if (C >= 'A' && C <= 'Z') {
      C = static_cast<char>(C - 'A' + 'a');
    }
  }
  return Text;
}

bool ReadWholeFile(const std::string& Path, std::string& Text) {
  // Binary mode leaves the line ends as they are in the file; SplitLines handles each kind.
  std::ifstream File(Path, std::ios::binary);
  if (!File) {
    return false;
  }
  Text.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
  return !File.bad();
}

enum class TPartField { pfName, pfMass, pfPayload, pfFuel, pfThrust, pfBurn, pfCost, pfUnknown };

// Key must already be trimmed and in lower case. A key not listed here gives pfUnknown, and its
// line is then ignored.
TPartField FieldOfKey(const std::string& Key) {
  if (Key == "space-ship" || Key == "thruster" || Key == "name") {
    return TPartField::pfName;
  }
  if (Key == "structural mass" || Key == "mass") {
    return TPartField::pfMass;
  }
  if (Key == "maximum payload mass") {
    return TPartField::pfPayload;
  }
  if (Key == "fuel tank") {
    return TPartField::pfFuel;
  }
  if (Key == "thrust force") {
    return TPartField::pfThrust;
  }
  if (Key == "fuel consumption rate") {
    return TPartField::pfBurn;
  }
  if (Key == "cost") {
    return TPartField::pfCost;
  }
  return TPartField::pfUnknown;
}

// Where a numeric key's value goes.
double TPartSpec::*FieldMember(TPartField Field) {
  switch (Field) {
  case TPartField::pfMass:
    return &TPartSpec::MassKg;
  case TPartField::pfPayload:
    return &TPartSpec::MaxPayloadT;
  case TPartField::pfFuel:
    return &TPartSpec::FuelGal;
  case TPartField::pfThrust:
    return &TPartSpec::ThrustN;
  case TPartField::pfBurn:
    return &TPartSpec::BurnGalPerS;
  case TPartField::pfCost:
  case TPartField::pfName:
  case TPartField::pfUnknown:
    break;
  }
  return &TPartSpec::CostM;
}

// The number in the unit its field holds.
double Converted(TPartField Field, double Number, const std::string& UnitName) {
  switch (Field) {
  case TPartField::pfMass:
    return UnitName == "t" ? Number * 1000 : Number;
  case TPartField::pfPayload:
    return UnitName == "kg" ? Number / 1000 : Number;
  case TPartField::pfThrust:
    return UnitName == "kn" ? Number * 1000 : Number;
  case TPartField::pfCost:
    return Number / 1000000;
  case TPartField::pfFuel:
  case TPartField::pfBurn:
  case TPartField::pfName:
  case TPartField::pfUnknown:
    break;
  }
  return Number;
}

// Only the first colon separates key from value, so a name may contain further colons. A line
// without a colon, with an unknown key or with an unreadable number leaves Spec as it was.
void ParsePartLine(const std::string& Line, TPartSpec& Spec) {
  const auto Colon = Line.find(':');
  if (Colon == std::string::npos) {
    return;
  }
  const TPartField Field = FieldOfKey(LoweredAscii(Trimmed(Line.substr(0, Colon))));
  const std::string RawValue = Trimmed(Line.substr(Colon + 1));
  // The name is handled before SplitValue, which would reject a name that does not start with a
  // number.
  if (Field == TPartField::pfName) {
    Spec.Name = RawValue;
    return;
  }
  double Number = 0;
  std::string UnitName;
  if (Field == TPartField::pfUnknown || !SplitValue(RawValue, Number, UnitName)) {
    return;
  }
  // A number that its unit turns into infinity (300 digits and "kN") is as unreadable as "1.2.3".
  const double Value = Converted(Field, Number, UnitName);
  if (std::isfinite(Value)) {
    Spec.*FieldMember(Field) = Value;
  }
}

} // namespace

std::string InstalledDataFolder(const std::string& ProgramFolder) {
  // The macro's text is appended to the program folder, so it has to be a path relative to that
  // folder. lexically_normal removes ".." by text alone, so the folder need not exist.
  const fs::path Folder = fs::path(WithTrailingSlash(ProgramFolder) + ORBIVANE_DATA_FROM_PROGRAM);
  return WithTrailingSlash(fs::absolute(Folder).lexically_normal().generic_string());
}

std::vector<std::string> AssetFileCandidates(const std::string& RelPath, const std::string& ProgramFolder,
                                             const std::string& WorkingFolder) {
  const std::string Program = WithTrailingSlash(ProgramFolder);
  // The order is the order of preference. For a program in "/app/Win32/Debug/" the third entry
  // leads two levels up, to "/app/" plus RelPath.
  return {
      Program + RelPath,
      Program + "Win32/Debug/" + RelPath,
      fs::absolute(fs::path(Program + "../../" + RelPath)).lexically_normal().generic_string(),
      WithTrailingSlash(WorkingFolder) + RelPath,
      InstalledDataFolder(Program) + RelPath,
  };
}

std::string AssetFileIn(const std::string& RelPath, const std::string& ProgramFolder,
                        const std::string& WorkingFolder) {
  const std::vector<std::string> Candidates = AssetFileCandidates(RelPath, ProgramFolder, WorkingFolder);
  const auto Found = std::find_if(Candidates.begin(), Candidates.end(), FileExists);
  // When no candidate exists, the first one is still returned, so the caller has a definite path
  // to try and to name; ReadPartFile then reports it as missing.
  return Found != Candidates.end() ? *Found : Candidates.front();
}

std::string ProgramFolder() {
  std::error_code Error;
  // /proc/self/exe is Linux's link to the running program. Where it cannot be read, the working
  // folder stands in for the program's folder.
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  return Error ? WorkingFolder() : WithTrailingSlash(Program.parent_path().generic_string());
}

std::string WorkingFolder() {
  std::error_code Error;
  const fs::path Current = fs::current_path(Error);
  return Error ? std::string("./") : WithTrailingSlash(Current.generic_string());
}

std::string AssetFile(const std::string& RelPath) {
  // Both folders are looked up anew on each call, so a change of the working folder affects later
  // lookups.
  return AssetFileIn(RelPath, ProgramFolder(), WorkingFolder());
}

// Splits "21,000 kg" into 21000 and "kg". On failure Value is 0, while UnitName may already hold
// the text after the number. A minus sign is not part of a number here, so "-5" has no number at
// its start and fails.
bool SplitValue(const std::string& Text, double& Value, std::string& UnitName) {
  UnitName.clear();
  Value = 0;
  std::string Compact;
  for (char C : Text) {
    // Blanks, dollar signs and commas are dropped wherever they stand, so "$25,000,000" becomes
    // "25000000". A comma only groups digits: "1,5" reads as 15.
    if (C != ' ' && C != '\t' && C != '$' && C != ',') {
      Compact += C;
    }
  }
  const auto NumberEnd = std::find_if_not(Compact.begin(), Compact.end(),
                                          [](char C) { return (C >= '0' && C <= '9') || C == '.'; });
  const std::string NumberText(Compact.begin(), NumberEnd);
  UnitName = LoweredAscii(std::string(NumberEnd, Compact.end()));
  if (NumberText.empty()) {
    return false;
  }
  double Number = 0;
  const char* const End = NumberText.data() + NumberText.size();
  const auto [Stop, Error] = std::from_chars(NumberText.data(), End, Number, std::chars_format::fixed);
  // The whole text must be used up. For "1.2.3" the conversion stops after "1.2", so the value is
  // refused instead of being cut short. A number too large for a double gives an error as well.
  if (Error != std::errc() || Stop != End) {
    return false;
  }
  Value = Number;
  return true;
}

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first line's key and
  // make it unknown.
  size_t Start = Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (Start < Text.size()) {
    const size_t End = Text.find_first_of("\r\n", Start);
    if (End == std::string::npos) {
      Lines.push_back(Text.substr(Start));
      break;
    }
    Lines.push_back(Text.substr(Start, End - Start));
    // "\r\n" counts as one line end, a lone "\r" or "\n" as one too. Blank lines are kept as empty
    // strings, but a line end at the very end of the text adds no further line.
    Start = End + ((Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ? 2 : 1);
  }
  return Lines;
}

// Adds to what Spec already holds without resetting it. When a key occurs twice, the later
// readable value wins.
void ParsePartLines(const std::vector<std::string>& Lines, TPartSpec& Spec) {
  for (const std::string& Line : Lines) {
    ParsePartLine(Line, Spec);
  }
}

TPartFileState ReadPartFile(const std::string& Path, TPartSpec& Spec) {
  // Resetting first means that no figure of an earlier part survives, even when the file is
  // missing or unreadable.
  Spec = TPartSpec();
  if (!FileExists(Path)) {
    return TPartFileState::psMissing;
  }
  std::string Text;
  if (!ReadWholeFile(Path, Text)) {
    return TPartFileState::psUnreadable;
  }
  ParsePartLines(SplitLines(Text), Spec);
  return PartSpecState(Spec);
}

// Only mass and cost decide whether a part is usable; payload, tank, thrust and burn rate may be
// 0, and the evaluation then works with that 0.
TPartFileState PartSpecState(const TPartSpec& Spec) {
  const bool HasMass = Spec.MassKg > 0;
  const bool HasCost = Spec.CostM > 0;
  if (HasMass && HasCost) {
    return TPartFileState::psUsable;
  }
  if (HasMass) {
    return TPartFileState::psNoCost;
  }
  return HasCost ? TPartFileState::psNoMass : TPartFileState::psNoMassNoCost;
}

// Gives an empty string for a usable part and also for a missing file, so a caller that wants to
// report a missing file must check the state itself.
std::string PartFileProblem(const std::string& Path, TPartFileState State) {
  const std::string Start = "Part data file " + Path + " cannot be used: ";
  switch (State) {
  case TPartFileState::psUnreadable:
    return Start + "it cannot be read.";
  case TPartFileState::psNoMass:
    return Start + "it gives no mass above 0 (a line such as \"Mass: 21,000 kg\" is needed).";
  case TPartFileState::psNoCost:
    return Start + "it gives no cost above 0 (a line such as \"Cost: $25,000,000\" is needed).";
  case TPartFileState::psNoMassNoCost:
    return Start + "it gives no mass and no cost above 0 (lines such as \"Mass: 21,000 kg\" and "
                   "\"Cost: $25,000,000\" are needed).";
  case TPartFileState::psUsable:
  case TPartFileState::psMissing:
    break;
  }
  return {};
}

// Spec is overwritten even when the result is false: a file with a mass but no cost leaves its
// mass there.
bool LoadPartSpecFile(const std::string& Path, TPartSpec& Spec) {
  return ReadPartFile(Path, Spec) == TPartFileState::psUsable;
}

bool LoadPartSpec(const std::string& TextFileName, TPartSpec& Spec) {
  return LoadPartSpecFile(AssetFile("Assets/TextFile/" + TextFileName), Spec);
}

void Add(std::vector<std::string>& List, const std::string& Text) {
  List.push_back(Text);
}

// ---- Design evaluation ----------------------------------------------------------------------

namespace {

void ComputeFigures(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                    int Boosters, TPlanResult& R) {
  // As a double, the count cannot overflow in the products below. EvaluatePlan passes at least 1,
  // so the burn time's divisor stays above 0 for a positive burn rate.
  const double B = Boosters;
  // Payload is in tonnes and the rest in kilograms. Three boosters of 21,000 kg, a ship of 50,000
  // kg and 35 t of payload give 63,000 + 50,000 + 35,000 = 148,000 kg.
  R.LaunchMassKg = B * Thruster.MassKg + Ship.MassKg + Mission.PayloadT * 1000;
  R.ThrustN = B * Thruster.ThrustN;
  R.WeightN = R.LaunchMassKg * Gravity;
  if (R.WeightN > 0) {
    R.TWR = R.ThrustN / R.WeightN;
  }
  R.CostM = B * Thruster.CostM + Ship.CostM + Mission.PayloadCostM;
  R.BudgetLeftM = Mission.BudgetM - R.CostM;
  R.PayloadMarginT = Ship.MaxPayloadT - Mission.PayloadT;
  // The margin is relative to the need: a tank of 576,000 gal for a trip of 480,000 gal gives
  // 96,000 / 480,000 = 20 percent.
  if (Mission.FuelNeededGal > 0) {
    R.FuelMarginPct = (Ship.FuelGal - Mission.FuelNeededGal) / Mission.FuelNeededGal * 100;
  }
  if (Thruster.BurnGalPerS > 0) {
    R.BurnTimeS = Ship.FuelGal / (B * Thruster.BurnGalPerS);
  }
}

// Which figures could be computed. A part file may hold numbers near the largest or smallest a double
// can take, and a sum, product or quotient of them overflows; or the mass or thrust lies so far beyond
// any rocket that the launch could not fly it: such a figure cannot be judged. It stays 0, one RED
// finding takes the place of its findings, so no INF, NAN or absurd figure reaches a text and no such
// design is GO.
struct TJudged {
  bool Thrust = true;
  bool BurnTime = true;
};

// Must run after ComputeFigures and before the findings are written, because it replaces figures
// in R with 0 and returns which ones could not be judged.
TJudged KeepFiguresFinite(TPlanResult& R) {
  TJudged Judged;
  // Both false for an infinite or NaN figure as well.
  const bool MassFlies = R.LaunchMassKg <= MaxLaunchMassKg;
  // The limit depends on the weight, so this has to be worked out before WeightN is set to 0
  // below; after that, any positive thrust would seem too large.
  const bool ThrustFlies = std::isfinite(R.ThrustN) && R.ThrustN <= MaxLaunchThrustToWeight * R.WeightN;
  Judged.Thrust = MassFlies && ThrustFlies;
  if (!MassFlies) {
    R.LaunchMassKg = 0;
    R.WeightN = 0;
  }
  if (!ThrustFlies) {
    R.ThrustN = 0;
  }
  // The ratio needs both figures, so it goes as soon as either of them fails.
  if (!Judged.Thrust) {
    R.TWR = 0;
  }
  Judged.BurnTime = std::isfinite(R.BurnTimeS);
  if (!Judged.BurnTime) {
    R.BurnTimeS = 0;
  }
  return Judged;
}

// Each entry made here blocks the launch, since EvaluatePlan sets Ready only when Problems is
// empty. A margin of exactly 0 passes for payload, budget and fuel.
void AddProblems(const TMissionSpec& Mission, const TPartSpec& Ship, TJudged Judged, TPlanResult& R) {
  if (R.PayloadMarginT < 0) {
    Add(R.Problems, Format("Payload too heavy: %s carries at most %.0f t, the mission needs %.0f t. Choose a "
                           "bigger ship.",
                           {Ship.Name, Ship.MaxPayloadT, Mission.PayloadT}));
  }
  // This test has to come first: a thrust that cannot be judged leaves TWR at 0, and the next
  // branch would then report a rocket that is too heavy. The chain gives at most one finding about
  // thrust.
  if (!Judged.Thrust) {
    Add(R.Problems, "Thrust-to-weight cannot be judged: a mass or thrust in the part data files is too "
                    "large to compute with. Check the part data files.");
  } else if (R.TWR < 1) {
    Add(R.Problems,
        Format("Thrust-to-weight %.2f: the rocket weighs more than its engines can lift, so it will "
               "not leave the pad. Add boosters or choose stronger thrusters.",
               {R.TWR}));
  } else if (R.TWR < MinTWR) {
    Add(R.Problems,
        Format("Thrust-to-weight %.2f is below %.2f: the rocket climbs so slowly that gravity eats "
               "the fuel (\"gravity losses\").",
               {R.TWR, MinTWR}));
  }
  // The amount is negated, so that an overrun is shown as a positive sum.
  if (R.BudgetLeftM < 0) {
    Add(R.Problems,
        Format("Over budget by %s. Cheaper parts or fewer boosters are needed.", {Money(-R.BudgetLeftM)}));
  }
  if (R.FuelMarginPct < 0) {
    Add(R.Problems,
        Format("Not enough fuel to reach the Moon: tank %s gal, trip needs %s gal. Choose a ship with "
               "a bigger tank.",
               {FormatFloat("#,##0", Ship.FuelGal), FormatFloat("#,##0", Mission.FuelNeededGal)}));
  }
  if (!Judged.BurnTime) {
    Add(R.Problems, "Burn time cannot be judged: the fuel tank or fuel consumption rate in the part data "
                    "files is too large or too small to compute with. Check the part data files.");
  }
}

// The lower bounds of 0 keep a budget, fuel or payload margin that is already a RED finding from
// being reported a second time as AMBER.
void AddWarnings(const TMissionSpec& Mission, const TPartSpec& Ship, TPlanResult& R) {
  if (R.TWR > 2.5) {
    Add(R.Warnings,
        Format("Thrust-to-weight %.2f is very high: strong g-forces shake the payload, and you paid "
               "for thrust you do not need.",
               {R.TWR}));
  }
  // For a budget of 220 million the warning appears while less than 11 million is left, including
  // when nothing is left.
  if (R.BudgetLeftM >= 0 && R.BudgetLeftM < 0.05 * Mission.BudgetM) {
    Add(R.Warnings,
        "Less than 5% of the budget is left as a reserve. Real projects keep 10-30% for surprises.");
  }
  if (R.FuelMarginPct >= 0 && R.FuelMarginPct < 10) {
    Add(R.Warnings,
        Format("Fuel margin only %.0f%%: the Moon landing will start with a low tank.", {R.FuelMarginPct}));
  }
  // Measured against the ship, not the mission: a ship for 40 t that carries 37 t has 3 t to
  // spare, less than the 4 t asked for here.
  if (R.PayloadMarginT >= 0 && R.PayloadMarginT < 0.1 * Ship.MaxPayloadT) {
    Add(R.Warnings, "The ship is almost full: no room for extra instruments if the science team asks.");
  }
}

void AddStrengths(const TMissionSpec& Mission, TPlanResult& R) {
  if (R.TWR >= 1.3 && R.TWR <= 2.0) {
    Add(R.Strengths, "Thrust-to-weight in the 1.3-2.0 sweet spot used by real launch vehicles.");
  }
  // This is reached before the budget's full score: with 44 of 220 million left the strength is
  // given, but DesignScoreOf awards 16 of 20 points and gives all 20 only from 55 million.
  if (R.BudgetLeftM >= 0.2 * Mission.BudgetM) {
    Add(R.Strengths, "Healthy budget reserve (20% or more).");
  }
  if (R.FuelMarginPct >= 20) {
    Add(R.Strengths, "Comfortable fuel margin for the landing.");
  }
}

// Ratios from 1.15 up to 1.3 and above 2.0 up to 2.5 reach the second test and earn 14. Too much
// thrust still earns 8, too little earns nothing.
double ThrustPoints(double TWR) {
  if (TWR >= 1.3 && TWR <= 2.0) {
    return 20;
  }
  if (TWR >= 1.15 && TWR <= 2.5) {
    return 14;
  }
  return TWR > 2.5 ? 8 : 0;
}

// Budget, thrust and fuel give up to 20 points each, 60 together. With 27.5 of 220 million left, a
// ratio of 1.2 and a fuel margin of 10 percent, the sum is 10 + 14 + 10 = 34.
int32_t DesignScoreOf(const TMissionSpec& Mission, const TPlanResult& R) {
  const double Budget = R.BudgetLeftM >= 0 ? 20 * std::min(1.0, R.BudgetLeftM / (0.25 * Mission.BudgetM)) : 0;
  const double Fuel = R.FuelMarginPct >= 0 ? 20 * std::min(1.0, R.FuelMarginPct / 20) : 0;
  double Sum = Budget + ThrustPoints(R.TWR) + Fuel;
  // A design with a RED finding keeps half its points, so 34 becomes 17. Ready must therefore be
  // set before this is called.
  if (!R.Ready) {
    Sum /= 2;
  }
  // nearbyint in the default rounding mode sends an exact half to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(Sum));
}

} // namespace

TPlanResult EvaluatePlan(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount) {
  TPlanResult R;
  // A booster count of 0 or less is computed as one booster.
  ComputeFigures(Mission, Ship, Thruster, std::max(BoosterCount, 1), R);
  // KeepFiguresFinite runs while the arguments are evaluated, so AddProblems and the calls after
  // it see R with the unusable figures already set to 0.
  AddProblems(Mission, Ship, KeepFiguresFinite(R), R);
  AddWarnings(Mission, Ship, R);
  AddStrengths(Mission, R);
  // The order matters: Ready needs the complete list of problems, and the score needs Ready.
  R.Ready = R.Problems.empty();
  R.DesignScore = DesignScoreOf(Mission, R);
  return R;
}

double MoonFuelPercent(const TPlanResult& R) {
  // A margin of 10 percent gives 80. The upper limit is reached at a margin of 20 percent and the
  // lower one at -12.5, so a short tank still starts the Moon flight with 35 percent.
  return std::clamp(60 + 2 * R.FuelMarginPct, 35.0, 100.0);
}

// ---- Review board and mission report --------------------------------------------------------

void TStringLines::Clear() {
  Lines.clear();
}

void TStringLines::Append(const std::string& Line) {
  Lines.push_back(Line);
}

namespace {

// Closes the batch bracket of a line list however the filling ends.
class TBatchUpdate {
public:
  // Only a reference is kept, so the list must outlive this object.
  explicit TBatchUpdate(TLineList& Lines) : FLines(Lines) { FLines.BeginUpdate(); }
  // Runs on an exception as well, so each BeginUpdate gets its EndUpdate.
  ~TBatchUpdate() { FLines.EndUpdate(); }
  // A copy would call EndUpdate a second time for a single BeginUpdate.
  TBatchUpdate(const TBatchUpdate&) = delete;
  TBatchUpdate& operator=(const TBatchUpdate&) = delete;

private:
  TLineList& FLines;
};

void AppendFindings(const std::vector<std::string>& Findings, const std::string& Prefix, TLineList& Lines) {
  for (const std::string& Finding : Findings) {
    Lines.Append(Prefix + Finding);
  }
}

} // namespace

// R should come from EvaluatePlan for the same mission, parts and booster count: the text mixes
// its figures with values read directly from Mission and Ship, such as the tank size.
void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines) {
  // The object needs its name: an unnamed temporary would be destroyed at the end of this line and
  // close the batch before any line is written.
  const TBatchUpdate Batch(Lines);
  Lines.Clear();
  Lines.Append("MISSION: " + Mission.Name);
  Lines.Append("Target: " + Mission.Destination);
  Lines.Append(Mission.Brief);
  Lines.Append("Real-world match: " + Mission.RealMission);
  Lines.Append("");
  Lines.Append(Format("DESIGN: %s + %d x %s", {Ship.Name, BoosterCount, Thruster.Name}));
  Lines.Append("");
  Lines.Append("RESOURCES");
  Lines.Append(Format("  Budget    %s of %s  (left %s)",
                      {Money(R.CostM), Money(Mission.BudgetM), Money(R.BudgetLeftM)}));
  Lines.Append(Format("  Mass      %s t at lift-off (payload %.0f t)",
                      {FormatFloat("#,##0.0", R.LaunchMassKg / 1000), Mission.PayloadT}));
  Lines.Append(Format("  Thrust    %s kN vs weight %s kN",
                      {FormatFloat("#,##0", R.ThrustN / 1000), FormatFloat("#,##0", R.WeightN / 1000)}));
  Lines.Append(Format("  T/W ratio %.2f  (needs %.2f or more)", {R.TWR, MinTWR}));
  Lines.Append(
      Format("  Fuel      %s gal, margin %.0f%%", {FormatFloat("#,##0", Ship.FuelGal), R.FuelMarginPct}));
  Lines.Append(Format("  Burn time %s s with all engines", {FormatFloat("#,##0", R.BurnTimeS)}));
  Lines.Append("");
  Lines.Append("REVIEW BOARD");
  // The same condition as Ready, so the GO line and the closing call to launch appear together.
  if (R.Problems.empty()) {
    Lines.Append("  GO - no blocking findings.");
  }
  AppendFindings(R.Problems, "  [RED] ", Lines);
  AppendFindings(R.Warnings, "  [AMBER] ", Lines);
  AppendFindings(R.Strengths, "  [GREEN] ", Lines);
  Lines.Append("");
  Lines.Append(Format("Design score: %d / 60", {R.DesignScore}));
  Lines.Append(R.Ready ? "Press LAUNCH when the whole team agrees." : "Fix the RED findings before launch.");
}

// Writes the grade into Grade and returns the score. A landing adds 30 points and up to 10 for the
// fuel left; a flight without a landing adds nothing.
int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade) {
  int S = R.DesignScore;
  if (Flown && Landed) {
    // Exact halves go to the even neighbour in the default rounding mode: 45 percent gives 4.5 and
    // so 4 points, 55 percent gives 5.5 and so 6.
    S += 30 + static_cast<int>(std::nearbyint(std::clamp(FuelLeftPct, 0.0, 100.0) * 10 / 100));
  }
  S = std::clamp(S, 0, 100);
  if (S >= 85) {
    Grade = "A - Mission of the decade";
  } else if (S >= 70) {
    Grade = "B - Solid success";
  } else if (S >= 55) {
    Grade = "C - Success with lessons";
  } else {
    Grade = "D - Back to the drawing board";
  }
  return S;
}

namespace {

std::string FlightLine(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, int Score) {
  if (!Flown) {
    return "Flight: the lunar phase was not completed (0 / 40).";
  }
  if (Landed) {
    // The flight's points are recovered by subtraction. That works because 60 for the design and
    // 40 for the flight add up to 100, so FinalScore's upper limit cuts nothing off.
    return Format("Flight: landed safely with %.0f%% fuel left (%d / 40).",
                  {FuelLeftPct, Score - R.DesignScore});
  }
  return "Flight: the landing failed (0 / 40).";
}

std::string ThrustLine(double TWR) {
  if (TWR >= 1.3 && TWR <= 2.0) {
    return "+ Your thrust-to-weight was in the efficient range.";
  }
  // The efficient range has been dealt with above, so a ratio that is not over 2.0 lies below 1.3
  // here.
  return TWR > 2.0 ? "- Too much thrust: extra boosters cost money and add mass."
                   : "- A sluggish climb wastes fuel fighting gravity.";
}

} // namespace

void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines) {
  std::string Grade;
  // Has to come before the lines are written, because this call also fills Grade.
  const int Score = FinalScore(R, Flown, Landed, FuelLeftPct, Grade);
  Lines.Clear();
  Lines.Append("MISSION REPORT - " + Mission.Name);
  Lines.Append("");
  Lines.Append(Format("Final score: %d / 100   Grade: %s", {Score, Grade}));
  Lines.Append("");
  Lines.Append(Format("Design (budget, thrust, fuel): %d / 60", {R.DesignScore}));
  Lines.Append(FlightLine(R, Flown, Landed, FuelLeftPct, Score));
  Lines.Append("");
  Lines.Append("WHY");
  // The same 20 percent as in AddStrengths, so this line agrees with the review board about the
  // reserve. The fuel line below shares its limit with AddStrengths too.
  Lines.Append(R.BudgetLeftM >= 0.2 * Mission.BudgetM
                   ? "+ You kept a real reserve. Agencies cancel missions that overrun."
                   : "- Little budget reserve. A cheaper ship or fewer boosters would have scored more.");
  Lines.Append(ThrustLine(R.TWR));
  Lines.Append(R.FuelMarginPct >= 20 ? "+ The big fuel margin made the landing forgiving."
                                     : "- A thin fuel margin left little room for landing corrections.");
  // The landing advice is given only after a failed attempt, not when the lunar phase was not
  // completed.
  if (Flown && !Landed) {
    Lines.Append(
        "- Landing: approach slower than 7 m/s and stay over the pad. Try AUTO mode (M) to watch how the "
        "autopilot brakes.");
  }
  Lines.Append("");
  Lines.Append("Real mission like yours: " + Mission.RealMission);
  Lines.Append("");
  Lines.Append("Try again: there is more than one good design for every mission.");
}
