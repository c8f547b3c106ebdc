// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherholder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace wordfiles {

OtherHolder::OtherHolder(const char* name, Kind kind)
{
    // A second open file description holds its own flock, as another program would.
    fd_ = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, (kind == Writer ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        throw std::runtime_error("cannot hold the file");
    }
}

OtherHolder::~OtherHolder()
{
    ::close(fd_);
}

}  // namespace wordfiles
