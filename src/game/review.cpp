// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "wordfiles.h"

namespace game {

namespace {
const char* const REVIEW_ANNOUNCEMENT =
    "Review mode has been entered. To add a word to the dictionary, select it from the list and press "
    "Control and I.";
const char* const REVIEW_INSTRUCTIONS =
    "Review mode has been entered. To add a word to the dictionary, use the up and down arrow keys to "
    "select it from the list and press Control and I.";
}  // namespace

void Game::ReviewInvalids1Click()
{
    // The focus moves first: entering the list silences the voice, which would otherwise drop
    // the announcement. A voice failure then still leaves the status line and review mode untouched.
    board_.focusInvalidList();
    speaker_.speak(REVIEW_ANNOUNCEMENT);
    board_.setStatus(REVIEW_INSTRUCTIONS);
    reviewmode = true;
}

void Game::AddInvalid1Click()
{
    if (!reviewmode)
        return;
    wordfiles::appenddictionaryword(board_.selectedInvalid(),
                                    [this](const std::string& word) { speaker_.speak("Added:  " + word); });
}

void Game::ListBox2Enter()
{
    speaker_.quietnow();
}

void Game::hearSelected(std::optional<std::string> (Board::*selectedOf)() const, std::string& last) noexcept
{
    try {
        const std::optional<std::string> selected = (board_.*selectedOf)();
        // Silencing only on a change keeps shortcut releases from cutting off what their command said.
        if (selected && *selected != last) {
            speaker_.quietnow();
            // A screen reader reads the selection itself as it moves.
            speaker_.speak(*selected, speech::WhenOff::Dropped);
        }
        if (selected)
            last = *selected;
    } catch (...) {
        // Walking the list never reports anything; a failed entry is simply not remembered.
    }
}

void Game::ListBox2KeyDown()
{
    hearSelected(&Board::selectedInvalid, lastitem);
}

void Game::ListBox2KeyUp()
{
    hearSelected(&Board::selectedInvalid, lastitem);
}

void Game::ListBox1KeyUp()
{
    // Orca reads the valid list itself; the game speaks it only to a player without one.
    if (speaker_.screenReaderRuns())
        return;
    hearSelected(&Board::selectedValid, lastvalid);
}

}  // namespace game
