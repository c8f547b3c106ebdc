// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameprefs.h"

#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "keptsettings.h"

namespace session {

namespace {

// Keeps the best score and the chosen length as separate settings in one file, through the shared
// readSetting and writeSetting. Reading falls back to a default where no usable value comes back,
// while writing lets errors reach the caller.
constexpr std::string_view BEST_KEY = "best=";
constexpr std::string_view LENGTH_KEY = "length=";
constexpr std::string_view WHAT = "the game's settings ";

// Serves both directions, so a name written by lengthName is read back by lengthNamed. Five
// minutes must stay first, as lengthName returns the first name for a length it does not find.
constexpr std::array<std::pair<game::GameLength, const char*>, 4> LENGTH_NAMES{{
    {game::GameLength::FiveMinutes, "5"},
    {game::GameLength::TenMinutes, "10"},
    {game::GameLength::TwentyMinutes, "20"},
    {game::GameLength::NoClock, "none"},
}};

}  // namespace

int readBest(const std::filesystem::path& file)
{
    // A negative number or one too large for an int is out of range and gives 0.
    return voiceprefs::wholeNumber(voiceprefs::readSetting(file, BEST_KEY), 0, std::numeric_limits<int>::max())
        .value_or(0);
}

void writeBest(const std::filesystem::path& file, int words)
{
    voiceprefs::writeSetting(file, BEST_KEY, std::to_string(words), WHAT);
}

std::string lengthName(game::GameLength length)
{
    for (const auto& [each, name] : LENGTH_NAMES)
        if (each == length)
            return name;
    return LENGTH_NAMES[0].second;
}

std::optional<game::GameLength> lengthNamed(std::string_view name)
{
    for (const auto& [each, named] : LENGTH_NAMES)
        if (name == named)
            return each;
    return std::nullopt;
}

game::GameLength readLength(const std::filesystem::path& file)
{
    const std::optional<std::string> value = voiceprefs::readSetting(file, LENGTH_KEY);
    return value ? lengthNamed(*value).value_or(game::GameLength::FiveMinutes) : game::GameLength::FiveMinutes;
}

void writeLength(const std::filesystem::path& file, game::GameLength length)
{
    // Passing no value stands for the default, which readLength restores.
    voiceprefs::writeSetting(
        file, LENGTH_KEY,
        length == game::GameLength::FiveMinutes ? std::nullopt : std::optional(lengthName(length)), WHAT);
}

}  // namespace session
