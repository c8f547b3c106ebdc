// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The game's Windows-1252 bytes as the wide text Win32 controls take, and back; wchar_t is
// UTF-16 on Windows.
namespace win32 {

std::wstring toWide(std::string_view bytes);
std::string fromWide(std::wstring_view text);
// Upper-cased as the word fields show it, keeping the upper form only where Windows-1252 has it.
std::wstring upperWide(std::string_view bytes);
// UTF-8, as the voice and the screen reader are given the game's texts, as wide text.
std::wstring utf8Wide(std::string_view text);

}  // namespace win32
