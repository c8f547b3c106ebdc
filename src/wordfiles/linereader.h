// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filehandle.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wordfiles {

// Reads the text of a word file line by line: a line ends at CR, an LF right after that CR
// belongs to the line end, byte 26 ends the text, every other byte is content. An empty rest
// after the last line end is no line. Reads in large chunks; only the current line is kept.
class LineReader {
public:
    static constexpr std::size_t CHUNK = 64 * 1024;

    explicit LineReader(File& file);

    // The end-of-text test that comes before each line; may read from the file.
    bool atEnd();
    // The next line's content; only after atEnd() said false. Valid until the next call.
    std::string_view readLine();
    // As readLine, but a line longer than limit is passed over without being kept, so that a
    // huge line costs no memory when it cannot be wanted.
    std::optional<std::string_view> readLineUpTo(std::size_t limit);
    void skipLine() { readLineUpTo(0); }

private:
    bool fill();
    void skipLineFeed();

    File& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool textEnded_ = false;
    std::string spanning_;  // a kept line that crosses a chunk boundary
};

}  // namespace wordfiles
