// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a private working folder, whole-file I/O that never fails
// quietly, and a reading of the line rules kept deliberately naive so that it can be trusted
// as the reference for the library's chunked reader.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A broken property: the input that led here is kept by libFuzzer as a crash.
[[noreturn]] inline void broken(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what)
{
    if (!holds) {
        broken(what);
    }
}

// The operations open their files by bare name, so the targets run in a folder of their own,
// removed when the fuzzer exits normally.
inline void enterWorkFolder()
{
    static std::filesystem::path folder;
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        broken("cannot make the work folder");
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

// A fresh file each time: ext4 flushes a file that is truncated and written again on close.
inline void writeFile(const char* name, const std::string& bytes)
{
    ::unlink(name);
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    require(fd >= 0, "cannot create a file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        require(put > 0, "cannot write a file");
        done += static_cast<std::size_t>(put);
    }
    require(::close(fd) == 0, "cannot close a file");
}

inline std::string readFile(const char* name)
{
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    require(fd >= 0, "cannot open a file");
    std::string bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    require(got == 0, "cannot read a file");
    ::close(fd);
    return bytes;
}

// The line rules one byte at a time: 26 ends the text; CR ends a line; an LF right after a CR
// belongs to that line end; everything else is content; a rest with no byte is no line.
inline std::vector<std::string> referenceLines(const std::string& bytes)
{
    enum class State { LineStart, InLine, AfterCr };
    std::vector<std::string> lines;
    std::string line;
    State state = State::LineStart;
    for (const char byte : bytes) {
        if (byte == 26) {
            break;
        }
        if (state == State::AfterCr && byte == '\n') {
            state = State::LineStart;
        } else if (byte == '\r') {
            lines.push_back(line);
            line.clear();
            state = State::AfterCr;
        } else {
            line += byte;
            state = State::InLine;
        }
    }
    if (state == State::InLine) {
        lines.push_back(line);
    }
    return lines;
}

// The look-up's case rule: only a to z change.
inline std::string upperCasedAtoZ(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// Takes the fuzzer's bytes from the front.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string bytes(std::size_t count)
    {
        const std::size_t n = std::min(count, size_ - pos_);
        std::string taken(reinterpret_cast<const char*>(data_) + pos_, n);
        pos_ += n;
        return taken;
    }
    std::string rest() { return bytes(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Short inputs never reach the reader's chunk boundary, so a layout byte may put a filler
// line in front that ends just before it: bit 7 asks for the filler, bit 6 ends it with CR,
// and the low six bits say how many of the following bytes still fit into the first chunk.
inline std::string laidOut(std::uint8_t layout, std::size_t chunk, const std::string& text)
{
    if ((layout & 0x80) == 0) {
        return text;
    }
    const std::size_t inFirstChunk = layout & 0x3f;
    std::string filler(chunk - inFirstChunk, 'p');
    if ((layout & 0x40) != 0) {
        filler.back() = '\r';
    }
    return filler + text;
}

}  // namespace testsupport
