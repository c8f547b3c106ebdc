// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownrate.h"

#include <string>
#include <string_view>

#include "keptsettings.h"

namespace voiceprefs {

namespace {

// Translates two settings between typed values and lines of text, with the absence of a line
// standing for the default in both.
constexpr std::string_view RATE_KEY = "rate=";
constexpr std::string_view SPEECH_KEY = "speech=";
constexpr std::string_view SPEECH_OFF = "off";
// Ends in a space because writeSetting puts the file's name straight after it.
constexpr std::string_view WHAT = "the game's voice settings ";

}  // namespace

std::optional<int> readOwnRate(const std::filesystem::path& file)
{
    return wholeNumber(readSetting(file, RATE_KEY), -100, 100);
}

void writeOwnRate(const std::filesystem::path& file, std::optional<int> rate)
{
    writeSetting(file, RATE_KEY, rate ? std::optional(std::to_string(*rate)) : std::nullopt, WHAT);
}

bool readOwnSpeech(const std::filesystem::path& file)
{
    // None compares unequal to a string, so a missing line means on, as does any value but exactly
    // "off".
    return readSetting(file, SPEECH_KEY) != SPEECH_OFF;
}

void writeOwnSpeech(const std::filesystem::path& file, bool speechOn)
{
    writeSetting(file, SPEECH_KEY, speechOn ? std::nullopt : std::optional(std::string(SPEECH_OFF)), WHAT);
}

}  // namespace voiceprefs
