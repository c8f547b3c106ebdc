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
// file cannot be written. The file's other lines stay.
void writeOwnRate(const std::filesystem::path& file, std::optional<int> rate);

// Whether the game's voice speaks at start: off only after the player switched it off ("speech=off").
bool readOwnSpeech(const std::filesystem::path& file);

// Keeps the speech switch as writeOwnRate keeps the rate; on, the default, is no line.
void writeOwnSpeech(const std::filesystem::path& file, bool speechOn);

}  // namespace voiceprefs
