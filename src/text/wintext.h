// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The game's strings are Windows-1252 bytes; these are their conversions, where they meet a
// window or the voice. Our own table, on every system: Qt for Windows without ICU has no
// Windows-1252 codec, and Win32 controls take UTF-16.
namespace wintext {

std::u16string toUtf16(std::string_view bytes);
// For the voice, which takes UTF-8.
std::string toUtf8(std::string_view bytes);
// A character that Windows-1252 lacks becomes "?", a surrogate pair one "?".
std::string fromUtf16(std::u16string_view text);
// Upper-cases character by character, keeping the upper form only where Windows-1252 has it.
std::u16string upperCase(std::u16string_view text);

}  // namespace wintext
