// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace wordfiles {

enum class Access {
    Read,    // read only, shared lock: other readers welcome, writers refused
    Append,  // read and write, exclusive lock
};

// An existing file opened by its bare name, relative to the current directory, and locked with
// flock (non-blocking: a conflicting lock fails with code 32). Never creates the file.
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
    std::size_t readAt(char* buffer, std::size_t size, off_t offset);
    void writeAt(const char* data, std::size_t size, off_t offset);
    off_t size();
    void truncate(off_t size);
    void sync();
    void close();

private:
    int fd_;
};

}  // namespace wordfiles
