// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's two first steps, as NVDA takes them, for the tests under Wine: it says that
// a screen reader runs, and it reads a top-level window of another program through UI Automation,
// one line per element, tab-separated, in UTF-8:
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

// UI Automation's own calls beneath IUIAutomation, looked up: Wine 10's IUIAutomationElement
// answers no property (its GetCurrentPropertyValue is a stub), these do, and mingw-w64 before 12
// declares them.
using Node = void*;
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);

constexpr int CONTROL_TYPE_PROPERTY = 30003;
constexpr int NAME_PROPERTY = 30005;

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

struct Calls {
    NodeFromHandle nodeFromHandle;
    GetPropertyValue getPropertyValue;
    NodeRelease nodeRelease;
};

template <typename Call>
Call lookUp(HMODULE library, const char* name)
{
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The element of hwnd, as a line; false when UI Automation has none for it.
bool printElement(const Calls& uia, HWND hwnd, int id)
{
    Node node = nullptr;
    if (FAILED(uia.nodeFromHandle(hwnd, &node)) || node == nullptr)
        return false;
    Variant type;
    Variant name;
    uia.getPropertyValue(node, CONTROL_TYPE_PROPERTY, type.out());
    uia.getPropertyValue(node, NAME_PROPERTY, name.out());
    uia.nodeRelease(node);
    const long kind = type.get().vt == VT_I4 ? type.get().lVal : 0;
    const BSTR text = name.get().vt == VT_BSTR ? name.get().bstrVal : nullptr;
    std::printf("element\t%d\t%ld\t%s\n", id, kind, text ? utf8(text, SysStringLen(text)).c_str() : "");
    std::fflush(stdout);
    return true;
}

// Each control by its own window, as a screen reader meets it when it gets the focus, then the
// window itself; each line is out before the next is asked for.
int read(const wchar_t* title)
{
    HWND window = FindWindowW(nullptr, title);
    if (!window)
        return 1;
    ComApartment com;
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (!com.ok() || library == nullptr)
        return 3;
    const Calls uia{lookUp<NodeFromHandle>(library, "UiaNodeFromHandle"),
                    lookUp<GetPropertyValue>(library, "UiaGetPropertyValue"),
                    lookUp<NodeRelease>(library, "UiaNodeRelease")};
    if (!uia.nodeFromHandle || !uia.getPropertyValue || !uia.nodeRelease)
        return 3;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (!printElement(uia, child, GetDlgCtrlID(child)))
            return 3;
    return printElement(uia, window, 0) ? 0 : 3;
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
