// SPDX-License-Identifier: GPL-3.0-or-later
#include "linereader.h"

#include "wordfilestest.h"

#include <string>
#include <vector>

namespace wordfiles {
namespace {

using namespace testsupport;

using Lines = std::vector<std::string>;

// Checks how LineReader splits bytes into lines: CR ends a line, an LF straight after it belongs
// to that end, a lone LF is content, and byte 26 ends the text. readLines writes the bytes to a
// file and collects lines until atEnd turns true, so an empty list means atEnd was true before the
// first readLine. The table also puts these bytes on both sides of a chunk border, where the
// result must stay the same.
Lines readLines(const std::string& bytes)
{
    writeFile("text.txt", bytes);
    File file("text.txt", Access::Read);
    LineReader reader(file);
    Lines lines;
    while (!reader.atEnd()) {
        lines.emplace_back(reader.readLine());
    }
    file.close();
    return lines;
}

using LineReaderTest = WordFilesTest;

TEST_F(LineReaderTest, ReadsEveryCase)
{
    constexpr std::size_t chunk = LineReader::CHUNK;
    const std::string x(chunk - 1, 'x');  // puts the next byte last in the first chunk
    // Fills the first chunk and runs ten bytes into the second, so a line end or 26 placed after
    // it lies in the second chunk.
    const std::string y(chunk + 10, 'y');
    const struct {
        const char* name;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"CR LF lines", "A\r\nB\r\n", {"A", "B"}},
        {"last line without end", "A\r\nB", {"A", "B"}},
        {"CR alone", "A\rB\r", {"A", "B"}},
        {"LF alone is content", "A\nB\n", {"A\nB\n"}},
        {"empty line by CR LF", "A\r\n\r\nB", {"A", "", "B"}},
        {"empty line by CR", "A\r\r\nB", {"A", "", "B"}},
        {"26 after a line",
         "A\r\n\x1a"
         "B\r\n",
         {"A"}},
        {"26 inside a line",
         "AB\x1a"
         "CD\r\n",
         {"AB"}},
        {"one empty line", "\r\n", {""}},
        {"no bytes", "", {}},
        {"26 first",
         "\x1a"
         "A\r\n",
         {}},
        {"empty first line", "\r\nA", {"", "A"}},
        {"byte 0 and LF are content", std::string("A\0B\nC\r\n", 7), {std::string("A\0B\nC", 5)}},
        {"1000 characters", std::string(1000, 'w') + "\r\nB", {std::string(1000, 'w'), "B"}},
        {"CR LF across chunks", x + "\r\nB", {x, "B"}},
        {"CR at chunk end, no LF", x + "\rB", {x, "B"}},
        {"CR at chunk end, 26 next", x + "\r\x1a\nB", {x}},
        {"line across chunks", y + "\r\nZ", {y, "Z"}},
        {"26 in the second chunk", y + "\x1a\r\nZ", {y}},
        {"last byte of a chunk ends the text", x + "\x1a", {x}},
    };
    for (const auto& c : cases) {
        // A failed EXPECT_EQ does not stop the loop, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readLines(c.bytes), c.lines);
    }
}

}  // namespace
}  // namespace wordfiles
