// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <windows.h>

#include "font.h"

namespace win32 {

// A label that opens a web page when clicked, shown in its focus font while the pointer is over
// it. It takes no keyboard focus; its parent hands it the click (STN_CLICKED).
class TURLLink {
public:
    using Notify = std::function<void(TURLLink&)>;

    // A label of caption at left, top in font, sized to its caption.
    TURLLink(HWND parent, int id, const std::wstring& caption, int left, int top, const Font& font);
    ~TURLLink();
    TURLLink(const TURLLink&) = delete;
    TURLLink& operator=(const TURLLink&) = delete;

    HWND hwnd() const { return hwnd_; }
    const Font& FocusFont() const { return focusFont_; }
    // Copies the font; later changes to the given one do not reach the label.
    void setFocusFont(const Font& font) { focusFont_ = font; }
    const Font& SavedFont() const { return savedFont_; }
    void setLink(const std::string& link) { link_ = link; }

    // Opens the link through the shell; an empty link does nothing, and so does a failed open.
    void click() const;

    Notify OnMouseEnter;
    Notify OnMouseLeave;

private:
    static LRESULT CALLBACK subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self);
    void show(const Font& font);
    void pointerEnters();
    void pointerLeaves();

    HWND hwnd_;
    Font font_;
    Font focusFont_;
    Font savedFont_;
    std::string link_;
    bool pointerOver_ = false;
};

}  // namespace win32
