// SPDX-License-Identifier: GPL-3.0-or-later
#include <objbase.h>
#include <windows.h>

#include <shellapi.h>
#include <stdexcept>
#include <string>

#include "errorbox.h"
#include "gameprefs.h"
#include "playerfolder.h"
#include "sapivoice.h"
#include "uianotifier.h"
#include "zorvane.h"

namespace {

// COM for the window's thread, a single-threaded apartment, released last of all.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (initialised_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

// "--length 5|10|20|none" keeps the game length in the game folder, as Ctrl+O does; every other
// argument is left alone, as a shortcut may carry anything.
void keepLengthAsked()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return;
    std::wstring asked;
    bool given = false;
    for (int i = 1; i < count; ++i) {
        if (std::wstring_view(arguments[i]) == L"--length") {
            given = true;
            asked = i + 1 < count ? arguments[i + 1] : L"";
        }
    }
    LocalFree(arguments);
    if (!given)
        return;
    const auto length = session::lengthNamed(std::string(asked.begin(), asked.end()));
    if (!length)
        throw std::runtime_error("--length takes 5, 10, 20 or none");
    session::writeLength(session::GAME_SETTINGS_FILE, *length);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    ComApartment com;
    try {
        win32::playerfolder::enter();
        keepLengthAsked();
        // The voice outlives the window, which lets go of it as it is destroyed.
        speech::SapiVoice voice;
        win32::UiaNotifier screenReader;
        win32::Tzorvania zorvania(voice, &screenReader);
        zorvania.show(showCommand);
        return zorvania.run();
    } catch (const std::exception& error) {
        // The game folder or the window could not be made: there is no game to carry on with.
        win32::errorbox::show(nullptr, error.what());
        return 1;
    }
}
