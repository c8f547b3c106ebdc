// SPDX-License-Identifier: GPL-3.0-or-later
// A SAPI 5 voice engine for the tests: an in-process COM server whose engine writes down, in
// order, each text SAPI hands it, as a UTF-8 line of the file named by ZORVANE_SAPI_RECORD, and
// the rate it was told and when it began, as a line "rate=N ms=M" of the same file's ".settings"
// (M milliseconds since the first text). It then "speaks" each
// text for 100 ms a character, in silence written to SAPI's audio, and stops at once when SAPI
// tells it to abort (a purge), writing the line "(cut off)".
#include <windows.h>

#include <mmreg.h>
#include <objbase.h>
#include <sapi.h>

#include <new>
#include <string>
#include <vector>

// The engine side of SAPI, from Microsoft's documented interface (sapiddk.h, which mingw-w64 lacks).
// Outside the anonymous namespace: there the compiler would take the site's methods, which no
// class here implements, for pure virtual calls and drop the engine's body.
struct TextFragment {
    TextFragment* next;
    SPVSTATE state;
    const wchar_t* text;
    ULONG length;
    ULONG sourceOffset;
};

struct ISpTTSEngineSite : public ISpEventSink {
    virtual DWORD STDMETHODCALLTYPE GetActions() = 0;
    virtual HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG size, ULONG* written) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRate(LONG* rate) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVolume(USHORT* volume) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSkipInfo(LONG* type, LONG* items) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompleteSkip(LONG skipped) = 0;
};

struct ISpTTSEngine : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Speak(DWORD flags, REFGUID formatId, const WAVEFORMATEX* format,
                                            const TextFragment* fragments, ISpTTSEngineSite* site) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID* targetFormatId, const WAVEFORMATEX* targetFormat,
                                                      GUID* formatId, WAVEFORMATEX** format) = 0;
};

namespace {

constexpr GUID IID_TTS_ENGINE = {0xa74d7c8e, 0x4cc5, 0x4f2f, {0xa6, 0xeb, 0x80, 0x4d, 0xee, 0x18, 0x50, 0x0e}};
constexpr GUID IID_OBJECT_WITH_TOKEN = {
    0x5b559f40, 0xe952, 0x11d2, {0xbb, 0x91, 0x00, 0xc0, 0x4f, 0x8e, 0xe6, 0xc0}};
constexpr GUID WAVE_FORMAT_ID = {0xc31adbae, 0x527f, 0x4ff5, {0xa2, 0x30, 0xf6, 0x2b, 0xb6, 0x1f, 0xf7, 0x0c}};
// This engine's class, as the tests register it.
constexpr GUID CLSID_RECORDER = {0x8eb9f714, 0x697a, 0x4a4e, {0xa5, 0x23, 0xd2, 0xe5, 0x44, 0x36, 0xdc, 0x5a}};

constexpr DWORD ACTION_ABORT = 1;
constexpr ULONG MS_PER_CHARACTER = 100;
constexpr ULONG STEP_MS = 20;

std::wstring environment(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr);
    return result;
}

// Appends a line to the file; an engine has no one to tell of a failure but SAPI.
bool appendLine(const std::wstring& path, const std::string& line)
{
    if (path.empty())
        return false;
    const HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const std::string bytes = line + '\n';
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                       written == bytes.size();
    CloseHandle(file);
    return whole;
}

class Engine final : public ISpTTSEngine, public ISpObjectWithToken {
public:
    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_TTS_ENGINE)) {
            *object = static_cast<ISpTTSEngine*>(this);
        } else if (IsEqualIID(iid, IID_OBJECT_WITH_TOKEN)) {
            *object = static_cast<ISpObjectWithToken*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // ISpObjectWithToken
    HRESULT STDMETHODCALLTYPE SetObjectToken(ISpObjectToken* token) override
    {
        if (token == nullptr)
            return E_INVALIDARG;
        token->AddRef();
        if (token_ != nullptr)
            token_->Release();
        token_ = token;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetObjectToken(ISpObjectToken** token) override
    {
        if (token == nullptr)
            return E_POINTER;
        *token = token_;
        if (token_ != nullptr)
            token_->AddRef();
        return token_ != nullptr ? S_OK : S_FALSE;
    }

    // ISpTTSEngine
    HRESULT STDMETHODCALLTYPE Speak(DWORD, REFGUID, const WAVEFORMATEX* format, const TextFragment* fragments,
                                    ISpTTSEngineSite* site) override
    {
        if (site == nullptr || format == nullptr)
            return E_INVALIDARG;
        std::wstring text;
        for (const TextFragment* fragment = fragments; fragment != nullptr; fragment = fragment->next) {
            if (fragment->text != nullptr)
                text.append(fragment->text, fragment->length);
        }
        LONG rate = 0;
        site->GetRate(&rate);
        const ULONGLONG now = GetTickCount64();
        if (first_ == 0)
            first_ = now;
        const std::wstring record = environment(L"ZORVANE_SAPI_RECORD");
        const std::string settings = "rate=" + std::to_string(rate) + " ms=" + std::to_string(now - first_);
        if (!appendLine(record, utf8(text)) || !appendLine(record + L".settings", settings))
            return E_FAIL;

        const ULONG stepBytes =
            format->nAvgBytesPerSec * STEP_MS / 1000 / format->nBlockAlign * format->nBlockAlign;
        const std::vector<BYTE> silence(stepBytes, format->wBitsPerSample == 8 ? 0x80 : 0);
        for (ULONG spoken = 0; spoken < text.size() * MS_PER_CHARACTER; spoken += STEP_MS) {
            // SAPI's purge may lift its abort before the engine looks, but it stops the audio,
            // which then takes nothing (with a code that is no failure).
            ULONG written = 0;
            if ((site->GetActions() & ACTION_ABORT) != 0 ||
                site->Write(silence.data(), stepBytes, &written) != S_OK || written != stepBytes) {
                appendLine(record, "(cut off)");
                return S_OK;
            }
            Sleep(STEP_MS);
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID* targetFormatId, const WAVEFORMATEX* targetFormat,
                                              GUID* formatId, WAVEFORMATEX** format) override
    {
        if (formatId == nullptr || format == nullptr)
            return E_POINTER;
        WAVEFORMATEX wanted{};
        if (targetFormat != nullptr && targetFormatId != nullptr && IsEqualGUID(*targetFormatId, WAVE_FORMAT_ID) &&
            targetFormat->wFormatTag == WAVE_FORMAT_PCM) {
            wanted = *targetFormat;
        } else {
            wanted.wFormatTag = WAVE_FORMAT_PCM;
            wanted.nChannels = 1;
            wanted.nSamplesPerSec = 22050;
            wanted.wBitsPerSample = 16;
            wanted.nBlockAlign = 2;
            wanted.nAvgBytesPerSec = 44100;
        }
        wanted.cbSize = 0;
        auto* copy = static_cast<WAVEFORMATEX*>(CoTaskMemAlloc(sizeof(WAVEFORMATEX)));
        if (copy == nullptr)
            return E_OUTOFMEMORY;
        *copy = wanted;
        *formatId = WAVE_FORMAT_ID;
        *format = copy;
        return S_OK;
    }

private:
    ~Engine()
    {
        if (token_ != nullptr)
            token_->Release();
    }

    LONG references_ = 1;
    ISpObjectToken* token_ = nullptr;
    // SAPI speaks one text at a time, on one thread.
    ULONGLONG first_ = 0;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is the module's own, never freed.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        auto* engine = new (std::nothrow) Engine;
        if (engine == nullptr)
            return E_OUTOFMEMORY;
        const HRESULT result = engine->QueryInterface(iid, object);
        engine->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(classId, CLSID_RECORDER))
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, object);
}

// Loaded for a test's whole run.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return S_FALSE;
}
