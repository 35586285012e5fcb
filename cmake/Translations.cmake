# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: every i18n/jackvale_LANG.ts becomes jackvale_LANG.qm in the build's
# data folder and the data package. The target lupdate brings the .ts files up to date with the
# texts of src/ (jackvale_en.ts holds the English plural forms only).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB JKV_PROGRAM_TS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/jackvale_*.ts)
set_source_files_properties(${JKV_PROGRAM_TS} PROPERTIES OUTPUT_LOCATION ${JKV_DATA_DIR})
add_custom_target(jkv_translations ALL)
qt_add_lrelease(jkv_translations TS_FILES ${JKV_PROGRAM_TS} OPTIONS -silent
  QM_FILES_OUTPUT_VARIABLE JKV_PROGRAM_QM)
install(FILES ${JKV_PROGRAM_QM} DESTINATION ${JKV_INSTALL_DATA_DIR} COMPONENT data)

# The options lupdate runs with here and in scripts/check-translations.sh: no line numbers, so
# that a change elsewhere in a source leaves the .ts files as they are.
set(JKV_LUPDATE_OPTIONS -locations none -extensions cpp,h)
set(JKV_TRANSLATED_TS)
foreach(ts ${JKV_PROGRAM_TS})
  if(NOT ts MATCHES "_en\\.ts$")
    list(APPEND JKV_TRANSLATED_TS ${ts})
  endif()
endforeach()
add_custom_target(lupdate
  COMMAND Qt6::lupdate ${JKV_LUPDATE_OPTIONS} -no-obsolete src -ts ${JKV_TRANSLATED_TS}
  COMMAND Qt6::lupdate ${JKV_LUPDATE_OPTIONS} -no-obsolete -pluralonly src
    -ts ${PROJECT_SOURCE_DIR}/i18n/jackvale_en.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Bringing i18n/jackvale_*.ts up to date with the texts of src/"
  VERBATIM)
