/*
 * Turns a relative asset path into a file path by listing fixed candidate places and taking the
 * first that exists. AssetFile supplies the program's folder and the working folder, and
 * AssetFileIn and AssetFileCandidates do the search. Folders travel as strings ending in "/", so a
 * relative path can be appended directly.
 */
#include "AssetLookup_u.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace fs = std::filesystem;

bool FileExists(const std::string& Path) {
  std::error_code Error;
  // The error_code overload makes a failed query, such as an unreachable folder, count as no file
  // instead of throwing.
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
  // lexically_normal folds ".." as text without looking at the disk, so "/opt/bin/../share/"
  // becomes "/opt/share/".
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
  // When no candidate exists, the path next to the program is returned, so a caller must still
  // expect opening it to fail.
  return Found != Candidates.end() ? *Found : Candidates.front();
}

#ifdef _WIN32
// A path on Windows may be longer than MAX_PATH; the call says so by filling the whole buffer.
std::string ProgramFolder() {
  constexpr size_t LongestPath = 32768;
  for (std::wstring Program(MAX_PATH, L'\0'); Program.size() <= LongestPath;
       Program.resize(2 * Program.size())) {
    const DWORD Length = GetModuleFileNameW(nullptr, Program.data(), static_cast<DWORD>(Program.size()));
    if (Length == 0) {
      break;
    }
    // A length equal to the buffer size means the path was cut off, so the loop doubles the buffer
    // and asks again.
    if (Length < Program.size()) {
      Program.resize(Length);
      return WithTrailingSlash(fs::path(Program).parent_path().generic_string());
    }
  }
  return WorkingFolder();
}
#else
std::string ProgramFolder() {
  std::error_code Error;
  const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
  return Error ? WorkingFolder() : WithTrailingSlash(Program.parent_path().generic_string());
}
#endif

std::string WorkingFolder() {
  std::error_code Error;
  const fs::path Current = fs::current_path(Error);
  // If the working folder cannot be determined, "./" still gives callers a usable prefix.
  return Error ? std::string("./") : WithTrailingSlash(Current.generic_string());
}

std::string AssetFile(const std::string& RelPath) {
  return AssetFileIn(RelPath, ProgramFolder(), WorkingFolder());
}
