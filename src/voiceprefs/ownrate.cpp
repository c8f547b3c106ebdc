// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownrate.h"

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace voiceprefs {

namespace {

constexpr std::string_view RATE_KEY = "rate=";
constexpr std::string_view SPEECH_KEY = "speech=";
constexpr std::string_view SPEECH_OFF = "off";
constexpr std::size_t LONGEST_LINE = 64;

// The file's lines without their ends. Read into a bounded buffer: a longer line ends the reading,
// so a file of one endless line is no settings rather than a read of all of it.
std::vector<std::string> settingLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::array<char, LONGEST_LINE + 1> buffer{};
    while (in.getline(buffer.data(), buffer.size())) {
        const auto read = static_cast<std::size_t>(in.gcount());
        std::string line(buffer.data(), in.eof() ? read : read - 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The value of the first line that begins with key.
std::optional<std::string> valueOf(const std::filesystem::path& file, std::string_view key)
{
    for (const std::string& line : settingLines(file))
        if (line.starts_with(key))
            return line.substr(key.size());
    return std::nullopt;
}

std::runtime_error cannotSave(const std::filesystem::path& file)
{
    return std::runtime_error("Cannot save the game's voice settings " + file.filename().string());
}

// Sets key's line to value, or drops it for none, and keeps every other line; a file left with no
// line is removed.
void writeSetting(const std::filesystem::path& file, std::string_view key, const std::optional<std::string>& value)
{
    std::vector<std::string> lines;
    for (std::string& line : settingLines(file))
        if (!line.starts_with(key))
            lines.push_back(std::move(line));
    if (value)
        lines.push_back(std::string(key) + *value);
    std::error_code error;
    if (lines.empty()) {
        std::filesystem::remove(file, error);
        if (error)
            throw std::runtime_error("Cannot remove the game's voice settings " + file.filename().string());
        return;
    }
    // Written beside it and renamed over it, so a failed write never leaves half a file.
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        out.close();
        if (!out)
            throw cannotSave(file);
    }
    std::filesystem::rename(fresh, file, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        throw cannotSave(file);
    }
}

}  // namespace

std::optional<int> readOwnRate(const std::filesystem::path& file)
{
    const std::optional<std::string> value = valueOf(file, RATE_KEY);
    if (!value)
        return std::nullopt;
    int rate = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, error] = std::from_chars(first, last, rate);
    if (error != std::errc() || end != last || first == last || rate < -100 || rate > 100)
        return std::nullopt;
    return rate;
}

void writeOwnRate(const std::filesystem::path& file, std::optional<int> rate)
{
    writeSetting(file, RATE_KEY, rate ? std::optional(std::to_string(*rate)) : std::nullopt);
}

bool readOwnSpeech(const std::filesystem::path& file)
{
    return valueOf(file, SPEECH_KEY) != SPEECH_OFF;
}

void writeOwnSpeech(const std::filesystem::path& file, bool speechOn)
{
    writeSetting(file, SPEECH_KEY, speechOn ? std::nullopt : std::optional(std::string(SPEECH_OFF)));
}

}  // namespace voiceprefs
