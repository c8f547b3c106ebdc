// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "voice.h"

namespace testsupport {

// The texts a voice was given, in order.
using Heard = std::vector<std::string>;

// What is heard when word is spelled: one text per letter, each followed by after.
inline Heard spelled(const std::string& word, const std::string& after)
{
    Heard letters;
    for (const char c : word)
        letters.push_back(std::string(1, c) + after);
    return letters;
}

// What a recording voice keeps for each purge.
inline constexpr const char* PURGE = "<purge>";

// A voice that keeps what it is given, in order; PURGE marks each purge.
class RecordingVoice : public speech::Voice {
public:
    void queue(const std::string& utf8Text) override
    {
        if (failure)
            throw speech::VoiceError(*failure);
        heard.push_back(utf8Text);
    }
    void purge() override
    {
        if (failure)
            throw speech::VoiceError(*failure);
        heard.push_back(PURGE);
    }

    std::vector<std::string> heard;
    std::optional<std::string> failure;  // when set, every call raises it
};

}  // namespace testsupport
