// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure.h"
#include "game.h"
#include "memory.h"
#include "plainboard.h"
#include "recordingvoice.h"
#include "speaker.h"
#include "wordfilestest.h"
#include "wordfiles.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {
namespace {

const std::vector<std::string> CANDIDATES = {"PLANETOIDS", "TRIANGULAR", "HANDSOMELY"};
// Serves both as the initial dictionary and as a source of typed words. Most can be built from one
// of the candidates, but zebra and quartz need a z that none of them has.
const std::vector<std::string> WORDS = {
    "plan",  "plane", "planet", "lane",  "tide",  "side",  "dine",   "pond",   "salt",  "stone",
    "notes", "spoil", "paint",  "point", "ideal", "islet", "train",  "grain",  "rain",  "ring",
    "grin",  "trial", "rural",  "gnat",  "lunar", "ultra", "grant",  "hand",   "hands", "some",
    "money", "names", "honey",  "lemon", "model", "holy",  "almond", "solemn", "zebra", "quartz"};

constexpr int GAMES = 1000;
// Memory is first read after this many games, so what the early games allocate once and keep does
// not count as growth.
constexpr int FIRST_MEASURED = 100;
// Spread over the 900 measured games this is about 4.5 KiB a game; a steady leak above that fails
// the test.
constexpr long GROWTH_BOUND_KIB = 4 * 1024;

// Memory the run holds now: the live heap where the sanitizer counts it, else the resident size.
long heldKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return residentKiB();
#endif
}

// What a player might type: the word's own letters, a dictionary word, other letters, any bytes.
std::string typed(std::mt19937& random, const std::string& shown)
{
    // Of 20 equally likely kinds, 10 use the shown letters, 5 a dictionary word, 3 random capitals
    // and 2 arbitrary bytes.
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<std::size_t> length(1, 8);
    std::string text;
    const int k = kind(random);
    if (k < 10) {
        // shown must not be empty, or size() - 1 would wrap round. Letters are drawn with
        // replacement, so a letter can come up more often than the word has it and the result need
        // not fit.
        std::uniform_int_distribution<std::size_t> at(0, shown.size() - 1);
        for (std::size_t n = length(random); n > 0; --n) {
            text += shown[at(random)];
        }
    } else if (k < 15) {
        text = WORDS[std::uniform_int_distribution<std::size_t>(0, WORDS.size() - 1)(random)];
    } else if (k < 18) {
        std::uniform_int_distribution<int> letter('A', 'Z');
        for (std::size_t n = length(random); n > 0; --n) {
            text += static_cast<char>(letter(random));
        }
    } else {
        // Starts at 1, so NUL is never typed. The distribution works on int because the standard
        // does not allow character types for it.
        std::uniform_int_distribution<int> byte(1, 255);
        for (std::size_t n = length(random); n > 0; --n) {
            text += static_cast<char>(byte(random));
        }
    }
    return text;
}

// Another program holding the dictionary open for writing, as long as the object lives.
class HeldByAnotherWriter {
public:
    // A flock lock belongs to the open file, not to the process, so this separate open conflicts
    // with the game's own within one test program. Opening for reading is enough to take an
    // exclusive lock.
    HeldByAnotherWriter() : fd_(::open(wordfiles::DICTIONARY_FILE, O_RDONLY | O_CLOEXEC))
    {
        // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the test.
        if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            throw std::runtime_error("cannot lock the dictionary");
        }
    }
    // Closing the descriptor also gives up the lock, so the dictionary is free again at the end of
    // the enclosing block.
    ~HeldByAnotherWriter() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    HeldByAnotherWriter(const HeldByAnotherWriter&) = delete;
    HeldByAnotherWriter& operator=(const HeldByAnotherWriter&) = delete;

private:
    int fd_;
};

using SoakTest = WordFilesTest;

// A thousand whole games on the rules with a simulated clock, random submissions and review
// appends on real files, some of them while another program holds the dictionary: each of those
// fails with the sharing error and the game goes on; the state stays consistent, memory does
// not grow, and the dictionary ends as its first text plus exactly the lines the reviews added.
TEST_F(SoakTest, ThousandGames)
{
    writeFile(wordfiles::CANDIDATES_FILE,
              candidateLines([](int i) { return CANDIDATES[static_cast<std::size_t>(i) % CANDIDATES.size()]; }));
    const std::string original = crlfText(WORDS);
    writeFile(wordfiles::DICTIONARY_FILE, original);

    PlainBoard board;
    RecordingVoice voice;
    speech::Speaker speaker{voice};
    std::uint32_t seed = 0;
    // Each call hands the game the next number, so seeds differ from one another yet repeat from
    // run to run. seed is captured by reference and must outlive game.
    game::Game game{board, speaker, [&seed] { return ++seed; }};
    board.onListFocus = [&game] { game.ListBox2Enter(); };
    std::mt19937 random(1);
    // What the dictionary should have gained, collected in the order of the appends for the
    // comparison at the end.
    std::string appended;
    long words = 0;
    long submissions = 0;
    long faults = 0;
    long heldAtFirst = 0;

    game.FormActivate();
    for (int g = 1; g <= GAMES; ++g) {
        game.Button1Click();
        board.listFocused = false;
        ASSERT_TRUE(board.running);
        // The clock starts at 1, so CLOCK_LAST - 1 ticks bring it to CLOCK_LAST, and the last of
        // them ends the game.
        for (int tick = 1; tick < game::CLOCK_LAST; ++tick) {
            if (random() % 8 == 0) {
                const std::string word = typed(random, board.shown);
                board.setTypedWord(word);
                const std::size_t listed = board.valid.size() + board.invalid.size();
                if (random() % 40 == 0) {
                    HeldByAnotherWriter writer;
                    const std::string result = failure([&] { game.Button3Click(); });
                    // Holding the dictionary does not make each submission fail: a word that is
                    // too short, does not fit or is already listed is dropped before the file is
                    // needed. Just the errors are counted, and each must be the sharing error.
                    if (result != NO_ERROR) {
                        ++faults;
                        ASSERT_EQ(result, "32 I/O error 32");
                        ASSERT_EQ(board.typed, board.upper(word)) << "the failed word stays in the field";
                        // A failed look-up may put the word in neither list.
                        ASSERT_EQ(board.valid.size() + board.invalid.size(), listed);
                    }
                } else {
                    game.Button3Click();
                }
                ++submissions;
            }
            game.Timer1Timer();
        }
        ASSERT_FALSE(board.running) << "game " << g;
        ASSERT_EQ(board.position, game::CLOCK_LAST);
        ASSERT_EQ(board.validCount, std::to_string(board.valid.size()));
        ASSERT_EQ(board.invalidCount, std::to_string(board.invalid.size()));
        // The summary, then how many words there were.
        ASSERT_GE(voice.heard.size(), 2u);
        ASSERT_EQ(voice.heard[voice.heard.size() - 2],
                  "You found " + board.validCount + " valid words and " + board.invalidCount + " invalid words.");
        ASSERT_TRUE(voice.heard.back().starts_with("There w")) << voice.heard.back();

        if (random() % 3 == 0) {
            game.ReviewInvalids1Click();
            // Drops the selection of an earlier review, so some reviews press the add command with
            // no word selected.
            board.selected.reset();
            if (!board.invalid.empty() && random() % 10 != 0) {
                board.selected = random() % board.invalid.size();
                game.ListBox2KeyDown();
            }
            if (random() % 5 == 0) {
                HeldByAnotherWriter writer;
                const std::size_t spoken = voice.heard.size();
                // Unlike a submission, this must fail each time the dictionary is held, even when
                // no word is selected.
                ASSERT_EQ(failure([&] { game.AddInvalid1Click(); }), "32 I/O error 32");
                ASSERT_EQ(voice.heard.size(), spoken) << "announced a word that was not added";
                ++faults;
            } else {
                game.AddInvalid1Click();
                // Without a selection nothing is expected to be added; a stray line would show in
                // the final comparison of the file.
                if (const auto word = board.selectedInvalid()) {
                    appended += *word + "\r\n";
                    ++words;
                    // The review announcement has two spaces and no full stop, unlike the "Added:
                    // FREE." heard when a word is scored.
                    ASSERT_EQ(voice.heard.back(), "Added:  " + *word);
                    ASSERT_TRUE(wordfiles::isdictionaryword(*word)) << *word;
                }
            }
        }
        // Comes before the memory reading, so recorded speech is not taken for growth, and it
        // leaves the next game's closing checks with that game's speech alone.
        voice.heard.clear();
        if (g == FIRST_MEASURED) {
            heldAtFirst = heldKiB();
        }
    }
    const long growth = heldKiB() - heldAtFirst;
    std::cout << submissions << " submissions, " << faults << " failed on a held dictionary, " << words
              << " words appended, memory held grew by " << growth << " KiB from game " << FIRST_MEASURED
              << " to game " << GAMES << "\n";

    EXPECT_LT(growth, GROWTH_BOUND_KIB);
    // A third of the games are reviewed, nine in ten of those select a word and four in five of
    // those find the dictionary free: about 240 of 1000 if there is always an invalid word, well
    // above the 100 asked for.
    EXPECT_GT(words, GAMES / 10) << "too few reviews to mean anything";
    // Held reviews alone bring about 1000 / 3 / 5, some 66 faults, and failed submissions add to
    // them.
    EXPECT_GT(faults, 50) << "too few faults to mean anything";
    // Compared byte for byte, so a lost, doubled, reordered or partly written line fails, as does
    // one left by an append that reported an error.
    EXPECT_EQ(readFile(wordfiles::DICTIONARY_FILE), original + appended);
}

}  // namespace
}  // namespace testsupport
