// SPDX-License-Identifier: GPL-3.0-or-later
#include "linereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace wordfiles {
namespace {

// Checks the shipped word lists against one another: the dictionary, the candidates and the
// entries that keep a word from being shown. The helpers read the data folder afresh on each call,
// shippedLines through LineReader and shippedBytes raw, so a test can compare the lines the reader
// gives with the bytes stored. notShownEntries supplies the list that notShown tries against a
// word, one entry at a time, through matches. The binary searches need sorted lists.
std::vector<std::string> shippedLines(const std::string& name)
{
    const std::string path = std::string(ZORVANE_DATA_DIR) + "/" + name;
    File file(path.c_str(), Access::Read);
    LineReader reader(file);
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
        lines.emplace_back(reader.readLine());
    }
    file.close();
    return lines;
}

std::string shippedBytes(const std::string& name)
{
    // Binary mode keeps CR and LF as stored; text mode on Windows would turn each CR LF into a
    // lone LF and upset the counts.
    std::ifstream in(std::string(ZORVANE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rule make-wordlists applies: a bare entry is that word only, "stem*" is every word it begins.
bool matches(std::string_view entry, std::string_view word)
{
    // For "whore*" the star is dropped and "whore" compared as a prefix, so a stem also matches
    // itself. A star anywhere but at the end is compared as a plain character.
    return entry.ends_with('*') ? word.starts_with(entry.substr(0, entry.size() - 1)) : word == entry;
}

std::vector<std::string> notShownEntries()
{
    std::ifstream in(std::string(ZORVANE_DATA_DIR) + "/not-shown.txt");
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        // Entries are kept untrimmed, so a stray blank in a bare word stays and fails the letter
        // check in the test of the shipped list.
        if (!line.empty() && !line.starts_with('#')) {
            entries.push_back(line);
        }
    }
    return entries;
}

bool notShown(const std::vector<std::string>& entries, std::string_view word)
{
    return std::any_of(entries.begin(), entries.end(), [word](const auto& entry) { return matches(entry, word); });
}

TEST(Data, NotShownRule)
{
    const std::vector<std::string> entries{"whore*", "adultery"};
    const struct {
        const char* word;
        bool left_out;
    } cases[] = {
        {"whorehouse", true},  {"whore", true},       {"adultery", true}, {"adulteryx", false},
        {"adulterate", false}, {"awhorehous", false}, {"swhore", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notShown(entries, c.word), c.left_out) << c.word;
    }
}

TEST(Data, NoShippedCandidateIsNotToBeShown)
{
    const auto entries = notShownEntries();
    const auto words = shippedLines("wordlist.txt");
    // A list that cannot be opened gives no entries, and the loops below would then pass without
    // checking anything.
    ASSERT_GT(entries.size(), 40u);
    for (const auto& entry : entries) {
        // Without a star, find gives npos and the whole entry is taken. "ab*c" gives "ab" and
        // passes the letter check, but matches then compares it whole, so it names no word and
        // fails below.
        const std::string_view letters = std::string_view(entry).substr(0, entry.find('*'));
        ASSERT_TRUE(!letters.empty() &&
                    std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            << "not a lower-case word or stem*: '" << entry << "'";
        // An entry that names no word guards nothing: most likely a misspelling.
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) { return matches(entry, w); }))
            << entry;
    }
    for (const auto& word : shippedLines("candidates.txt")) {
        EXPECT_FALSE(notShown(entries, word)) << word;
    }
    // The dictionary still accepts the words that are never shown.
    for (const char* word : {"whorehouse", "masturbate", "bitchiness", "bastardize"}) {
        EXPECT_TRUE(std::binary_search(words.begin(), words.end(), word)) << word;
        EXPECT_TRUE(notShown(entries, word)) << word;
    }
}

TEST(Data, NotShownKeepsInnocentWords)
{
    const auto entries = notShownEntries();
    const auto candidates = shippedLines("candidates.txt");
    // Each holds the letters of a word or stem on the list, or shares its first letters.
    for (const char* word : {"cockatiels", "scrapbooks", "grapefruit", "skyscraper", "cockchafer", "pussyfoots",
                             "shagginess", "adulterate", "licentiate", "copulative", "unmolested", "titillated",
                             "analogised", "homophones", "chastisers", "prickliest", "womanliest"}) {
        // "scrapbooks" has "crap" inside, but a stem counts only at the start of a word.
        // "adulterate" shares seven letters with "adultery", so shortening that entry to
        // "adulter*" would fail here.
        EXPECT_FALSE(notShown(entries, word)) << word;
        EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), word)) << word;
    }
}

TEST(Data, ShippedWordFiles)
{
    const auto words = shippedLines("wordlist.txt");
    const auto candidates = shippedLines("candidates.txt");
    ASSERT_EQ(candidates.size(), 9033u);
    EXPECT_GT(words.size(), 50000u);
    // With greater_equal the search stops at the first pair that does not strictly rise, so a
    // repeated word fails as well as a misplaced one.
    EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
        << "the dictionary is not sorted and unique";
    for (const auto* list : {&words, &candidates}) {
        for (const auto& word : *list) {
            ASSERT_TRUE(!word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
                return c >= 'a' && c <= 'z';
            })) << word;
        }
    }
    for (const auto& word : candidates) {
        ASSERT_EQ(word.size(), 10u) << word;
        ASSERT_TRUE(std::binary_search(words.begin(), words.end(), word)) << word;
    }
    // Every line, the last included, ends in CR LF: nothing else can hide in the files.
    for (const char* name : {"wordlist.txt", "candidates.txt"}) {
        const std::string bytes = shippedBytes(name);
        // The words are already known to be plain letters, so equal counts of LF, CR and lines
        // leave no room for stray line ends. A last line without its end would leave both counts
        // one short.
        const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        EXPECT_EQ(lineEnds, static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')));
        EXPECT_EQ(lineEnds, name == std::string("wordlist.txt") ? words.size() : candidates.size());
        EXPECT_TRUE(bytes.ends_with("\r\n"));
    }
}

}  // namespace
}  // namespace wordfiles
