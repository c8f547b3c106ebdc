// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "keys.h"

namespace session {

class GameSession;

enum class Menu { Controls, Word };

// A menu item: its designer name, its caption, the menu it is in, the keys that run it (the
// first shown in the menu) and what it does.
struct Command {
    std::string name;
    std::string caption;
    Menu menu;
    std::vector<KeyChord> keys;
    std::function<void(GameSession&)> run;
};

// The commands in the order the menus show them: the designer's (Add2 to SpeakLetter101), then the
// rate, time and recall commands, the missed words and the game length.
const std::vector<Command>& commandTable();

}  // namespace session
