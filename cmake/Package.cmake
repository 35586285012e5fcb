# Installation of the program and its Debian package (cpack -G DEB in the build folder).
install(TARGETS jackvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jackvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Jackvale")
set(CPACK_PACKAGE_CONTACT "Jackvale developers <jackvale@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player desktop casino with five tables")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Five casino tables that share one bankroll: a three-reel slot machine,\n"
  "American roulette, baccarat, blackjack and five-card draw poker. Chips are\n"
  "dragged onto the felt, every result is announced with a sound cue, and the\n"
  "settings are kept in the player's own folder.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts every window names are no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
