// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace speech {

// The screen reader, as the game's texts reach it while the game's own voice is off.
class Announcer {
public:
    virtual ~Announcer() = default;
    // True only while a screen reader listens: with none, nothing is made or sent.
    virtual bool listening() const = 0;
    // Hands a UTF-8 text to the screen reader, which speaks it (or shows it in braille) in turn.
    virtual void announce(const std::string& utf8Text) = 0;
    // The player calls the texts back one by one (F12, Ctrl+P, Ctrl+N): what the typing cut off is
    // theirs to find now, and is not handed over again on its own.
    virtual void recalling() {}
};

// The UTF-8 texts of one command as one announcement: a screen reader presents each announcement
// in place of the one before, so a burst sent apart flashes past on a braille display. A text
// without an end of its own ("9", "Two Minutes Remaining") gets one, so that the next does not
// read on from it.
std::string joinedAnnouncement(const std::vector<std::string>& utf8Texts);

}  // namespace speech
