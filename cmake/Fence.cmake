# SPDX-License-Identifier: GPL-3.0-or-later
# The layer fence: the core and every table's rules, round model and odds compile against Qt Core
# alone and link nothing with widgets, pictures or sound.
#
# Qt's own target puts the whole Qt include folder on the path, which reaches every module
# (<QtWidgets/QWidget> compiles through it). jkv_qt_core gives Qt Core's library and only Qt Core's
# headers: its own folder, and a folder of the build that holds nothing but a link named QtCore.

get_target_property(_jkv_qt_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(JKV_QT_CORE_HEADERS "")
foreach(dir IN LISTS _jkv_qt_core_dirs)
  if(dir MATCHES "/QtCore$")
    set(JKV_QT_CORE_HEADERS "${dir}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${JKV_QT_CORE_HEADERS}")
  message(FATAL_ERROR "Qt Core's header folder not found among ${_jkv_qt_core_dirs}")
endif()
# The folder that holds every Qt module's headers; the fence check keeps it off the rules' path.
get_filename_component(JKV_QT_HEADERS "${JKV_QT_CORE_HEADERS}" DIRECTORY)
get_target_property(_jkv_qt_platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
set(_jkv_qt_mkspec "")
foreach(dir IN LISTS _jkv_qt_platform_dirs)
  if(dir MATCHES "/mkspecs/")
    set(_jkv_qt_mkspec "${dir}")
  endif()
endforeach()

set(_jkv_core_only ${CMAKE_BINARY_DIR}/qt-core-only)
file(MAKE_DIRECTORY ${_jkv_core_only})
file(CREATE_LINK ${JKV_QT_CORE_HEADERS} ${_jkv_core_only}/QtCore SYMBOLIC)

add_library(jkv_qt_core INTERFACE)
target_include_directories(jkv_qt_core SYSTEM INTERFACE
  ${JKV_QT_CORE_HEADERS} ${_jkv_core_only} ${_jkv_qt_mkspec})
get_target_property(_jkv_qt_core_definitions Qt6::Core INTERFACE_COMPILE_DEFINITIONS)
get_target_property(_jkv_qt_core_options Qt6::Core INTERFACE_COMPILE_OPTIONS)
target_compile_definitions(jkv_qt_core INTERFACE ${_jkv_qt_core_definitions})
target_compile_options(jkv_qt_core INTERFACE ${_jkv_qt_core_options})
target_compile_features(jkv_qt_core INTERFACE cxx_std_17)
target_link_libraries(jkv_qt_core INTERFACE $<LINK_ONLY:Qt6::Core>)
set_target_properties(jkv_qt_core PROPERTIES INTERFACE_QT_MAJOR_VERSION 6)

# What a fenced target may link besides other fenced targets.
set(JKV_FENCE_ALLOWED jkv_qt_core Threads::Threads GTest::gtest GTest::gtest_main GTest::gmock
  GTest::gmock_main)

# jkv_fence(target...): keeps these targets inside the fence. The core, every jkv_*_rules library
# and the targets named in jkv_fenced_targets() are fenced already.
function(jkv_fence)
  set_property(GLOBAL APPEND PROPERTY JKV_FENCED ${ARGN})
endfunction()

function(_jkv_fence_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _jkv_fence_targets_in(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Run once the whole tree is read: refuses to configure when a fenced target links anything else,
# and writes the list of fenced sources and include folders that the check in CTest reads.
function(_jkv_fence_close)
  _jkv_fence_targets_in(${CMAKE_SOURCE_DIR} all)
  get_property(fenced GLOBAL PROPERTY JKV_FENCED)
  foreach(t IN LISTS all)
    if(t MATCHES "^jkv_.*_rules$")
      list(APPEND fenced ${t})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES fenced)
  # The compiler's own folders are searched whatever a target says; listed, they reach no further.
  list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "|" implicit)
  set(manifest "implicit ${implicit}\n")
  foreach(t IN LISTS fenced)
    if(NOT TARGET ${t})
      message(FATAL_ERROR "Fenced target ${t} does not exist")
    endif()
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links iface)
      if(lib MATCHES "^\\$<LINK_ONLY:(.*)>$")
        set(lib "${CMAKE_MATCH_1}")
      endif()
      if(lib STREQUAL "" OR lib MATCHES "-NOTFOUND$")
        continue()
      endif()
      if(NOT lib IN_LIST fenced AND NOT lib IN_LIST JKV_FENCE_ALLOWED)
        message(FATAL_ERROR "${t} is a rules or core target and may not link ${lib}: it may link "
          "only Qt Core (jkv_qt_core), threads, GoogleTest and other rules or core targets")
      endif()
    endforeach()
    string(APPEND manifest "target ${t}\n"
      "dir $<TARGET_PROPERTY:${t},SOURCE_DIR>\n"
      "sources $<JOIN:$<TARGET_PROPERTY:${t},SOURCES>,|>\n")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      string(APPEND manifest "includes $<JOIN:$<TARGET_PROPERTY:${t},INCLUDE_DIRECTORIES>,|>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fence/fenced.txt CONTENT "${manifest}")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _jkv_fence_close)
