// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "measure.h"
#include "voice.h"

namespace bench {

// A voice that keeps each text with the moment it was handed over, and tells a listener.
class TimedVoice : public speech::Voice {
public:
    struct Heard {
        std::int64_t atNs;
        std::string text;
    };

    void queue(const std::string& utf8Text) override
    {
        heard.push_back({nowNs(), utf8Text});
        if (onQueue) {
            onQueue(heard.back());
        }
    }
    void purge() override {}

    std::vector<Heard> heard;
    std::function<void(const Heard&)> onQueue;
};

}  // namespace bench
