// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <stdexcept>

namespace game {

void Game::SpeakLetterClick(int letter)
{
    const std::string word = board_.shownWord();
    // A position past the end of the word passes nothing to speak at all (not even an empty
    // text, which the voice would say as "Null").
    if (letter < 1 || static_cast<std::size_t>(letter) > word.size())
        return;
    speaker_.speak(std::string(1, word[static_cast<std::size_t>(letter - 1)]));
}

void Game::SpeakWord1Click()
{
    speaker_.speak(board_.shownWord() + ".");
}

void Game::SpellWord1Click()
{
    speaker_.spell(board_.shownWord(), ".", speech::Spelling::Switched);
}

void Game::TimeLeft1Click()
{
    if (over())
        speaker_.speak("The game is over.");
    else if (playing_ == GameLength::NoClock)
        speaker_.speak("There is no clock.");
    else
        speaker_.speak(timeLeftWords(board_.clockPosition(), clockLast(playing_)));
}

std::string rateText(speech::RateChange change)
{
    switch (change) {
    case speech::RateChange::Faster:
        return "Faster.";
    case speech::RateChange::Slower:
        return "Slower.";
    case speech::RateChange::Fastest:
        return "Fastest.";
    case speech::RateChange::Slowest:
        return "Slowest.";
    case speech::RateChange::FollowingScreenReader:
        return "Following the screen reader.";
    }
    throw std::logic_error("no such rate change");
}

void Game::confirmRate(speech::RateChange change)
{
    speaker_.speak(rateText(change), speech::WhenOff::Dropped);
}

void Game::ToggleSpeech1Click()
{
    if (speaker_.speechon) {
        // Cleared only once the farewell is queued: a failing voice leaves speech on.
        speaker_.speakSwitch("Speech Off.");
        speaker_.speechon = false;
    } else {
        speaker_.speechon = true;
        speaker_.speakSwitch("Speech On.");
    }
}

void Game::RepeatLast1Click()
{
    speaker_.recall(speech::Recall::Last);
}

void Game::PreviousText1Click()
{
    speaker_.recall(speech::Recall::Previous);
}

void Game::NextText1Click()
{
    speaker_.recall(speech::Recall::Next);
}

}  // namespace game
