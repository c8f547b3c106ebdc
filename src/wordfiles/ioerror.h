// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace wordfiles {

// The error every failed step on a word file raises: a code and the message the player sees.
class IOError : public std::runtime_error {
public:
    explicit IOError(int code);
    int code() const noexcept { return code_; }

private:
    int code_;
};

// "File not found" for 2, ..., "I/O error %d" for a code without a row.
std::string ioErrorMessage(int code);

// Whether a code has a message or a meaning of its own (2, 3, 4, 5, 32, 100, 101, 106, 112): a
// system's error that is none of these must never be reported as one.
bool isReservedCode(int code) noexcept;

#ifndef _WIN32
// Maps a POSIX errno onto the game's I/O codes (2 missing, 5 denied, 32 sharing, ...).
int ioCodeFromErrno(int err) noexcept;

// The same for a failed open, where EINVAL can only mean a name the file system rejects (code 3).
int ioCodeFromOpenErrno(int err) noexcept;
#endif

// Maps a Windows error number (GetLastError) onto the game's codes, which are mostly Windows'
// own. On every system, so that the table is tested on each.
int ioCodeFromWindowsError(unsigned long err) noexcept;

}  // namespace wordfiles
