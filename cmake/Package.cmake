# SPDX-License-Identifier: GPL-3.0-or-later
# Installation of the program and its Debian packages (cpack -G DEB in the build folder): jackvale,
# the programs for this architecture, and jackvale-data, the pictures, cues, help file and icons
# that are the same on every architecture.
install(TARGETS jackvale RUNTIME DESTINATION ${JKV_INSTALL_GAMESDIR})
# What lintian reports of the packages and is so on purpose, each with its reason.
install(FILES cmake/lintian/jackvale-data DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jackvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Jackvale")
set(CPACK_PACKAGE_CONTACT "Jackvale Team <team@jackvale.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://jackvale.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player desktop casino with five tables")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME jackvale)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "Five casino tables that share one bankroll: a three-reel slot machine,\n"
  "American roulette, baccarat, blackjack and five-card draw poker. Chips are\n"
  "dragged onto the felt, every result is announced with a sound cue, and the\n"
  "settings are kept in the player's own folder. jackvale-odds prints the exact\n"
  "return of every bet.")
# The libraries come from dpkg-shlibdeps; the fonts every window names are no library.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# Qt loads its SQLite driver as a plugin, which shlibdeps cannot see; the data must be of the same
# build, since the program draws the pictures' geometry from its own code.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "jackvale-data (= ${PROJECT_VERSION}), fonts-liberation, libqt6sql6-sqlite")
# Qt's own texts (its dialogs' buttons) in the player's language come from Qt's translations.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME jackvale-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
  "The pictures of the five tables at three sizes, the sound cues and spoken\n"
  "announcements, the help file and the icons of the Jackvale casino.")
foreach(var CPACK_DEBIAN_PROGRAM_DESCRIPTION CPACK_DEBIAN_DATA_DESCRIPTION)
  string(REPLACE ";" "" ${var} "${${var}}")
endforeach()
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "${CPACK_DEBIAN_PROGRAM_DESCRIPTION}")
set(CPACK_COMPONENT_DATA_DESCRIPTION "${CPACK_DEBIAN_DATA_DESCRIPTION}")
set(CPACK_COMPONENT_PROGRAM_SUMMARY "single-player desktop casino with five tables")
set(CPACK_COMPONENT_DATA_SUMMARY "single-player desktop casino with five tables - data files")
include(CPack)
