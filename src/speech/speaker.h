// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "announcer.h"
#include "voice.h"

namespace speech {

// What becomes of a text given to speak while speech is off.
enum class WhenOff {
    ScreenReader,  // the screen reader announces it, when one listens
    Dropped,       // nothing: the screen reader reads it from the window itself
};

// speak / quietnow over a voice, with the speech switch. Texts are Windows-1252 bytes.
// speak, quietnow and speechon are the game's own names, kept on purpose as the rules call them;
// the names added since are camelCase (speakAlways, queueDirect).
class Speaker {
public:
    explicit Speaker(Voice& voice, Announcer* screenReader = nullptr) : voice_(voice), screenReader_(screenReader)
    {
    }

    // Queues text (or "Null" for an empty one) unless speech is off; voice errors pass on.
    // With speech off, the same text goes to the screen reader instead, unless whenOff drops it.
    void speak(const std::string& text, WhenOff whenOff = WhenOff::ScreenReader);
    // Silences the voice whether speech is on or off; every error is dropped.
    void quietnow() noexcept;
    // The voice's own queue call: no speech switch, no "Null".
    void queueDirect(const std::string& text);
    // Heard whether speech is on or off: through the voice, or with speech off through the
    // screen reader when one listens, so that it follows the texts speak handed it before.
    void speakAlways(const std::string& text);

    bool speechon = true;

private:
    bool toScreenReader() const;
    void announce(const std::string& text);

    Voice& voice_;
    Announcer* screenReader_;
};

}  // namespace speech
