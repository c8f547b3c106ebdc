// SPDX-License-Identifier: GPL-3.0-or-later
#include "font.h"

#include <cwchar>
#include <stdexcept>

namespace win32 {

// Pairs a GDI font handle with the description it was made from, so that a copy can create a
// second font instead of sharing a handle that each owner would delete.
Font::Font(const LOGFONTW& settings) : settings_(settings), handle_(CreateFontIndirectW(&settings))
{
    if (!handle_)
        throw std::runtime_error("Out of system resources");
}

Font& Font::operator=(const Font& other)
{
    // The new font is made before this one changes, so if creation throws, the old font stays.
    if (this != &other)
        *this = Font(other.settings_);
    return *this;
}

Font Font::named(const wchar_t* face, int pixels, bool bold, bool underline)
{
    LOGFONTW settings{};
    // Negative: the character height, as the window's fonts are given.
    settings.lfHeight = -pixels;
    settings.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    settings.lfUnderline = underline ? TRUE : FALSE;
    settings.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters; the zeroed structure supplies the closing null for a longer
    // name.
    std::wcsncpy(settings.lfFaceName, face, LF_FACESIZE - 1);
    return Font(settings);
}

void setFont(HWND control, const Font& font)
{
    // The control uses the handle without owning it, so font must outlive that use.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
}

}  // namespace win32
