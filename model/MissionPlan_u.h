// The mission model: missions, part files, the evaluation of a design, and the texts of the
// review board and the mission report. Pure standard C++; no user-interface code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TMissionSpec {
  std::string Name;
  std::string Destination;
  double PayloadT = 0;
  double PayloadCostM = 0;
  double BudgetM = 0;
  double FuelNeededGal = 0;
  std::string Brief;
  std::string RealMission;
};
inline constexpr int MissionCount = 3;
TMissionSpec GetMission(int Index);
std::string Money(double ValueM);

struct TPartSpec {
  std::string Name;
  double MassKg = 0;
  double MaxPayloadT = 0;
  double FuelGal = 0;
  double ThrustN = 0;
  double BurnGalPerS = 0;
  double CostM = 0;
};
std::string AssetFile(const std::string& RelPath); // RelPath like "Assets/TextFile/Rocket_1_1.txt"
bool SplitValue(const std::string& Text, double& Value, std::string& UnitName);
bool LoadPartSpec(const std::string& TextFileName, TPartSpec& Spec);
void Add(std::vector<std::string>& List, const std::string& Text);

// AssetFile as a pure function of the folders it searches, so tests can use temporary folders.
// Both folders end with "/". The last candidate is the installed data folder (InstalledDataFolder).
std::string AssetFileIn(const std::string& RelPath, const std::string& ProgramFolder,
                        const std::string& WorkingFolder);
// Every path AssetFileIn tries for RelPath, in the order it tries them.
std::vector<std::string> AssetFileCandidates(const std::string& RelPath, const std::string& ProgramFolder,
                                             const std::string& WorkingFolder);
// Where an installed copy keeps its data, relative to the program's folder (bin/../share/orbivane/),
// made absolute and ending with "/".
std::string InstalledDataFolder(const std::string& ProgramFolder);
// True when Path names an existing file (a link is followed; a folder does not count).
bool FileExists(const std::string& Path);
// Folder with a "/" at its end.
std::string WithTrailingSlash(std::string Folder);
// The folder of the running program and the working folder, each with a trailing "/".
std::string ProgramFolder();
std::string WorkingFolder();
// LoadPartSpec for a part file given by its full path.
bool LoadPartSpecFile(const std::string& Path, TPartSpec& Spec);
// Reads part-file lines into Spec field by field (the file format without the file).
void ParsePartLines(const std::vector<std::string>& Lines, TPartSpec& Spec);
// What a part file gives the evaluation: a usable record, or why not.
enum class TPartFileState { psUsable, psMissing, psUnreadable, psNoMass, psNoCost, psNoMassNoCost };
// Reads the part file at Path into Spec (reset first). LoadPartSpec is this at the asset lookup's path.
TPartFileState ReadPartFile(const std::string& Path, TPartSpec& Spec);
// Whether a record read from a part file has the positive mass and cost that the evaluation needs.
TPartFileState PartSpecState(const TPartSpec& Spec);
// The player's sentence for a part file at Path that exists but cannot be used; empty for a usable or
// missing file.
std::string PartFileProblem(const std::string& Path, TPartFileState State);
// Splits a text file's contents into lines at CR LF, LF or CR, without a leading byte-order mark.
std::vector<std::string> SplitLines(const std::string& Text);

inline constexpr double Gravity = 9.81;
inline constexpr double MinTWR = 1.15;
// Rockets fly at 1.2 to 3 times their weight and weigh a few thousand tonnes. Far beyond both, the
// launch's figures would grow too long to read or overflow: a design past these cannot be judged.
inline constexpr double MaxLaunchMassKg = 1e12;
inline constexpr double MaxLaunchThrustToWeight = 1e6;
struct TPlanResult {
  double LaunchMassKg = 0;
  double ThrustN = 0;
  double WeightN = 0;
  double TWR = 0;
  double CostM = 0;
  double BudgetLeftM = 0;
  double PayloadMarginT = 0;
  double FuelMarginPct = 0;
  double BurnTimeS = 0;
  bool Ready = false;
  int32_t DesignScore = 0;
  std::vector<std::string> Problems;
  std::vector<std::string> Warnings;
  std::vector<std::string> Strengths;
};
TPlanResult EvaluatePlan(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                         int BoosterCount);
double MoonFuelPercent(const TPlanResult& R);

// What the review board and the report need of a multi-line text box.
class TLineList {
public:
  virtual ~TLineList() = default;
  virtual void Clear() = 0;
  virtual void Append(const std::string& Line) = 0;
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};
class TStringLines : public TLineList { // a plain list of strings
public:
  std::vector<std::string> Lines;
  void Clear() override;
  void Append(const std::string& Line) override;
};
void ReviewLines(const TMissionSpec& Mission, const TPartSpec& Ship, const TPartSpec& Thruster,
                 int BoosterCount, const TPlanResult& R, TLineList& Lines);
int FinalScore(const TPlanResult& R, bool Flown, bool Landed, double FuelLeftPct, std::string& Grade);
void ReportLines(const TMissionSpec& Mission, const TPlanResult& R, bool Flown, bool Landed,
                 double FuelLeftPct, TLineList& Lines);
