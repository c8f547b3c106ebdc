// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "announcer.h"
#include "board.h"
#include "commandtable.h"
#include "game.h"
#include "playervoice.h"
#include "speaker.h"
#include "voice.h"

namespace session {

// Said once at the first activation when the speech switch was kept off.
extern const char* const SPEECH_KEPT_OFF;

// The game as both windows run it: the rules on a board, the speaker over the voice, the player's
// voice settings, and the commands that are no window's own. The speech switch starts as the
// player left it, so a player on braille starts silent and the first word goes to the screen reader.
class GameSession {
public:
    GameSession(game::Board& board, speech::Voice& voice, speech::Announcer* screenReader,
                voiceprefs::PlayerVoice::Places voiceSettings);

    // Runs command; Quit Game and Valid Words are the window's own and never come here.
    void run(const Command& command);
    // Whether the window runs command itself.
    static bool windowsOwn(Action action)
    {
        return action == Action::QuitGame || action == Action::ValidWords || action == Action::Messages;
    }

    // The window's first activation: the game begins, and a player whose voice the switch kept off
    // hears once that it is off and how to switch it on.
    void activate();
    // Start, with the player's voice settings read again first.
    void startGame();

    game::Game& game() { return game_; }
    // The screen reader's rate on speech-dispatcher's scale, as its settings were last read.
    int screenReaderRate() const { return playerVoice_.screenReaderRate(); }
    const speech::Speaker& speaker() const { return speaker_; }
    // The texts of this game, for the window's messages list.
    speech::Messages& messages() { return speaker_.messages(); }

private:
    // Toggle Speech, the switch kept for the next start.
    void toggleSpeech();
    // A rate key's change, confirmed at the new rate.
    void changeRate(speech::RateChange (voiceprefs::PlayerVoice::*change)());

    voiceprefs::PlayerVoice playerVoice_;
    speech::Speaker speaker_;
    game::Game game_;
};

}  // namespace session
