// SPDX-License-Identifier: GPL-3.0-or-later
// What a game tells at its end and on Game Status: the words the letters made, the missed ones,
// the best; and the clock of each game length.
#include "gamefixture.h"

#include <algorithm>
#include <utility>

namespace testsupport {
namespace {

const std::string SHOWN = "DICTIONARY";

// Every text heard from the first tick on, with the clock position it came at.
using Timed = std::vector<std::pair<int, std::string>>;

// Runs the clock one tick at a time until the game stops or the ticks are used up. The cap
// matters: a game that fails to end leaves board.running true for the caller to assert on, where
// an open loop would hang the test run.
Timed playToTheEnd(PlainBoard& board, game::Game& game, RecordingVoice& voice, int ticks)
{
    Timed heard;
    for (int i = 0; i < ticks && board.running; ++i) {
        // The recording is not cleared here, so earlier texts stay in it and only those past this
        // index belong to the tick. One tick can speak several texts: the last one gives "0", the
        // end and the counts.
        const std::size_t before = voice.heard.size();
        game.Timer1Timer();
        // The position is read after the tick, so a text is paired with the second the clock has
        // just reached, not the one it left.
        for (std::size_t at = before; at < voice.heard.size(); ++at)
            heard.emplace_back(board.position, voice.heard[at]);
    }
    return heard;
}

struct MissedCase {
    const char* name;
    // File text with its own line ends, so a row can mix cases and repeat words just as a
    // dictionary file might.
    std::string dictionary;
    std::vector<std::string> submitted;
    // In the order the list has to show them, since the test compares the whole list and not just
    // its contents.
    Heard missed;
    std::string status;  // Ctrl+G at the start, once the words are submitted
    std::string total;   // the end's count
};

class MissedWords : public GameTest, public ::testing::WithParamInterface<MissedCase> {};

TEST_P(MissedWords, AreTheDictionaryWordsTheLettersMakeThatWereNotFound)
{
    // The files have to be there before FormActivate, which begins the game these words are
    // counted for.
    writeWordFiles(SHOWN, GetParam().dictionary);
    game.FormActivate();
    for (const std::string& word : GetParam().submitted)
        submit(board, game, word);
    // Drops what the start and the submitted words said, so the comparison below covers the status
    // text alone.
    voice.heard.clear();
    game.GameStatus1Click();
    EXPECT_EQ(voice.heard, Heard{GetParam().status});

    // Before the end the list stays shut.
    game.MissedWords1Click();
    EXPECT_FALSE(board.missedShown);

    const Timed end = playToTheEnd(board, game, voice, 300);
    ASSERT_FALSE(board.running);
    // Guards the index below: with fewer than two texts, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(end.size(), 2u);
    // Only the ten characters of "You found " are compared, because the numbers after them differ
    // from row to row. What this line pins down is the order: the count of found words comes just
    // before the total.
    EXPECT_EQ(end[end.size() - 2].second.substr(0, 10), "You found ");
    EXPECT_EQ(end.back().second, GetParam().total);

    voice.heard.clear();
    game.MissedWords1Click();
    EXPECT_TRUE(board.missedShown);
    EXPECT_EQ(board.missed, GetParam().missed);
    // The list's name and the spoken text are the same string, and its number must agree with the
    // rows in the list: three missed words give "Missed words, 3".
    const std::string name = "Missed words, " + std::to_string(GetParam().missed.size());
    EXPECT_EQ(board.missedName, name);
    EXPECT_EQ(voice.heard, Heard{name});
}

// In LettersUsedOnce, TRACT drops out for its second T, which leaves four words; RADIO is found,
// so three are missed. In LinesInAnyCase the three spellings of ACTOR count as one word and the
// two-letter "no" is not counted although its letters are there, so the total is 2; CAT is not in
// the file and counts as invalid. OneWord shows that only the closing total has a singular form,
// while the status keeps "0 of 1 valid words".
INSTANTIATE_TEST_SUITE_P(
    Words, MissedWords,
    ::testing::Values(MissedCase{"LettersUsedOnce",
                                 "dictionary\r\nactor\r\ntract\r\nradio\r\ndairy\r\n",
                                 {"RADIO"},
                                 {"DICTIONARY", "ACTOR", "DAIRY"},
                                 "You found 1 of 4 valid words and 0 invalid words. 4 minutes 59 seconds left",
                                 "There were 4 words to find."},
                      MissedCase{"LinesInAnyCase",
                                 "Actor\r\nACTOR\r\nacTor\r\nRain\r\nno\r\n",
                                 {"ACTOR", "CAT"},
                                 {"RAIN"},
                                 "You found 1 of 2 valid words and 1 invalid words. 4 minutes 59 seconds left",
                                 "There were 2 words to find."},
                      MissedCase{"TheShownWordFirstThenAlphabetical",
                                 "yard\r\nacorn\r\ndictionary\r\n",
                                 {},
                                 {"DICTIONARY", "ACORN", "YARD"},
                                 "You found 0 of 3 valid words and 0 invalid words. 4 minutes 59 seconds left",
                                 "There were 3 words to find."},
                      MissedCase{"TheShownWordFound",
                                 "yard\r\nacorn\r\ndictionary\r\n",
                                 {"DICTIONARY", "YARD"},
                                 {"ACORN"},
                                 "You found 2 of 3 valid words and 0 invalid words. 4 minutes 59 seconds left",
                                 "There were 3 words to find."},
                      MissedCase{"OneWord",
                                 "acorn\r\nzebra\r\n",
                                 {},
                                 {"ACORN"},
                                 "You found 0 of 1 valid words and 0 invalid words. 4 minutes 59 seconds left",
                                 "There was 1 word to find."}),
    ByName());

// The words to find are fixed when a game starts. YARD is refused, then added to the dictionary
// during the same game, yet that game's missed list holds ACORN alone. The next game counts both
// words, so finding ACORN leaves YARD missed.
TEST_F(GameTest, AWordAddedDuringAGameCountsFromTheNextGame)
{
    writeWordFiles(SHOWN, "acorn\r\n");
    game.FormActivate();
    submit(board, game, "YARD");
    // Adding works only in review mode and on a selected entry, so both are set up before
    // AddInvalid1Click. YARD is the only invalid word and therefore row 0.
    game.ReviewInvalids1Click();
    board.selected = 0;
    game.AddInvalid1Click();
    // Without this check the test could pass for the wrong reason: a word that never reached the
    // dictionary would also be absent from the missed list.
    ASSERT_TRUE(wordfiles::isdictionaryword("YARD"));

    playToTheEnd(board, game, voice, 300);
    game.MissedWords1Click();
    EXPECT_EQ(board.missed, Heard{"ACORN"});

    game.Button1Click();
    EXPECT_FALSE(board.missedShown) << "the last game's missed words stay shown";
    submit(board, game, "ACORN");
    playToTheEnd(board, game, voice, 300);
    EXPECT_EQ(voice.heard.back(), "There were 2 words to find.");
    game.MissedWords1Click();
    EXPECT_EQ(board.missed, Heard{"YARD"});
}

// Only the candidate words are written, so the game has a word to show but nothing to count
// against. The "of N" part and the closing total are both left out, which makes the found count
// the last text.
TEST_F(GameTest, WithoutADictionaryTheGameGoesOnWithoutTheCount)
{
    writeCandidates(SHOWN);
    game.FormActivate();
    const Timed end = playToTheEnd(board, game, voice, 300);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().second, "You found 0 valid words and 0 invalid words.");
    // Once the game has ended the status no longer adds the time left, so it matches the closing
    // count word for word.
    game.GameStatus1Click();
    EXPECT_EQ(voice.heard.back(), "You found 0 valid words and 0 invalid words.");
    game.MissedWords1Click();
    EXPECT_TRUE(board.missedShown);
    // The list still opens, with no rows, rather than being refused as it is during a game.
    EXPECT_TRUE(board.missed.empty());
    EXPECT_EQ(voice.heard.back(), "Missed words, 0");
}

// The file has yard first, but the list is sorted, so row 0 is ACORN. The release on row 0 adds
// nothing because the press has already spoken that entry; only the move to row 1 silences the
// voice and speaks again.
TEST_F(GameTest, TheMissedListIsWalkedAloud)
{
    writeWordFiles(SHOWN, "yard\r\nacorn\r\n");
    game.FormActivate();
    playToTheEnd(board, game, voice, 300);
    game.MissedWords1Click();
    voice.heard.clear();
    board.selectedMissedRow = 0;
    game.ListBox3KeyDown();
    game.ListBox3KeyUp();
    board.selectedMissedRow = 1;
    game.ListBox3KeyUp();
    EXPECT_EQ(voice.heard, (Heard{PURGE, "ACORN", PURGE, "YARD"}));
}

struct BestCase {
    const char* name;
    int bestBefore;
    std::vector<std::string> found;
    // Empty when no record is told, in which case the total of words to find has to be the last
    // text.
    std::optional<std::string> told;  // after the count
    int bestAfter;
};

class Best : public GameTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(Best, IsToldOnlyWhenBeaten)
{
    writeWordFiles(SHOWN, "acorn\r\nyard\r\nradio\r\n");
    game.bestWords = GetParam().bestBefore;
    std::vector<int> kept;
    // Collects each call instead of keeping the latest number, so a best that was stored twice
    // would show up in the comparison.
    game.keepBest = [&](int words) { kept.push_back(words); };
    game.FormActivate();
    for (const std::string& word : GetParam().found)
        submit(board, game, word);
    const Timed end = playToTheEnd(board, game, voice, 300);
    ASSERT_FALSE(board.running);
    if (GetParam().told) {
        EXPECT_EQ(end.back().second, *GetParam().told);
        // The braces make a vector of one element holding bestAfter, not a vector of that size, so
        // this asks for exactly one call.
        EXPECT_EQ(kept, std::vector<int>{GetParam().bestAfter});
    } else {
        EXPECT_EQ(end.back().second, "There were 3 words to find.");
        EXPECT_TRUE(kept.empty());
    }
    EXPECT_EQ(game.bestWords, GetParam().bestAfter);

    game.GameStatus1Click();
    const std::string status = voice.heard.back();
    const std::string best = "Best so far: " + std::to_string(GetParam().bestAfter);
    // Both sides are true or false: the best must be named when it is above 0 and left out when it
    // is 0. In FirstGameWithoutAWord, "Best so far: 0" must not appear.
    EXPECT_EQ(status.find(best) != std::string::npos, GetParam().bestAfter > 0) << status;
}

// A best has to be exceeded, not just reached. Three words against 2 are told and stored as 3; two
// words against 2 change nothing, and neither does a first game with no word against 0.
INSTANTIATE_TEST_SUITE_P(Games, Best,
                         ::testing::Values(BestCase{"FirstGameWithAWord", 0, {"YARD"}, "A new best: 1 word.", 1},
                                           BestCase{"FirstGameWithoutAWord", 0, {}, std::nullopt, 0},
                                           BestCase{
                                               "Beaten", 2, {"YARD", "ACORN", "RADIO"}, "A new best: 3 words.", 3},
                                           BestCase{"Equalled", 2, {"YARD", "ACORN"}, std::nullopt, 2},
                                           BestCase{"NotBeaten", 3, {"YARD"}, std::nullopt, 3}),
                         ByName());

struct LengthCase {
    const char* name;
    game::GameLength length;
    Timed warnings;  // the texts before the countdown, at their positions
    // The clock position at which the game ends, in seconds: 300 for five minutes.
    int last;
    std::string timeLeft;  // Ctrl+T at the first position
};

class Length : public GameTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(Length, WarnsAtTheSameTimesBeforeTheEnd)
{
    writeWordFiles(SHOWN, "acorn\r\n");
    // Set before FormActivate because the board takes its last position from the length when a
    // game starts.
    game.length = GetParam().length;
    game.FormActivate();
    EXPECT_EQ(board.last, GetParam().last);
    voice.heard.clear();
    game.TimeLeft1Click();
    EXPECT_EQ(voice.heard, Heard{GetParam().timeLeft});

    // Twice the ticks the game needs, so a clock that ran past its end would be caught by the
    // position check below.
    Timed heard = playToTheEnd(board, game, voice, 2 * GetParam().last);
    EXPECT_FALSE(board.running);
    EXPECT_EQ(board.position, GetParam().last);
    // Looks for the text and its position together. In a five-minute game that is "9" at 291, and
    // whatever was spoken before it must be exactly the warnings.
    const auto countdown =
        std::find(heard.begin(), heard.end(), std::pair<int, std::string>{GetParam().last - 9, "9"});
    ASSERT_NE(countdown, heard.end());
    EXPECT_EQ(Timed(heard.begin(), countdown), GetParam().warnings);
    for (int left = 9; left >= 0; --left) {
        // The offset grows by one each round from an element known to exist, so a short recording
        // meets end() here before it could be read past.
        ASSERT_NE(countdown + (9 - left), heard.end());
        EXPECT_EQ(countdown[9 - left], (std::pair{GetParam().last - left, std::to_string(left)}));
    }
    // The end is spoken on the same tick as "0", so both carry the last position. The counts that
    // follow are left to the other tests.
    EXPECT_EQ(countdown[10], (std::pair<int, std::string>{GetParam().last, "The game is over."}));

    // A Start keeps to the chosen length.
    game.Button1Click();
    EXPECT_EQ(board.last, GetParam().last);
    EXPECT_TRUE(board.running);
}

// A warning's position is the length less the time it names: four minutes left is 300 - 240 = 60
// in the short game and 600 - 240 = 360 in the ten-minute one. Five minutes has no warning of its
// own in the short game, which begins with 4 minutes 59 seconds left.
INSTANTIATE_TEST_SUITE_P(Lengths, Length,
                         ::testing::Values(LengthCase{"FiveMinutes",
                                                      game::GameLength::FiveMinutes,
                                                      {{60, "Four Minutes Remaining"},
                                                       {120, "Three Minutes Remaining"},
                                                       {180, "Two Minutes Remaining"},
                                                       {240, "One Minute Remaining"},
                                                       {270, "Thirty Seconds Remaining"}},
                                                      300,
                                                      "4 minutes 59 seconds left"},
                                           LengthCase{"TenMinutes",
                                                      game::GameLength::TenMinutes,
                                                      {{300, "Five Minutes Remaining"},
                                                       {360, "Four Minutes Remaining"},
                                                       {420, "Three Minutes Remaining"},
                                                       {480, "Two Minutes Remaining"},
                                                       {540, "One Minute Remaining"},
                                                       {570, "Thirty Seconds Remaining"}},
                                                      600,
                                                      "9 minutes 59 seconds left"},
                                           LengthCase{"TwentyMinutes",
                                                      game::GameLength::TwentyMinutes,
                                                      {{300, "Fifteen Minutes Remaining"},
                                                       {600, "Ten Minutes Remaining"},
                                                       {900, "Five Minutes Remaining"},
                                                       {960, "Four Minutes Remaining"},
                                                       {1020, "Three Minutes Remaining"},
                                                       {1080, "Two Minutes Remaining"},
                                                       {1140, "One Minute Remaining"},
                                                       {1170, "Thirty Seconds Remaining"}},
                                                      1200,
                                                      "19 minutes 59 seconds left"}),
                         ByName());

TEST_F(GameTest, AGameWithoutAClockEndsOnStart)
{
    writeWordFiles(SHOWN, "acorn\r\nyard\r\n");
    game.length = game::GameLength::NoClock;
    // A new best is announced only when there is somewhere to keep it. The MissedWords games find
    // words without setting this and end on the total; here the end adds "A new best: 1 word."
    game.keepBest = [](int) {};
    game.FormActivate();
    EXPECT_EQ(board.last, game::NO_CLOCK);
    submit(board, game, "YARD");
    voice.heard.clear();
    // More ticks than the 1200 of the longest timed game, and still the position does not move and
    // nothing is spoken.
    for (int i = 0; i < 2000; ++i)
        game.Timer1Timer();
    EXPECT_EQ(board.position, game::CLOCK_FIRST);
    EXPECT_TRUE(board.running);
    game.TimeLeft1Click();
    game.GameStatus1Click();
    game.MissedWords1Click();
    EXPECT_EQ(voice.heard,
              (Heard{"There is no clock.", "You found 1 of 2 valid words and 0 invalid words. There is no clock.",
                     "Missed words come after the game."}));
    EXPECT_FALSE(board.missedShown);

    voice.heard.clear();
    // With no clock to end it, a running game is ended by the Start command, and no new one begins
    // until the command comes again.
    game.Button1Click();
    EXPECT_FALSE(board.running);
    EXPECT_EQ(voice.heard, (Heard{"The game is over.", "You found 1 valid words and 0 invalid words.",
                                  "There were 2 words to find.", "A new best: 1 word."}));
    game.TimeLeft1Click();
    EXPECT_EQ(voice.heard.back(), "The game is over.");
    game.MissedWords1Click();
    EXPECT_EQ(board.missed, Heard{"ACORN"});

    // The next Start begins a game, now of the length chosen since.
    game.length = game::GameLength::FiveMinutes;
    game.Button1Click();
    EXPECT_TRUE(board.running);
    EXPECT_EQ(board.last, game::CLOCK_LAST);
    EXPECT_EQ(board.items(game::WordList::Valid), Heard{});
}

// No game is started, so the command does not depend on one. The first text names ten minutes
// because the length begins at five, and the fourth press comes back round to it.
TEST_F(GameTest, GameLengthCyclesAndSaysTheNextOne)
{
    Heard expected;
    for (const char* said : {"Next game: Ten minutes.", "Next game: Twenty minutes.", "Next game: No clock.",
                             "Next game: Five minutes."}) {
        game.GameLength1Click();
        expected.push_back(said);
    }
    EXPECT_EQ(voice.heard, expected);
    EXPECT_EQ(game.length, game::GameLength::FiveMinutes);
}

}  // namespace
}  // namespace testsupport
