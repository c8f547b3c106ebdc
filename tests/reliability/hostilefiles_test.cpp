// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory.h"
#include "childprocess.h"
#include "failure.h"
#include "wordfilestest.h"
#include "wordfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>

namespace testsupport {
namespace {

using wordfiles::CANDIDATE_LINES;
using wordfiles::CANDIDATES_FILE;
using wordfiles::DICTIONARY_FILE;

// A generator whose first candidate draw satisfies wanted.
template <typename Wanted>
std::mt19937 drawing(Wanted wanted)
{
    // Tries seeds from 1 upwards, so the same condition gives the same generator on each run.
    // There is no other way out of the loop: wanted must accept at least one value from 0 to
    // CANDIDATE_LINES - 1.
    for (std::mt19937::result_type seed = 1;; ++seed) {
        std::mt19937 probe(seed);
        if (wanted(std::uniform_int_distribution<int>(0, CANDIDATE_LINES - 1)(probe))) {
            // A fresh generator is returned, since probe has already spent the draw that was
            // tested.
            return std::mt19937(seed);
        }
    }
}

// Predicts the line that pick takes with the same generator. The generator comes by value, so the
// caller's copy does not advance; the distribution and its range must match the ones pickcandidate
// uses, or the prediction is worthless.
int firstDraw(std::mt19937 generator)
{
    return std::uniform_int_distribution<int>(0, CANDIDATE_LINES - 1)(generator);
}

std::string pick(std::mt19937 generator)
{
    // The starting value shows up in the result when pickcandidate finds no line to take and
    // leaves the word as it was.
    std::string word = "KEPT";
    wordfiles::pickcandidate(word, generator);
    return word;
}

std::string lookUp(const std::string& word)
{
    // Text rather than bool, so that look-ups, picks and appends share one table and can pass
    // through measured.
    return wordfiles::isdictionaryword(word) ? "found" : "not found";
}

std::string appendPear()
{
    wordfiles::appenddictionaryword("PEAR", [](const std::string&) {});
    // Returning the whole file lets a caller check what became of the old content as well as the
    // new line.
    return readFile(DICTIONARY_FILE);
}

// Every byte but CR and 26, in order: one line of binary content.
std::string binaryLine()
{
    std::string bytes;
    // An int can reach 256 and end the loop, which an unsigned char could not.
    for (int b = 0; b < 256; ++b) {
        // CR is left out because CR LF ends a line, and 26 because the word files end at it. The
        // remaining 254 bytes include NUL and a lone LF, and neither of those may split the line.
        if (b != '\r' && b != 26) {
            bytes += static_cast<char>(b);
        }
    }
    return bytes;
}

std::string upperCased(std::string text)
{
    for (char& c : text) {
        // Changes a to z alone, byte by byte and independent of the locale, so the bytes above 127
        // stay as they are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

using HostileFileTest = WordFilesTest;

TEST_F(HostileFileTest, WhatThePlayerGets)
{
    const std::string binary = binaryLine();
    // The length is given because construction from the bare literal would stop at the NUL and
    // leave just "ti".
    const std::string nul("ti\0ger", 6);
    // Line numbers count from 0: a draw of 0 takes the first line, and any other draw runs past
    // the end of a file with one line.
    const auto drawZero = drawing([](int r) { return r == 0; });
    const auto drawOther = drawing([](int r) { return r > 0; });
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        std::function<std::string()> run;
        // For the append rows this is the whole file afterwards: with 26 as the first byte, the
        // old text behind it is cut off and just the new line remains.
        std::string result;
    } cases[] = {
        {"empty dictionary", DICTIONARY_FILE, "", [] { return lookUp("TIGER"); }, "not found"},
        {"empty dictionary, append", DICTIONARY_FILE, "", appendPear, "PEAR\r\n"},
        {"empty candidates", CANDIDATES_FILE, "", [&] { return pick(drawZero); }, "KEPT"},
        {"26 first, look-up", DICTIONARY_FILE,
         "\x1a"
         "TIGER\r\n",
         [] { return lookUp("TIGER"); }, "not found"},
        {"26 first, append", DICTIONARY_FILE,
         "\x1a"
         "TIGER\r\n",
         appendPear, "PEAR\r\n"},
        {"26 first, pick", CANDIDATES_FILE,
         "\x1a"
         "TENLETTERS\r\n",
         [&] { return pick(drawZero); }, "KEPT"},
        {"NUL inside a line", DICTIONARY_FILE, nul + "\r\n", [] { return lookUp(std::string("TI\0GER", 6)); },
         "found"},
        {"NUL does not end a line", DICTIONARY_FILE, nul + "\r\n", [] { return lookUp("TI"); }, "not found"},
        {"every other byte", DICTIONARY_FILE, "apple\r\n" + binary + "\r\npear",
         [&] { return lookUp(upperCased(binary)); }, "found"},
        {"binary bytes keep the words around them", DICTIONARY_FILE, binary + "\r\npear",
         [] { return lookUp("PEAR"); }, "found"},
        {"binary candidate", CANDIDATES_FILE, binary + "\r\nTENLETTERS\r\n", [&] { return pick(drawZero); },
         binary},
        {"one candidate line, drawn", CANDIDATES_FILE, "TENLETTERS\r\n", [&] { return pick(drawZero); },
         "TENLETTERS"},
        {"one candidate line without end, drawn", CANDIDATES_FILE, "TENLETTERS", [&] { return pick(drawZero); },
         "TENLETTERS"},
        {"one candidate line, another draw", CANDIDATES_FILE, "TENLETTERS\r\n", [&] { return pick(drawOther); },
         "KEPT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go before each row, so a row cannot pass on what an earlier one left behind.
        // Removing a file that does not exist is no error for this call.
        std::filesystem::remove(CANDIDATES_FILE);
        std::filesystem::remove(DICTIONARY_FILE);
        writeFile(c.file, c.bytes);
        EXPECT_EQ(c.run(), c.result);
    }
}

// A named pipe of that name is no word file: refused like a folder, where opening it for
// reading would otherwise wait for a writer that never comes. The alarm only ends a hung child.
TEST_F(HostileFileTest, NamedPipeOfThatName)
{
    const struct {
        const char* name;
        const char* file;
        // The helpers' return values are dropped, since the outcome of interest is the exception.
        std::function<void()> run;
    } cases[] = {
        {"pick", CANDIDATES_FILE, [] { pick(std::mt19937(1)); }},
        {"look-up", DICTIONARY_FILE, [] { lookUp("TIGER"); }},
        {"append", DICTIONARY_FILE, [] { appendPear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::mkfifo(c.file, 0644), 0);
        // Run in a child because an open that blocks on the pipe would hang the whole test
        // program.
        const std::string result = inChild([&] {
            ::alarm(10);
            return failure(c.run);
        });
        EXPECT_EQ(result, "5 File access denied");
        // The look-up and append rows use the same name, and mkfifo fails if it already exists.
        std::filesystem::remove(c.file);
    }
}

// Writes a file of the given lines, then count copies of filler, then the last lines, in blocks.
void writeLarge(const char* name, const std::string& head, const std::string& filler, std::size_t count,
                const std::string& tail)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << head;
    for (std::size_t i = 0; i < count; ++i) {
        out.write(filler.data(), static_cast<std::streamsize>(filler.size()));
    }
    out << tail;
    // Stream errors stick, so one check after the flush also catches a failure in any earlier
    // block, such as a full disk.
    if (!out.flush()) {
        throw std::runtime_error(std::string("cannot write ") + name);
    }
}

// Far below the 50 MB and 200 MB read in the tests, so an implementation that kept the file or the
// long line in memory would exceed it.
constexpr long BOUND_KIB = 8 * 1024;
constexpr std::size_t MIB = 1024 * 1024;

// A megabyte of dictionary lines of many lengths; without z, none is ZEBRA.
std::string fillerBlock()
{
    std::string block;
    // A fixed seed makes the block the same on each run.
    std::mt19937 generator(26);
    std::uniform_int_distribution<int> letter('a', 'y');
    std::uniform_int_distribution<int> length(1, 120);
    // Whole lines are added until the size is reached, so a block is never shorter than MIB and
    // 200 of them exceed 200 * MIB.
    while (block.size() < MIB) {
        const int n = length(generator);
        for (int i = 0; i < n; ++i) {
            block += static_cast<char>(letter(generator));
        }
        block += "\r\n";
    }
    return block;
}

// 200 MB of dictionary, which also serves as the candidate file: look-up and pick read it to
// the end without keeping more than their line.
TEST_F(HostileFileTest, TwoHundredMegabytes)
{
    // Each head line carries its own number, so a picked word tells which line was read.
    const std::string head = candidateLines([](int i) { return "CANDIDATE" + std::to_string(i); });
    writeLarge(DICTIONARY_FILE, head, fillerBlock(), 200, "tiger\r\n");
    // A second name for the same file saves writing another 200 MB.
    std::filesystem::create_hard_link(DICTIONARY_FILE, CANDIDATES_FILE);
    const auto size = std::filesystem::file_size(DICTIONARY_FILE);
    ASSERT_GT(size, 200 * MIB);

    const Measured last = measured([] { return lookUp("TIGER"); });
    EXPECT_EQ(last.result, "found");
    EXPECT_LT(last.growthKiB, BOUND_KIB);
    // A negative answer requires reading through to the last line, so this measures a complete
    // pass.
    const Measured missing = measured([] { return lookUp("ZEBRA"); });
    EXPECT_EQ(missing.result, "not found");
    EXPECT_LT(missing.growthKiB, BOUND_KIB);

    const std::mt19937 generator(4711);
    const Measured picked = measured([&] { return pick(generator); });
    // pick and firstDraw each work on a copy of the same generator and so draw the same number r;
    // the word must be the one on line r.
    EXPECT_EQ(picked.result, "CANDIDATE" + std::to_string(firstDraw(generator)));
    EXPECT_LT(picked.growthKiB, BOUND_KIB);

    // The append looks at the last 128 bytes only.
    appendPear();
    // "PEAR" and CR LF make 6 bytes; the file already ends with a complete line, so no line end is
    // added in front.
    EXPECT_EQ(std::filesystem::file_size(DICTIONARY_FILE), size + 6);
    EXPECT_TRUE(wordfiles::isdictionaryword("PEAR"));
    std::cout << "peak growth over 200 MB, KiB: look-up " << last.growthKiB << ", pick " << picked.growthKiB
              << "\n";
}

// A line of 50 MB: a look-up never keeps a line longer than its word, a pick keeps only line r.
TEST_F(HostileFileTest, LineOfFiftyMegabytes)
{
    const std::string megabyte(MIB, 'q');
    writeLarge(DICTIONARY_FILE, "apple\r\n", megabyte, 50, "\r\ntiger\r\n");
    std::filesystem::create_hard_link(DICTIONARY_FILE, CANDIDATES_FILE);

    const Measured after = measured([] { return lookUp("TIGER"); });
    EXPECT_EQ(after.result, "found");
    EXPECT_LT(after.growthKiB, BOUND_KIB);
    // The word in front of the long line, as the counterpart to the one behind it.
    const Measured before = measured([] { return lookUp("APPLE"); });
    EXPECT_EQ(before.result, "found");
    EXPECT_LT(before.growthKiB, BOUND_KIB);

    const auto drawTwo = drawing([](int r) { return r == 2; });
    const Measured other = measured([&] { return pick(drawTwo); });
    EXPECT_EQ(other.result, "tiger");
    EXPECT_LT(other.growthKiB, BOUND_KIB);

    // Drawn, the long line is the word, whole: it is the one line a pick keeps.
    const auto drawOne = drawing([](int r) { return r == 1; });
    // The child compares the word itself and reports just its size and a letter, "52428800 q",
    // instead of sending 50 MB back. Growth is printed but not bounded, as this word has to be
    // held in full.
    const Measured drawn = measured([&] {
        const std::string word = pick(drawOne);
        return std::to_string(word.size()) + (word == std::string(50 * MIB, 'q') ? " q" : " other");
    });
    EXPECT_EQ(drawn.result, std::to_string(50 * MIB) + " q");
    std::cout << "peak growth over a 50 MB line, KiB: look-up " << after.growthKiB << ", pick of another line "
              << other.growthKiB << ", pick of the long line " << drawn.growthKiB << "\n";
}

}  // namespace
}  // namespace testsupport
