// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ioerror.h"
#include "wordfiles.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

// Measures a game against its clock and tells the player how it went. beginClock fixes the length
// of the running game in playing_, which over and the time texts go by, while length may already
// hold the choice for the next game. findMakeable fills makeable_ or leaves it empty when the word
// files cannot be read, and the summary, the closing words and the missed words then do without a
// total. endgame stops the clock before it speaks, and the missed words are given only once over
// returns true.
std::string wordsText(int count)
{
    return std::to_string(count) + (count == 1 ? " word" : " words");
}

}  // namespace

// NO_CLOCK is a marker and not a time, so over and the time texts test for NoClock before they
// compare positions. The throw is reached only by a value outside the four lengths, such as one
// made by a cast.
int clockLast(GameLength length)
{
    switch (length) {
    case GameLength::FiveMinutes:
        return CLOCK_LAST;
    case GameLength::TenMinutes:
        return 2 * CLOCK_LAST;
    case GameLength::TwentyMinutes:
        return 4 * CLOCK_LAST;
    case GameLength::NoClock:
        return NO_CLOCK;
    }
    throw std::logic_error("no such game length");
}

GameLength nextLength(GameLength length)
{
    switch (length) {
    case GameLength::FiveMinutes:
        return GameLength::TenMinutes;
    case GameLength::TenMinutes:
        return GameLength::TwentyMinutes;
    case GameLength::TwentyMinutes:
        return GameLength::NoClock;
    case GameLength::NoClock:
        return GameLength::FiveMinutes;
    }
    throw std::logic_error("no such game length");
}

std::string lengthWords(GameLength length)
{
    switch (length) {
    case GameLength::FiveMinutes:
        return "Five minutes";
    case GameLength::TenMinutes:
        return "Ten minutes";
    case GameLength::TwentyMinutes:
        return "Twenty minutes";
    case GameLength::NoClock:
        return "No clock";
    }
    throw std::logic_error("no such game length");
}

void Game::beginClock()
{
    // Copied because GameLength1Click may change length in mid-game; this game goes on being
    // measured by the length it began with.
    playing_ = length;
    board_.setClockLast(clockLast(playing_));
}

bool Game::over() const
{
    // With no clock there is no last position to reach, so only the stopped clock, as endgame
    // leaves it, marks the end. A timed game is over as soon as the position equals the last one,
    // even if the clock still runs.
    if (playing_ == GameLength::NoClock)
        return !board_.clockRunning();
    return board_.clockPosition() >= clockLast(playing_);
}

void Game::findMakeable()
{
    std::string pool;
    for (const char letter : letters)
        pool += letter;
    try {
        makeable_ = wordfiles::wordsMadeFrom(pool);
    } catch (const wordfiles::IOError&) {
        // Drops the list of an earlier pool too, so a total never belongs to other letters. Only
        // IOError is absorbed; other exceptions reach the caller.
        makeable_.reset();
    }
}

std::vector<std::string> Game::missedWords() const
{
    if (!makeable_)
        return {};
    const std::vector<std::string> found = board_.items(WordList::Valid);
    std::vector<std::string> missed;
    for (const std::string& word : *makeable_)
        if (std::find(found.begin(), found.end(), word) == found.end())
            missed.push_back(word);
    std::sort(missed.begin(), missed.end());
    // Moves the shown word to the front and keeps the rest in order: ant, tan, zebra with zebra
    // shown becomes zebra, ant, tan. If the player found it, it is not among the missed and the
    // list stays sorted.
    const auto shown = std::find(missed.begin(), missed.end(), board_.shownWord());
    if (shown != missed.end())
        std::rotate(missed.begin(), shown, shown + 1);
    return missed;
}

std::string Game::summaryWithTotal() const
{
    if (!makeable_)
        return summary();
    return "You found " + std::to_string(readCount(WordList::Valid)) + " of " + std::to_string(makeable_->size()) +
           " valid words and " + std::to_string(readCount(WordList::Invalid)) + " invalid words.";
}

void Game::endgame()
{
    // In a game without a clock this is what makes over return true, and scoreTypedWord takes no
    // more words from here on.
    board_.setClockRunning(false);
    speaker_.speak("The game is over.");
    const std::string found = summary();
    speaker_.speak(found);
    if (makeable_) {
        const auto total = static_cast<int>(makeable_->size());
        speaker_.speak((total == 1 ? "There was " : "There were ") + wordsText(total) + " to find.");
    }
    board_.setStatus(readCount(WordList::Invalid) == 0 ? found : "Press Control R to review the invalid words.");
    // Last, as keeping it may fail with the player's error box.
    const int valid = readCount(WordList::Valid);
    // An equal count is no new best, so a first game with 0 words says nothing. An empty keepBest
    // turns records off, as calling it would throw.
    if (keepBest && valid > bestWords) {
        bestWords = valid;
        speaker_.speak("A new best: " + wordsText(valid) + ".");
        keepBest(valid);
    }
}

void Game::GameStatus1Click()
{
    std::string status = summaryWithTotal();
    // Appended piece by piece: GCC 12 warns falsely of an overlap for "literal" + a temporary.
    if (!over()) {
        status += ' ';
        status += playing_ == GameLength::NoClock ? std::string("There is no clock.")
                                                  : timeLeftWords(board_.clockPosition(), clockLast(playing_));
    } else if (bestWords > 0) {
        status += " Best so far: ";
        status += wordsText(bestWords);
        status += '.';
    }
    speaker_.speak(status);
}

void Game::GameLength1Click()
{
    length = nextLength(length);
    speaker_.speak("Next game: " + lengthWords(length) + ".");
}

void Game::MissedWords1Click()
{
    if (!over()) {
        speaker_.speak("Missed words come after the game.");
        return;
    }
    // The new list may open on the very word last heard in an earlier one, which hearSelected
    // would take for unchanged and leave unspoken.
    lastmissed.clear();
    const std::vector<std::string> missed = missedWords();
    const std::string name = "Missed words, " + std::to_string(missed.size());
    board_.showMissed(name, missed);
    // A screen reader reads the list's name as it takes the focus.
    speaker_.speak(name, speech::WhenOff::Dropped);
}

void Game::ListBox3KeyDown()
{
    hearSelected(&Board::selectedMissed, lastmissed);
}

void Game::ListBox3KeyUp()
{
    hearSelected(&Board::selectedMissed, lastmissed);
}

}  // namespace game
