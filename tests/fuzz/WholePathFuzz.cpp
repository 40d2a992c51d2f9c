// The whole path from two part files to every text the player reads. The first byte is a booster
// count; the rest is a hull file and a thruster file, split at the first line "---8<---" (without it
// the one text serves as both). Both files are written to disk and read back: the file and the
// in-memory parse must agree. Every mission is then judged with that count and with 2 and 4
// boosters, and the evaluation, the review board, the report and the score are checked: no figure
// is INF or NAN, a design whose figures overflow is never GO, and the scores stay in range.
#include "FuzzChecks.h"
#include "MissionPlan_u.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Separator = "\n---8<---\n";

fs::path MakeAssetFolder() {
  std::string Template = (fs::temp_directory_path() / "orbivane_fuzz_XXXXXX").string();
  Require(mkdtemp(Template.data()) != nullptr, "a temporary folder for the part files");
  fs::create_directories(fs::path(Template) / "Assets/TextFile");
  return Template;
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
  for (int MissionIndex = 0; MissionIndex < MissionCount; ++MissionIndex) {
    for (const int BoosterCount : {2, 4, OddBoosterCount}) {
      JudgeDesign(MissionIndex, Ship, Thruster, BoosterCount);
    }
  }
  return 0;
}

#ifdef ORBIVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  return FuzzWholePath(Data, Size);
}
#endif
