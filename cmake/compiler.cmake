# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler settings of every build of the project, the fuzz build's own project included.
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
# Warnings stop the project's own builds (./check), never a packager's build with other flags.
option(ZORVANE_WERROR "Treat compiler warnings as errors" OFF)
if(ZORVANE_WERROR)
  add_compile_options(-Werror)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer; any report aborts.
set(ZORVANE_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# Everything built in this folder and below it, linked with the sanitizers' runtime.
macro(zorvane_sanitize_all)
  add_compile_options(${ZORVANE_SANITIZERS})
  add_link_options(${ZORVANE_SANITIZERS})
endmacro()
