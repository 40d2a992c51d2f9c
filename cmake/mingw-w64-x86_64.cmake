# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers. The posix flavour is the one
# with std::thread and std::mutex, which the game's standard library code needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORBIVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORBIVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORBIVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORBIVANE_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree and from the prefixes the caller names (a
# cross-built Qt), never from the Linux system; programs run during the build are the Linux ones.
# A prefix must be a root of its own, or the search would look for it inside the MinGW tree.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ORBIVANE_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs built this way run under Wine on Linux.
find_program(ORBIVANE_WINE NAMES wine wine64)
if(ORBIVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORBIVANE_WINE})
endif()
