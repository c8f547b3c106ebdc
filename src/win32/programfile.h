// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace win32 {

// The running program's file, with its full path, as Windows started it.
std::wstring programPath();

}  // namespace win32
