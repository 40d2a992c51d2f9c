# Warning and sanitizer settings shared by every target of the project.
set(ORBIVANE_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough -Wmisleading-indentation)
# Warnings that only GCC knows; clang builds the fuzz programs.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ORBIVANE_WARNINGS -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wuseless-cast)
endif()
# GCC 12 reports std::string copies inlined at -O2 and above as overlapping (GCC bugs 105329 and
# 105651, fixed in GCC 13), so an optimised build would stop on code that is correct.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ORBIVANE_WARNINGS -Wno-restrict)
endif()
if(ORBIVANE_WERROR)
  list(APPEND ORBIVANE_WARNINGS -Werror)
endif()

if(ORBIVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
  # Every program of this build, and no library, carries the runtime's defaults.
  add_library(orbivane_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
  target_compile_options(orbivane_sanitizer_options PRIVATE ${ORBIVANE_WARNINGS})
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:orbivane_sanitizer_options>")
endif()

function(orbivane_defaults target)
  target_compile_options(${target} PRIVATE ${ORBIVANE_WARNINGS})
endfunction()
