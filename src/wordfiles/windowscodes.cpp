// SPDX-License-Identifier: GPL-3.0-or-later
#include "ioerror.h"

namespace wordfiles {

namespace {

// Windows' own numbers (winerror.h), spelled out so the table builds and is tested everywhere.
constexpr unsigned long ERROR_FILE_NOT_FOUND = 2;
constexpr unsigned long ERROR_PATH_NOT_FOUND = 3;
constexpr unsigned long ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr unsigned long ERROR_ACCESS_DENIED = 5;
constexpr unsigned long ERROR_SHARING_VIOLATION = 32;
constexpr unsigned long ERROR_HANDLE_DISK_FULL = 39;
constexpr unsigned long ERROR_DISK_FULL = 112;
constexpr unsigned long ERROR_INVALID_NAME = 123;
constexpr unsigned long ERROR_FILENAME_EXCED_RANGE = 206;
constexpr unsigned long ERROR_DISK_QUOTA_EXCEEDED = 1295;

// Bit 29 marks an application's own error numbers, which Windows never gives: the three codes
// of other kinds of file access (100, 101, 106, semaphore errors on Windows) move there.
constexpr int APPLICATION_BIT = 1 << 29;

}  // namespace

// Windows error                                code
// 2 file not found                             2
// 3 path not found, 123 bad name, 206 too long 3
// 4 too many open files                        4
// 5 access denied (a folder, a read-only file) 5
// 32 sharing violation                         32
// 39, 112 disk full, 1295 quota exceeded       112
// anything else                                its own number; 100, 101 and 106 with bit 29 set
int ioCodeFromWindowsError(unsigned long err) noexcept
{
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
        return 2;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return 3;
    case ERROR_TOO_MANY_OPEN_FILES:
        return 4;
    case ERROR_ACCESS_DENIED:
        return 5;
    case ERROR_SHARING_VIOLATION:
        return 32;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
    case ERROR_DISK_QUOTA_EXCEEDED:
        return 112;
    default:
        break;
    }
    const int code = static_cast<int>(err);
    return isReservedCode(code) ? code | APPLICATION_BIT : code;
}

}  // namespace wordfiles
