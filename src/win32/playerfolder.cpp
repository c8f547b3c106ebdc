// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerfolder.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include "programfile.h"
#include "wide.h"
#include "wordfiles.h"

namespace win32::playerfolder {

namespace {

constexpr const wchar_t* GAME_FOLDER = L"Zorvane";

[[noreturn]] void refuse(const std::wstring& message)
{
    throw std::runtime_error(fromWide(message));
}

// "error 5: Access is denied", in the system's language, without the system's final period.
std::wstring systemError(DWORD code)
{
    std::wstring text = L"error " + std::to_wstring(code);
    wchar_t* found = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&found), 0, nullptr);
    if (length == 0)
        return text;
    std::wstring said(found, length);
    LocalFree(found);
    said.erase(said.find_last_not_of(L" .\r\n") + 1);
    return said.empty() ? text : text + L": " + said;
}

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring folderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring roamingAppData()
{
    wchar_t* path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(path, CoTaskMemFree);
    if (FAILED(result)) {
        const DWORD code =
            HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : static_cast<DWORD>(result);
        refuse(L"Your Application Data folder could not be found (" + systemError(code) + L")");
    }
    return path;
}

// A free name in the player's folder for a file that is removed when it goes out of scope, unless
// kept. The name is the system's, made unique by an empty file that is removed at once, so that
// the copy makes its file afresh.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& folder)
    {
        std::array<wchar_t, MAX_PATH> name{};
        if (GetTempFileNameW(folder.c_str(), L"zor", 0, name.data()) == 0)
            refuse(L"Your game folder " + folder + L" could not be written to (" + systemError(GetLastError()) +
                   L")");
        path_ = name.data();
        DeleteFileW(path_.c_str());
    }
    ~TemporaryFile()
    {
        if (!kept_)
            DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::wstring& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::wstring path_;
    bool kept_ = false;
};

// Copied under a temporary name first, so an interrupted copy never passes for the word file,
// and moved to its name only if that is still free: a second start at the same moment, or the
// player's own file, wins.
void copyMissing(const std::wstring& from, const std::wstring& player, const std::wstring& to)
{
    const auto failed = [&](DWORD code) {
        refuse(L"The word file " + from + L" could not be copied to your game folder " + player + L" (" +
               systemError(code) + L")");
    };
    TemporaryFile partial(player);
    if (!CopyFileW(from.c_str(), partial.path().c_str(), TRUE))
        failed(GetLastError());
    // The copy is the player's, to be appended to, whatever the shipped file's attributes.
    if (!SetFileAttributesW(partial.path().c_str(), FILE_ATTRIBUTE_NORMAL))
        failed(GetLastError());
    if (MoveFileExW(partial.path().c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        partial.keep();
        return;
    }
    const DWORD code = GetLastError();
    if (code != ERROR_ALREADY_EXISTS && code != ERROR_FILE_EXISTS)
        failed(code);
}

}  // namespace

void prepare(const std::wstring& shipped, const std::wstring& player)
{
    const std::array names{toWide(wordfiles::CANDIDATES_FILE), toWide(wordfiles::DICTIONARY_FILE)};
    // Every shipped file is there before anything is made, so a broken installation changes nothing.
    for (const std::wstring& name : names) {
        if (!exists(shipped + L"\\" + name))
            refuse(L"The shipped word file " + shipped + L"\\" + name + L" is missing; install the game again");
    }
    if (!CreateDirectoryW(player.c_str(), nullptr)) {
        const DWORD code = GetLastError();
        if (code != ERROR_ALREADY_EXISTS || !isFolder(player))
            refuse(L"Your game folder " + player + L" could not be made (" + systemError(code) + L")");
    }
    for (const std::wstring& name : names) {
        const std::wstring own = player + L"\\" + name;
        // Any entry of that name is the player's, even one the game cannot read: never replaced.
        if (!exists(own))
            copyMissing(shipped + L"\\" + name, player, own);
    }
}

void enter()
{
    const std::wstring shipped = folderOf(programPath()) + L"\\" + SHIPPED_FOLDER;
    if (!isFolder(shipped))
        return;
    const std::wstring player = roamingAppData() + L"\\" + GAME_FOLDER;
    prepare(shipped, player);
    if (!SetCurrentDirectoryW(player.c_str()))
        refuse(L"Your game folder " + player + L" could not be opened (" + systemError(GetLastError()) + L")");
}

}  // namespace win32::playerfolder
