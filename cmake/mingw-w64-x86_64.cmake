# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix): the
# POSIX thread model, which std::thread needs.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZORVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVANE_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
