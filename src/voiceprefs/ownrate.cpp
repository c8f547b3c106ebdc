// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownrate.h"

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace voiceprefs {

namespace {

constexpr std::string_view RATE_KEY = "rate=";
constexpr std::size_t LONGEST_LINE = 64;

}  // namespace

std::optional<int> readOwnRate(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // Read into a bounded buffer: a longer line ends the reading, so a file of one endless line
    // is no choice rather than a read of all of it.
    std::array<char, LONGEST_LINE + 1> buffer{};
    while (in.getline(buffer.data(), buffer.size())) {
        const auto read = static_cast<std::size_t>(in.gcount());
        std::string line(buffer.data(), in.eof() ? read : read - 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.starts_with(RATE_KEY))
            continue;
        int rate = 0;
        const char* first = line.data() + RATE_KEY.size();
        const char* last = line.data() + line.size();
        const auto [end, error] = std::from_chars(first, last, rate);
        if (error != std::errc() || end != last || first == last || rate < -100 || rate > 100)
            return std::nullopt;
        return rate;
    }
    return std::nullopt;
}

void writeOwnRate(const std::filesystem::path& file, std::optional<int> rate)
{
    std::error_code error;
    if (!rate) {
        std::filesystem::remove(file, error);
        if (error)
            throw std::runtime_error("Cannot remove the game's voice settings " + file.filename().string());
        return;
    }
    // Written beside it and renamed over it, so a failed write never leaves half a file.
    const std::filesystem::path fresh = file.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << RATE_KEY << *rate << '\n';
        out.close();
        if (!out)
            throw std::runtime_error("Cannot save the game's voice settings " + file.filename().string());
    }
    std::filesystem::rename(fresh, file, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        throw std::runtime_error("Cannot save the game's voice settings " + file.filename().string());
    }
}

}  // namespace voiceprefs
