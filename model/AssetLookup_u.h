// Where an asset file lies: next to the program, in a few fixed places near it, in the working
// folder, or in an installed copy's data folder.
#pragma once

#include <string>
#include <vector>

std::string AssetFile(const std::string& RelPath); // RelPath like "Assets/TextFile/Rocket_1_1.txt"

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
