# On Windows the game is a windowed program with its icon, version sheet and manifest compiled in.
enable_language(RC)
set_target_properties(orbivane PROPERTIES WIN32_EXECUTABLE ON)
target_sources(orbivane PRIVATE windows/ParentConsole_u.cpp ${CMAKE_CURRENT_BINARY_DIR}/orbivane.rc)
target_include_directories(orbivane PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/windows)

# The icon holds every size the desktop's icon theme has, up to the 256 pixels Explorer shows.
set(ORBIVANE_ICO ${CMAKE_CURRENT_BINARY_DIR}/orbivane.ico)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND icon_pngs ${CMAKE_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/org.orbivane.Orbivane.png)
endforeach()
find_program(ORBIVANE_CONVERT convert REQUIRED)
add_custom_command(OUTPUT ${ORBIVANE_ICO}
  COMMAND ${ORBIVANE_CONVERT} ${icon_pngs} ${ORBIVANE_ICO}
  DEPENDS ${icon_pngs}
  COMMENT "Making the program icon")
configure_file(windows/orbivane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/orbivane.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/orbivane.rc PROPERTIES
  OBJECT_DEPENDS "${ORBIVANE_ICO};${CMAKE_CURRENT_SOURCE_DIR}/windows/orbivane.manifest")
