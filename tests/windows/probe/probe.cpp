// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a top-level window of another program under the same Windows (or Wine) session, as a
// screen reader's first look would: its place and client size, each control's kind, identifier,
// place, size, visibility and text, the entries of its lists, the clock bar's position and which
// control has the keyboard focus. One line each, tab-separated, in UTF-8:
//
//   window  LEFT,TOP  CLIENT_WIDTHxCLIENT_HEIGHT  CLIENT_LEFT,CLIENT_TOP  TITLE   (the client area's
//           corner on the screen, where a click on a control's place lands)
//   control CLASS  ID  LEFT,TOP  WIDTHxHEIGHT  VISIBLE(0|1)  TEXT
//   item    ID  TEXT                 (each entry of a list box, in order)
//   position ID  N                   (a progress bar)
//   focus   ID                       (0 when the focus is on no control of the window)
//
//   probe.exe TITLE       exit status 1 when no top-level window has that exact title
#include <windows.h>

#include <commctrl.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT ANSWER_MS = 2000;

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// Asked of the window itself: the text the system keeps for another program's control may be stale.
LRESULT ask(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, ANSWER_MS, &result))
        return -1;
    return static_cast<LRESULT>(result);
}

std::wstring text(HWND hwnd)
{
    const LRESULT length = ask(hwnd, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const LRESULT got =
        ask(hwnd, WM_GETTEXT, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(buffer.data()));
    return got > 0 ? std::wstring(buffer.data(), static_cast<std::size_t>(got)) : std::wstring();
}

std::wstring className(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

void listItems(HWND list, int id)
{
    const LRESULT rows = ask(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < rows; ++row) {
        const LRESULT length = ask(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
        if (length < 0)
            continue;
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
        ask(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer.data()));
        std::printf("item\t%d\t%s\n", id, utf8(buffer.data()).c_str());
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fputs("usage: probe.exe TITLE\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    std::printf("window\t%ld,%ld\t%ldx%ld\t%ld,%ld\t%s\n", outer.left, outer.top, client.right, client.bottom,
                corner.x, corner.y, utf8(text(window)).c_str());
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT at{};
        GetWindowRect(child, &at);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
        const int id = GetDlgCtrlID(child);
        const std::wstring kind = className(child);
        std::printf("control\t%s\t%d\t%ld,%ld\t%ldx%ld\t%d\t%s\n", utf8(kind).c_str(), id, at.left, at.top,
                    at.right - at.left, at.bottom - at.top, IsWindowVisible(child) ? 1 : 0,
                    utf8(text(child)).c_str());
        if (lstrcmpiW(kind.c_str(), L"ListBox") == 0)
            listItems(child, id);
        if (lstrcmpiW(kind.c_str(), PROGRESS_CLASSW) == 0)
            std::printf("position\t%d\t%ld\n", id, static_cast<long>(ask(child, PBM_GETPOS, 0, 0)));
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    int focus = 0;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui) && gui.hwndFocus &&
        IsChild(window, gui.hwndFocus))
        focus = GetDlgCtrlID(gui.hwndFocus);
    std::printf("focus\t%d\n", focus);
    return 0;
}
