// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace voiceprefs {

// A settings file of "key=value" lines in the game folder. Reading never fails: a missing,
// unreadable or damaged file, or a line too long to be a setting, is no value.
std::optional<std::string> readSetting(const std::filesystem::path& file, std::string_view key);

// Sets key's line to value, or drops it for none, keeping every other line; a file left with no
// line is removed. Written beside the file and renamed over it, so a failed write never leaves half
// a file. Raises std::runtime_error with "Cannot save " + what + the file's name.
void writeSetting(const std::filesystem::path& file, std::string_view key, const std::optional<std::string>& value,
                  std::string_view what);

// The value as a whole number from lowest to highest, or none.
std::optional<int> wholeNumber(const std::optional<std::string>& value, int lowest, int highest);

}  // namespace voiceprefs
