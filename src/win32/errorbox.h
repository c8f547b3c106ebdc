// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <windows.h>

// The application's report of an error that escaped a handler.
namespace win32::errorbox {

// The program file's name without its folder, cut at its first ".", every character after the
// first in lower case: "D:\Play\WORDGAME.EXE" gives "Wordgame".
std::wstring applicationTitle(const std::wstring& programPath);

// The running program's title, from its own file name.
std::wstring applicationTitle();

// Shows the box (stop icon, one OK) owned by owner, captioned with the application title; returns
// when closed. The clock goes on ticking in the box's own loop.
void show(HWND owner, const std::string& message);

}  // namespace win32::errorbox
