// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up that searches chunks for the word must answer as the line reader does, for every
// file: each of its kernels is set against a plain walk over the lines, on hostile bytes and
// on the places where chunks meet.
#include "filehandle.h"
#include "linematch.h"
#include "linereader.h"
#include "wordfilestest.h"

#include <random>

namespace wordfiles {
namespace {

using namespace testsupport;

constexpr std::size_t CHUNK = LineMatcher::CHUNK;
constexpr const char* DICTIONARY_FILE_NAME = "wordlist.txt";
const LineMatcher::Kernel KERNELS[] = {LineMatcher::Kernel::Best, LineMatcher::Kernel::Narrow,
                                       LineMatcher::Kernel::Plain};

bool byLines(const std::string& word)
{
    File file(DICTIONARY_FILE_NAME, Access::Read);
    LineReader reader(file);
    bool found = false;
    while (!reader.atEnd()) {
        std::string line(reader.readLine());
        for (char& c : line) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        found = found || line == word;
    }
    return found;
}

bool byMatcher(const std::string& word, LineMatcher::Kernel kernel)
{
    File file(DICTIONARY_FILE_NAME, Access::Read);
    return LineMatcher::containsLine(file, word, kernel);
}

class LineMatcherTest : public WordFilesTest {
protected:
    // Every kernel agrees with the line walk; gives the answer.
    bool agreed(const std::string& text, const std::string& word)
    {
        writeFile(DICTIONARY_FILE_NAME, text);
        const bool expected = byLines(word);
        for (LineMatcher::Kernel kernel : KERNELS) {
            EXPECT_EQ(byMatcher(word, kernel), expected)
                << "kernel " << static_cast<int>(kernel) << ", word of " << word.size() << " bytes, text of "
                << text.size() << " bytes";
        }
        return expected;
    }
};

TEST_F(LineMatcherTest, FindsWhatTheLineReaderFinds)
{
    struct Case {
        std::string text;
        std::string word;
        bool found;
    };
    const std::string sub(1, '\x1a');
    const Case cases[] = {
        {"tiger\r\n", "TIGER", true},
        {"tiger", "TIGER", true},  // a last line without its line end
        {"TIGER \r\n", "TIGER", false},
        {"\ntiger\r\n", "TIGER", false},  // an LF not after a CR is content
        {"x\ntiger\r\n", "TIGER", false},
        {"x\r\ntiger\r\n", "TIGER", true},
        {"x\rtiger\r", "TIGER", true},
        {"x\r\r\ntiger", "TIGER", true},
        {"xtiger\r\n", "TIGER", false},
        {"tiger" + sub + "\r\n", "TIGER", true},  // byte 26 ends the text and the line
        {"x\r\n" + sub + "tiger\r\n", "TIGER", false},
        {"ti" + sub + "ger\r\n", "TIGER", false},
        {"\xc9t\xe9\r\n", "\xc9T\xc9", false},  // only a..z are upper-cased
        {"\xc9t\xc9\r\n", "\xc9T\xc9", true},
        {std::string("a\0b\r\n", 5), std::string("A\0B", 3), true},
        {std::string("\0\0a\r\n", 5), std::string("\0A", 2), false},
        {"tigers\r\niger\r\n", "TIGER", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(agreed(c.text, c.word), c.found) << c.word;
    }
}

TEST_F(LineMatcherTest, AgreesWhereChunksMeet)
{
    const std::string word = "ANCHORITES";
    for (std::size_t before : {CHUNK - 13, CHUNK - 12, CHUNK - 11, CHUNK - 10, CHUNK - 5, CHUNK - 1, CHUNK,
                               CHUNK + 1, 2 * CHUNK - 12}) {
        // The word's line, its CR or its LF falls on either side of the boundary.
        for (const std::string& end : {std::string("\r\n"), std::string("\r"), std::string("\n")}) {
            std::string text(before, 'q');
            text[before - 2] = '\r';
            text[before - 1] = '\n';
            agreed(text + "anchorites" + end + "x\r\n", word);
            std::string lfStart(before, 'q');
            lfStart[before - 1] = '\n';
            agreed(lfStart + "anchorites\r\n", word);
            std::string stop = text + "anchorites" + end;
            stop[before + 3] = '\x1a';
            agreed(stop, word);
        }
    }
}

TEST_F(LineMatcherTest, AgreesOnRandomFiles)
{
    // Few distinct bytes, so that lines, line ends and near misses are everywhere.
    const std::string alphabet = std::string("aAbB\r\n\r\n\xc9\xe9", 10) + std::string(1, '\0');
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    const std::size_t lengths[] = {1, 2, 3, 15, 16, 17, 31, 32, 33, 256};
    constexpr std::size_t ROUNDS = 120;
    std::size_t found = 0;
    for (std::size_t round = 0; round < ROUNDS; ++round) {
        std::string word;
        const std::size_t length = lengths[round % 10];
        while (word.size() < length) {
            const char c = alphabet[pick(random)];
            if (c != '\r' && !(c >= 'a' && c <= 'z') && !(word.empty() && c == '\n')) {
                word += c;
            }
        }
        const std::size_t size = round % 3 == 0 ? 3 * CHUNK + 77 : 3000;
        std::string text;
        while (text.size() < size) {
            if (random() % 8 == 0) {
                std::string line = word;
                for (char& c : line) {
                    if (c >= 'A' && c <= 'Z' && random() % 2 == 0) {
                        c = static_cast<char>(c - 'A' + 'a');
                    }
                }
                if (round % 2 == 1) {  // near misses only
                    char& changed = line[random() % line.size()];
                    changed = changed == 'B' ? 'A' : 'B';
                }
                text += line;
            } else {
                text += alphabet[pick(random)];
            }
        }
        if (round % 5 == 4) {
            text[random() % text.size()] = '\x1a';
        }
        found += agreed(text, word) ? 1u : 0u;
    }
    // Both answers must be common, or the files test nothing.
    EXPECT_GT(found, ROUNDS / 5);
    EXPECT_LT(found, ROUNDS - ROUNDS / 5);
}

TEST_F(LineMatcherTest, HandlesOnlyWordsItCanFind)
{
    EXPECT_TRUE(LineMatcher::handles("TIGER"));
    EXPECT_TRUE(LineMatcher::handles(std::string(LineMatcher::LONGEST_WORD, 'A')));
    for (const std::string& word :
         {std::string(), std::string("TI\rGER"), std::string("TI\x1aGER"), std::string("Tiger"),
          std::string("\nTIGER"), std::string(LineMatcher::LONGEST_WORD + 1, 'A')}) {
        EXPECT_FALSE(LineMatcher::handles(word)) << word.size();
    }
}

}  // namespace
}  // namespace wordfiles
