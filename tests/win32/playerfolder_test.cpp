// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <windows.h>

#include "playerfolder.h"

namespace {

// A folder of the test's own under the temporary folder, removed with what it holds.
class ScratchFolder {
public:
    // The process id keeps suites running side by side apart, and the tick count tells one folder
    // of a process from the next. GetTempPathW ends its path with a backslash, so none is added
    // before the name.
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"zorvane-player-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64());
        // CreateDirectoryW fails when the name is taken, so a folder left by something else is not
        // adopted and later deleted.
        if (!CreateDirectoryW(path_.c_str(), nullptr))
            throw std::runtime_error("no scratch folder");
    }
    ~ScratchFolder() { remove(path_); }
    // A copy would remove the same folder a second time, perhaps while the other is still in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Only joins the text and makes nothing on disk; the name may hold several levels, as
    // "missing\\Zorvane" does below.
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

private:
    // Empties the folder from the bottom up, because RemoveDirectoryW takes only an empty one.
    // Failures are passed over, as this runs from the destructor.
    static void remove(const std::wstring& folder)
    {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // Following ".." would climb out and delete the folder above. The continue still
                // runs FindNextFileW in the loop's condition, so the search moves on.
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring path = folder + L"\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    remove(path);
                } else {
                    // DeleteFileW refuses a read-only file, and one test marks the shipped
                    // wordlist.txt so.
                    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(search, &found));
            // The search is closed first, as an open one can keep the folder from going.
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }

    std::wstring path_;
};

// Replaces what the file held, byte for byte; an empty string leaves an empty file. The folder
// must exist already.
void write(const std::wstring& path, const std::string& bytes)
{
    std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
}

// A file that cannot be opened also reads as "", so a test expecting an empty file needs another
// check that it is there.
std::string read(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, so the order in which Windows lists the names does not matter. A missing folder gives no
// names, like an empty one.
std::set<std::wstring> namesIn(const std::wstring& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// True for a file and for a folder alike.
bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The shipped word files, as the installer lays them out.
struct Shipped {
    // Must stay above folder, whose initial value is built from it.
    ScratchFolder root;
    std::wstring folder = root / L"words";

    Shipped()
    {
        CreateDirectoryW(folder.c_str(), nullptr);
        write(folder + L"\\candidates.txt", "MASTERPLAN\r\n");
        write(folder + L"\\wordlist.txt", "master\r\nplan\r\n");
    }
};

// The message the player reads, for a prepare() that must fail.
std::string refusal(const std::wstring& shipped, const std::wstring& player)
{
    // The text is copied out before the exception ends. Another type of exception passes on and
    // fails the test, and "(no error)" matches none of the messages looked for.
    try {
        win32::playerfolder::prepare(shipped, player);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(PlayerFolder, IsMadeWithWritableCopiesOfTheShippedFilesAndNothingElse)
{
    Shipped shipped;
    // An installed file may be read-only; the player's copy is appended to by review.
    SetFileAttributesW((shipped.folder + L"\\wordlist.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    const std::wstring player = shipped.root / L"Zorvane";
    win32::playerfolder::prepare(shipped.folder, player);

    // Comparing whole sets also catches a file too many.
    EXPECT_EQ(namesIn(player), (std::set<std::wstring>{L"candidates.txt", L"wordlist.txt"}));
    EXPECT_EQ(read(player + L"\\candidates.txt"), "MASTERPLAN\r\n");
    EXPECT_EQ(read(player + L"\\wordlist.txt"), "master\r\nplan\r\n");
    // A plain Windows copy keeps the read-only mark, so the copy is checked for it. A missing file
    // fails here too, since INVALID_FILE_ATTRIBUTES has every bit set.
    EXPECT_FALSE(GetFileAttributesW((player + L"\\wordlist.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST(PlayerFolder, KeepsThePlayersFilesAndCopiesOnlyWhatIsMissing)
{
    Shipped shipped;
    const std::wstring player = shipped.root / L"Zorvane";
    CreateDirectoryW(player.c_str(), nullptr);
    // The third word is not in the shipped list, so overwriting this file would show.
    write(player + L"\\wordlist.txt", "master\r\nplan\r\nNALPRETSAM\r\n");
    write(player + L"\\zorvane-voice.conf", "speech=off\r\n");

    win32::playerfolder::prepare(shipped.folder, player);
    EXPECT_EQ(read(player + L"\\wordlist.txt"), "master\r\nplan\r\nNALPRETSAM\r\n");
    EXPECT_EQ(read(player + L"\\candidates.txt"), "MASTERPLAN\r\n");
    EXPECT_EQ(read(player + L"\\zorvane-voice.conf"), "speech=off\r\n");

    // A second start changes nothing, an empty file of the player's included.
    write(player + L"\\candidates.txt", "");
    // What counts is that the file is there, not that it holds anything.
    win32::playerfolder::prepare(shipped.folder, player);
    EXPECT_EQ(read(player + L"\\candidates.txt"), "");
    EXPECT_EQ(read(player + L"\\wordlist.txt"), "master\r\nplan\r\nNALPRETSAM\r\n");
    // The two word files and the settings file; this also proves that the emptied candidates.txt
    // still exists.
    EXPECT_EQ(namesIn(player).size(), 3U);
}

TEST(PlayerFolder, RefusesWithThePlayersMessage)
{
    {
        // A broken installation: nothing is made, and the message names the missing file.
        Shipped shipped;
        // The other word file is still there, so the player's folder must not be made before both
        // are found.
        DeleteFileW((shipped.folder + L"\\wordlist.txt").c_str());
        const std::wstring player = shipped.root / L"Zorvane";
        const std::string said = refusal(shipped.folder, player);
        EXPECT_NE(said.find("The shipped word file "), std::string::npos) << said;
        EXPECT_NE(said.find("\\words\\wordlist.txt is missing; install the game again"), std::string::npos)
            << said;
        EXPECT_FALSE(exists(player));
    }
    {
        // A file where the folder belongs is left as it is.
        Shipped shipped;
        const std::wstring player = shipped.root / L"Zorvane";
        write(player, "a file");
        const std::string said = refusal(shipped.folder, player);
        // Searching backwards from position 0 can match only at the start, so this asks what the
        // message begins with.
        EXPECT_EQ(said.rfind("Your game folder ", 0), 0U) << said;
        // 183 is Windows' code for a name that already exists. The text between the number and the
        // closing bracket is left unchecked.
        EXPECT_NE(said.find("\\Zorvane could not be made (error 183"), std::string::npos) << said;
        EXPECT_EQ(said.back(), ')') << said;
        EXPECT_EQ(read(player), "a file");
    }
    {
        // A folder that cannot be made, under a parent that is missing.
        Shipped shipped;
        // The missing parent is not made along the way; Windows' code 3 says the path was not
        // found.
        const std::wstring player = shipped.root / L"missing\\Zorvane";
        const std::string said = refusal(shipped.folder, player);
        EXPECT_NE(said.find("could not be made (error 3"), std::string::npos) << said;
    }
}

// A program without the shipped folder beside it, as this suite in its build tree, plays in the
// folder it was started in.
TEST(PlayerFolder, IsNotEnteredWithoutShippedFilesBesideTheProgram)
{
    ScratchFolder started;
    wchar_t before[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW((started / L".").c_str()));
    // Read back from Windows instead of taken from started, so both sides of the comparison are
    // spelled the same way.
    wchar_t expected[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, expected);

    win32::playerfolder::enter();
    wchar_t after[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, after);
    // Goes back before the check and before started is destroyed, as Windows does not remove a
    // folder that is a process's current one.
    SetCurrentDirectoryW(before);
    EXPECT_EQ(std::wstring(after), std::wstring(expected));
}

}  // namespace
