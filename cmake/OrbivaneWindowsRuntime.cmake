# MinGW's C++ runtime DLLs lie beside every program, as they will beside the installed game, so that
# the programs start on Windows and under Wine without a search path.
set(ORBIVANE_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} is missing")
  endif()
  list(APPEND ORBIVANE_WINDOWS_RUNTIME "${path}")
endforeach()
file(COPY ${ORBIVANE_WINDOWS_RUNTIME} DESTINATION ${ORBIVANE_BIN_DIR})
