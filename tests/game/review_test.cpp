// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "spokentexts.h"

#include <optional>

namespace testsupport {
namespace {

const std::string ANNOUNCEMENT = spoken::REVIEW;
const std::string INSTRUCTIONS =
    "Review mode has been entered. To add a word to the dictionary, use the up and down arrow keys to select it "
    "from the list and press Control and I.";

// INSTRUCTIONS goes to the status line and ANNOUNCEMENT to the voice. Were the focus moved after
// speaking, the silencing that comes with entering the list would cut the announcement off.
TEST_F(GameTest, ReviewMovesTheFocusBeforeAnnouncing)
{
    board.status = "old";
    game.ReviewInvalids1Click();
    // Entering the list silences the voice first, so the announcement survives.
    EXPECT_EQ(voice.heard, (Heard{PURGE, ANNOUNCEMENT}));
    EXPECT_EQ(board.status, INSTRUCTIONS);
    EXPECT_TRUE(game.reviewmode);
    EXPECT_TRUE(board.listFocused);

    // With the focus already in the list nothing is silenced.
    game.ReviewInvalids1Click();
    EXPECT_EQ(voice.heard, (Heard{PURGE, ANNOUNCEMENT, ANNOUNCEMENT}));
    EXPECT_TRUE(game.reviewmode);
}

// The focus moves before the voice is used, and the status and the mode are set only after the
// announcement has succeeded. A failure in between therefore leaves the list focused with review
// still off, and the error reaches the caller.
TEST_F(GameTest, ReviewWithAFailingVoiceLeavesStatusAndModeAlone)
{
    board.status = "old";
    voice.failure = "No voice";
    EXPECT_THROW(game.ReviewInvalids1Click(), speech::VoiceError);
    EXPECT_TRUE(board.listFocused);
    EXPECT_EQ(board.status, "old");
    EXPECT_FALSE(game.reviewmode);
}

// The press and the release of a key, not the arrow directions: holding the down arrow gives a row
// of Down steps.
enum class Key { Down, Up };

struct KeyStep {
    Key key;
    std::optional<std::size_t> selection;  // as the list holds it when the handler runs
    Heard heard;
    std::string lastitem;
};

class KeyWalk : public GameTest {
protected:
    // Plays the steps against one game. The recording is cleared for each step but lastitem is
    // not, since whether an entry is spoken depends on the one heard before it.
    void run(const std::vector<KeyStep>& steps)
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const KeyStep& step = steps[i];
            // The handlers only read the selection. The test moves it by hand, as the list would
            // between a press and its release.
            board.selected = step.selection;
            voice.heard.clear();
            step.key == Key::Down ? game.ListBox2KeyDown() : game.ListBox2KeyUp();
            EXPECT_EQ(voice.heard, step.heard) << "step " << i;
            EXPECT_EQ(game.lastitem, step.lastitem) << "step " << i;
        }
    }
};

// An entry is spoken when it differs from lastitem, whichever event notices it first. A press runs
// before the list has moved and so sees the old entry, and the release sees the new one; while a
// key is held, each repeat speaks the move made by the one before.
TEST_F(KeyWalk, ArrowsSpeakEachNewEntryOnce)
{
    board.invalid = {"AAA", "BBB", "CCC"};
    run({
        {Key::Down, std::nullopt, {}, ""},      // nothing selected yet: lastitem kept
        {Key::Up, 0, {PURGE, "AAA"}, "AAA"},    // the list selected the first entry
        {Key::Down, 0, {}, "AAA"},              // press on the entry heard already
        {Key::Up, 1, {PURGE, "BBB"}, "BBB"},    // release after the move
        {Key::Down, 1, {}, "BBB"},              // held Down: first repeat
        {Key::Down, 2, {PURGE, "CCC"}, "CCC"},  // next repeat speaks where the last one moved
        {Key::Up, 2, {}, "CCC"},                // on the last entry nothing moves or is cut off
        {Key::Down, 2, {}, "CCC"},
        {Key::Up, 2, {}, "CCC"},
        {Key::Down, 0, {PURGE, "AAA"}, "AAA"},  // a mouse click selected the first entry
        {Key::Up, 1, {PURGE, "BBB"}, "BBB"},
    });
}

TEST_F(KeyWalk, EmptyListSpeaksNothing)
{
    // A value no entry has, so that clearing or replacing it would show.
    game.lastitem = "OLD";
    run({{Key::Down, std::nullopt, {}, "OLD"}, {Key::Up, std::nullopt, {}, "OLD"}});
}

// Unlike the review command, the key handler swallows a voice error. lastitem must stay empty, or
// the second release would take AAA as already heard and say nothing.
TEST_F(KeyWalk, VoiceFailureIsDroppedAndTheEntryNotRemembered)
{
    board.invalid = {"AAA"};
    board.selected = 0;
    voice.failure = "No voice";
    EXPECT_NO_THROW(game.ListBox2KeyUp());
    EXPECT_EQ(game.lastitem, "");
    voice.failure.reset();
    run({{Key::Up, 0, {PURGE, "AAA"}, "AAA"}});
}

// A Start empties the list but keeps lastitem, so an AAA that is added again and selected first is
// not spoken a second time.
TEST_F(KeyWalk, LastItemCarriesOverAStart)
{
    writeCandidates("dictionary");
    board.invalid = {"AAA"};
    run({{Key::Up, 0, {PURGE, "AAA"}, "AAA"}});
    game.Button1Click();
    board.appendItem(game::WordList::Invalid, "AAA");
    run({{Key::Up, 0, {}, "AAA"}});
}

TEST_F(KeyWalk, ControlIInTheListKeepsTheConfirmation)
{
    writeLines(wordfiles::DICTIONARY_FILE, {"tiger"});
    board.invalid = {"AAA", "BBB"};
    run({{Key::Up, 0, {PURGE, "AAA"}, "AAA"}});
    game.reviewmode = true;
    voice.heard.clear();

    game.ListBox2KeyDown();   // Control goes down
    game.AddInvalid1Click();  // I goes to the command only
    game.ListBox2KeyUp();     // I released
    game.ListBox2KeyUp();     // Control released
    EXPECT_EQ(voice.heard, Heard{"Added:  AAA"});
    EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), "tiger\r\nAAA\r\n");
}

struct AddCase {
    const char* name;
    // GoogleTest finds this when it prints a parameter and shows the row's name instead of the
    // bytes of the struct.
    friend void PrintTo(const AddCase& row, std::ostream* out) { *out << row.name; }
    bool reviewmode;
    std::optional<std::size_t> selection;
    // Whether the dictionary file is there before the command runs.
    bool dictionary;
    int times;
    bool raises;
    std::string fileAfter;
    Heard heard;
};

class AddInvalid : public GameTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddInvalid, AppendsTheSelectedEntryInReviewMode)
{
    const AddCase& c = GetParam();
    if (c.dictionary)
        writeLines(wordfiles::DICTIONARY_FILE, {"tiger"});
    board.invalid = {"AAA", "BBB"};
    board.invalidCount = "2";
    board.status = "old";
    board.selected = c.selection;
    game.reviewmode = c.reviewmode;

    for (int i = 0; i < c.times; ++i) {
        // The error has to come back from each call, with this exact text.
        if (c.raises)
            EXPECT_EQ(failure([&] { game.AddInvalid1Click(); }), "2 File not found");
        else
            game.AddInvalid1Click();
    }

    EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), c.fileAfter);
    EXPECT_EQ(voice.heard, c.heard);
    // Adding only appends to the file. The entry stays in the list and selected, and the count and
    // the status line keep their values.
    EXPECT_EQ(board.invalid, (std::vector<std::string>{"AAA", "BBB"}));
    EXPECT_EQ(board.selected, c.selection);
    EXPECT_EQ(board.invalidCount, "2");
    EXPECT_EQ(board.status, "old");
}

// The rows fix the order of the checks. With review off a missing file raises nothing, so the mode
// is tested first; with review on it raises even with no selection, so the file is opened before
// the selection is looked at. Twice shows that a word already added is appended again.
INSTANTIATE_TEST_SUITE_P(
    Review, AddInvalid,
    ::testing::Values(
        AddCase{"ReviewOff", false, 1, true, 1, false, "tiger\r\n", {}},
        AddCase{"ReviewOffNeverOpensTheFile", false, 1, false, 1, false, "", {}},
        AddCase{"Selected", true, 1, true, 1, false, "tiger\r\nBBB\r\n", {"Added:  BBB"}},
        AddCase{"Twice", true, 0, true, 2, false, "tiger\r\nAAA\r\nAAA\r\n", {"Added:  AAA", "Added:  AAA"}},
        AddCase{"NoSelection", true, std::nullopt, true, 1, false, "tiger\r\n", {}},
        AddCase{"MissingFile", true, 0, false, 1, true, "", {}},
        AddCase{"MissingFileNoSelection", true, std::nullopt, false, 1, true, "", {}}),
    ByName());

// A Start leaves review mode, so the first AddInvalid1Click does nothing even with an entry
// selected.
TEST_F(GameTest, AfterAStartAddInvalidWaitsForReviewAgain)
{
    writeCandidates("dictionary");
    writeLines(wordfiles::DICTIONARY_FILE, {"tiger"});
    game.ReviewInvalids1Click();
    game.Button1Click();
    board.appendItem(game::WordList::Invalid, "AAA");
    board.selected = 0;
    voice.heard.clear();

    game.AddInvalid1Click();
    EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), "tiger\r\n");

    game.ReviewInvalids1Click();
    game.AddInvalid1Click();
    EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), "tiger\r\nAAA\r\n");
    // No silencing comes before the announcement, because the list has kept the focus since the
    // first review.
    EXPECT_EQ(voice.heard, (Heard{ANNOUNCEMENT, "Added:  AAA"}));
}

}  // namespace
}  // namespace testsupport
