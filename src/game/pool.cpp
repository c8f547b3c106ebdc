// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

namespace game {

void Game::initarrays()
{
    const std::string word = board_.shownWord();
    for (std::size_t p = 0; p < letters.size(); ++p) {
        // Past the end of a short word the position holds no letter.
        letters[p] = p < word.size() ? word[p] : '\0';
        letterused[p] = false;
    }
}

int Game::letterfit(const std::string& word)
{
    letterused.fill(false);
    int count = 0;
    for (const char c : word) {
        for (std::size_t p = 0; p < letters.size(); ++p) {
            // A position without a letter matches nothing, not even a typed zero byte.
            if (letters[p] != '\0' && letters[p] == c && !letterused[p]) {
                letterused[p] = true;
                ++count;
                break;
            }
        }
    }
    return count;
}

}  // namespace game
