// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <type_traits>
#include <vector>
#include <windows.h>

namespace win32 {

// A command's identifier is its place in the command table plus FIRST_COMMAND.
inline constexpr int FIRST_COMMAND = 1000;

struct AcceleratorsDeleter {
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
using Accelerators = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorsDeleter>;

// The command table's keys as the window's accelerator table.
Accelerators makeAccelerators();

}  // namespace win32
