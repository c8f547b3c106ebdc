// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "game.h"

namespace session {

// The game's own record and choices in the game folder, beside the voice settings.
inline constexpr const char* GAME_SETTINGS_FILE = "zorvane-game.conf";

// The most valid words in one game ("best=N"); 0, a fresh start, when the file is missing or
// damaged.
int readBest(const std::filesystem::path& file);
// Keeps a new best; raises std::runtime_error with the player's message when it cannot.
void writeBest(const std::filesystem::path& file, int words);

// The game length the player chose ("length=10", "20" or "none"); five minutes, the default, is no
// line, and so is anything the file holds that is no length.
game::GameLength readLength(const std::filesystem::path& file);
void writeLength(const std::filesystem::path& file, game::GameLength length);

// A length as the file and the launcher's option write it ("5", "10", "20", "none"), and back.
std::string lengthName(game::GameLength length);
std::optional<game::GameLength> lengthNamed(std::string_view name);

}  // namespace session
