// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace session {

enum class Menu { Controls, Word };

// What a command does; each front end gives the keys that run it.
enum class Action {
    Add,
    ToggleSpeech,
    ReviewInvalids,
    AddInvalid,
    StartGame,
    QuitGame,
    SpellWord,
    SpeakWord,
    SpeakLetter,
    SpeakFaster,
    SpeakSlower,
    FollowScreenReader,
    TimeLeft,
    ValidWords,
    GameStatus,
    RepeatLast,
    PreviousText,
    NextText,
    MissedWords,
    GameLength,
};

// A menu item: its designer name, its caption, the menu it is in and what it does.
struct Command {
    std::string name;
    std::string caption;
    Menu menu;
    Action action;
    int letter = 0;  // Speak Letter's pool position, 1 to 10
};

// The commands in the order the menus show them: the designer's (Add2 to SpeakLetter101), then the
// rate, time and recall commands.
const std::vector<Command>& commandTable();

}  // namespace session
