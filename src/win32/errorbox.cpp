// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorbox.h"

#include <vector>

#include "errortext.h"
#include "wide.h"

namespace win32::errorbox {

std::wstring applicationTitle(const std::wstring& programPath)
{
    std::wstring name = programPath.substr(programPath.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

std::wstring applicationTitle()
{
    // A path longer than MAX_PATH is cut by the call: grow the buffer until it fits.
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return applicationTitle(std::wstring(path.data(), length));
        path.resize(path.size() * 2);
    }
}

void show(HWND owner, const std::string& message)
{
    ReleaseCapture();
    MessageBoxW(owner, toWide(game::boxText(message)).c_str(), applicationTitle().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace win32::errorbox
