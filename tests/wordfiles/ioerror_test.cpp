// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

#include <gtest/gtest.h>

#include <set>

namespace wordfiles {
namespace {

// Pins the text and numbering of I/O errors without touching a file. A code becomes a message
// through IOError or ioErrorMessage, which must agree, and a Windows error number becomes a code
// through ioCodeFromWindowsError. Codes without a text of their own, such as 32 or 0, fall back to
// "I/O error" and the number.
TEST(IOError, MessageIsChosenByCode)
{
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {112, "I/O error 112"},
        {0, "I/O error 0"},
        {1005, "I/O error 1005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const IOError error(c.code);
        EXPECT_EQ(error.code(), c.code);
        EXPECT_STREQ(error.what(), c.message);
        EXPECT_EQ(ioErrorMessage(c.code), c.message);
    }
}

TEST(IOError, WindowsErrorTable)
{
    // Most rows without a special meaning keep their number, but 100, 101 and 106 would then read
    // as reserved codes. Setting bit 29 moves them clear: 100 becomes 536871012, far above the
    // errors swept in the next test.
    const struct {
        unsigned long err;
        int code;
    } cases[] = {
        {2, 2},
        {3, 3},
        {123, 3},
        {206, 3},
        {4, 4},
        {5, 5},
        {32, 32},
        {39, 112},
        {112, 112},
        {1295, 112},
        {33, 33},
        {87, 87},
        {1006, 1006},
        {6, 6},
        {100, (1 << 29) | 100},
        {101, (1 << 29) | 101},
        {106, (1 << 29) | 106},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(ioCodeFromWindowsError(c.err), c.code);
    }
}

// Only a Windows error with a row of its own may give a code that has a meaning of its own, and
// no two errors give the same code.
TEST(IOError, NoOtherWindowsErrorLandsOnAReservedCode)
{
    const std::set<unsigned long> mapped{2, 3, 4, 5, 32, 39, 112, 123, 206, 1295};
    std::set<int> seen;
    for (unsigned long err = 1; err < 16000; ++err) {
        const int code = ioCodeFromWindowsError(err);
        // Mapped errors may share a code, as 39, 112 and 1295 all give 112, so they stay out of
        // the uniqueness check.
        if (!mapped.contains(err)) {
            EXPECT_FALSE(isReservedCode(code)) << "error " << err << " gives " << code;
            EXPECT_TRUE(seen.insert(code).second) << "two errors give " << code;
        }
    }
}

}  // namespace
}  // namespace wordfiles
