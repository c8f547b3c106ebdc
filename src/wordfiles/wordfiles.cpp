// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordfiles.h"

#include "filehandle.h"
#include "linematch.h"
#include "linereader.h"
#include "wordbytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace wordfiles {

namespace {

constexpr Offset CUT_WINDOW = 128;

bool equalsUpperCased(std::string_view line, const std::string& word)
{
    if (line.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (upperCased(line[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// Removes the first byte 26 among the last CUT_WINDOW bytes and everything after it;
// gives the size that is left.
Offset cutEndOfText(File& file)
{
    const Offset size = file.size();
    const Offset from = std::max<Offset>(0, size - CUT_WINDOW);
    std::array<char, CUT_WINDOW> tail{};
    const std::size_t got = file.readAt(tail.data(), static_cast<std::size_t>(size - from), from);
    if (const void* stop = std::memchr(tail.data(), END_OF_TEXT, got)) {
        const Offset cut = from + (static_cast<const char*>(stop) - tail.data());
        file.truncate(cut);
        return cut;
    }
    return from + static_cast<Offset>(got);
}

// A last line without its CR would swallow the appended word (APPLE + PEAR = APPLEPEAR).
bool endsInsideLine(File& file, Offset size)
{
    if (size == 0) {
        return false;
    }
    const Offset from = std::max<Offset>(0, size - 2);
    std::array<char, 2> last{};
    const std::size_t got = file.readAt(last.data(), static_cast<std::size_t>(size - from), from);
    if (got == 0) {
        return false;
    }
    const char lastByte = last[got - 1];
    if (lastByte == CR) {
        return false;
    }
    return !(lastByte == LF && got == 2 && last[0] == CR);
}

// Either the whole line is in the file and synced, or the file is put back to size.
void appendLine(File& file, Offset size, const std::string& bytes)
{
    try {
        file.writeAt(bytes.data(), bytes.size(), size);
        file.sync();
    } catch (...) {
        try {
            file.truncate(size);
        } catch (...) {
            // The write's own error is the one to report.
        }
        throw;
    }
}

}  // namespace

void pickcandidate(std::string& word, std::mt19937& generator)
{
    File file(CANDIDATES_FILE, Access::Read);
    const std::int64_t drawn = std::uniform_int_distribution<int>(0, CANDIDATE_LINES - 1)(generator);
    LineReader reader(file);
    for (std::int64_t index = 0; !reader.atEnd(); ++index) {
        if (index == drawn) {
            word.assign(reader.readLine());
        } else {
            reader.skipLine();
        }
    }
    file.close();
}

bool isdictionaryword(const std::string& word)
{
    bool found = false;
    File file(DICTIONARY_FILE, Access::Read);
    if (LineMatcher::handles(word)) {
        found = LineMatcher::containsLine(file, word);
    } else {
        LineReader reader(file);
        while (!reader.atEnd()) {
            // A line longer than the word cannot match, however long it is.
            const std::optional<std::string_view> line = reader.readLineUpTo(word.size());
            if (line && equalsUpperCased(*line, word)) {
                found = true;
            }
        }
    }
    file.close();
    return found;
}

std::vector<std::string> wordsMadeFrom(std::string_view letters)
{
    constexpr std::size_t SHORTEST = 3;
    std::array<int, 256> available{};
    for (const char letter : letters)
        // A zero byte is a pool position without a letter.
        if (letter != '\0')
            ++available[static_cast<unsigned char>(letter)];
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    File file(DICTIONARY_FILE, Access::Read);
    LineReader reader(file);
    std::array<int, 256> used{};
    while (!reader.atEnd()) {
        // A line longer than the letters cannot be made from them.
        const std::optional<std::string_view> line = reader.readLineUpTo(letters.size());
        if (!line || line->size() < SHORTEST)
            continue;
        std::string word(line->size(), '\0');
        used.fill(0);
        bool fits = true;
        for (std::size_t i = 0; i < line->size() && fits; ++i) {
            word[i] = upperCased((*line)[i]);
            const auto byte = static_cast<unsigned char>(word[i]);
            fits = ++used[byte] <= available[byte];
        }
        if (fits && seen.insert(word).second)
            words.push_back(std::move(word));
    }
    file.close();
    return words;
}

void appenddictionaryword(const std::optional<std::string>& word,
                          const std::function<void(const std::string&)>& announce)
{
    File file(DICTIONARY_FILE, Access::Append);
    const Offset size = cutEndOfText(file);
    if (word) {
        std::string bytes;
        if (endsInsideLine(file, size)) {
            bytes += LINE_END;
        }
        bytes += *word;
        bytes += LINE_END;
        appendLine(file, size, bytes);
        announce(*word);
    }
    file.close();
}

}  // namespace wordfiles
