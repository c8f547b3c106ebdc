// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "wordfiles.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The clock positions (seconds played) at which the time left is spoken.
constexpr std::array<std::pair<int, const char*>, 5> CLOCK_WARNINGS{{
    {60, "Four Minutes Remaining"},
    {120, "Three Minutes Remaining"},
    {180, "Two Minutes Remaining"},
    {240, "One Minute Remaining"},
    {270, "Thirty Seconds Remaining"},
}};

}  // namespace

std::string timeLeftWords(int position)
{
    const int left = CLOCK_LAST - position;
    if (left <= 0)
        return "over";
    const auto count = [](int n, const char* unit) {
        return std::to_string(n) + ' ' + unit + (n == 1 ? "" : "s");
    };
    std::string words;
    if (left / 60 > 0)
        words = count(left / 60, "minute");
    if (left % 60 > 0) {
        if (!words.empty())
            words += ' ';
        words += count(left % 60, "second");
    }
    words += " left";
    return words;
}

void Game::pickShownWord()
{
    const std::string before = board_.shownWord();
    std::string word = before;
    try {
        wordfiles::pickcandidate(word, generator);
    } catch (...) {
        // A failure after line r was read has replaced the word already.
        if (word != before)
            board_.setShownWord(word);
        throw;
    }
    if (word != before)
        board_.setShownWord(word);
}

void Game::FormActivate()
{
    board_.setClockRunning(true);
    generator.seed(seed_());
    pickShownWord();
    initarrays();
    announceword(Spelling::Activation);
}

void Game::Button1Click()
{
    board_.setClockPosition(CLOCK_FIRST);
    reviewmode = false;
    board_.setClockRunning(true);
    pickShownWord();
    initarrays();
    board_.clearItems(WordList::Valid);
    board_.clearItems(WordList::Invalid);
    board_.setCountCaption(WordList::Valid, "0");
    board_.setCountCaption(WordList::Invalid, "0");
    announceword(Spelling::Start);
}

void Game::announceword(Spelling spelling)
{
    const std::string word = board_.shownWord();
    speaker_.speak("The word is: " + word + ".");
    speaker_.speak(word + ": is spelled:");
    if (spelling == Spelling::Activation)
        speaker_.spell(word, ".", speech::Spelling::Switched);
    else
        // The Start spelling bypasses the speech switch: the letters are heard with speech off,
        // after "The word is:", through whichever channel took it.
        speaker_.spell(word, "", speech::Spelling::Always);
}

void Game::Timer1Timer()
{
    board_.setClockPosition(board_.clockPosition() + 1);
    const int position = board_.clockPosition();
    for (const auto& [at, text] : CLOCK_WARNINGS) {
        if (position == at)
            speaker_.speak(text);
    }
    if (position >= CLOCK_COUNTDOWN_FROM)
        speaker_.speak(std::to_string(CLOCK_LAST - position));
    if (position == CLOCK_LAST)
        endgame();
}

void Game::endgame()
{
    board_.setClockRunning(false);
    speaker_.speak("The game is over.");
    const std::string found = summary();
    speaker_.speak(found);
    board_.setStatus(readCount(WordList::Invalid) == 0 ? found : "Press Control R to review the invalid words.");
}

std::string Game::summary() const
{
    return "You found " + std::to_string(readCount(WordList::Valid)) + " valid words and " +
           std::to_string(readCount(WordList::Invalid)) + " invalid words.";
}

}  // namespace game
