// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

namespace win32 {

// A GDI font the window owns, made from its description; a copy is a font of its own.
class Font {
public:
    explicit Font(const LOGFONTW& settings);
    // face at a character height of pixels: the window gives its fonts by their letters, not their cells.
    static Font named(const wchar_t* face, int pixels, bool bold, bool underline = false);

    Font(const Font& other) : Font(other.settings_) {}
    Font& operator=(const Font& other);
    Font(Font&&) noexcept = default;
    Font& operator=(Font&&) noexcept = default;
    ~Font() = default;

    HFONT handle() const { return handle_.get(); }
    const LOGFONTW& settings() const { return settings_; }

private:
    struct Deleter {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    LOGFONTW settings_;
    std::unique_ptr<std::remove_pointer_t<HFONT>, Deleter> handle_;
};

// Applies font to a control and has it redrawn.
void setFont(HWND control, const Font& font);

}  // namespace win32
