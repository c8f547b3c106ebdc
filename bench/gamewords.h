// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bench {

// The first of the first candidates of the shipped files that has the most dictionary words
// formable from its letters, and those words in upper case, as the player types them.
struct GameWords {
    std::string candidate;
    std::vector<std::string> words;
};
GameWords chooseGameWords(const std::string& candidatesFile, const std::string& dictionaryFile);

// A game folder: candidates.txt holding the candidate on every drawable line, so every game shows
// it, and a copy of the shipped dictionary.
void makeGameFolder(const std::string& folder, const std::string& candidate, const std::string& dictionaryFile);

}  // namespace bench
