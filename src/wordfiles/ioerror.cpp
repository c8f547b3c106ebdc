// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

#include <array>
#include <cerrno>
#include <string>

namespace wordfiles {

namespace {

// Codes that have a message or a meaning of their own; a raw errno must never be reported as one.
constexpr std::array<int, 9> RESERVED_CODES{2, 3, 4, 5, 32, 100, 101, 106, 112};

// Added to a raw errno that coincides with a reserved code (EIO is 5, EPIPE 32, ...). Linux errno
// values stay far below it, so the shifted codes meet neither a reserved code nor another errno.
constexpr int COLLISION_OFFSET = 1000;

}  // namespace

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
    default:
        return "I/O error " + std::to_string(code);
    }
}

// errno            code
// ENOENT           2    missing file
// ENAMETOOLONG     3    bad name (EINVAL too, but only when opening: see ioCodeFromOpenErrno)
// EMFILE, ENFILE   4    too many open files
// EACCES, EPERM,   5    denied access, a folder of that name, a read-only file or file system
// EISDIR, EROFS
// EWOULDBLOCK      32   the file is locked by another user: the sharing violation
// ENOSPC, EDQUOT   112  disk or quota full
// anything else    the errno itself, or errno + 1000 when that value is one of the codes above
int ioCodeFromErrno(int err) noexcept
{
    switch (err) {
    case ENOENT:
        return 2;
    case ENAMETOOLONG:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    case EWOULDBLOCK:
        return 32;
    case ENOSPC:
    case EDQUOT:
        return 112;
    default:
        break;
    }
    for (int reserved : RESERVED_CODES) {
        if (err == reserved) {
            return err + COLLISION_OFFSET;
        }
    }
    return err;
}

int ioCodeFromOpenErrno(int err) noexcept
{
    return err == EINVAL ? 3 : ioCodeFromErrno(err);
}

}  // namespace wordfiles
