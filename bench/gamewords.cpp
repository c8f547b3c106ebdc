// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamewords.h"

#include "wordbytes.h"
#include "wordfilewriter.h"
#include "wordfiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

namespace {

using Counts = std::array<int, 26>;

// Counts a word's letters, 'a' at index 0 to 'z' at 25. It returns false at the first other
// character, with counts only partly filled, so the caller uses them after true alone.
bool lettersOnly(const std::string& word, Counts& counts)
{
    counts.fill(0);
    for (char c : word) {
        if (c < 'a' || c > 'z') {
            return false;
        }
        ++counts[static_cast<std::size_t>(c - 'a')];
    }
    return true;
}

}  // namespace

GameWords chooseGameWords(const std::string& candidatesFile, const std::string& dictionaryFile)
{
    // Each candidate that passes costs a walk through the whole dictionary, so the number looked
    // at is bounded; skipped candidates count towards the bound too.
    constexpr std::size_t LOOKED_AT = 400;
    const std::vector<std::string> candidates = testsupport::readLines(candidatesFile);
    const std::vector<std::string> dictionary = testsupport::readLines(dictionaryFile);
    GameWords best;
    for (std::size_t i = 0; i < candidates.size() && i < LOOKED_AT; ++i) {
        Counts pool{};
        if (!lettersOnly(candidates[i], pool)) {
            continue;
        }
        std::vector<std::string> words;
        for (const std::string& word : dictionary) {
            Counts need{};
            if (word.size() < 3 || word.size() > 10 || !lettersOnly(word, need)) {
                continue;
            }
            bool fits = true;
            // A letter may be used no more often than the candidate has it: "noon" needs two n's,
            // so it fails at index 13 for a candidate with one.
            for (std::size_t c = 0; c < 26 && fits; ++c) {
                fits = need[c] <= pool[c];
            }
            if (fits) {
                std::string upper = word;
                for (char& c : upper) {
                    c = wordfiles::upperCased(c);
                }
                words.push_back(upper);
            }
        }
        // The shipped dictionary may hold a word twice; it is scored once in a game.
        std::sort(words.begin(), words.end());
        // std::unique drops only neighbouring repeats, so the sort has to come first.
        words.erase(std::unique(words.begin(), words.end()), words.end());
        // Strictly more words are needed to replace the best, so the earliest candidate wins a
        // tie.
        if (words.size() > best.words.size()) {
            best = {candidates[i], std::move(words)};
        }
    }
    if (best.words.empty()) {
        throw std::runtime_error("no candidate with dictionary words");
    }
    return best;
}

void makeGameFolder(const std::string& folder, const std::string& candidate, const std::string& dictionaryFile)
{
    std::filesystem::create_directories(folder);
    testsupport::writeCandidates(candidate, folder + "/" + wordfiles::CANDIDATES_FILE);
    // Without overwriting, a second run on the same folder would throw here.
    std::filesystem::copy_file(dictionaryFile, folder + "/" + wordfiles::DICTIONARY_FILE,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace bench
