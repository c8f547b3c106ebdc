// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "spokentexts.h"

#include <ctime>

namespace spoken = testsupport::spoken;

namespace testsupport {
namespace {

// The two ways to begin a game differ in how the letters are spelled: the activation puts a full
// stop to them, the start button nothing.
Heard announcement(const std::string& word, game::Game::Spelling spelling)
{
    return spoken::announced(word, spelling == game::Game::Spelling::Activation ? "." : "");
}

// Takes the whole pool by its range, so positions left empty come out as zero bytes and a
// half-filled pool never equals the bare word.
std::string poolText(const game::Game& g)
{
    return {g.letters.begin(), g.letters.end()};
}

// Calls the timer's handler directly, so no real time passes. Each tick moves the position on by
// one until it reaches 300.
void tick(game::Game& g, int times)
{
    for (int i = 0; i < times; ++i)
        g.Timer1Timer();
}

// The counts are texts because the board holds them as texts. The summary is what the voice says
// and the status what the board shows; they part once there are invalid words.
struct SummaryCase {
    const char* name;
    friend void PrintTo(const SummaryCase& row, std::ostream* out) { *out << row.name; }
    const char* valid;
    const char* invalid;
    std::string summary;
    std::string status;
};

class TickTable : public GameTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(TickTable, WarningsCountdownAndSummary)
{
    board.running = true;
    board.validCount = GetParam().valid;
    board.invalidCount = GetParam().invalid;

    // The position starts at 1, so 299 ticks bring it to 300, the end of the game.
    tick(game, 299);

    Heard expected{spoken::FOUR_MINUTES, spoken::THREE_MINUTES, spoken::TWO_MINUTES, spoken::ONE_MINUTE,
                   spoken::THIRTY_SECONDS};
    for (int left = 9; left >= 0; --left)
        expected.push_back(std::to_string(left));
    expected.push_back(spoken::GAME_OVER);
    expected.push_back(GetParam().summary);
    // Comparing the whole list also catches a warning said twice, out of order or at a tick that
    // should be silent.
    EXPECT_EQ(voice.heard, expected);
    EXPECT_EQ(board.position, 300);
    EXPECT_FALSE(board.running);
    EXPECT_EQ(board.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, TickTable,
    ::testing::Values(SummaryCase{"NoInvalid", "3", "0", "You found 3 valid words and 0 invalid words.",
                                  "You found 3 valid words and 0 invalid words."},
                      SummaryCase{"SomeInvalid", "1", "2", "You found 1 valid words and 2 invalid words.",
                                  "Press Control R to review the invalid words."}),
    ByName());

TEST_F(GameTest, WarningsFallOnTheirTicks)
{
    board.running = true;
    // From position 1, 58 ticks reach 59 and must stay silent; the next reaches 60, where 300 - 60
    // = 240 seconds are left.
    tick(game, 58);
    EXPECT_TRUE(voice.heard.empty());
    tick(game, 1);
    EXPECT_EQ(board.position, 60);
    EXPECT_EQ(voice.heard, Heard{spoken::FOUR_MINUTES});
}

TEST_F(GameTest, VoiceFailureInATickKeepsTheClockRunning)
{
    board.running = true;
    board.position = 299;
    voice.failure = "No voice";
    // The position moves before the voice speaks and the clock stops only after it, so a failing
    // voice leaves the game at 300 but still running.
    EXPECT_THROW(game.Timer1Timer(), speech::VoiceError);
    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.position, 300);

    // The bar stays at its end, so the next tick ends the game once the voice is back.
    voice.failure.reset();
    game.Timer1Timer();
    EXPECT_EQ(voice.heard, (Heard{"0", spoken::GAME_OVER, "You found 0 valid words and 0 invalid words."}));
    EXPECT_FALSE(board.running);
}

TEST_F(GameTest, ActivationStartsTheFirstGame)
{
    writeCandidates("dictionary");
    board.status = "kept";
    // Set beforehand to show that the activation leaves review mode and the status alone, while
    // the start button clears review mode.
    game.reviewmode = true;

    game.FormActivate();

    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.freshPeriods, 1);
    EXPECT_EQ(seeds, 1);
    EXPECT_EQ(board.shown, "DICTIONARY");
    EXPECT_EQ(poolText(game), "DICTIONARY");
    EXPECT_EQ(voice.heard, announcement("DICTIONARY", game::Game::Spelling::Activation));
    EXPECT_EQ(board.position, 1);
    EXPECT_EQ(board.status, "kept");
    EXPECT_TRUE(game.reviewmode);
    EXPECT_EQ(board.validCount, "0");
}

TEST_F(GameTest, StartResetsTheGameAndSpellsLettersAlone)
{
    writeCandidates("dictionary");
    // Everything gets a value a new game would not have, so that what is reset can be told from
    // what is kept. The status and the typed word are the ones that must survive.
    board.running = true;
    board.position = 150;
    game.reviewmode = true;
    board.valid = {"AAA"};
    board.invalid = {"BBB"};
    board.selected = 0;
    board.validCount = "1";
    board.invalidCount = "1";
    board.status = "old";
    board.typed = "TYP";

    game.Button1Click();

    EXPECT_EQ(board.position, 1);
    EXPECT_FALSE(game.reviewmode);
    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.freshPeriods, 0) << "a running clock keeps its phase";
    EXPECT_EQ(seeds, 0) << "only the activation seeds";
    EXPECT_EQ(board.shown, "DICTIONARY");
    EXPECT_EQ(poolText(game), "DICTIONARY");
    EXPECT_TRUE(board.valid.empty());
    EXPECT_TRUE(board.invalid.empty());
    EXPECT_EQ(board.selectedInvalid(), std::nullopt);
    EXPECT_EQ(board.validCount, "0");
    EXPECT_EQ(board.invalidCount, "0");
    EXPECT_EQ(board.status, "old");
    EXPECT_EQ(board.typed, "TYP");
    EXPECT_TRUE(speaker.speechon);
    EXPECT_EQ(voice.heard, announcement("DICTIONARY", game::Game::Spelling::Start));
}

TEST_F(GameTest, StartWithSpeechOffStillSpellsTheLetters)
{
    writeCandidates("tigermoths");
    speaker.speechon = false;
    game.Button1Click();
    // With speech off the sentences around the spelling fall away, and each letter is a text of
    // its own.
    EXPECT_EQ(voice.heard, (Heard{"T", "I", "G", "E", "R", "M", "O", "T", "H", "S"}));
}

TEST_F(GameTest, DrawPastTheLastLineKeepsTheWord)
{
    // With no line to draw, the word on display stays, yet the start goes through: the lists and
    // counts are cleared and the old word is announced again.
    writeLines(wordfiles::CANDIDATES_FILE, {});
    board.shown = "TIGERMOTHS";
    board.invalid = {"BBB"};
    board.invalidCount = "1";
    game.Button1Click();
    EXPECT_EQ(board.shown, "TIGERMOTHS");
    EXPECT_TRUE(board.invalid.empty());
    EXPECT_EQ(board.invalidCount, "0");
    EXPECT_EQ(voice.heard, announcement("TIGERMOTHS", game::Game::Spelling::Start));
}

TEST_F(GameTest, StartDuringAGameKeepsThePhaseAndAfterTheEndStartsAFreshOne)
{
    writeCandidates("dictionary");
    game.FormActivate();
    tick(game, 99);
    ASSERT_EQ(board.position, 100);

    // The restart puts the position back from 100 to 1 without a fresh period. So 59 more ticks
    // give the first warning at 60, and another 240 end the game; only a start from the stopped
    // clock counts a second period.
    game.Button1Click();
    EXPECT_EQ(board.position, 1);
    EXPECT_EQ(board.freshPeriods, 1);
    voice.heard.clear();
    tick(game, 59);
    EXPECT_EQ(voice.heard, Heard{spoken::FOUR_MINUTES});

    tick(game, 240);
    ASSERT_FALSE(board.running);
    game.Button1Click();
    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.freshPeriods, 2);
}

TEST_F(GameTest, FailedPickAtActivationLeavesTheClockRunningAndThePoolEmpty)
{
    // No candidates file was written, so the pick fails. Seeding and starting the clock come
    // before it and stay done, but the pool is filled after it: FREE would fit the initial word on
    // display, yet finds no letter.
    EXPECT_EQ(failure([&] { game.FormActivate(); }), "2 File not found");
    EXPECT_TRUE(board.running);
    EXPECT_EQ(seeds, 1);
    EXPECT_EQ(board.shown, game::INITIAL_WORD);
    EXPECT_EQ(game.letterfit("FREE"), 0);
    EXPECT_TRUE(voice.heard.empty());
}

TEST_F(GameTest, FailedPickAtStartKeepsTheOldGameOnDisplay)
{
    board.shown = "DICTIONARY";
    // No game was started here, so the pool has to be filled from the shown word by hand.
    game.initarrays();
    board.position = 300;
    game.reviewmode = true;
    board.valid = {"ACT"};
    board.validCount = "1";

    // The failing pick divides the start in two: position, review mode and clock are already set,
    // while word, pool, lists and counts are not yet touched and still belong together.
    EXPECT_THROW(game.Button1Click(), wordfiles::IOError);

    EXPECT_EQ(board.position, 1);
    EXPECT_FALSE(game.reviewmode);
    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.shown, "DICTIONARY");
    EXPECT_EQ(poolText(game), "DICTIONARY");
    EXPECT_EQ(board.valid, std::vector<std::string>{"ACT"});
    EXPECT_EQ(board.validCount, "1");
    EXPECT_TRUE(voice.heard.empty());
}

TEST(MillisecondsSinceMidnight, MatchesTheUtcTimeOfDay)
{
    const auto secondsOfDay = [] {
        const std::time_t now = std::time(nullptr);
        // The C library's own clock, on every system; the test runs on one thread.
        const std::tm utc = *std::gmtime(&now);
        // For example 01:01:01 gives (1 * 60 + 1) * 60 + 1 = 3661.
        return (utc.tm_hour * 60 + utc.tm_min) * 60 + utc.tm_sec;
    };
    // The value under test is read between two readings of the reference clock and must lie within
    // them, so a second that turns over meanwhile does no harm. At midnight the count falls back
    // to 0 and the bounds would cross, hence the skip.
    const int before = secondsOfDay();
    const auto seconds = static_cast<int>(game::millisecondsSinceMidnightUtc() / 1000);
    const int after = secondsOfDay();
    if (after < before)
        GTEST_SKIP() << "midnight passed during the check";
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
}

}  // namespace
}  // namespace testsupport
