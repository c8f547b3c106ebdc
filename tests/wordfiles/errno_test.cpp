// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace wordfiles {
namespace {

// Pins how errno values become the program's I/O codes, first by a table of examples and then by a
// sweep over the numbers 1 to 199. Several errnos may share a code, as EMFILE and ENFILE share 4.
// An errno whose own number is already a code with a meaning is moved up by 1000: EIO, 5 on Linux,
// gives 1005. EINVAL depends on the call: 22 in general, but 3 when opening.
TEST(IOError, ErrnoTable)
{
    const struct {
        int err;
        int code;
    } cases[] = {
        {ENOENT, 2},    {ENAMETOOLONG, 3}, {EMFILE, 4},       {ENFILE, 4},   {EACCES, 5},   {EPERM, 5},
        {EISDIR, 5},    {EROFS, 5},        {EWOULDBLOCK, 32}, {ENOSPC, 112}, {EDQUOT, 112}, {EFBIG, EFBIG},
        {EXDEV, EXDEV}, {EINVAL, EINVAL},  {EIO, 1005},       {EPIPE, 1032}, {ESRCH, 1003}, {EINTR, 1004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(ioCodeFromErrno(c.err), c.code);
    }
    EXPECT_EQ(ioCodeFromOpenErrno(EINVAL), 3);
    EXPECT_EQ(ioCodeFromOpenErrno(ENOENT), 2);
    EXPECT_EQ(ioCodeFromOpenErrno(EIO), 1005);
}

// Only an errno with a row of its own may give a code that has a meaning of its own.
TEST(IOError, NoOtherErrnoLandsOnAReservedCode)
{
    const std::set<int> reserved{2, 3, 4, 5, 32, 100, 101, 106, 112};
    const std::set<int> mapped{ENOENT, ENAMETOOLONG, EMFILE,      ENFILE, EACCES, EPERM,
                               EISDIR, EROFS,        EWOULDBLOCK, ENOSPC, EDQUOT};
    std::set<int> seen;
    for (int err = 1; err < 200; ++err) {
        const int code = ioCodeFromErrno(err);
        // Mapped errnos are left out because they share codes on purpose; for the others, insert
        // reports false when an earlier errno gave the same code.
        if (!mapped.contains(err)) {
            EXPECT_FALSE(reserved.contains(code)) << "errno " << err << " gives " << code;
            EXPECT_TRUE(seen.insert(code).second) << "two errnos give " << code;
        }
    }
}

}  // namespace
}  // namespace wordfiles
