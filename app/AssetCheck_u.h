// The installation check behind `orbivane --check`: every file the game reads is looked up the way
// the game looks it up, then read the way the game reads it.
#pragma once

#include <string>
#include <vector>

struct TAssetCheck {
  int FilesChecked = 0;
  std::vector<std::string> Problems; // one line per missing or broken file, with its full path
};

// For a program in ProgramFolder started from WorkingFolder (both ending with "/").
TAssetCheck CheckAssetsIn(const std::string& ProgramFolder, const std::string& WorkingFolder);
// Checks the running program's files and prints the problems and a summary; returns the exit status.
int RunAssetCheck(std::ostream& Out);
