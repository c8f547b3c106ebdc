// SPDX-License-Identifier: GPL-3.0-or-later
#include "uianotifier.h"

#include <new>
#include <oleauto.h>
#include <stdexcept>
#include <uiautomationcore.h>

#include "wide.h"

namespace win32 {

namespace {

// mingw-w64 before 12 declares neither the notification call nor its two kinds, and its header of
// the other calls does not compile as C++: the calls are looked up, their values given here.
constexpr LONG ROOT_OBJECT_ID = -25;
constexpr HRESULT ELEMENT_NOT_AVAILABLE = static_cast<HRESULT>(0x80040201);
constexpr int NOTIFICATION_KIND_OTHER = 4;
// Every text is heard, in order, none in place of another: NVDA queues such a notification behind
// the speech before it (and braille shows it), where a "most recent" one would cut that short.
constexpr int NOTIFICATION_PROCESSING_IMPORTANT_ALL = 0;
constexpr const wchar_t* ACTIVITY = L"Zorvane";
constexpr const wchar_t* QUEUE_CLASS = L"ZorvaneAnnouncements";
constexpr UINT FLUSH = WM_APP + 1;

using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using ReturnProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);

template <typename Call>
Call lookUp(HMODULE library, const char* name)
{
    if (!library)
        return nullptr;
    // Through the plain function type, which a cast to any other function type may come from.
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

HMODULE systemLibrary(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

struct BstrDeleter {
    void operator()(BSTR text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<std::remove_pointer_t<BSTR>, BstrDeleter>;

Bstr bstr(const std::wstring& text)
{
    Bstr made(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    if (!made)
        throw std::bad_alloc();
    return made;
}

}  // namespace

struct UiaNotifier::Calls {
    RaiseNotification raiseNotification;
    HostProvider hostProvider;
    ReturnProvider returnProvider;
};

// The main window to UI Automation: the system's own view of the window (its name, its kind, its
// place) through the host, and nothing of its own but the notifications it raises.
class UiaNotifier::WindowProvider : public IRawElementProviderSimple {
public:
    WindowProvider(HWND window, HostProvider host) : window_(window), host_(host) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // Called in the window's own apartment, as its controls are.
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        if (options == nullptr)
            return E_POINTER;
        *options =
            static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        if (pattern == nullptr)
            return E_POINTER;
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        if (value == nullptr)
            return E_POINTER;
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        if (host == nullptr)
            return E_POINTER;
        *host = nullptr;
        // Gone with the window: the system answers for a window that is no more.
        if (window_ == nullptr)
            return ELEMENT_NOT_AVAILABLE;
        return host_(window_, host);
    }

    void forget() { window_ = nullptr; }

private:
    virtual ~WindowProvider() = default;

    LONG references_ = 1;
    HWND window_;
    HostProvider host_;
};

UiaNotifier::UiaNotifier()
    : library_(systemLibrary(L"uiautomationcore.dll")),
      calls_(std::make_unique<Calls>(Calls{
          lookUp<RaiseNotification>(library_.get(), "UiaRaiseNotificationEvent"),
          lookUp<HostProvider>(library_.get(), "UiaHostProviderFromHwnd"),
          lookUp<ReturnProvider>(library_.get(), "UiaReturnRawElementProvider"),
      }))
{
}

UiaNotifier::~UiaNotifier()
{
    detach();
}

void UiaNotifier::attach(HWND window)
{
    window_ = window;
}

void UiaNotifier::detach() noexcept
{
    if (window_ != nullptr && provider_ && calls_->returnProvider)
        // The system lets go of every provider it was given for the window.
        calls_->returnProvider(window_, 0, 0, nullptr);
    if (provider_)
        provider_->forget();
    provider_.reset();
    window_ = nullptr;
}

std::optional<LRESULT> UiaNotifier::answer(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != ROOT_OBJECT_ID || !listening())
        return std::nullopt;
    return calls_->returnProvider(window_, wParam, lParam, provider());
}

bool UiaNotifier::listening() const
{
    if (window_ == nullptr || !calls_->raiseNotification || !calls_->hostProvider || !calls_->returnProvider)
        return false;
    // Set by NVDA, JAWS and Narrator while they run; asked each time, as a screen reader comes and goes.
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

void UiaNotifier::announce(const std::string& utf8Text)
{
    if (!listening())
        return;
    if (!queue_) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = queueProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = QUEUE_CLASS;
        WNDCLASSEXW known{};
        if (!GetClassInfoExW(wc.hInstance, QUEUE_CLASS, &known) && !RegisterClassExW(&wc))
            throw std::runtime_error("Cannot register the window class");
        queue_.reset(
            CreateWindowExW(0, QUEUE_CLASS, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr));
        if (!queue_)
            throw std::runtime_error("Cannot create the window");
        SetWindowLongPtrW(queue_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    if (pending_.empty() && !PostMessageW(queue_.get(), FLUSH, 0, 0))
        throw std::runtime_error("Cannot queue the screen reader's text");
    pending_.push_back(utf8Text);
}

LRESULT CALLBACK UiaNotifier::queueProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<UiaNotifier*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == FLUSH && self != nullptr) {
        try {
            self->flush();
        } catch (...) {
            // Out of memory for the text: no handler of the game waits on it, so no box tells.
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

UiaNotifier::WindowProvider* UiaNotifier::provider()
{
    if (!provider_)
        provider_.reset(new WindowProvider(window_, calls_->hostProvider));
    return provider_.get();
}

// Sent on the pass after the command that said the texts, once it has changed the window: a
// screen reader ends a braille message when the focused control changes (the entry field cleared
// after Add), so a notification raised before that would vanish at once.
void UiaNotifier::flush()
{
    const std::vector<std::string> texts = std::move(pending_);
    pending_.clear();
    if (texts.empty() || !listening())
        return;
    const Bstr text = bstr(utf8Wide(speech::joinedAnnouncement(texts)));
    const Bstr activity = bstr(ACTIVITY);
    // A screen reader that misses a notification misses it: there is no one to tell.
    calls_->raiseNotification(provider(), NOTIFICATION_KIND_OTHER, NOTIFICATION_PROCESSING_IMPORTANT_ALL,
                              text.get(), activity.get());
}

}  // namespace win32
