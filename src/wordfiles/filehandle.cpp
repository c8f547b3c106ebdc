// SPDX-License-Identifier: GPL-3.0-or-later
#include "filehandle.h"

#include "ioerror.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wordfiles {

namespace {

[[noreturn]] void fail()
{
    throw IOError(ioCodeFromErrno(errno));
}

// Runs a system call again while a signal interrupts it; gives its last result.
template <typename Call>
auto retryInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) {
            return result;
        }
    }
}

}  // namespace

File::File(const char* name, Access access)
{
    // Non-blocking only while opening: a named pipe would otherwise wait here for a writer.
    const int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY;
    fd_ = retryInterrupted([&] { return ::open(name, flags | O_NONBLOCK); });
    if (fd_ < 0) {
        throw IOError(ioCodeFromOpenErrno(errno));
    }
    try {
        // Reading a folder opens fine on Linux; the game treats it, and a named pipe, which
        // holds no text to read, as a denied access.
        struct stat info = {};
        if (::fstat(fd_, &info) != 0) {
            fail();
        }
        if (S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode)) {
            throw IOError(ioCodeFromErrno(EISDIR));
        }
        const int status = ::fcntl(fd_, F_GETFL);
        if (status < 0 || ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK) != 0) {
            fail();
        }
        if (::flock(fd_, (access == Access::Read ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            fail();
        }
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

File::~File()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t File::read(char* buffer, std::size_t size)
{
    const ssize_t got = retryInterrupted([&] { return ::read(fd_, buffer, size); });
    if (got < 0) {
        fail();
    }
    return static_cast<std::size_t>(got);
}

std::size_t File::readAt(char* buffer, std::size_t size, Offset offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = retryInterrupted(
            [&] { return ::pread(fd_, buffer + done, size - done, offset + static_cast<off_t>(done)); });
        if (got == 0) {
            break;
        }
        if (got < 0) {
            fail();
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void File::writeAt(const char* data, std::size_t size, Offset offset)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = retryInterrupted(
            [&] { return ::pwrite(fd_, data + done, size - done, offset + static_cast<off_t>(done)); });
        if (put < 0) {
            fail();
        }
        done += static_cast<std::size_t>(put);
    }
}

Offset File::size()
{
    struct stat info = {};
    if (::fstat(fd_, &info) != 0) {
        fail();
    }
    return info.st_size;
}

void File::truncate(Offset size)
{
    if (retryInterrupted([&] { return ::ftruncate(fd_, size); }) != 0) {
        fail();
    }
}

void File::sync()
{
    if (::fsync(fd_) != 0) {
        fail();
    }
}

void File::close()
{
    // Linux releases the descriptor even when close fails, so it must not be closed again.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fail();
    }
}

}  // namespace wordfiles
