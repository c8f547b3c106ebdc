// SPDX-License-Identifier: GPL-3.0-or-later
#include "font.h"

#include <cwchar>
#include <stdexcept>

namespace win32 {

Font::Font(const LOGFONTW& spec) : spec_(spec), handle_(CreateFontIndirectW(&spec))
{
    if (!handle_)
        throw std::runtime_error("Out of system resources");
}

Font& Font::operator=(const Font& other)
{
    if (this != &other)
        *this = Font(other.spec_);
    return *this;
}

Font Font::named(const wchar_t* face, int pixels, bool bold, bool underline)
{
    LOGFONTW spec{};
    // Negative: the character height, as the window's fonts are given.
    spec.lfHeight = -pixels;
    spec.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    spec.lfUnderline = underline ? TRUE : FALSE;
    spec.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(spec.lfFaceName, face, LF_FACESIZE - 1);
    return Font(spec);
}

Font Font::system()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return named(L"MS Shell Dlg", 11, false);
    return Font(metrics.lfStatusFont);
}

void setFont(HWND control, const Font& font)
{
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), TRUE);
}

}  // namespace win32
