// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "wordfiles.h"

namespace game {

// Scores the typed word: it must come while the clock runs, have at least three characters, fit
// the letters in full and be in neither list yet, and the dictionary then decides which list it
// joins. A word that fails an early test is dropped without a message or a count.
void Game::scoreTypedWord()
{
    if (!board_.clockRunning())
        return;
    const std::string word = board_.typedWord();
    if (word.size() <= 2)
        return;
    if (letterfit(word) != static_cast<int>(word.size()))
        return;
    bool listed = false;
    for (const WordList list : {WordList::Valid, WordList::Invalid})
        for (const std::string& item : board_.items(list))
            if (item == word)
                listed = true;
    if (listed)
        return;
    if (wordfiles::isdictionaryword(word)) {
        board_.appendItem(WordList::Valid, word);
        board_.setStatus(word);
        speaker_.speak("Added: " + word + ".");
        raiseCount(WordList::Valid);
    } else {
        raiseCount(WordList::Invalid);
        board_.appendItem(WordList::Invalid, word);
        speaker_.speak("Invalid: " + word + ".");
    }
}

void Game::Button3Click()
{
    // An error while scoring leaves the typed word in place and the pool unrefilled.
    scoreTypedWord();
    // Reached for refused words too, since scoreTypedWord simply returns on them.
    board_.setTypedWord("");
    initarrays();
}

}  // namespace game
