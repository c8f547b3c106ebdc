// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <utility>

namespace speech {

// Keeps the texts in order and calls the watcher, if one is set, after the list has changed.
void Messages::add(const std::string& text)
{
    texts_.push_back(text);
    if (added_)
        added_(text);
}

void Messages::clear()
{
    texts_.clear();
    if (cleared_)
        cleared_();
}

void Messages::watch(Added added, Cleared cleared)
{
    // Replaces any earlier watcher; texts already kept are not replayed.
    added_ = std::move(added);
    cleared_ = std::move(cleared);
}

}  // namespace speech
