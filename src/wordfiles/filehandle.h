// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace wordfiles {

enum class Access {
    Read,    // read only, shared lock: other readers welcome, writers refused
    Append,  // read and write, exclusive lock
};

// A position or length in a file, as wide on Windows as on Linux.
using Offset = std::int64_t;

// An existing file opened by its bare name, relative to the current directory, and shared as
// Access says (POSIX: a flock, non-blocking; Windows: the share mode; either way a conflict fails
// with code 32). Never creates the file.
// Every call raises IOError with the failing step's code; the destructor closes silently, for
// the error paths, while close() reports.
class File {
public:
    File(const char* name, Access access);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Up to size bytes at the current position; 0 only at the physical end.
    std::size_t read(char* buffer, std::size_t size);
    // Up to size bytes at offset; fewer only where the file ends.
    std::size_t readAt(char* buffer, std::size_t size, Offset offset);
    void writeAt(const char* data, std::size_t size, Offset offset);
    Offset size();
    void truncate(Offset size);
    void sync();
    void close();

private:
#ifdef _WIN32
    void* handle_;  // a HANDLE: windows.h stays in the platform's own file
#else
    int fd_;
#endif
};

}  // namespace wordfiles
