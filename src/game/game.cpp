// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <charconv>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace game {

// Supplies the draw's default seed from the time of day, and raises a count by parsing its
// caption, adding one and writing it back.
std::uint32_t millisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = duration_cast<milliseconds>(now - floor<days>(now));
    // At most 86,399,999, so it fits 32 bits.
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

Game::Game(Board& board, speech::Speaker& speaker, SeedSource seed)
    : board_(board), speaker_(speaker), seed_(std::move(seed))
{
}

// The counts live only in their captions, as decimal text.
int Game::readCount(WordList list) const
{
    const std::string caption = board_.countCaption(list);
    int value = 0;
    const char* const end = caption.data() + caption.size();
    const auto [stop, error] = std::from_chars(caption.data(), end, value);
    // "12a" parses as 12 but stops short of the end, so it throws too.
    if (caption.empty() || error != std::errc() || stop != end)
        throw std::runtime_error("'" + caption + "' is not a valid integer value");
    return value;
}

void Game::raiseCount(WordList list)
{
    // readCount throws before anything is written, so an unreadable caption stays as it was.
    board_.setCountCaption(list, std::to_string(readCount(list) + 1));
}

}  // namespace game
