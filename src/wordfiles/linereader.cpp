#include "linereader.h"

#include <cstring>

namespace wordfiles {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char END_OF_TEXT = 26;

}  // namespace

LineReader::LineReader(File& file) : file_(file), buffer_(new char[CHUNK]) {}

bool LineReader::fill()
{
    pos_ = 0;
    end_ = 0;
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
    const char* start = buffer_.get() + pos_;
    std::size_t left = end_ - pos_;
    if (const void* cr = std::memchr(start, CR, left)) {
        const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
        pos_ += length + 1;
        if (pos_ < end_) {
            if (buffer_[pos_] == LF) {
                ++pos_;
            }
            return {start, length};
        }
        // The LF test may need the next chunk, which overwrites this one.
        spanning_.assign(start, length);
        skipLineFeed();
        return spanning_;
    }
    spanning_.assign(start, left);
    pos_ = end_;
    while (fill()) {
        start = buffer_.get();
        left = end_;
        if (const void* cr = std::memchr(start, CR, left)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
            spanning_.append(start, length);
            pos_ = length + 1;
            skipLineFeed();
            return spanning_;
        }
        spanning_.append(start, left);
        pos_ = end_;
    }
    return spanning_;
}

}  // namespace wordfiles
