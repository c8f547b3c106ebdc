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

}  // namespace win32
