// SPDX-License-Identifier: GPL-3.0-or-later
// The look-up on any dictionary bytes and any word: found exactly when some line, read by the
// reference rules and upper-cased a to z, equals the word.

#include "fuzzsupport.h"
#include "linereader.h"
#include "wordfiles.h"

#include <string>
#include <vector>

using namespace testsupport;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    enterWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::uint8_t layout = input.byte();
    // Bit 7: the word is one of the file's own lines, upper-cased, so that matches are common.
    const std::uint8_t wordChoice = input.byte();
    std::string word = (wordChoice & 0x80) != 0 ? std::string() : input.bytes(wordChoice);
    const std::string bytes = laidOut(layout, wordfiles::LineReader::CHUNK, input.rest());
    writeFile(wordfiles::DICTIONARY_FILE, bytes);

    const std::vector<std::string> lines = referenceLines(bytes);
    if ((wordChoice & 0x80) != 0 && !lines.empty()) {
        word = upperCasedAtoZ(lines[(wordChoice & 0x7f) % lines.size()]);
    }
    bool expected = false;
    for (const std::string& line : lines) {
        if (upperCasedAtoZ(line) == word) {
            expected = true;
        }
    }
    require(wordfiles::isdictionaryword(word) == expected, "look-up differs from the rules");
    return 0;
}
