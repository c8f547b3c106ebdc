// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include <windows.h>

#include "announcer.h"

namespace win32 {

// The screen reader through UI Automation: each command's texts as one notification event from
// the main window, which NVDA speaks and shows in braille. uiautomationcore.dll and its calls are
// looked up at run time, so a Windows without them still starts; it then has no screen reader
// to speak to.
class UiaNotifier : public speech::Announcer {
public:
    UiaNotifier();
    ~UiaNotifier() override;
    UiaNotifier(const UiaNotifier&) = delete;
    UiaNotifier& operator=(const UiaNotifier&) = delete;

    // The window the notifications come from, until detach (before it is destroyed).
    void attach(HWND window);
    void detach() noexcept;
    // The window's answer to WM_GETOBJECT, or nothing where the system's own answer stands.
    std::optional<LRESULT> answer(WPARAM wParam, LPARAM lParam);

    bool listening() const override;
    void announce(const std::string& utf8Text) override;

private:
    struct LibraryDeleter {
        void operator()(HMODULE library) const { FreeLibrary(library); }
    };
    struct WindowDeleter {
        void operator()(HWND window) const { DestroyWindow(window); }
    };
    struct ProviderRelease {
        template <typename Provider>
        void operator()(Provider* provider) const
        {
            provider->Release();
        }
    };
    class WindowProvider;
    struct Calls;

    static LRESULT CALLBACK queueProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    WindowProvider* provider();
    void flush();

    std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter> library_;
    std::unique_ptr<Calls> calls_;
    HWND window_ = nullptr;
    std::unique_ptr<WindowProvider, ProviderRelease> provider_;
    // Where the texts of one command wait for the next pass of the message loop.
    std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter> queue_;
    std::vector<std::string> pending_;
};

}  // namespace win32
