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
    static bool windowsOwn(Action action) { return action == Action::QuitGame || action == Action::ValidWords; }

    // Start, with the player's voice settings read again first.
    void startGame();

    game::Game& game() { return game_; }
    const speech::Speaker& speaker() const { return speaker_; }

private:
    // Toggle Speech, the switch kept for the next start.
    void toggleSpeech();
    // Game Length, the choice kept for the next run.
    void changeLength();
    // A rate key's change, confirmed at the new rate.
    void changeRate(speech::RateChange (voiceprefs::PlayerVoice::*change)());

    voiceprefs::PlayerVoice playerVoice_;
    speech::Speaker speaker_;
    game::Game game_;
};

}  // namespace session
