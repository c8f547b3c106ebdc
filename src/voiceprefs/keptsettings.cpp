// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptsettings.h"

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace voiceprefs {

namespace {

// Keeps settings as lines of text in a file that is read afresh for each read or write. A key is
// matched as a plain prefix of the line, so the caller's key carries its own separator, as in
// "rate=". A write rebuilds the file from the lines just read, and wholeNumber checks a value once
// it has been read.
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
        // gcount includes the newline that getline took out, so one is dropped; a last line
        // without a newline sets eof and counts just its text. "ab" plus newline counts 3, "ab" at
        // the end counts 2, and both give "ab".
        std::string line(buffer.data(), in.eof() ? read : read - 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::optional<std::string> readSetting(const std::filesystem::path& file, std::string_view key)
{
    // The first matching line wins; a key with nothing after it gives an empty string, not none.
    for (const std::string& line : settingLines(file))
        if (line.starts_with(key))
            return line.substr(key.size());
    return std::nullopt;
}

void writeSetting(const std::filesystem::path& file, std::string_view key, const std::optional<std::string>& value,
                  std::string_view what)
{
    const auto cannot = [&](const char* verb) {
        return std::runtime_error(std::string(verb) + std::string(what) + file.filename().string());
    };
    std::vector<std::string> lines;
    // Every line with this key goes, duplicates too, and the new one is added last.
    for (std::string& line : settingLines(file))
        if (!line.starts_with(key))
            lines.push_back(std::move(line));
    if (value)
        lines.push_back(std::string(key) + *value);
    std::error_code error;
    if (lines.empty()) {
        // A file that is already missing is no error here, so clearing an unset value succeeds.
        std::filesystem::remove(file, error);
        if (error)
            throw cannot("Cannot remove ");
        return;
    }
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Closed before the test, because buffered text may fail to reach the disk only at this
        // point.
        out.close();
        if (!out)
            throw cannot("Cannot save ");
    }
    std::filesystem::rename(fresh, file, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        throw cannot("Cannot save ");
    }
}

std::optional<int> wholeNumber(const std::optional<std::string>& value, int lowest, int highest)
{
    if (!value)
        return std::nullopt;
    int number = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Text after the digits leaves end short of last, so "12x" is refused, as is a number too big
    // for int.
    if (error != std::errc() || end != last || first == last || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

}  // namespace voiceprefs
