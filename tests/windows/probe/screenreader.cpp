// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's two first steps, as NVDA takes them, for the tests under Wine: it says that
// a screen reader runs, and it reads a top-level window of another program through UI Automation
// (IUIAutomation, from CUIAutomation), one line per element, tab-separated, in UTF-8:
//
//   element  ID  CONTROL_TYPE  NAME    (each control, by its identifier, then the window itself
//                                       as ID 0)
//
//   screenreader.exe running on|off   the system's screen reader flag, as NVDA sets it
//   screenreader.exe read TITLE       exit status 1 when no top-level window has that exact title
#include <windows.h>

#include <cstdio>
#include <oleauto.h>
#include <string>

namespace {

// mingw-w64 before 12 has no IUIAutomation: the slots up to the calls made here, in their order.
struct AutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int, IUnknown*, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, IUnknown*, IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, IUnknown*, IUnknown*, IUnknown**) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int, VARIANT*) = 0;
};

struct Automation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(AutomationElement*, AutomationElement*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(SAFEARRAY*, SAFEARRAY*, BOOL*) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, IUnknown*, AutomationElement**) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(IUnknown*, AutomationElement**) = 0;
};

constexpr CLSID CUI_AUTOMATION = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID IUI_AUTOMATION = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
constexpr int CONTROL_TYPE_PROPERTY = 30003;
constexpr int NAME_PROPERTY = 30005;
constexpr int NATIVE_WINDOW_HANDLE_PROPERTY = 30020;

// A COM pointer of ours, released as it goes.
template <typename Interface>
class Held {
public:
    Held() = default;
    ~Held()
    {
        if (pointer_)
            pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    Interface** out() { return &pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

class Variant {
public:
    Variant() { VariantInit(&value_); }
    ~Variant() { VariantClear(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    VARIANT* out() { return &value_; }
    const VARIANT& get() const { return value_; }

private:
    VARIANT value_;
};

class ComApartment {
public:
    ComApartment() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComApartment()
    {
        if (ok_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

std::string utf8(const wchar_t* text, UINT length)
{
    if (length == 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), size, nullptr, nullptr);
    return out;
}

void printElement(AutomationElement* element, bool top)
{
    Variant type;
    Variant name;
    Variant handle;
    element->GetCurrentPropertyValue(CONTROL_TYPE_PROPERTY, type.out());
    element->GetCurrentPropertyValue(NAME_PROPERTY, name.out());
    element->GetCurrentPropertyValue(NATIVE_WINDOW_HANDLE_PROPERTY, handle.out());
    int id = -1;
    if (top)
        id = 0;
    else if (handle.get().vt == VT_I4)
        id = GetDlgCtrlID(reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle.get().lVal)));
    const long kind = type.get().vt == VT_I4 ? type.get().lVal : 0;
    const std::string text = name.get().vt == VT_BSTR && name.get().bstrVal
                                 ? utf8(name.get().bstrVal, SysStringLen(name.get().bstrVal))
                                 : "";
    std::printf("element\t%d\t%ld\t%s\n", id, kind, text.c_str());
    std::fflush(stdout);
}

// Each control by its own window first, as a screen reader meets it when it gets the focus, then
// the window itself; each line is out before the next is asked for.
int read(const wchar_t* title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window)
        return 1;
    ComApartment com;
    Held<Automation> automation;
    if (!com.ok() || FAILED(CoCreateInstance(CUI_AUTOMATION, nullptr, CLSCTX_INPROC_SERVER, IUI_AUTOMATION,
                                             reinterpret_cast<void**>(automation.out()))))
        return 3;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        Held<AutomationElement> element;
        if (FAILED(automation->ElementFromHandle(child, element.out())) || !element)
            return 3;
        printElement(element.get(), false);
    }
    Held<AutomationElement> top;
    if (FAILED(automation->ElementFromHandle(window, top.out())) || !top)
        return 3;
    printElement(top.get(), true);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc == 3 && lstrcmpW(argv[1], L"running") == 0) {
        const BOOL on = lstrcmpW(argv[2], L"on") == 0;
        return SystemParametersInfoW(SPI_SETSCREENREADER, static_cast<UINT>(on), nullptr,
                                     SPIF_UPDATEINIFILE | SPIF_SENDCHANGE)
                   ? 0
                   : 3;
    }
    if (argc == 3 && lstrcmpW(argv[1], L"read") == 0)
        return read(argv[2]);
    std::fputs("usage: screenreader.exe running on|off | read TITLE\n", stderr);
    return 2;
}
