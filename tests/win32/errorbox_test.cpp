// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "errorbox.h"

namespace {

struct TitleCase {
    const wchar_t* path;
    const wchar_t* title;
};

// The error box's caption: the program file's name without its folder, cut at its first ".",
// every character after the first in lower case, the first as it is.
TEST(ApplicationTitle, FollowsTheProgramFileName)
{
    const TitleCase cases[] = {
        {L"D:\\Play\\WORDGAME.EXE", L"Wordgame"},
        {L"C:\\Games\\my.game.exe", L"my"},
        {L"Z:\\opt\\zorvane\\zorvane.exe", L"zorvane"},
        {L"C:\\dotted.folder\\GAME.EXE", L"Game"},
        {L"C:\\\u00C4PFEL.EXE", L"\u00C4pfel"},
        {L"C:\\\u00C9COLE.EXE", L"\u00C9cole"},
        {L"\\\\server\\share\\NoDot", L"Nodot"},
        {L"Z:/unix/style/ZORVANE.GAME.EXE", L"Zorvane"},
        {L"X", L"X"},
        {L"C:\\.hidden", L""},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(win32::errorbox::applicationTitle(c.path), c.title)
            << "for the path " << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
