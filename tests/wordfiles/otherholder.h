// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A word file held open by another program, as that system's programs hold files: POSIX a
// flock on a descriptor of its own, Windows an open handle with a share mode.
namespace wordfiles {

class OtherHolder {
public:
    enum Kind { Reader, Writer };
    OtherHolder(const char* name, Kind kind);
    ~OtherHolder();
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;

private:
    void* handle_ = nullptr;
    int fd_ = -1;
};

}  // namespace wordfiles
