// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "wordfiles.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The seconds left at which the time left is spoken; the five-minute steps come only in the longer
// games, as a five-minute game has less left after its first tick.
constexpr std::array<std::pair<int, const char*>, 8> CLOCK_WARNINGS{{
    {900, "Fifteen Minutes Remaining"},
    {600, "Ten Minutes Remaining"},
    {300, "Five Minutes Remaining"},
    {240, "Four Minutes Remaining"},
    {180, "Three Minutes Remaining"},
    {120, "Two Minutes Remaining"},
    {60, "One Minute Remaining"},
    {30, "Thirty Seconds Remaining"},
}};

}  // namespace

std::string timeLeftWords(int position, int last)
{
    const int left = last - position;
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
    beginClock();
    board_.setClockRunning(true);
    generator.seed(seed_());
    pickShownWord();
    initarrays();
    announceword(Spelling::Activation);
    // Once the word is queued: the voice speaks it while the dictionary is read.
    findMakeable();
}

void Game::Button1Click()
{
    // A game without a clock ends on Start; the next Start begins a new one.
    if (playing_ == GameLength::NoClock && board_.clockRunning()) {
        endgame();
        return;
    }
    beginClock();
    // The last game's missed words are not this one's.
    board_.hideMissed();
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
    findMakeable();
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
    if (playing_ == GameLength::NoClock)
        return;
    const int last = clockLast(playing_);
    board_.setClockPosition(board_.clockPosition() + 1);
    const int position = board_.clockPosition();
    const int left = last - position;
    for (const auto& [at, text] : CLOCK_WARNINGS) {
        if (left == at)
            speaker_.speak(text);
    }
    if (left <= COUNTDOWN_SECONDS)
        speaker_.speak(std::to_string(left));
    if (position == last)
        endgame();
}

std::string Game::summary() const
{
    return "You found " + std::to_string(readCount(WordList::Valid)) + " valid words and " +
           std::to_string(readCount(WordList::Invalid)) + " invalid words.";
}

}  // namespace game
