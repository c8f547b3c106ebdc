// SPDX-License-Identifier: GPL-3.0-or-later
// The word files on Windows: share modes in place of flock, and Windows' own error numbers.
#include "filehandle.h"

#include "ioerror.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <string>

namespace wordfiles {

namespace {

[[noreturn]] void fail()
{
    throw IOError(ioCodeFromWindowsError(GetLastError()));
}

HANDLE handleOf(void* handle)
{
    return static_cast<HANDLE>(handle);
}

// The name in the system's code page, as a char name means on Windows.
std::wstring wideName(const char* name)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    if (length <= 0) {
        fail();
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, name, -1, wide.data(), length) != length) {
        fail();
    }
    wide.pop_back();
    return wide;
}

// One call moves at most a DWORD's worth.
DWORD chunk(std::size_t size)
{
    return static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
}

OVERLAPPED at(Offset offset)
{
    OVERLAPPED position = {};
    position.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
    return position;
}

// A read or write at an offset moves the file pointer on Windows, as pread and pwrite do not:
// this puts it back, so the sequential reads go on where they were.
class KeepPosition {
public:
    explicit KeepPosition(HANDLE handle) : handle_(handle)
    {
        if (!SetFilePointerEx(handle_, LARGE_INTEGER{}, &position_, FILE_CURRENT)) {
            fail();
        }
    }
    ~KeepPosition() { SetFilePointerEx(handle_, position_, nullptr, FILE_BEGIN); }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    HANDLE handle_;
    LARGE_INTEGER position_ = {};
};

}  // namespace

File::File(const char* name, Access access)
{
    // Reading lets others read beside it; the append lets others read but neither write nor
    // delete, and opens only while nobody else writes: a conflict is the sharing violation, 32.
    const DWORD wanted = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    handle_ = CreateFileW(wideName(name).c_str(), wanted, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        fail();
    }
    // A device or a pipe holds no text to read: denied, as a folder is.
    if (GetFileType(handleOf(handle_)) != FILE_TYPE_DISK) {
        CloseHandle(handleOf(handle_));
        throw IOError(ioCodeFromWindowsError(ERROR_ACCESS_DENIED));
    }
}

File::~File()
{
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handleOf(handle_));
    }
}

std::size_t File::read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    if (!ReadFile(handleOf(handle_), buffer, chunk(size), &got, nullptr)) {
        fail();
    }
    return got;
}

std::size_t File::readAt(char* buffer, std::size_t size, Offset offset)
{
    const KeepPosition kept(handleOf(handle_));
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + static_cast<Offset>(done));
        DWORD got = 0;
        if (!ReadFile(handleOf(handle_), buffer + done, chunk(size - done), &got, &position)) {
            if (GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            fail();
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

void File::writeAt(const char* data, std::size_t size, Offset offset)
{
    const KeepPosition kept(handleOf(handle_));
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED position = at(offset + static_cast<Offset>(done));
        DWORD put = 0;
        if (!WriteFile(handleOf(handle_), data + done, chunk(size - done), &put, &position)) {
            fail();
        }
        done += put;
    }
}

Offset File::size()
{
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(handleOf(handle_), &size)) {
        fail();
    }
    return size.QuadPart;
}

void File::truncate(Offset size)
{
    FILE_END_OF_FILE_INFO end = {};
    end.EndOfFile.QuadPart = size;
    if (!SetFileInformationByHandle(handleOf(handle_), FileEndOfFileInfo, &end, sizeof end)) {
        fail();
    }
}

void File::sync()
{
    if (!FlushFileBuffers(handleOf(handle_))) {
        fail();
    }
}

void File::close()
{
    HANDLE handle = handleOf(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) {
        fail();
    }
}

}  // namespace wordfiles
