// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace speech {

// The screen reader, as the game's texts reach it while the game's own voice is off.
class Announcer {
public:
    virtual ~Announcer() = default;
    // True only while a screen reader listens: with none, nothing is made or sent.
    virtual bool listening() const = 0;
    // Hands a UTF-8 text to the screen reader, which speaks it (or shows it in braille) in turn.
    virtual void announce(const std::string& utf8Text) = 0;
};

}  // namespace speech
