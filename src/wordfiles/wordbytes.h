// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The bytes that give a word file its shape, and the one case rule of the look-up.
namespace wordfiles {

// A line ends at CR; an LF right after that CR belongs to the line end.
inline constexpr char CR = '\r';
inline constexpr char LF = '\n';
// The end-of-text marker (Ctrl+Z): nothing from it on is text.
inline constexpr char END_OF_TEXT = 26;
// What the game writes after each line.
inline constexpr std::string_view LINE_END = "\r\n";

// Only a..z are upper-cased for the comparison; every other byte compares as it is.
constexpr bool isLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}
constexpr char upperCased(char c)
{
    return isLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace wordfiles
