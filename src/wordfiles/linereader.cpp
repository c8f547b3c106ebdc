// SPDX-License-Identifier: GPL-3.0-or-later
#include "linereader.h"

#include "wordbytes.h"

#include <cstring>

namespace wordfiles {

// pos_ and end_ start equal, so the first atEnd() reads the first chunk. Only a reference is kept:
// the file must outlive the reader.
LineReader::LineReader(File& file) : file_(file), buffer_(new char[CHUNK]) {}

bool LineReader::fill()
{
    pos_ = 0;
    end_ = 0;
    // Both positions are already zero here, so atEnd() stays true however often it is asked.
    if (textEnded_) {
        return false;
    }
    end_ = file_.read(buffer_.get(), CHUNK);
    if (end_ == 0) {
        textEnded_ = true;
        return false;
    }
    // Nothing from byte 26 on is text: the chunk simply stops there.
    if (const void* stop = std::memchr(buffer_.get(), END_OF_TEXT, end_)) {
        end_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.get());
        textEnded_ = true;
    }
    // A chunk that begins with byte 26 leaves end_ at 0 and so counts as no text.
    return end_ > 0;
}

bool LineReader::atEnd()
{
    return pos_ == end_ && !fill();
}

void LineReader::skipLineFeed()
{
    if (pos_ == end_ && !fill()) {
        return;
    }
    if (buffer_[pos_] == LF) {
        ++pos_;
    }
}

std::string_view LineReader::readLine()
{
    // No length exceeds npos, so the result always holds a value.
    return *readLineUpTo(std::string::npos);
}

std::optional<std::string_view> LineReader::readLineUpTo(std::size_t limit)
{
    spanning_.clear();
    std::size_t length = 0;
    bool firstChunk = true;
    do {
        const char* start = buffer_.get() + pos_;
        const std::size_t left = end_ - pos_;
        const void* cr = std::memchr(start, CR, left);
        const std::size_t piece =
            cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : left;
        // Counted across chunks even when nothing is kept, so a line past the limit stays past it
        // and a partial spanning_ is never returned.
        length += piece;
        const bool kept = length <= limit;
        if (cr == nullptr) {
            if (kept) {
                spanning_.append(start, piece);
            }
            pos_ = end_;
            firstChunk = false;
            // In a do-while this jumps to fill(), which loads the next chunk.
            continue;
        }
        pos_ += piece + 1;
        // With a byte left after the CR, the line is returned as a view into buffer_, without a
        // copy.
        if (firstChunk && pos_ < end_) {
            if (buffer_[pos_] == LF) {
                ++pos_;
            }
            return kept ? std::optional<std::string_view>(std::string_view(start, piece)) : std::nullopt;
        }
        // The LF test may need the next chunk, which overwrites this one.
        if (kept) {
            spanning_.append(start, piece);
        }
        skipLineFeed();
        return kept ? std::optional<std::string_view>(spanning_) : std::nullopt;
    } while (fill());
    return length <= limit ? std::optional<std::string_view>(spanning_) : std::nullopt;
}

}  // namespace wordfiles
