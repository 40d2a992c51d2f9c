#include "AssetCheck_u.h"

#include "CommandLine_u.h"
#include "FileProblem_u.h"
#include "MissionPlan_u.h"
#include "PartFileCheck_u.h"
#include "PartSelection_u.h"
#include "Pictures_u.h"
#include "Translate_u.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QImage>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The five pictures of the Moon flight window, in the folder its own lookup picks.
const std::array<std::string, 5> MoonPictures = {"rocket.png", "earth.png", "moon.png", "flag.png",
                                                 "background.png"};

// Where the game finds RelPath; a missing file is named where it belongs: in the first searched
// place whose folder is there (the data folder in use), else next to the program.
std::string PathToCheck(const std::string& RelPath, const std::string& ProgramFolder,
                        const std::string& WorkingFolder) {
  const std::vector<std::string> Candidates = AssetFileCandidates(RelPath, ProgramFolder, WorkingFolder);
  const std::string Found = AssetFileIn(RelPath, ProgramFolder, WorkingFolder);
  if (FileExists(Found)) {
    return Found;
  }
  const auto InExistingFolder =
      std::find_if(Candidates.begin(), Candidates.end(), [](const std::string& Path) {
        std::error_code Error;
        return fs::is_directory(fs::path(Path).parent_path(), Error);
      });
  return InExistingFolder != Candidates.end() ? *InExistingFolder : Candidates.front();
}

// One line of the check: the file's full path, then what is wrong with it in the player's language.
void AddProblem(const std::string& Path, const TMessage& Problem, TAssetCheck& Check) {
  Check.Problems.push_back(Path + ": " + TranslatedText(Problem).toStdString());
}

void CheckPicture(const std::string& Path, TAssetCheck& Check) {
  ++Check.FilesChecked;
  const std::optional<TMessage> Problem = Path.starts_with(":/") ? std::nullopt : FileProblemMessage(Path);
  if (Problem) {
    AddProblem(Path, *Problem, Check);
  } else if (ReadPictureFile(Path).isNull()) {
    AddProblem(Path, Message(ORBIVANE_TR("AssetCheck", "not a picture that can be read")), Check);
  }
}

// Read as strictly as the game reads it, so --check passes exactly the files the game can use.
void CheckPartFile(const std::string& Path, TPartKind Kind, TAssetCheck& Check) {
  ++Check.FilesChecked;
  const std::optional<TMessage> Problem = FileProblemMessage(Path);
  const TStrictPartRead Read = ReadPartFileStrictly(Path, Kind);
  if (Problem) {
    AddProblem(Path, *Problem, Check);
  } else if (!Read.Spec) {
    //: %1 is why, such as: line 2: the mass "16,5 t" has a comma
    AddProblem(Path, Message(ORBIVANE_TR("AssetCheck", "not a usable part file: %1"), {Read.ReasonMessage}),
               Check);
  }
}

// The window art is built into the program; a picture that does not decode there means the image
// format support of the installed Qt is missing. Qt keeps its own pictures under qt-project.org.
void CheckBuiltInPictures(TAssetCheck& Check) {
  QDirIterator Resources(QStringLiteral(":/"), {QStringLiteral("*.png"), QStringLiteral("*.jpg")},
                         QDir::Files, QDirIterator::Subdirectories);
  while (Resources.hasNext()) {
    const QString Path = Resources.next();
    if (!Path.startsWith(QStringLiteral(":/qt-project.org/"))) {
      CheckPicture(Path.toStdString(), Check);
    }
  }
}

} // namespace

TAssetCheck CheckAssetsIn(const std::string& ProgramFolder, const std::string& WorkingFolder) {
  TAssetCheck Check;
  const auto Locate = [&](const std::string& RelPath) {
    return PathToCheck(RelPath, ProgramFolder, WorkingFolder);
  };
  for (const std::string& Name : arrRocketInfo) {
    CheckPartFile(Locate("Assets/TextFile/" + Name), TPartKind::pkHull, Check);
  }
  for (const std::string& Name : arrThrustInfo) {
    CheckPartFile(Locate("Assets/TextFile/" + Name), TPartKind::pkThruster, Check);
  }
  for (const std::string& Name : arrRocket) {
    CheckPicture(Locate("Assets/Base_Models/" + Name), Check);
  }
  for (const std::string& Name : arrThrusters) {
    CheckPicture(Locate("Assets/Thrusters/" + Name), Check);
  }
  // With no folder holding the background, the pictures are reported missing from the first one searched.
  std::string MoonFolder = MoonPictureFolderIn(ProgramFolder, WorkingFolder);
  if (MoonFolder.empty()) {
    MoonFolder = MoonPictureFolders(ProgramFolder, WorkingFolder).front();
  }
  for (const std::string& Name : MoonPictures) {
    CheckPicture(MoonFolder + Name, Check);
  }
  CheckBuiltInPictures(Check);
  return Check;
}

int RunAssetCheck(std::ostream& Out) {
  const TAssetCheck Check = CheckAssetsIn(ProgramFolder(), WorkingFolder());
  for (const std::string& Problem : Check.Problems) {
    Out << Problem << '\n';
  }
  if (Check.Problems.empty()) {
    Out << QCoreApplication::translate("AssetCheck", "All %n pictures and part files were found and read.",
                                       nullptr, Check.FilesChecked)
               .toStdString()
        << '\n';
    return ExitOk;
  }
  //: %1 is how many files are missing or broken, %n how many were checked.
  Out << QCoreApplication::translate("AssetCheck", "%1 of %n files are missing or broken.", nullptr,
                                     Check.FilesChecked)
             .arg(Check.Problems.size())
             .toStdString()
      << '\n';
  return ExitCheckFailed;
}
