// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesession.h"

#include "commandtable.h"
#include "gameprefs.h"
#include "ownrate.h"

namespace session {

// Joins the game's rules to the player's kept settings. The constructor loads the settings,
// commands reach the game through run, and the methods that change a setting let the game act
// first and save afterwards.
const char* const SPEECH_KEPT_OFF = "Speech is off. Ctrl+S turns it on.";

GameSession::GameSession(game::Board& board, WindowCommands& window, speech::Voice& voice,
                         speech::Announcer* screenReader, voiceprefs::PlayerVoice::Places voiceSettings)
    : window_(window), playerVoice_(voice, std::move(voiceSettings)), speaker_(voice, screenReader),
      game_(board, speaker_)
{
    // Set before activate, which begins the game and may speak.
    speaker_.speechon = voiceprefs::readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE);
    game_.length = readLength(GAME_SETTINGS_FILE);
    game_.bestWords = readBest(GAME_SETTINGS_FILE);
    game_.keepBest = [](int words) { writeBest(GAME_SETTINGS_FILE, words); };
}

void GameSession::run(const Command& command)
{
    command.run(*this);
}

void GameSession::activate()
{
    game_.FormActivate();
    if (!speaker_.speechon)
        speaker_.speakNotice(SPEECH_KEPT_OFF);
}

void GameSession::startGame()
{
    // Both steps come before Button1Click, so the new game starts with fresh voice settings and
    // its texts are not cleared away.
    playerVoice_.reload();
    speaker_.messages().clear();
    game_.Button1Click();
}

void GameSession::toggleSpeech()
{
    game_.ToggleSpeech1Click();
    // Not reached if the voice fails, so the file keeps the old switch.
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
