// The whole path from two part files to every text the player reads. The first byte is a booster
// count; the rest is a hull file and a thruster file, split at the first line "---8<---" (without it
// the one text serves as both). Both files are written to disk and read back: the file and the
// in-memory parse must agree. Every mission is then judged with that count and with 2 and 4
// boosters, and the evaluation, the review board, the report and the score are checked: no figure
// is INF or NAN, a design whose figures overflow is never GO, and the scores stay in range. The
// files are also read as the game reads them: a refused part names its file and the line (or the
// file as a whole), and a design the game judges shows no figure longer than 15 digits and is GO
// only with every part inside its bounds.
#include "FuzzChecks.h"
#include "MissionPlan_u.h"
#include "PartFileCheck_u.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string Separator = "\n---8<---\n";

// A folder of this process's own: creating it fails when the name is taken, so a new name is drawn.
fs::path MakeAssetFolder() {
  std::random_device Random;
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    const fs::path Folder = fs::temp_directory_path() / ("orbivane_fuzz_" + std::to_string(Random()));
    std::error_code Error;
    if (fs::create_directory(Folder, Error)) {
      fs::create_directories(Folder / "Assets/TextFile");
      return Folder;
    }
  }
  Require(false, "a temporary folder for the part files");
  return {};
}

// One folder per process for the two part files, removed when the process ends. The removal is
// registered after the path is built, so it runs before the path is destroyed.
const fs::path& AssetFolder() {
  static const fs::path Folder = MakeAssetFolder();
  static const bool RemovedAtExit = std::atexit([] { fs::remove_all(AssetFolder()); }) == 0;
  Require(RemovedAtExit, "the temporary folder is removed at exit");
  return Folder;
}

bool SameFigure(double A, double B) {
  return A == B || (std::isnan(A) && std::isnan(B));
}

bool SameSpec(const TPartSpec& A, const TPartSpec& B) {
  return A.Name == B.Name && SameFigure(A.MassKg, B.MassKg) && SameFigure(A.MaxPayloadT, B.MaxPayloadT) &&
         SameFigure(A.FuelGal, B.FuelGal) && SameFigure(A.ThrustN, B.ThrustN) &&
         SameFigure(A.BurnGalPerS, B.BurnGalPerS) && SameFigure(A.CostM, B.CostM);
}

// The strict reading of the file at Path: a refusal names the file and says where the fault lies.
std::optional<TPartSpec> ReadAsTheGameDoes(const std::string& Path, TPartKind Kind) {
  const TStrictPartRead Read = ReadPartFileStrictly(Path, Kind);
  if (!Read.Spec) {
    const std::string Start = "Part data file " + Path + " cannot be used: ";
    Require(Read.Problem.starts_with(Start), "a refused part names its file", Read.Problem);
    const std::string Where = Read.Problem.substr(Start.size());
    Require(Where.starts_with("line ") || Where.starts_with("it "),
            "a refused part says where the fault lies", Read.Problem);
    Require(ShowsNoLongFigure(Read.Problem, MaxPartFigureDigits),
            "a refusal shows no figure too long to read", Read.Problem);
  }
  return Read.Spec;
}

bool InsideBounds(const TPartSpec& Part, TPartKind Kind) {
  const double TPartSpec::*Weighed[] = {&TPartSpec::MassKg, &TPartSpec::CostM,
                                        Kind == TPartKind::pkHull ? &TPartSpec::FuelGal : &TPartSpec::ThrustN,
                                        Kind == TPartKind::pkHull ? &TPartSpec::MaxPayloadT
                                                                  : &TPartSpec::BurnGalPerS};
  for (const double TPartSpec::*Field : Weighed) {
    const double Value = Part.*Field;
    if (!(Value >= 0 && Value <= 1e8)) {
      return false;
    }
  }
  return !Part.Name.empty() && Part.MassKg > 0 && Part.CostM > 0 &&
         (Kind == TPartKind::pkHull ? Part.FuelGal > 0 : Part.BurnGalPerS >= 1 && Part.ThrustN > 0);
}

// Reads Text as the part file FileName from disk, checks it against the in-memory parse and returns
// the record.
TPartSpec ReadBothWays(const std::string& FileName, const std::string& Text) {
  const std::string Folder = AssetFolder().generic_string() + "/";
  const std::string Path = AssetFileIn("Assets/TextFile/" + FileName, Folder, Folder);
  // A long run outlives many things: a cleaner of the temporary folder may have removed the folder.
  fs::create_directories(fs::path(Path).parent_path());
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  File << Text;
  File.close();
  Require(!File.fail(), "the part file is written", Path);
  const auto [State, FromFile] = ReadPartFile(Path);
  const TPartSpec InMemory = ParsePartLines(SplitLines(Text));
  Require(SameSpec(FromFile, InMemory), "file and memory parses agree", FileName);
  Require(State == PartSpecState(InMemory), "file and memory agree on whether the part is usable", FileName);
  Require(ShowsNoNonFinite(PartFileProblem("the file", State)), "the part-file problem shows no INF or NAN");
  return FromFile;
}

// The figures as they come out of the formulas before any guard: when one of them is not finite
// the design cannot be judged.
bool FiguresOverflow(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                     int BoosterCount) {
  const double B = BoosterCount < 1 ? 1 : BoosterCount;
  const double Mass = B * Thruster.MassKg + Ship.MassKg + Mission.PayloadT * 1000;
  const double Thrust = B * Thruster.ThrustN;
  const double Weight = Mass * Gravity;
  const double Burn = Thruster.BurnGalPerS > 0 ? Ship.FuelGal / (B * Thruster.BurnGalPerS) : 0;
  return !std::isfinite(Mass) || !std::isfinite(Thrust) || !std::isfinite(Weight) ||
         !std::isfinite(Thrust / Weight) || !std::isfinite(Burn);
}

void RequireFiniteFigures(const TPlanResult& R) {
  const double Figures[] = {R.LaunchMassKg, R.ThrustN,        R.WeightN,       R.TWR,      R.CostM,
                            R.BudgetLeftM,  R.PayloadMarginT, R.FuelMarginPct, R.BurnTimeS};
  for (const double Figure : Figures) {
    Require(std::isfinite(Figure), "every figure of the evaluation is finite");
  }
}

// A name is printed as the file gives it, so a hull named "NaN Hull" may show that word; the words
// around it are checked.
std::string WithoutNames(const std::string& Line, const TPartSpec& Ship, const TPartSpec& Thruster) {
  std::string Rest;
  for (size_t I = 0; I < Line.size();) {
    const std::string* Name = nullptr;
    for (const std::string* Candidate : {&Ship.Name, &Thruster.Name}) {
      if (!Candidate->empty() && Line.compare(I, Candidate->size(), *Candidate) == 0) {
        Name = Candidate;
      }
    }
    Rest += Name != nullptr ? ' ' : Line[I];
    I += Name != nullptr ? Name->size() : 1;
  }
  return Rest;
}

void RequireCleanLines(const std::vector<std::string>& Lines, const TPartSpec& Ship,
                       const TPartSpec& Thruster, const char* Text) {
  for (const std::string& Line : Lines) {
    Require(ShowsNoNonFinite(WithoutNames(Line, Ship, Thruster)), Text, Line);
  }
}

void RequireShortFigures(const std::vector<std::string>& Lines, const char* Text) {
  for (const std::string& Line : Lines) {
    Require(ShowsNoLongFigure(Line, MaxPartFigureDigits), Text, Line);
  }
}

// The design as the game judges it, from parts it accepted: every text fits its place, and GO only
// for parts that are what a rocket could be made of.
void JudgeAcceptedDesign(int MissionIndex, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount) {
  const TMissionSpec Mission = GetMission(MissionIndex);
  const TPlanResult R = EvaluatePlan(Mission, Ship, Thruster, BoosterCount);
  if (R.Ready) {
    Require(InsideBounds(Ship, TPartKind::pkHull) && InsideBounds(Thruster, TPartKind::pkThruster),
            "GO only for parts inside their bounds");
  }
  TStringLines Board;
  ReviewLines(Mission, Ship, Thruster, BoosterCount, R, Board);
  RequireShortFigures(Board.Lines, "the review board shows no figure longer than 15 digits");
  TStringLines Report;
  ReportLines(Mission, R, true, true, MoonFuelPercent(R), Report);
  RequireShortFigures(Report.Lines, "the mission report shows no figure longer than 15 digits");
}

void JudgeDesign(int MissionIndex, const TPartSpec& Ship, const TPartSpec& Thruster, int BoosterCount) {
  const TMissionSpec Mission = GetMission(MissionIndex);
  const TPlanResult R = EvaluatePlan(Mission, Ship, Thruster, BoosterCount);
  RequireFiniteFigures(R);
  Require(R.Ready == R.Problems.empty(), "Ready exactly when there is no RED finding");
  Require(R.DesignScore >= 0 && R.DesignScore <= (R.Ready ? 60 : 30), "design score in range");
  if (FiguresOverflow(Mission, Ship, Thruster, BoosterCount)) {
    Require(!R.Ready, "a design whose figures cannot be judged is not GO");
  }
  TStringLines Board;
  ReviewLines(Mission, Ship, Thruster, BoosterCount, R, Board);
  RequireCleanLines(Board.Lines, Ship, Thruster, "the review board shows no INF or NAN");
  const bool Outcomes[][2] = {{false, false}, {true, false}, {true, true}};
  for (const auto& [Flown, Landed] : Outcomes) {
    std::string Grade;
    const int Score = FinalScore(R, Flown, Landed, MoonFuelPercent(R), Grade);
    Require(Score >= 0 && Score <= 100 && !Grade.empty(), "final score in range with a grade");
    TStringLines Report;
    ReportLines(Mission, R, Flown, Landed, MoonFuelPercent(R), Report);
    RequireCleanLines(Report.Lines, Ship, Thruster, "the mission report shows no INF or NAN");
  }
}

} // namespace

int FuzzWholePath(const uint8_t* Data, size_t Size) {
  if (Size == 0) {
    return 0;
  }
  const int OddBoosterCount = static_cast<int8_t>(Data[0]);
  const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
  const auto Split = Text.find(Separator);
  const std::string HullText = Split == std::string::npos ? Text : Text.substr(0, Split);
  const std::string ThrusterText = Split == std::string::npos ? Text : Text.substr(Split + Separator.size());
  const TPartSpec Ship = ReadBothWays("Rocket_1_1.txt", HullText);
  const TPartSpec Thruster = ReadBothWays("Thrust_1_1.txt", ThrusterText);
  const std::string Folder = AssetFolder().generic_string() + "/";
  const std::optional<TPartSpec> AcceptedShip =
      ReadAsTheGameDoes(AssetFileIn("Assets/TextFile/Rocket_1_1.txt", Folder, Folder), TPartKind::pkHull);
  const std::optional<TPartSpec> AcceptedThruster =
      ReadAsTheGameDoes(AssetFileIn("Assets/TextFile/Thrust_1_1.txt", Folder, Folder), TPartKind::pkThruster);
  for (int MissionIndex = 0; MissionIndex < MissionCount; ++MissionIndex) {
    for (const int BoosterCount : {2, 4, OddBoosterCount}) {
      JudgeDesign(MissionIndex, Ship, Thruster, BoosterCount);
      if (AcceptedShip && AcceptedThruster) {
        JudgeAcceptedDesign(MissionIndex, *AcceptedShip, *AcceptedThruster, BoosterCount);
      }
    }
  }
  return 0;
}

#ifdef ORBIVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  return FuzzWholePath(Data, Size);
}
#endif
