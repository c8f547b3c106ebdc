// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on SAPI 5. Only this file sees windows.h and sapi.h.
#include "sapivoice.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <sapi.h>
#include <wrl/client.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace speech {

using Microsoft::WRL::ComPtr;

namespace {

std::string utf8(const wchar_t* text, int length)
{
    if (length <= 0) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    }
    return result;
}

std::wstring utf16(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    if (size <= 0) {
        throw VoiceError("The text is not UTF-8");
    }
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), size);
    return result;
}

// A system's message ends in a period and a line end; the box adds its own period.
std::string trimmed(std::string message)
{
    while (!message.empty() && (message.back() == '.' || static_cast<unsigned char>(message.back()) <= 32)) {
        message.pop_back();
    }
    return message;
}

std::string oleError(HRESULT code)
{
    char text[32];
    std::snprintf(text, sizeof text, "OLE error %.8lX", static_cast<unsigned long>(code));
    return text;
}

// The system's text for a COM failure, else its number.
std::string systemText(HRESULT code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message;
    if (buffer != nullptr) {
        message = trimmed(utf8(buffer, static_cast<int>(length)));
        LocalFree(buffer);
    }
    return message.empty() ? oleError(code) : message;
}

// A failed call of the voice: the voice's own description of what went wrong, where it left one.
std::string voiceFailure(HRESULT code)
{
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.GetAddressOf()) == S_OK && info) {
        BSTR description = nullptr;
        if (SUCCEEDED(info->GetDescription(&description)) && description != nullptr) {
            std::string message = trimmed(utf8(description, static_cast<int>(SysStringLen(description))));
            SysFreeString(description);
            if (!message.empty()) {
                return message;
            }
        }
    }
    return systemText(code);
}

void check(HRESULT code)
{
    if (FAILED(code)) {
        throw VoiceError(voiceFailure(code));
    }
}

CLSID classFrom(const std::string& classId)
{
    CLSID id;
    if (FAILED(CLSIDFromString(utf16(classId).c_str(), &id))) {
        throw VoiceError("Not a class id: " + classId);
    }
    return id;
}

// The game keeps rates from -100 to 100.
long sapiRate(int rate)
{
    return std::clamp(std::lround(rate / 10.0), -10L, 10L);
}

// The thread's single-threaded apartment, left at the end only when this one entered it.
class Apartment {
public:
    Apartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Apartment()
    {
        if (entered_) {
            CoUninitialize();
        }
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    bool entered_;
};

}  // namespace

struct SapiVoice::Com {
    // Declared first, so the voice is released before the apartment is left.
    Apartment apartment;
    CLSID classId;
    ComPtr<ISpVoice> voice;
    // The rate the voice came with, from the system's speech settings: where no rate is wanted,
    // the rate goes back to it, so the rate keys' Ctrl+0 undoes their steps.
    long ownRate = 0;
};

SapiVoice::SapiVoice() : SapiVoice(SP_VOICE) {}

SapiVoice::SapiVoice(const std::string& classId) : com_(std::make_unique<Com>())
{
    com_->classId = classFrom(classId);
}

SapiVoice::~SapiVoice() = default;

SapiVoice::Com& SapiVoice::reached()
{
    if (com_->voice) {
        return *com_;
    }
    ComPtr<IUnknown> object;
    if (FAILED(GetActiveObject(com_->classId, nullptr, object.GetAddressOf()))) {
        object.Reset();
        const HRESULT created =
            CoCreateInstance(com_->classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(object.GetAddressOf()));
        if (FAILED(created)) {
            throw VoiceError(systemText(created));
        }
    }
    ComPtr<ISpVoice> voice;
    if (FAILED(object.As(&voice))) {
        throw VoiceError(NOT_A_VOICE);
    }
    if (FAILED(voice->GetRate(&com_->ownRate))) {
        com_->ownRate = 0;
    }
    com_->voice = voice;
    applyRate();
    return *com_;
}

void SapiVoice::applyRate()
{
    if (com_->voice) {
        check(com_->voice->SetRate(wantedRate_ ? sapiRate(*wantedRate_) : com_->ownRate));
    }
}

void SapiVoice::queue(const std::string& utf8Text)
{
    const std::wstring text = utf16(utf8Text);
    check(reached().voice->Speak(text.c_str(), SPF_ASYNC, nullptr));
}

void SapiVoice::purge()
{
    check(reached().voice->Speak(L"", SPF_PURGEBEFORESPEAK, nullptr));
}

void SapiVoice::setProsody(const Prosody& screenReader, std::optional<int> ownRate)
{
    wantedRate_ = ownRate ? ownRate : screenReader.rate;
    applyRate();
}

std::optional<int> SapiVoice::rate()
{
    long rate = 0;
    if (!com_->voice || FAILED(com_->voice->GetRate(&rate))) {
        return std::nullopt;
    }
    return static_cast<int>(rate * 10);
}

}  // namespace speech
