// SPDX-License-Identifier: GPL-3.0-or-later
#include "otherholder.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdexcept>

namespace wordfiles {

OtherHolder::OtherHolder(const char* name, Kind kind)
{
    // A writer lets everyone read and write beside it, so that only the game's own share mode
    // refuses; a reader lets others only read, as the game's own reading does.
    const DWORD access = kind == Writer ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    const DWORD share = kind == Writer ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    handle_ = CreateFileA(name, access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot hold the file");
    }
}

OtherHolder::~OtherHolder()
{
    CloseHandle(static_cast<HANDLE>(handle_));
}

}  // namespace wordfiles
