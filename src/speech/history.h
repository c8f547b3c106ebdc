// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace speech {

// One text as the player got it: what the voice said, in its parts, and the one text a screen
// reader was (or would be) given for it.
struct Said {
    std::vector<std::string> voiced;
    std::string read;
    bool operator==(const Said&) const = default;
};

// Which text of the history to hear again.
enum class Recall { Last, Previous, Next };

// The game's recent texts, oldest first, and a place in them that the player walks.
class History {
public:
    // Enough for a minute of fast play: every result, the clock's texts and the commands' answers.
    static constexpr std::size_t SIZE = 50;

    // A new text; the walk starts again after it.
    void add(Said said);
    // The text to hear again, or null while there is none. Previous and Next stop at either end,
    // Previous from after the newest text gives the newest.
    const Said* step(Recall which);
    const std::deque<Said>& texts() const { return texts_; }

private:
    std::deque<Said> texts_;
    // The text last heard again; texts_.size() when none since the newest came.
    std::size_t place_ = 0;
};

}  // namespace speech
