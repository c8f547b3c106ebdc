// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "announcer.h"
#include "history.h"
#include "messages.h"
#include "voice.h"

namespace speech {

// What becomes of a text given to speak while speech is off.
enum class WhenOff {
    ScreenReader,  // the screen reader announces it, when one listens
    Dropped,       // nothing: the screen reader reads it from the window itself
};

// Whether a spelling follows the speech switch.
enum class Spelling {
    Switched,  // as speak: silent with speech off but for the screen reader
    Always,    // as speakAlways: heard with speech off too
};

// speak / quietnow over a voice, with the speech switch, and the texts heard lately. Texts are
// Windows-1252 bytes.
// speak, quietnow and speechon are the game's own names, kept on purpose as the rules call them;
// every other name is camelCase (speakAlways, queueDirect).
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
    // The voice's own queue call: no speech switch, no "Null", not kept in the history.
    void queueDirect(const std::string& text);
    // Heard whether speech is on or off: through the voice, or with speech off through the
    // screen reader when one listens, so that it follows the texts speak handed it before.
    void speakAlways(const std::string& text);
    // Each letter of word followed by after, a text of its own to the voice, as speak or
    // speakAlways would; the screen reader gets one text of all the letters ("C, H, U"), for it
    // drops a letter that repeats the one queued before it, and a braille display holds one.
    void spell(const std::string& word, const std::string& after, Spelling how);
    // The speech switch's own texts: through the voice while speech is on, and to the screen reader
    // whenever one listens, so that a player on braille learns where the texts now go.
    void speakSwitch(const std::string& text);
    // A word about the game itself, not one of its texts: to the screen reader when one listens,
    // else in the game's voice whatever the switch; kept in the messages, not in the history, so
    // that F12 and Ctrl+P stay on the game's texts.
    void speakNotice(const std::string& text);
    // A text of the history again, as it was first heard, after silencing the voice; it is not
    // kept again. Nothing while the history is empty or nothing would be heard.
    void recall(Recall which);

    const History& history() const { return history_; }
    // Every text of this game as the player would get it, whether or not anything says it (a
    // player on braille with no screen reader channel reads them there); a text heard again is
    // not added again.
    Messages& messages() { return messages_; }
    // Whether a screen reader listens, whatever the speech switch.
    bool screenReaderRuns() const { return screenReader_ != nullptr && screenReader_->listening(); }

    bool speechon = true;

private:
    bool toScreenReader() const;
    void announce(const std::string& text);
    void say(const Said& said, bool always);

    Voice& voice_;
    Announcer* screenReader_;
    History history_;
    Messages messages_;
};

}  // namespace speech
