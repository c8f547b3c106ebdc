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

// Maps a POSIX errno onto the game's I/O codes (2 missing, 5 denied, 32 sharing, ...).
int ioCodeFromErrno(int err) noexcept;

// The same for a failed open, where EINVAL can only mean a name the file system rejects (code 3).
int ioCodeFromOpenErrno(int err) noexcept;

}  // namespace wordfiles
