// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "voice.h"

namespace win32 {

// The voice until the SAPI one is in: it takes every text and says nothing, so the game plays
// and its texts are only seen.
class SilentVoice : public speech::Voice {
public:
    void queue(const std::string&) override {}
    void purge() override {}
};

}  // namespace win32
