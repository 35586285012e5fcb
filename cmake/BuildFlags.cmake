# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's build flags (dpkg-buildflags, with every hardening feature: fortify, stack protector,
# relro and BIND_NOW), so that the program in the package is built as Debian builds its own.
# Off for the sanitizer and fuzz builds, where fortify and the sanitizers get in each other's way.
option(JKV_DEBIAN_BUILD_FLAGS "Build with Debian's hardening flags from dpkg-buildflags" ON)
if(JKV_DEBIAN_BUILD_FLAGS AND NOT JKV_SANITIZE)
  find_program(JKV_DPKG_BUILDFLAGS dpkg-buildflags)
  if(JKV_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${JKV_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      separate_arguments(flags UNIX_COMMAND "${flags}")
      # The build type already chooses the optimisation and the debug information.
      list(FILTER flags EXCLUDE REGEX "^-O[0-9s]?$|^-g$|^-ffile-prefix-map=")
      if(kind STREQUAL LDFLAGS)
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  endif()
endif()
