// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"

namespace testsupport {
namespace {

// The texts are strings with a length of their own, since some rows contain zero bytes that would
// end a plain C string.
struct FitCase {
    const char* name;
    friend void PrintTo(const FitCase& row, std::ostream* out) { *out << row.name; }
    std::string shown;
    std::string typed;
    int count;
};

class LetterFit : public GameTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LetterFit, CountsCharactersThatFindAFreePosition)
{
    board.shown = GetParam().shown;
    // The check reads the pool, not the board, so the shown word must be copied first.
    game.initarrays();
    EXPECT_EQ(game.letterfit(GetParam().typed), GetParam().count);
}

// Each typed character uses up one position, and a miss does not stop the count: FR-E gives 3, and
// FEEE gives 3 because the pool has two Es. With ten positions, eleven letters reach 10 at most.
// The K of ABCDEFGHIJK is the eleventh letter and never enters the pool, so ABK gives 2.
INSTANTIATE_TEST_SUITE_P(
    Pool, LetterFit,
    ::testing::Values(
        FitCase{"Free", "EEFRGTYUJI", "FREE", 4}, FitCase{"ThirdEFindsNoPosition", "EEFRGTYUJI", "FEEE", 3},
        FitCase{"Jug", "EEFRGTYUJI", "JUG", 3}, FitCase{"JugsLacksS", "EEFRGTYUJI", "JUGS", 3},
        FitCase{"ElevenLettersNeverFit", "EEFRGTYUJI", "EEFRGTYUJIE", 10},
        FitCase{"CaseMatters", "EEFRGTYUJI", "free", 0}, FitCase{"HyphenNotInPool", "EEFRGTYUJI", "FR-E", 3},
        FitCase{"SpaceDigitHyphenInPool", "AB-1 CDEFG", "B-1 A", 5},
        FitCase{"SpaceNotInPool", "EEFRGTYUJI", "FR E", 3}, FitCase{"ShortShownWord", "CAT", "CAT", 3},
        FitCase{"ShortShownWordLacksS", "CAT", "CATS", 3},
        FitCase{"ZeroByteMatchesNoEmptyPosition", "CAT", std::string("CA\0T", 4), 3},
        FitCase{"EmptyShownWord", "", std::string("\0\0\0", 3), 0},
        FitCase{"LongShownWordUsesFirstTen", "ABCDEFGHIJK", "ABK", 2}),
    ByName());

TEST_F(GameTest, PoolMarksTheTakenPositions)
{
    game.initarrays();
    ASSERT_EQ(game.letterfit("FREE"), 4);
    // In EEFRGTYUJI, F takes position 2, R position 3 and the two Es positions 0 and 1.
    const std::array<bool, game::POOL_SIZE> taken{true,  true,  true,  true,  false,
                                                  false, false, false, false, false};
    EXPECT_EQ(game.letterused, taken);
}

TEST_F(GameTest, TwoChecksInARowAreIndependent)
{
    game.initarrays();
    // The marks outlast a check, so the next one has to clear them first; otherwise the second
    // FREE would find its letters taken.
    EXPECT_EQ(game.letterfit("FREE"), 4);
    EXPECT_EQ(game.letterfit("FREE"), 4);
    EXPECT_EQ(game.letterfit("EEF"), 3);
}

TEST_F(GameTest, InitarraysCopiesTheWordAndClearsMarks)
{
    // Marks set beforehand make the clearing visible.
    game.letterused.fill(true);
    game.initarrays();
    EXPECT_EQ(std::string(game.letters.begin(), game.letters.end()), "EEFRGTYUJI");
    EXPECT_EQ(game.letterused, (std::array<bool, game::POOL_SIZE>{}));

    board.shown = "CAT";
    game.initarrays();
    // The explicit length keeps the seven zero bytes: a shorter word must also wipe what the
    // longer one left behind it.
    const std::string shortPool("CAT\0\0\0\0\0\0\0", 10);
    EXPECT_EQ(std::string(game.letters.begin(), game.letters.end()), shortPool);
}

TEST_F(GameTest, BeforeTheFirstRefillNothingFits)
{
    EXPECT_EQ(game.letterfit("FREE"), 0);
    // Zero bytes typed must not match the empty positions of an unfilled pool.
    EXPECT_EQ(game.letterfit(std::string(4, '\0')), 0);
}

}  // namespace
}  // namespace testsupport
