// SPDX-License-Identifier: GPL-3.0-or-later
#include "wide.h"

#include <windows.h>

#include "wintext.h"

namespace win32 {

// Converts between the game's byte strings and Win32 wide strings. Bytes pass through wintext as
// char16_t text and are copied unit by unit, which keeps each unit only because both types have
// the size checked here; UTF-8 is decoded by the system instead.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");

namespace {

std::wstring widened(const std::u16string& text)
{
    return {text.begin(), text.end()};
}

}  // namespace

std::wstring toWide(std::string_view bytes)
{
    return widened(wintext::toUtf16(bytes));
}

std::string fromWide(std::wstring_view text)
{
    const std::u16string utf16(text.begin(), text.end());
    return wintext::fromUtf16(utf16);
}

std::wstring upperWide(std::string_view bytes)
{
    return widened(wintext::upperCase(wintext::toUtf16(bytes)));
}

std::wstring utf8Wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // Measures first: with the length given, no terminating zero is counted, and a size of 0 gives
    // an empty string.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), size);
    return wide;
}

}  // namespace win32
