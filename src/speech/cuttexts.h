// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace speech {

// The texts a screen reader stopped presenting because the player pressed a key (Orca stops on
// every pressed key, whatever the key), to be handed over again, joined as one, once the player
// pauses. Which texts were cut is estimated: a text is presented after those before it, for as long
// as its length takes at the screen reader's rate; a key stops the one presented and drops those
// queued behind it.
class CutTexts {
public:
    // Any clock's readings, so long as they never go back.
    using Time = std::chrono::milliseconds;
    // No key for this long is a pause.
    static constexpr Time PAUSE{1500};

    // The screen reader's rate on speech-dispatcher's scale (-100 to 100); 0 before it is known.
    void setRate(int rate) { rate_ = rate; }
    // A UTF-8 text handed to the screen reader at now.
    void handed(const std::string& text, Time now);
    void keyPressed(Time now);
    // When to ask takeDue, if any text is cut.
    std::optional<Time> dueAt() const;
    // The cut texts, oldest first, joined as one, once no key has come for PAUSE; they are then
    // presented (and may be cut) again like any handed text.
    std::optional<std::string> takeDue(Time now);
    // Nothing cut is handed over again: the player walks the texts themself.
    void forget() { cut_.clear(); }

    // How long the screen reader takes to say text at rate: generous, for a text thought to
    // have ended when it was cut is lost, while one thought cut that had ended is only heard twice.
    static Time presentingTime(const std::string& text, int rate);

private:
    struct Presented {
        std::vector<std::string> texts;
        Time ends;
    };
    void present(std::vector<std::string> texts, Time now);

    int rate_ = 0;
    std::vector<Presented> presented_;
    std::vector<std::string> cut_;
    std::optional<Time> lastKey_;
};

}  // namespace speech
