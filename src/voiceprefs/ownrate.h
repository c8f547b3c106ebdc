// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

namespace voiceprefs {

// The game's own settings file in the game folder, beside the word files.
inline constexpr const char* OWN_SETTINGS_FILE = "zorvane-voice.conf";

// The rate the player chose with the game's rate keys (speech-dispatcher's scale, -100 to 100),
// from the file's "rate=N" line. A missing, unreadable or malformed file, or a value out of range,
// is no choice: the game follows the screen reader.
std::optional<int> readOwnRate(const std::filesystem::path& file);

// Keeps the choice; none removes it. Raises std::runtime_error with the player's message when the
// file cannot be written.
void writeOwnRate(const std::filesystem::path& file, std::optional<int> rate);

}  // namespace voiceprefs
