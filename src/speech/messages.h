// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace speech {

// Every text of this game, in order, each whole (a spelling as one text, "D, I, C"), for a list the
// player reads at leisure: a screen reader holds a focused entry on a braille display until the
// player moves on, where a text handed to it flashes past. Windows-1252 bytes.
class Messages {
public:
    using Added = std::function<void(const std::string& text)>;
    using Cleared = std::function<void()>;

    void add(const std::string& text);
    // A new game: its texts alone from here on.
    void clear();
    const std::vector<std::string>& texts() const { return texts_; }
    // Told of each change, so that a list shows the texts as they come.
    void watch(Added added, Cleared cleared);

private:
    std::vector<std::string> texts_;
    Added added_;
    Cleared cleared_;
};

}  // namespace speech
