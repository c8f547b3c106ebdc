// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "commandtable.h"
#include "gamefolder.h"
#include "gameprefs.h"
#include "gamesession.h"
#include "ownrate.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "spokentexts.h"
#include "wordfilewriter.h"
#include "wordfiles.h"

namespace testsupport {
namespace {

namespace spoken = testsupport::spoken;

// What the window was asked to do itself.
class RecordingWindow : public session::WindowCommands {
public:
    void quitGame() override { ++quits; }
    void focusValidList() override { ++validListFocused; }
    void focusMessages() override { ++messagesFocused; }

    // Counts rather than flags, so that a command reaching the window twice fails a check for 1.
    int quits = 0;
    int validListFocused = 0;
    int messagesFocused = 0;
};

// A session in its first game: DICTIONARY shown, ORDY in the invalid list, TONIC typed, nothing
// heard since.
class Session {
public:
    // Brings the session to the state the rows are written against; changing a word or a step here
    // changes what many rows expect.
    Session()
    {
        // Runs the game's enter handler when the board's list takes the focus, which the review
        // command depends on. It captures this, so a Session must stay where it was built.
        board.onListFocus = [this] { session.game().ListBox2Enter(); };
        // The two words must be on disk before FormActivate starts the game; they are the "0 of 2
        // valid words" of the GameStatus1 row.
        writeWordFiles("DICTIONARY", "tonic\r\ncandy\r\n");
        session.game().FormActivate();
        board.setTypedWord("ordy");
        // "ordy" is not in the word file, so it lands in the invalid list, in capitals.
        session.game().Button3Click();
        // Typed but not entered: the Add2 row enters it.
        board.setTypedWord("tonic");
        // Drops the texts of the start and of the invalid word from the record, so a row lists
        // only what its own command says. The game still has them, as the RepeatLast1 row shows.
        voice.heard.clear();
    }

    const session::Command& command(const std::string& name) const
    {
        for (const session::Command& c : session::commandTable())
            if (c.name == name)
                return c;
        // Throwing makes a case whose command is not in the table fail by name.
        throw std::logic_error("no command " + name);
    }

    // The order of the members matters: the folder comes first, and the session, built from all
    // the others, comes last and so is destroyed first.
    GameFolder dir;
    PlainBoard board;
    RecordingWindow window;
    RecordingVoice voice;
    session::GameSession session{
        board, window, voice, nullptr, {dir.filePath("no-orca"), "zorvane", voiceprefs::OWN_SETTINGS_FILE}};
};

// One command and its whole outcome. The heard list is matched exactly, so an empty one means the
// command must say nothing. A row without a check of its own gets one that does nothing.
struct CommandCase {
    const char* name;  // the command's designer name
    // GoogleTest finds this by argument lookup and prints the command's name for a row instead of
    // its raw bytes.
    friend void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.name; }
    Heard heard;
    // What else the command leaves, checked on the session after it ran.
    std::function<void(Session&)> leaves = [](Session&) {};
};

class SessionCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SessionCommand, RunsThroughTheSession)
{
    // A new session for each row, so no row sees the settings, lists or clock another one left.
    Session s;
    s.session.run(s.command(GetParam().name));
    EXPECT_EQ(s.voice.heard, GetParam().heard);
    GetParam().leaves(s);
}

// Nothing the window does itself, nothing in the lists changed.
void windowUntouched(Session& s)
{
    EXPECT_EQ(s.window.quits, 0);
    EXPECT_EQ(s.window.validListFocused, 0);
    EXPECT_EQ(s.window.messagesFocused, 0);
    // The lists as the constructor of Session left them: no valid word, and ORDY alone among the
    // invalid ones.
    EXPECT_EQ(s.board.valid, std::vector<std::string>{});
    EXPECT_EQ(s.board.invalid, std::vector<std::string>{"ORDY"});
}

// The rows using this follow the letters of DICTIONARY. The final 1 belongs to the command's name,
// so SpeakLetter11 is the first letter, D, and SpeakLetter101 the tenth, Y.
Heard letter(const char* l)
{
    return {l};
}

// Built once, on the first call, and shared: the suite takes its parameters from these rows and
// the coverage test checks the same ones.
const std::vector<CommandCase>& cases()
{
    static const std::vector<CommandCase> rows{
        {"Add2",
         {"Added: TONIC."},
         [](Session& s) {
             EXPECT_EQ(s.board.valid, std::vector<std::string>{"TONIC"});
             EXPECT_EQ(s.board.typed, "");
             EXPECT_EQ(s.board.validCount, "1");
         }},
        {"ToggleSpeech1",
         {spoken::SPEECH_OFF},
         [](Session& s) {
             EXPECT_FALSE(s.session.speaker().speechon);
             // Kept for the next start.
             EXPECT_FALSE(voiceprefs::readOwnSpeech(voiceprefs::OWN_SETTINGS_FILE));
             windowUntouched(s);
         }},
        // Moving into the list silences the voice first.
        {"ReviewInvalids1",
         {PURGE, spoken::REVIEW},
         [](Session& s) {
             // Giving the list the focus calls ListBox2Enter through the hook set in the
             // constructor of Session.
             EXPECT_TRUE(s.session.game().reviewmode);
             EXPECT_TRUE(s.board.listFocused);
         }},
        // Not in review: nothing is added.
        {"AddInvalid1",
         {},
         [](Session& s) {
             // Compared with the exact text the constructor wrote, so even an added line end would
             // show.
             EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), "tonic\r\ncandy\r\n");
             windowUntouched(s);
         }},
        {"StartGame1", spoken::announced("DICTIONARY", ""),
         [](Session& s) {
             // A second game on the same word: ORDY from the first is gone and the clock is back
             // at its start.
             EXPECT_EQ(s.board.invalid, std::vector<std::string>{});
             EXPECT_EQ(s.board.position, game::CLOCK_FIRST);
             EXPECT_TRUE(s.board.running);
         }},
        {"QuitGame1", {}, [](Session& s) { EXPECT_EQ(s.window.quits, 1); }},
        {"SpellWord1", spelled("DICTIONARY", "."), windowUntouched},
        {"SpeakWord1", {"DICTIONARY."}, windowUntouched},
        {"SpeakLetter11", letter("D")},
        {"SpeakLetter21", letter("I")},
        {"SpeakLetter31", letter("C")},
        {"SpeakLetter41", letter("T")},
        {"SpeakLetter51", letter("I")},
        {"SpeakLetter61", letter("O")},
        {"SpeakLetter71", letter("N")},
        {"SpeakLetter81", letter("A")},
        {"SpeakLetter91", letter("R")},
        {"SpeakLetter101", letter("Y")},
        {"SpeakFaster1",
         {spoken::FASTER},
         [](Session& s) {
             // One step from no own rate is 10 up, and in the next row 10 down. The steps do not
             // add up, since each row has its own folder.
             EXPECT_EQ(voiceprefs::readOwnRate(voiceprefs::OWN_SETTINGS_FILE), 10);
             windowUntouched(s);
         }},
        {"SpeakSlower1",
         {spoken::SLOWER},
         [](Session& s) {
             EXPECT_EQ(voiceprefs::readOwnRate(voiceprefs::OWN_SETTINGS_FILE), -10);
             windowUntouched(s);
         }},
        {"FollowScreenReader1",
         {spoken::FOLLOWING},
         [](Session& s) {
             // No own rate at all, which is not the same as an own rate of 0.
             EXPECT_EQ(voiceprefs::readOwnRate(voiceprefs::OWN_SETTINGS_FILE), std::nullopt);
             windowUntouched(s);
         }},
        {"TimeLeft1", {spoken::TIME_AT_START}, windowUntouched},
        {"ValidWords1", {}, [](Session& s) { EXPECT_EQ(s.window.validListFocused, 1); }},
        {"GameStatus1",
         {std::string("You found 0 of 2 valid words and 1 invalid words. ") + spoken::TIME_AT_START}},
        // The newest text again: the invalid word's.
        {"RepeatLast1", {PURGE, "Invalid: ORDY."}},
        {"PreviousText1", {PURGE, "Invalid: ORDY."}},
        {"NextText1", {PURGE, "Invalid: ORDY."}},
        // Only after the end.
        {"MissedWords1", {"Missed words come after the game."}, windowUntouched},
        {"GameLength1",
         {"Next game: Ten minutes."},
         [](Session& s) {
             EXPECT_EQ(session::readLength(session::GAME_SETTINGS_FILE), game::GameLength::TenMinutes);
             windowUntouched(s);
         }},
        {"Messages1", {}, [](Session& s) { EXPECT_EQ(s.window.messagesFocused, 1); }},
    };
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Commands, SessionCommand, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<CommandCase>& row) {
                             // GoogleTest needs test names that are unique and made of letters,
                             // digits and underscores; the command names serve as they are.
                             return std::string(row.param.name);
                         });

// A command added to the table and not here fails.
TEST(SessionCommands, EveryCommandHasACase)
{
    std::set<std::string> covered;
    for (const CommandCase& row : cases())
        covered.insert(row.name);
    for (const session::Command& command : session::commandTable())
        EXPECT_EQ(covered.count(command.name), 1u) << command.name << " has no case";
    // The loop finds commands without a case; equal sizes also rule out a case whose command has
    // left the table. Rows repeated for one command count once in the set.
    EXPECT_EQ(covered.size(), session::commandTable().size());
}

}  // namespace
}  // namespace testsupport
