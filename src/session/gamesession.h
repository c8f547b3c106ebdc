// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "announcer.h"
#include "board.h"
#include "game.h"
#include "playervoice.h"
#include "ratechange.h"
#include "speaker.h"
#include "voice.h"

namespace session {

struct Command;

// Said once at the first activation when the speech switch was kept off.
extern const char* const SPEECH_KEPT_OFF;

// The commands a window carries out on itself.
class WindowCommands {
public:
    // Quit Game: the program ends once the command's handler has returned, with no close step.
    virtual void quitGame() = 0;
    // Valid Words: the focus to the valid list, which no Tab reaches.
    virtual void focusValidList() = 0;
    // Messages: the focus to the list of this game's texts, on the newest.
    virtual void focusMessages() = 0;

protected:
    ~WindowCommands() = default;
};

// The game as both windows run it: the rules on a board, the speaker over the voice, the player's
// voice settings, and every command of the command table. The speech switch starts as the
// player left it, so a player on braille starts silent and the first word goes to the screen reader.
class GameSession {
public:
    GameSession(game::Board& board, WindowCommands& window, speech::Voice& voice, speech::Announcer* screenReader,
                voiceprefs::PlayerVoice::Places voiceSettings);

    void run(const Command& command);

    // The window's first activation: the game begins, and a player whose voice the switch kept off
    // hears once that it is off and how to switch it on.
    void activate();
    // Start, with the player's voice settings read again first.
    void startGame();
    // Toggle Speech, the switch kept for the next start.
    void toggleSpeech();
    // Game Length, the choice kept for the next run.
    void changeLength();
    // A rate key's change, confirmed at the new rate.
    void changeRate(speech::RateChange (voiceprefs::PlayerVoice::*change)());

    game::Game& game() { return game_; }
    WindowCommands& window() { return window_; }
    const speech::Speaker& speaker() const { return speaker_; }
    // The texts of this game, for the window's messages list.
    speech::Messages& messages() { return speaker_.messages(); }
    // The screen reader's rate on speech-dispatcher's scale, as its settings were last read.
    int screenReaderRate() const { return playerVoice_.screenReaderRate(); }

private:
    WindowCommands& window_;
    voiceprefs::PlayerVoice playerVoice_;
    speech::Speaker speaker_;
    game::Game game_;
};

}  // namespace session
