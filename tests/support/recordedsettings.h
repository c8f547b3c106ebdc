// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// The settings speech-dispatcher handed the recording module with one text (speechd-session
// --record writes them to RECORD.settings, a line per text, before the text itself).
struct HeardSettings {
    std::string language;
    std::string punctuation;
    int rate = 0;
    int pitch = 0;
    int volume = 0;
    bool operator==(const HeardSettings&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HeardSettings& s)
{
    return out << "language=" << s.language << " punctuation=" << s.punctuation << " rate=" << s.rate
               << " pitch=" << s.pitch << " volume=" << s.volume;
}

inline std::vector<std::string> recordedLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline HeardSettings parseSettings(const std::string& line)
{
    HeardSettings s;
    std::istringstream in(line);
    for (std::string field; in >> field;) {
        const auto eq = field.find('=');
        const std::string key = field.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : field.substr(eq + 1);
        if (key == "language")
            s.language = value;
        else if (key == "punctuation")
            s.punctuation = value;
        else if (key == "rate")
            s.rate = std::stoi(value);
        else if (key == "pitch")
            s.pitch = std::stoi(value);
        else if (key == "volume")
            s.volume = std::stoi(value);
    }
    return s;
}

inline std::vector<HeardSettings> recordedSettings(const std::filesystem::path& recordFile)
{
    std::vector<HeardSettings> result;
    for (const std::string& line : recordedLines(recordFile.string() + ".settings"))
        result.push_back(parseSettings(line));
    return result;
}

// Empties the record and its settings, for a test that starts from nothing heard.
inline void clearRecord(const std::filesystem::path& recordFile)
{
    std::ofstream(recordFile, std::ios::trunc).flush();
    std::ofstream(recordFile.string() + ".settings", std::ios::trunc).flush();
}

// Polls until the condition holds or the bound passes; the caller asserts on what it sees.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace testsupport
