// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"

namespace testsupport {
namespace {

using Items = std::vector<std::string>;

// One submission: the board before it, the word typed, and the lists, labels and speech expected
// after it. The counts are strings because the board shows them as text. A status that remains
// "old" means the submission did not write it, as in each row but those that accept a word.
struct SubmitCase {
    const char* name;
    friend void PrintTo(const SubmitCase& row, std::ostream* out) { *out << row.name; }
    bool running;
    std::string typed;
    Items validBefore, invalidBefore;
    bool dictionary;  // without one, a look-up would raise
    Items validAfter, invalidAfter;
    std::string validCount, invalidCount, status;
    Heard heard;
};

class Submission : public GameTest, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(Submission, ScoresOrDropsAndAlwaysRefills)
{
    const SubmitCase& c = GetParam();
    // Rows without a dictionary prove more than their result: a stopped clock, a short word, a
    // word that does not fit or one already listed must be settled before the file is opened.
    if (c.dictionary)
        writeLines(wordfiles::DICTIONARY_FILE, {"tiger", "free", "FREES"});
    board.running = c.running;
    board.typed = c.typed;
    board.valid = c.validBefore;
    board.invalid = c.invalidBefore;
    // The labels start in step with the lists, so the expected counts show the change: two valid
    // words become "3" in the exact-comparison row, while the one invalid word stays "1".
    board.validCount = std::to_string(c.validBefore.size());
    board.invalidCount = std::to_string(c.invalidBefore.size());
    board.status = "old";
    game.initarrays();

    game.Button3Click();

    EXPECT_EQ(board.valid, c.validAfter);
    EXPECT_EQ(board.invalid, c.invalidAfter);
    EXPECT_EQ(board.validCount, c.validCount);
    EXPECT_EQ(board.invalidCount, c.invalidCount);
    EXPECT_EQ(board.status, c.status);
    EXPECT_EQ(voice.heard, c.heard);
    // Checked for each row, refused words included: the field is emptied and the pool is back to
    // the initial word with no letter marked as used.
    EXPECT_EQ(board.typed, "");
    EXPECT_EQ(std::string(game.letters.begin(), game.letters.end()), game::INITIAL_WORD);
    // The value-initialised array holds false in each place.
    EXPECT_EQ(game.letterused, (std::array<bool, game::POOL_SIZE>{}));
}

// The rows mark the borders of each rule. EE is dropped for its length, while FRE with three
// characters is looked up, and is not found although "free" begins with it. FREE fits and FEEE
// does not. The dictionary ignores case, as "free" matches FREE, but the lists do not: "free"
// among the valid words does not stop FREE from being scored.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Submission,
    ::testing::Values(
        SubmitCase{"ClockStopped", false, "FREE", {}, {}, false, {}, {}, "0", "0", "old", {}},
        SubmitCase{"TwoCharacters", true, "EE", {}, {}, false, {}, {}, "0", "0", "old", {}},
        SubmitCase{"DoesNotFit", true, "FEEE", {}, {}, false, {}, {}, "0", "0", "old", {}},
        SubmitCase{
            "InValidList", true, "FREE", {"JUG", "FREE"}, {}, false, {"JUG", "FREE"}, {}, "2", "0", "old", {}},
        SubmitCase{
            "InInvalidList", true, "FREE", {}, {"FREE", "JUG"}, false, {}, {"FREE", "JUG"}, "0", "2", "old", {}},
        SubmitCase{"Found", true, "FREE", {}, {}, true, {"FREE"}, {}, "1", "0", "FREE", {"Added: FREE."}},
        SubmitCase{"NotFound", true, "JUG", {}, {}, true, {}, {"JUG"}, "0", "1", "old", {"Invalid: JUG."}},
        SubmitCase{"ShortestLookedUp", true, "FRE", {}, {}, true, {}, {"FRE"}, "0", "1", "old", {"Invalid: FRE."}},
        SubmitCase{"ListComparisonIsExact",
                   true,
                   "FREE",
                   {"FRE", "free"},
                   {"FREES"},
                   true,
                   {"FRE", "free", "FREE"},
                   {"FREES"},
                   "3",
                   "1",
                   "FREE",
                   {"Added: FREE."}},
        SubmitCase{"NewestLast",
                   true,
                   "JUG",
                   {},
                   {"FEUD"},
                   true,
                   {},
                   {"FEUD", "JUG"},
                   "0",
                   "2",
                   "old",
                   {"Invalid: JUG."}}),
    ByName());

TEST_F(GameTest, VoiceFailureWhileScoringStopsBeforeTheRest)
{
    writeLines(wordfiles::DICTIONARY_FILE, {"free"});
    board.running = true;
    game.initarrays();
    // Set after the setup, so the announcement is the step that fails, with the word already
    // judged.
    voice.failure = "No voice";

    board.typed = "FREE";
    EXPECT_THROW(game.Button3Click(), speech::VoiceError);
    // A valid word is listed, shown as the status, announced and then counted, so an exception
    // from the voice leaves the first two steps done and the count behind.
    EXPECT_EQ(board.valid, std::vector<std::string>{"FREE"});
    EXPECT_EQ(board.status, "FREE");
    EXPECT_EQ(board.validCount, "0") << "listed but not counted";
    EXPECT_EQ(board.typed, "FREE");

    board.typed = "JUG";
    EXPECT_THROW(game.Button3Click(), speech::VoiceError);
    EXPECT_EQ(board.invalid, std::vector<std::string>{"JUG"});
    // An invalid word is counted before it is announced, unlike a valid one, so here the list and
    // the label agree despite the failure.
    EXPECT_EQ(board.invalidCount, "1");
    EXPECT_EQ(board.typed, "JUG");
}

TEST_F(GameTest, MissingDictionaryRaisesAtEverySubmissionOfAFittingWord)
{
    board.running = true;
    game.initarrays();
    board.typed = "FREE";
    // The second attempt must reach the dictionary again: letters left marked by the first one may
    // not make FREE look as if it no longer fits.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failure([&] { game.Button3Click(); }), "2 File not found");
        EXPECT_EQ(board.typed, "FREE");
        // Both lists stay empty because the look-up comes before any listing; a word that could
        // not be judged is not taken for invalid.
        EXPECT_TRUE(board.valid.empty());
        EXPECT_TRUE(board.invalid.empty());
        EXPECT_EQ(board.invalidCount, "0");
        EXPECT_TRUE(game.letterused[0]) << "the pool is not refilled";
    }
    EXPECT_TRUE(voice.heard.empty());
}

TEST_F(GameTest, TheSameWordIsScoredOnce)
{
    writeLines(wordfiles::DICTIONARY_FILE, {"free"});
    board.running = true;
    game.initarrays();
    // The third and fourth submissions find their word already in a list, one in the valid and one
    // in the invalid list, and are dropped without speech or a change of count.
    for (const char* word : {"FREE", "JUG", "FREE", "JUG"}) {
        board.typed = word;
        game.Button3Click();
    }
    EXPECT_EQ(board.validCount, "1");
    EXPECT_EQ(board.invalidCount, "1");
    EXPECT_EQ(voice.heard, (Heard{"Added: FREE.", "Invalid: JUG."}));
}

}  // namespace
}  // namespace testsupport
