// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record and length on real files, and the best kept from one session to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "commandtable.h"
#include "failure.h"
#include "gamefolder.h"
#include "gameprefs.h"
#include "gamesession.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "wordfilewriter.h"

namespace {

using session::GAME_SETTINGS_FILE;

// A window none of these runs ever asks anything of.
class NoWindow : public session::WindowCommands {
public:
    // ADD_FAILURE marks the test failed but lets the run go on, so the report still shows what the
    // game said afterwards.
    void quitGame() override { ADD_FAILURE() << "Quit Game reached the window"; }
    void focusValidList() override { ADD_FAILURE() << "Valid Words reached the window"; }
    void focusMessages() override { ADD_FAILURE() << "Messages reached the window"; }
};

// The stream is a temporary, flushed and closed when the statement ends, so a read right after
// sees the new content. Opening it empties the former file, and binary mode keeps "\r\n" as given
// on Windows too.
void writeSettings(const std::string& content)
{
    std::ofstream(GAME_SETTINGS_FILE, std::ios::binary) << content;
}

TEST(GameSettings, ADamagedOrMissingFileIsAFreshStart)
{
    testsupport::GameFolder folder;
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 0);
    EXPECT_EQ(session::readLength(GAME_SETTINGS_FILE), game::GameLength::FiveMinutes);
    // Each row is a whole settings file and what both readers must make of it. Order, "\r\n" and a
    // missing last newline do not matter, as "length=20\r\nbest=4" shows. A value that cannot be
    // used falls back to 0 or five minutes. In the last row length=10 is well formed, yet five
    // minutes is expected: an overlong line also costs the line after it.
    const struct {
        const char* content;
        int best;
        game::GameLength length;
    } cases[] = {
        {"best=23\n", 23, game::GameLength::FiveMinutes},
        {"length=20\r\nbest=4", 4, game::GameLength::TwentyMinutes},
        {"length=none\n", 0, game::GameLength::NoClock},
        {"length=10\n", 0, game::GameLength::TenMinutes},
        {"best=-3\nlength=7\n", 0, game::GameLength::FiveMinutes},
        {"best=lots\nlength=\n", 0, game::GameLength::FiveMinutes},
        {"best=99999999999999999999\n", 0, game::GameLength::FiveMinutes},
        {"\xff\xfe\x00\x01garbage", 0, game::GameLength::FiveMinutes},
        {"best=5 and a line too long to be a setting of this file at all, ever\nlength=10\n", 0,
         game::GameLength::FiveMinutes},
    };
    for (const auto& c : cases) {
        // All rows share the same two expectations, so the trace is what tells which row failed.
        SCOPED_TRACE(c.content);
        writeSettings(c.content);
        EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), c.best);
        EXPECT_EQ(session::readLength(GAME_SETTINGS_FILE), c.length);
    }
    // A folder where the file should be is no settings either.
    std::filesystem::remove(GAME_SETTINGS_FILE);
    // The last row's file has to be gone first: a folder cannot take the name of an existing file.
    std::filesystem::create_directory(GAME_SETTINGS_FILE);
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 0);
}

// Both settings share one file, so writing one must carry the other over. The writes alternate,
// length, best, length, and after each change of one setting the other is read back.
TEST(GameSettings, TheBestAndTheLengthKeepEachOther)
{
    testsupport::GameFolder folder;
    session::writeLength(GAME_SETTINGS_FILE, game::GameLength::NoClock);
    session::writeBest(GAME_SETTINGS_FILE, 12);
    EXPECT_EQ(session::readLength(GAME_SETTINGS_FILE), game::GameLength::NoClock);
    session::writeLength(GAME_SETTINGS_FILE, game::GameLength::FiveMinutes);
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 12);
    EXPECT_EQ(session::readLength(GAME_SETTINGS_FILE), game::GameLength::FiveMinutes);
    // Only what was written: no temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);

    // A folder in the way at this name makes the next save fail, with no need to change
    // permissions.
    std::filesystem::create_directory(std::string(GAME_SETTINGS_FILE) + ".new");
    EXPECT_EQ(testsupport::failure<std::runtime_error>([] { session::writeBest(GAME_SETTINGS_FILE, 13); }),
              "Cannot save the game's settings zorvane-game.conf");
    // The failed save of 13 must leave the former file whole, so 12 is still the best.
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 12);
}

// Two runs of the game, one after the other, in the same folder.
class KeptAcrossRuns : public ::testing::Test {
protected:
    // Members are built before the constructor's body runs, so folder_ is already there when the
    // files are written. These three words are the "3 words to find" of the texts below.
    KeptAcrossRuns() { testsupport::writeWordFiles("DICTIONARY", "acorn\r\nyard\r\nradio\r\n"); }

    // A run that plays one game to its end, finding words, and gives what it said last.
    std::string play(const std::vector<std::string>& words)
    {
        // Each call builds everything anew, so a best can pass from one run to the next only
        // through the files in folder_. The board, voice and window are declared before the
        // session that uses them, so they outlive it.
        testsupport::PlainBoard board;
        testsupport::RecordingVoice voice;
        NoWindow window;
        session::GameSession run(board, window, voice, nullptr,
                                 {folder_.path() / "orca", "zorvane", folder_.path() / "voice"});
        run.game().FormActivate();
        for (const std::string& word : words) {
            board.setTypedWord(word);
            run.game().Button3Click();
        }
        // The clock is driven by hand, so a whole game takes no real waiting. The loop ends only
        // when board.running turns false, so the game played here must be one that comes to an
        // end.
        while (board.running)
            run.game().Timer1Timer();
        return voice.heard.back();
    }

    testsupport::GameFolder folder_;
};

TEST_F(KeptAcrossRuns, TheBestIsToldOnlyWhenBeaten)
{
    // With no file the best is 0, so two words beat it. One word does not beat 2, and neither does
    // an equal two: only the three words of the fourth run do.
    EXPECT_EQ(play({"YARD", "ACORN"}), "A new best: 2 words.");
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 2);
    EXPECT_EQ(play({"RADIO"}), "There were 3 words to find.");
    EXPECT_EQ(play({"YARD", "ACORN"}), "There were 3 words to find.");
    EXPECT_EQ(play({"YARD", "ACORN", "RADIO"}), "A new best: 3 words.");
    EXPECT_EQ(session::readBest(GAME_SETTINGS_FILE), 3);

    // A damaged file starts afresh: the next game with a word is a best again.
    writeSettings("best=\x01\x02\n");
    // One word is fewer than the 3 kept before, so it can be a best only because the damaged file
    // reads as 0. It also checks the singular "word".
    EXPECT_EQ(play({"YARD"}), "A new best: 1 word.");
}

TEST_F(KeptAcrossRuns, TheLengthChosenIsTheNextRunsToo)
{
    {
        // The inner block ends the first session before the second is built, so the second can
        // know the chosen length only from the settings file.
        testsupport::PlainBoard board;
        testsupport::RecordingVoice voice;
        NoWindow window;
        session::GameSession run(board, window, voice, nullptr,
                                 {folder_.path() / "orca", "zorvane", folder_.path() / "voice"});
        const auto lengthKey = std::find_if(session::commandTable().begin(), session::commandTable().end(),
                                            [](const session::Command& c) { return c.name == "GameLength1"; });
        // An ASSERT, since the iterator is dereferenced next and must not be the end.
        ASSERT_NE(lengthKey, session::commandTable().end());
        // Each run of the command moves one length on from the default five minutes: first to ten,
        // then to twenty.
        run.run(*lengthKey);
        run.run(*lengthKey);
        EXPECT_EQ(voice.heard, (testsupport::Heard{"Next game: Ten minutes.", "Next game: Twenty minutes."}));
    }
    testsupport::PlainBoard board;
    testsupport::RecordingVoice voice;
    NoWindow window;
    session::GameSession run(board, window, voice, nullptr,
                             {folder_.path() / "orca", "zorvane", folder_.path() / "voice"});
    run.game().FormActivate();
    // Twenty minutes is 20 * 60 = 1200 on the clock, where the default five would give 300.
    EXPECT_EQ(board.last, 1200);
}

}  // namespace
