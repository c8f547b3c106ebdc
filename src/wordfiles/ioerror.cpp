// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

#include <algorithm>
#include <array>
#include <string>

namespace wordfiles {

namespace {
// 32 and 112 are listed although ioErrorMessage has no text for them, because
// ioCodeFromWindowsError returns both with a meaning of their own.
constexpr std::array<int, 9> RESERVED_CODES{2, 3, 4, 5, 32, 100, 101, 106, 112};
}  // namespace

// The message is built from the parameter, since the base is constructed before code_ is set.
IOError::IOError(int code) : std::runtime_error(ioErrorMessage(code)), code_(code) {}

std::string ioErrorMessage(int code)
{
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    case 100:
        return "Read beyond end of file";
    case 101:
        return "Disk full";
    case 106:
        return "Invalid numeric input";
    // Reserved codes without a text land here too: 112 gives "I/O error 112".
    default:
        return "I/O error " + std::to_string(code);
    }
}

bool isReservedCode(int code) noexcept
{
    return std::find(RESERVED_CODES.begin(), RESERVED_CODES.end(), code) != RESERVED_CODES.end();
}

}  // namespace wordfiles
