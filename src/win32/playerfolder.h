// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The player's own game folder on Windows, %APPDATA%\Zorvane, where the game reads its word files
// and keeps its voice settings. The installed program's shipped word files stay in the "words"
// folder beside it and are copied to the player's folder only when missing there, never over a
// player's file, so the words added by review survive a reinstall and an uninstall.
namespace win32::playerfolder {

// The folder beside the program that holds the shipped word files, as the installer lays it out.
inline constexpr const wchar_t* SHIPPED_FOLDER = L"words";

// Prepares the player's folder and makes it the current folder, before the window is made. A
// program without the shipped folder beside it, as in a build tree, plays in the current folder
// as it is. Throws std::runtime_error with the player's message.
void enter();

// Makes the folder player if it is missing and copies each word file of shipped that player
// lacks. Throws as enter() does; the files already copied stay.
void prepare(const std::wstring& shipped, const std::wstring& player);

}  // namespace win32::playerfolder
