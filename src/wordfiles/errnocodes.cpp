// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

#include <cerrno>

namespace wordfiles {

namespace {
// Added to a raw errno that coincides with a reserved code (EIO is 5, EPIPE 32, ...). Linux errno
// values stay far below it, so the shifted codes meet neither a reserved code nor another errno.
constexpr int COLLISION_OFFSET = 1000;
}  // namespace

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
        return isReservedCode(err) ? err + COLLISION_OFFSET : err;
    }
}

int ioCodeFromOpenErrno(int err) noexcept
{
    return err == EINVAL ? 3 : ioCodeFromErrno(err);
}

}  // namespace wordfiles
