// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace wordfiles {

inline constexpr int CANDIDATE_LINES = 9033;
inline constexpr const char* CANDIDATES_FILE = "candidates.txt";
inline constexpr const char* DICTIONARY_FILE = "wordlist.txt";

// pickcandidate, isdictionaryword and appenddictionaryword are the game's own names for its three
// word-file operations, kept on purpose run together as the rules call them; the rest of the
// library follows the usual style (LineReader, upperCased).

// Replaces word by a uniformly drawn line (0..CANDIDATE_LINES-1) of candidates.txt;
// leaves it unchanged when the file has no line at the drawn index.
// The draw happens only after the file has opened.
void pickcandidate(std::string& word, std::mt19937& generator);

// True when some line of wordlist.txt, with a..z upper-cased, equals word byte for byte.
bool isdictionaryword(const std::string& word);

// The words of wordlist.txt that letters make, each letter position used at most once: lines of
// three or more bytes, a..z upper-cased as the look-up does, each word once, in the file's order.
// Reads the file once.
std::vector<std::string> wordsMadeFrom(std::string_view letters);

// Opens wordlist.txt for appending (cutting a byte 26 among its last 128 bytes), writes word as
// a CR LF line when given and then runs announce with it, and closes the file.
void appenddictionaryword(const std::optional<std::string>& word,
                          const std::function<void(const std::string&)>& announce);

}  // namespace wordfiles
