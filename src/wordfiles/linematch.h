// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "filehandle.h"

namespace wordfiles {

// The dictionary look-up without cutting the text into lines: it searches every chunk for the
// word right before a CR and checks where that line starts, so most bytes cost one vector compare.
// The whole text is read and every occurrence is checked, as with the line reader; the result is
// the line reader's for every file.
class LineMatcher {
public:
    static constexpr std::size_t CHUNK = 64 * 1024;
    static constexpr std::size_t LONGEST_WORD = 256;

    // Words it can look for: not empty, not longer than LONGEST_WORD, no CR, no byte 26, no a..z
    // (a word holding any of them is on no line) and no LF first; the line reader takes the rest.
    static bool handles(const std::string& word);

    // The widest vector compare the processor has, the 16-byte one, or none (for tests: all
    // three give the same answers).
    enum class Kernel { Best, Narrow, Plain };

    // True when some line of the file's text, with a..z upper-cased, equals word byte for byte.
    static bool containsLine(File& file, const std::string& word, Kernel kernel = Kernel::Best);
};

}  // namespace wordfiles
