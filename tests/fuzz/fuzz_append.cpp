// SPDX-License-Identifier: GPL-3.0-or-later
// The append on any dictionary bytes with any word free of CR and LF: afterwards the file is
// the old text cut at the first 26 among its last 128 bytes, then a CR LF when that text ends
// inside a line, then exactly the new line; the announcement comes once the line is there.

#include "fuzzsupport.h"
#include "wordfiles.h"

#include <optional>
#include <string>

using namespace testsupport;

namespace {

std::string cutAtEndOfText(const std::string& text)
{
    const std::size_t from = text.size() > 128 ? text.size() - 128 : 0;
    const std::size_t stop = text.find('\x1a', from);
    return stop == std::string::npos ? text : text.substr(0, stop);
}

bool endsInsideLine(const std::string& text)
{
    if (text.empty() || text.back() == '\r') {
        return false;
    }
    return !(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    enterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    // Bit 7: no word given; the low bits give the word's length.
    const std::uint8_t wordChoice = input.byte();
    std::optional<std::string> word;
    if ((wordChoice & 0x80) == 0) {
        word.emplace();
        for (const char c : input.bytes(wordChoice & 0x7f)) {
            if (c != '\r' && c != '\n') {
                *word += c;
            }
        }
    }
    const std::string before = input.rest();
    writeFile(wordfiles::DICTIONARY_FILE, before);

    std::string expected = cutAtEndOfText(before);
    if (word) {
        if (endsInsideLine(expected)) {
            expected += "\r\n";
        }
        expected += *word + "\r\n";
    }
    int announced = 0;
    wordfiles::appenddictionaryword(word, [&](const std::string& said) {
        ++announced;
        require(word && said == *word, "announced another word");
        require(readFile(wordfiles::DICTIONARY_FILE) == expected, "announced before the line was in the file");
    });
    require(announced == (word ? 1 : 0), "announced the wrong number of times");
    require(readFile(wordfiles::DICTIONARY_FILE) == expected, "the file is not the cut text plus the line");
    return 0;
}
