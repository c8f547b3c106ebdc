// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorbox.h"

#include "errortext.h"
#include "programfile.h"
#include "wide.h"

namespace win32::errorbox {

// Reports an error in a message box whose caption is worked out from the program's own file name.
std::wstring applicationTitle(const std::wstring& programPath)
{
    // With no separator in the path, npos + 1 wraps to 0 and the whole string is kept.
    std::wstring name = programPath.substr(programPath.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

std::wstring applicationTitle()
{
    return applicationTitle(programPath());
}

void show(HWND owner, const std::string& message)
{
    // A window that holds the mouse capture would go on receiving the mouse input meant for the
    // box.
    ReleaseCapture();
    MessageBoxW(owner, toWide(game::boxText(message)).c_str(), applicationTitle().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace win32::errorbox
