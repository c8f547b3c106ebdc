// SPDX-License-Identifier: GPL-3.0-or-later
#include "programfile.h"

#include <vector>
#include <windows.h>

namespace win32 {

std::wstring programPath()
{
    // A path longer than MAX_PATH is cut by the call: grow the buffer until it fits.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return {path.data(), length};
        path.resize(path.size() * 2);
    }
}

}  // namespace win32
