// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include <utility>

namespace speech {

// Keeps the latest texts up to SIZE, dropping the oldest, and moves a place among them for hearing
// them again; each new text puts that place one past the newest.
void History::add(Said said)
{
    texts_.push_back(std::move(said));
    if (texts_.size() > SIZE)
        texts_.pop_front();
    place_ = texts_.size();
}

const Said* History::step(Recall which)
{
    if (texts_.empty())
        return nullptr;
    const std::size_t newest = texts_.size() - 1;
    switch (which) {
    case Recall::Last:
        place_ = newest;
        break;
    case Recall::Previous:
        // With three texts the place starts at 3, and repeated Previous gives 2, 1, 0, then stays
        // at 0.
        place_ = place_ > newest ? newest : (place_ == 0 ? 0 : place_ - 1);
        break;
    case Recall::Next:
        place_ = place_ >= newest ? newest : place_ + 1;
        break;
    }
    return &texts_[place_];
}

}  // namespace speech
