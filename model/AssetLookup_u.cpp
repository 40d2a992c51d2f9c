#include "AssetLookup_u.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool FileExists(const std::string& Path) {
  std::error_code Error;
  return fs::is_regular_file(fs::path(Path), Error);
}

std::string WithTrailingSlash(std::string Folder) {
  if (Folder.empty() || Folder.back() != '/') {
    Folder += '/';
  }
  return Folder;
}

std::string InstalledDataFolder(const std::string& ProgramFolder) {
  const fs::path Folder = fs::path(WithTrailingSlash(ProgramFolder) + ORBIVANE_DATA_FROM_PROGRAM);
  return WithTrailingSlash(fs::absolute(Folder).lexically_normal().generic_string());
}

std::vector<std::string> AssetFileCandidates(const std::string& RelPath, const std::string& ProgramFolder,
                                             const std::string& WorkingFolder) {
  const std::string Program = WithTrailingSlash(ProgramFolder);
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
  return Found != Candidates.end() ? *Found : Candidates.front();
}

std::string ProgramFolder() {
  std::error_code Error;
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  return Error ? WorkingFolder() : WithTrailingSlash(Program.parent_path().generic_string());
}

std::string WorkingFolder() {
  std::error_code Error;
  const fs::path Current = fs::current_path(Error);
  return Error ? std::string("./") : WithTrailingSlash(Current.generic_string());
}

std::string AssetFile(const std::string& RelPath) {
  return AssetFileIn(RelPath, ProgramFolder(), WorkingFolder());
}
