/*
 * Reopens whichever of stdout and stderr leads nowhere on the parent process's console.
 */
#include "ParentConsole_u.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

bool HasSomewhereToGo(DWORD Stream) {
  const HANDLE Handle = GetStdHandle(Stream);
  return Handle != nullptr && Handle != INVALID_HANDLE_VALUE && GetFileType(Handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole() {
  const bool Out = HasSomewhereToGo(STD_OUTPUT_HANDLE);
  const bool Err = HasSomewhereToGo(STD_ERROR_HANDLE);
  // With stdout piped and stderr unconnected, it still attaches, for stderr alone.
  if ((Out && Err) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
    return;
  }
  if (!Out && std::freopen("CONOUT$", "w", stdout) != nullptr) {
    // An error state left by an earlier failed write would keep cout silent.
    std::cout.clear();
  }
  if (!Err && std::freopen("CONOUT$", "w", stderr) != nullptr) {
    std::cerr.clear();
  }
}
