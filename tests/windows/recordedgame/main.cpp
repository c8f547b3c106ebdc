// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window on a voice that writes down what it is asked, for a Wine that has no SAPI
// voice able to speak: each queued text is a line of the file named by ZORVANE_VOICE_RECORD, in
// UTF-8, and each purge the line "(purge)".
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "errorbox.h"
#include "voice.h"
#include "zorvane.h"

namespace {

class RecordingVoice : public speech::Voice {
public:
    explicit RecordingVoice(const char* path) : out_(path, std::ios::binary | std::ios::app)
    {
        if (!out_)
            throw speech::VoiceError("The voice record cannot be written");
    }
    void queue(const std::string& utf8Text) override { line(utf8Text); }
    void purge() override { line("(purge)"); }

private:
    void line(const std::string& text) { out_ << text << '\n' << std::flush; }
    std::ofstream out_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand)
{
    try {
        const char* record = std::getenv("ZORVANE_VOICE_RECORD");
        RecordingVoice voice(record != nullptr ? record : "voice-record.txt");
        win32::Tzorvania zorvania(voice);
        zorvania.show(showCommand);
        return zorvania.run();
    } catch (const std::exception& error) {
        win32::errorbox::show(nullptr, error.what());
        return 1;
    }
}
