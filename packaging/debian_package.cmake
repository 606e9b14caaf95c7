# A Debian package: cpack -G DEB in the build folder. The libraries the executable links come from
# dpkg-shlibdeps; what it needs but does not link is named here: a serif face with the metrics of
# Times New Roman, and the PulseAudio client library that the audio engine opens at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hex-lattice puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "A board of nodes on a hexagonal lattice holds pieces with one to six arms.\n\
Lift, carry and swap the pieces with the mouse until every arm links with\n\
its neighbour; the level chimes and the next one begins. Progress is kept\n\
in the player's own data folder. A level editor comes with the game.")
set(CPACK_PACKAGE_CONTACT ${QUORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libpulse0")
include(CPack)
