# `make package`: a Debian package of the installed tree, its library dependencies found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbivane)
set(CPACK_PACKAGE_VENDOR "The Orbivane developers")
set(CPACK_PACKAGE_CONTACT "The Orbivane developers <orbivane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design a Moon rocket, launch it and land it on the Moon")
set(CPACK_PACKAGE_DESCRIPTION
  "Orbivane is a game for learning how a Moon rocket is designed. One player, or
a team of two to four sharing one screen, picks a mission, a ship hull, a
thruster type and two or four boosters. A live review board judges the design
against the mission's payload, budget and fuel; a launch window flies the climb
to booster separation, an arcade Moon flight follows, and a mission report
gives the final score and a grade.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for "Segoe UI" and "Consolas" and get these free faces in their place.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-inconsolata")
# Debian keeps manual pages compressed and wants a copyright file and a changelog with every package.
set(ORBIVANE_PACKAGE_SOURCE_DIR ${CMAKE_SOURCE_DIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/DebianDocs.cmake.in ${CMAKE_BINARY_DIR}/DebianDocs.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/DebianDocs.cmake)

include(CPack)
