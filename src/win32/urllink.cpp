// SPDX-License-Identifier: GPL-3.0-or-later
#include "urllink.h"

#include <array>
#include <commctrl.h>
#include <shellapi.h>

#include "wide.h"

namespace win32 {

namespace {

constexpr UINT_PTR SUBCLASS_ID = 1;
// The link is handed over through a buffer of this size, the terminating zero included.
constexpr std::size_t LINK_BUFFER = 256;

}  // namespace

TURLLink::TURLLink(HWND parent, int id, const std::wstring& caption, int left, int top, const Font& font)
    : hwnd_(CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOTIFY, left, top,
                            0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr)),
      font_(font), focusFont_(font), savedFont_(font)
{
    show(font_);
    SetWindowSubclass(hwnd_, subclassProc, SUBCLASS_ID, reinterpret_cast<DWORD_PTR>(this));
}

TURLLink::~TURLLink()
{
    RemoveWindowSubclass(hwnd_, subclassProc, SUBCLASS_ID);
}

void TURLLink::show(const Font& font)
{
    font_ = font;
    setFont(hwnd_, font_);
    // Sized to its caption in the font it shows.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)), L'\0');
    GetWindowTextW(hwnd_, caption.data(), static_cast<int>(caption.size() + 1));
    SIZE extent{};
    if (HDC dc = GetDC(hwnd_)) {
        const HGDIOBJ old = SelectObject(dc, font_.handle());
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
    }
    SetWindowPos(hwnd_, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TURLLink::click() const
{
    std::array<char, LINK_BUFFER> buffer{};
    link_.copy(buffer.data(), buffer.size() - 1);
    if (buffer.front() == '\0')
        return;
    // Whether a browser opened is the shell's business.
    ShellExecuteW(GetDesktopWindow(), L"open", toWide(buffer.data()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TURLLink::pointerEnters()
{
    savedFont_ = font_;
    show(focusFont_);
    if (OnMouseEnter)
        OnMouseEnter(*this);
}

void TURLLink::pointerLeaves()
{
    show(savedFont_);
    if (OnMouseLeave)
        OnMouseLeave(*this);
}

LRESULT CALLBACK TURLLink::subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self)
{
    auto& link = *reinterpret_cast<TURLLink*>(self);
    try {
        if (message == WM_MOUSEMOVE && !link.pointerOver_) {
            link.pointerOver_ = true;
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
            TrackMouseEvent(&track);
            link.pointerEnters();
        } else if (message == WM_MOUSELEAVE) {
            link.pointerOver_ = false;
            link.pointerLeaves();
        }
    } catch (...) {
        // A font the system cannot make leaves the label as it was; nothing may cross the system's frames.
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace win32
