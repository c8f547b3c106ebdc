// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordfiles.h"

#include "ioerror.h"
#include "wordfilestest.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace wordfiles {
namespace {

using namespace testsupport;

// Runs pickcandidate on candidates.txt, and isdictionaryword, appenddictionaryword and
// wordsMadeFrom on wordlist.txt, comparing results and file bytes with tables. The calls take no
// file name, so a test sets the content by writing the file under its fixed name first. Random
// picks are made predictable by seedDrawing, which searches for a seed that drawFrom maps to the
// wanted line index, from 0 to CANDIDATE_LINES - 1. This holds as long as drawFrom uses the same
// engine, range and distribution as pickcandidate.
int drawFrom(std::mt19937::result_type seed)
{
    std::mt19937 generator(seed);
    return std::uniform_int_distribution<int>(0, CANDIDATE_LINES - 1)(generator);
}

// The first seed whose draw satisfies wanted, found with a generator of our own.
template <typename Wanted>
std::mt19937::result_type seedDrawing(Wanted wanted)
{
    // The search runs at test time because standard libraries may map engine output to a range
    // differently, so a fixed seed could give another line elsewhere. A single wanted index takes
    // about CANDIDATE_LINES tries on average, and a condition that no index in the range meets
    // would loop forever.
    std::mt19937::result_type seed = 1;
    while (!wanted(drawFrom(seed))) {
        ++seed;
    }
    return seed;
}


using PickTest = WordFilesTest;

TEST_F(PickTest, SetsTheDrawnLineOrKeepsTheWord)
{
    std::vector<std::string> ten;
    for (int i = 0; i < 10; ++i) {
        ten.push_back(i == 3 ? "" : "TENLINE" + std::to_string(i));
    }
    std::vector<std::string> full;
    for (int i = 0; i < CANDIDATE_LINES; ++i) {
        full.push_back("CANDIDATE" + std::to_string(i));
    }
    // Without a CR this is one line, LFs included: draw 0 gives the whole text and draw 1 is
    // already past the end.
    const std::string lfOnly = "AAAAAAAAAA\nBBBBBBBBBB\n";
    const auto is = [](int wanted) { return [wanted](int r) { return r == wanted; }; };
    const auto atLeast = [](int lowest) { return [lowest](int r) { return r >= lowest; }; };
    const struct {
        const char* name;
        std::string bytes;
        std::function<bool(int)> draw;
        std::vector<std::string> lines;  // what line r must give; beyond it the word stays
    } cases[] = {
        {"10 lines, first", crlfText(ten), is(0), ten},
        {"10 lines, empty line", crlfText(ten), is(3), ten},
        {"10 lines, last", crlfText(ten), is(9), ten},
        {"10 lines, past the end", crlfText(ten), atLeast(10), ten},
        {"9033 lines, first", crlfText(full), is(0), full},
        {"9033 lines, last", crlfText(full), is(CANDIDATE_LINES - 1), full},
        {"9033 lines, any draw", crlfText(full), atLeast(0), full},
        {"9033 lines, middle", crlfText(full), is(4711), full},
        {"LF only, draw 0", lfOnly, is(0), {lfOnly}},
        {"LF only, draw 1", lfOnly, is(1), {lfOnly}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("candidates.txt", c.bytes);
        const auto seed = seedDrawing(c.draw);
        const int r = drawFrom(seed);
        std::mt19937 generator(seed);
        // Advanced by one draw through the distribution, not by a fixed number of engine steps,
        // since a distribution may take more than one engine value for a result.
        std::mt19937 reference(seed);
        std::uniform_int_distribution<int>(0, CANDIDATE_LINES - 1)(reference);
        std::string word = "KEPT";
        pickcandidate(word, generator);
        const auto index = static_cast<std::size_t>(r);
        // With ten lines, r = 9 expects TENLINE9, while r = 10 or more expects the word to be left
        // as KEPT.
        EXPECT_EQ(word, index < c.lines.size() ? c.lines[index] : "KEPT") << "draw " << r;
        // Equal engine states show that pickcandidate made exactly one such draw, even when the
        // draw fell past the end and the word was kept.
        EXPECT_EQ(generator, reference);
    }
}

TEST_F(PickTest, SeesTheFileOfEachCall)
{
    std::mt19937 generator(seedDrawing([](int r) { return r == 0; }));
    // Copied before the first pick advances the generator, so the second pick also draws 0. Each
    // file has just one line, and any other draw would leave the word unchanged.
    std::mt19937 again = generator;
    std::string word;
    writeFile("candidates.txt", "FIRSTWORDS\r\n");
    pickcandidate(word, generator);
    EXPECT_EQ(word, "FIRSTWORDS");
    writeFile("candidates.txt", "OTHERWORDS\r\n");
    // A list kept from the first call would give FIRSTWORDS here.
    pickcandidate(word, again);
    EXPECT_EQ(word, "OTHERWORDS");
}

using DictionaryTest = WordFilesTest;

// The stored line is upper-cased and the word is compared as given, so "tiger" is not found even
// in a file that holds "tiger". Upper-casing leaves accented bytes alone: a stored 0xE9 does not
// match 0xC9. The whole line must match, trailing space included.
TEST_F(DictionaryTest, MatchesUpperCasedLines)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string word;
        bool found;
    } cases[] = {
        {"lower-case line", "apple\r\ntiger\r\npear\r\n", "TIGER", true},
        {"mixed case, last line without end", "apple\r\nTiGeR", "TIGER", true},
        {"trailing space", "TIGER \r\n", "TIGER", false},
        {"the word is not upper-cased", "tiger\r\n", "tiger", false},
        {"prefix only", "TIGERS\r\nTIGE\r\n", "TIGER", false},
        {"several lines", "tiger\r\nTIGER\r\ntiger\r\n", "TIGER", true},
        {"accented lower-case stays", "caf\xe9\r\n", "CAF\xc9", false},
        {"accented capital stored", "caf\xc9\r\n", "CAF\xc9", true},
        {"LF-only lines are one line", "apple\ntiger\n", "TIGER", false},
        {"after 26", "apple\r\n\x1atiger\r\n", "TIGER", false},
        {"empty file", "", "TIGER", false},
        {"1000 letters", std::string(1000, 'q') + "\r\n", std::string(1000, 'Q'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("wordlist.txt", c.bytes);
        EXPECT_EQ(isdictionaryword(c.word), c.found);
    }
}

using AppendTest = WordFilesTest;

TEST_F(AppendTest, CutsAndAppends)
{
    const std::string lines = "APPLE\r\nPEAR\r\n";
    // Puts the 26 at the given distance from the end, counting the 26 itself. For 128 the text is
    // 7 + 1 + 127 = 135 bytes with the 26 at offset 7, the first of the last 128 bytes; for 129 it
    // falls one byte before them and is not cut.
    const auto endingAt = [](std::size_t fromEnd) { return "APPLE\r\n\x1a" + std::string(fromEnd - 1, 'z'); };
    // Here the 26 is 201 bytes from the end and stays, so the appended PEAR lies behind it and the
    // lookup does not find it.
    const std::string far = "APPLE\r\n\x1a" + std::string(200, 'z');
    using Words = std::vector<std::optional<std::string>>;
    // The text is first cut at a 26 near the end, then a CR LF is added if the last line has no
    // end, then the word and its CR LF. A final CR counts as an end, but a final LF does not, so
    // "APPLE\n" gets a CR LF before PEAR. An empty file gets no leading line end, and without a
    // word only the cut is made.
    const struct {
        const char* name;
        std::string before;
        Words words;
        std::string after;
        std::vector<std::pair<std::string, bool>> lookups;
    } cases[] = {
        {"after a CR LF line", "APPLE\r\n", {"PEAR"}, lines, {{"APPLE", true}, {"PEAR", true}}},
        {"empty file", "", {"PEAR"}, "PEAR\r\n", {{"PEAR", true}}},
        {"last line without end", "APPLE", {"PEAR"}, lines, {{"APPLE", true}, {"PEAR", true}}},
        {"last line ends in CR", "APPLE\r", {"PEAR"}, "APPLE\rPEAR\r\n", {{"PEAR", true}}},
        {"LF-only text", "APPLE\n", {"PEAR"}, "APPLE\n\r\nPEAR\r\n", {{"PEAR", true}}},
        {"26 at the end", "APPLE\r\n\x1a", {"PEAR"}, lines, {{"PEAR", true}}},
        {"26 and more",
         "APPLE\r\n\x1a"
         "junk\r\n",
         {"PEAR"},
         lines,
         {{"PEAR", true}}},
        {"26 inside the last line",
         "APPLE\x1a"
         "X",
         {"PEAR"},
         lines,
         {{"APPLE", true}}},
        {"twice", "APPLE\r\n", {"PEAR", "PEAR"}, lines + "PEAR\r\n", {{"PEAR", true}}},
        {"no word still cuts", "APPLE\r\n\x1ajunk", {std::nullopt}, "APPLE\r\n", {}},
        {"no word, nothing to cut", "APPLE", {std::nullopt}, "APPLE", {}},
        {"26 127 bytes from the end", endingAt(127), {std::nullopt}, "APPLE\r\n", {}},
        {"26 128 bytes from the end", endingAt(128), {std::nullopt}, "APPLE\r\n", {}},
        {"26 129 bytes from the end", endingAt(129), {std::nullopt}, endingAt(129), {}},
        {"26 farther stays", far, {"PEAR"}, far + "\r\nPEAR\r\n", {{"PEAR", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("wordlist.txt", c.before);
        std::vector<std::string> announced;
        std::vector<std::string> expected;
        for (const auto& word : c.words) {
            appenddictionaryword(word, [&](const std::string& said) {
                announced.push_back(said);
                // Reads the file back inside the callback, so the new line must already be visible
                // to another reader when the word is announced.
                const std::string now = readFile("wordlist.txt");
                const std::string line = said + "\r\n";
                // The size test comes first because the subtraction would wrap round on a file
                // shorter than the line.
                EXPECT_TRUE(now.size() >= line.size() &&
                            now.compare(now.size() - line.size(), line.size(), line) == 0)
                    << "announced before the line was written";
            });
            // An empty optional must cause no announcement, so it adds nothing to the expected
            // list.
            if (word) {
                expected.push_back(*word);
            }
        }
        EXPECT_EQ(announced, expected);
        EXPECT_EQ(readFile("wordlist.txt"), c.after);
        for (const auto& [word, found] : c.lookups) {
            EXPECT_EQ(isdictionaryword(word), found) << word;
        }
    }
}

using MadeFromTest = WordFilesTest;

TEST_F(MadeFromTest, GivesTheWordsTheLettersMake)
{
    using Words = std::vector<std::string>;
    // Each position of the letters serves once: TIGERS has one G, so "tigger" fails, and LETTER
    // has two Es, so "treetle" and "teeter" fail with three. Words come out upper-cased, in file
    // order, without repeats and with at least three letters. The strings with zero bytes need
    // explicit lengths, and two zeros in the pool still do not make "tig\0" a word.
    const struct {
        const char* name;
        std::string letters;
        std::string bytes;
        Words words;
    } cases[] = {
        {"each position once", "TIGERS", "tiger\r\ntigger\r\nrest\r\ngrit\r\n", {"TIGER", "REST", "GRIT"}},
        {"a letter twice where the word has it twice", "LETTER", "letter\r\ntreetle\r\nteeter\r\n", {"LETTER"}},
        {"lines in any case, each word once", "TIGERS", "Tiger\r\nTIGER\r\ntiger\r\nsTiR\r\n", {"TIGER", "STIR"}},
        {"three letters and more", "TIGERS", "it\r\nits\r\ni\r\n\r\n", {"ITS"}},
        {"the shown word itself", "DICTIONARY", "dictionary\r\nactor\r\n", {"DICTIONARY", "ACTOR"}},
        {"longer than the letters", "TIGER", "tigers\r\n" + std::string(5000, 't') + "\r\n", {}},
        {"a space or an accent is no letter of the pool", "CAFE", "caf\xe9\r\nface \r\nface\r\n", {"FACE"}},
        {"an accented capital the pool holds", "CAF\xc9", "caf\xc9\r\n", {"CAF\xc9"}},
        {"a pool position without a letter",
         std::string("TIG\0\0", 5),
         std::string("tig\0\r\ntig\r\n", 10),
         {"TIG"}},
        {"LF-only lines are one line", "TIGERS", "tiger\nrest\n", {}},
        {"nothing after 26", "TIGERS", "tiger\r\n\x1arest\r\n", {"TIGER"}},
        {"empty file", "TIGERS", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("wordlist.txt", c.bytes);
        EXPECT_EQ(wordsMadeFrom(c.letters), c.words);
    }
}

// Relies on no wordlist.txt being present, as nothing here writes one.
TEST_F(MadeFromTest, MissingDictionaryIsFileNotFound)
{
    try {
        wordsMadeFrom("TIGERS");
        // Reached only if the call returns normally. An exception of another type passes the
        // handler and fails the test through GoogleTest.
        FAIL() << "no error for a missing wordlist.txt";
    } catch (const IOError& error) {
        EXPECT_EQ(error.code(), 2);
    }
}

}  // namespace
}  // namespace wordfiles
