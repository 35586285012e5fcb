# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation source is complete for the texts as they are now: copies of i18n/*.ts are
# refreshed from src/ and the data files as the README says, and none of them may then hold an
# unfinished, vanished or obsolete message.
# cmake -DSOURCE_DIR=... -DWORK_DIR=... -DLUPDATE=... -DL10N=... -P check_ts.cmake
foreach(var SOURCE_DIR WORK_DIR LUPDATE L10N)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not given")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/i18n/*.ts)
foreach(ts ${sources})
  file(COPY ${ts} DESTINATION ${WORK_DIR})
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed
                  OUTPUT_QUIET ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed: ${said}")
  endif()
endfunction()

set(program_ts)
set(data_ts)
foreach(lang de fr)
  list(APPEND program_ts ${WORK_DIR}/jackvale_${lang}.ts)
  list(APPEND data_ts --ts ${WORK_DIR}/jackvale-data_${lang}.ts)
endforeach()
run(${LUPDATE} src -ts ${program_ts} -no-obsolete -locations none)
run(${LUPDATE} src -ts ${WORK_DIR}/jackvale_en.ts -pluralonly -no-obsolete -locations none)
run(${L10N} update ${data_ts} --help data/casino.html --desktop data/org.jackvale.Jackvale.desktop
    --appstream data/org.jackvale.Jackvale.metainfo.xml)

set(faults)
file(GLOB refreshed ${WORK_DIR}/*.ts)
foreach(ts ${refreshed})
  file(READ ${ts} text)
  # Each message, its source and the kind of its translation.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[^t][^<]*[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\""
         open "${text}")
  foreach(m ${open})
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" m "${m}")
    get_filename_component(name ${ts} NAME)
    list(APPEND faults "${name}: ${m}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "Messages to translate (refresh i18n/ as the README says):\n  ${listed}")
endif()
