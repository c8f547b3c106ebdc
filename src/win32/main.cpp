// SPDX-License-Identifier: GPL-3.0-or-later
#include <objbase.h>
#include <windows.h>

#include "errorbox.h"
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

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    ComApartment com;
    try {
        win32::playerfolder::enter();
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
