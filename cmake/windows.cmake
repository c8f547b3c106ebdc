# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (cmake/mingw-w64-x86_64.cmake): the libraries that need no toolkit and no
# service, and their unit tests, which tests/windows/unit-under-wine runs; and the window on Win32
# controls, zorvane.exe (src/win32).
include_guard(GLOBAL)

# Programs that need no DLL beside them, as Wine and a bare Windows run them.
add_link_options(-static)
find_package(Threads REQUIRED)

add_subdirectory(src/wordfiles)
add_subdirectory(src/text)
add_subdirectory(src/speech)
add_subdirectory(src/game)
# The Windows window and zorvane.exe.
add_subdirectory(src/voiceprefs)
add_subdirectory(src/session)
add_subdirectory(src/win32)

# What the installer (packaging/windows/zorvane.nsi) takes from the build: the version, also in
# the four numbers Windows' version resource asks for.
set(ZORVANE_VERSION_NUMBERS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
foreach(part IN ITEMS PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    string(APPEND ZORVANE_VERSION_NUMBERS .0)
  else()
    string(APPEND ZORVANE_VERSION_NUMBERS .${PROJECT_VERSION_${part}})
  endif()
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/installer.nsh
     CONTENT "!define VERSION \"${PROJECT_VERSION}\"\n!define VERSION_NUMBERS \"${ZORVANE_VERSION_NUMBERS}\"\n")

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(fixtures)
  # Debian's GoogleTest source (googletest), built with the program's compiler.
  set(ZORVANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZORVANE_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its own code, not ours: without our warnings. It names its targets GTest:: itself.
  set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
  add_subdirectory(tests)
  add_subdirectory(tests/windows/keytable)
  add_subdirectory(tests/windows/probe)
  add_subdirectory(tests/windows/recordedgame)
  add_subdirectory(tests/windows/recorder)
endif()
