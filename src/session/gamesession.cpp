// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesession.h"

#include <stdexcept>

#include "gameprefs.h"
#include "ownrate.h"

namespace session {

GameSession::GameSession(game::Board& board, speech::Voice& voice, speech::Announcer* screenReader,
                         voiceprefs::PlayerVoice::Places voiceSettings)
    : playerVoice_(voice, std::move(voiceSettings)), speaker_(voice, screenReader), game_(board, speaker_)
{
    speaker_.speechon = voiceprefs::readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE);
    game_.length = readLength(GAME_SETTINGS_FILE);
    game_.bestWords = readBest(GAME_SETTINGS_FILE);
    game_.keepBest = [](int words) { writeBest(GAME_SETTINGS_FILE, words); };
}

void GameSession::run(const Command& command)
{
    using voiceprefs::PlayerVoice;
    switch (command.action) {
    case Action::Add:
        return game_.Button3Click();
    case Action::ToggleSpeech:
        return toggleSpeech();
    case Action::ReviewInvalids:
        return game_.ReviewInvalids1Click();
    case Action::AddInvalid:
        return game_.AddInvalid1Click();
    case Action::StartGame:
        return startGame();
    case Action::SpellWord:
        return game_.SpellWord1Click();
    case Action::SpeakWord:
        return game_.SpeakWord1Click();
    case Action::SpeakLetter:
        return game_.SpeakLetterClick(command.letter);
    case Action::SpeakFaster:
        return changeRate(&PlayerVoice::faster);
    case Action::SpeakSlower:
        return changeRate(&PlayerVoice::slower);
    case Action::FollowScreenReader:
        return changeRate(&PlayerVoice::followScreenReader);
    case Action::TimeLeft:
        return game_.TimeLeft1Click();
    case Action::GameStatus:
        return game_.GameStatus1Click();
    case Action::RepeatLast:
        return game_.RepeatLast1Click();
    case Action::PreviousText:
        return game_.PreviousText1Click();
    case Action::NextText:
        return game_.NextText1Click();
    case Action::MissedWords:
        return game_.MissedWords1Click();
    case Action::GameLength:
        return changeLength();
    case Action::QuitGame:
    case Action::ValidWords:
        break;
    }
    throw std::logic_error("the window runs " + command.caption + " itself");
}

void GameSession::startGame()
{
    playerVoice_.reload();
    game_.Button1Click();
}

void GameSession::toggleSpeech()
{
    game_.ToggleSpeech1Click();
    voiceprefs::writeOwnSpeech(voiceprefs::OWN_SETTINGS_FILE, speaker_.speechon);
}

void GameSession::changeLength()
{
    game_.GameLength1Click();
    writeLength(GAME_SETTINGS_FILE, game_.length);
}

void GameSession::changeRate(speech::RateChange (voiceprefs::PlayerVoice::*change)())
{
    game_.confirmRate((playerVoice_.*change)());
}

}  // namespace session
