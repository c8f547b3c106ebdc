// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "ratechange.h"
#include "speaker.h"

namespace game {

inline constexpr int POOL_SIZE = 10;
inline constexpr int CLOCK_FIRST = 1;
inline constexpr int CLOCK_LAST = 300;
// The last ticks speak the seconds left, from this many down to 0 at the clock's end.
inline constexpr int COUNTDOWN_SECONDS = 9;
// Where the countdown begins in the five-minute game.
inline constexpr int CLOCK_COUNTDOWN_FROM = CLOCK_LAST - COUNTDOWN_SECONDS;
inline constexpr const char* INITIAL_WORD = "EEFRGTYUJI";

// How long a game lasts: the player's choice, five minutes unless changed.
enum class GameLength { FiveMinutes, TenMinutes, TwentyMinutes, NoClock };
// The clock's last position for a length: the bar counts seconds, so a longer game has a longer
// bar; NO_CLOCK for a game without one.
int clockLast(GameLength length);
// The length after length, the last followed by the first again.
GameLength nextLength(GameLength length);
// What the game says of a length: "Five minutes", "No clock".
std::string lengthWords(GameLength length);

// Milliseconds since midnight UTC, the seed of the candidate draw.
std::uint32_t millisecondsSinceMidnightUtc();

// The time left at a clock position of a bar ending at last, in words: "4 minutes 10 seconds
// left", or "over" at the end.
std::string timeLeftWords(int position, int last = CLOCK_LAST);

// What the game says after a rate key: "Faster.", "Fastest." and the others.
std::string rateText(speech::RateChange change);

// The rules of the game, run on a Board and spoken through a Speaker. Handlers keep the
// names of the controls and events that call them; errors they do not catch escape to the
// caller's error box.
//
// The run-together lower-case names (initarrays, letterfit, endgame, announceword, reviewmode,
// lastitem, letterused) and the designer's handler names (Button3Click, Timer1Timer) are the
// game's own, kept on purpose: the commands, the tests and HACKING.md find the code by them.
// Every other name is camelCase (confirmRate, scoreTypedWord).
class Game {
public:
    // Where the word draw takes its seed from.
    using SeedSource = std::function<std::uint32_t()>;

    // A game on board, heard through speaker; seed gives the word draw its seed.
    Game(Board& board, speech::Speaker& speaker, SeedSource seed = millisecondsSinceMidnightUtc);

    // Letter pool.
    // Fills the pool with the shown word's letters, none of them used yet.
    void initarrays();
    // How many letters of word the pool can supply, each pool letter used once.
    int letterfit(const std::string& word);

    // Game cycle and clock.
    // How a new word is spelled: after the activation through the speech switch, after Start always.
    enum class Spelling { Activation, Start };
    // The window's first activation: the clock starts, a word is drawn, announced and spelled.
    void FormActivate();
    // Start (Ctrl+F1 or its button): a new word, a fresh clock, empty lists and counts.
    void Button1Click();
    // One second of play: the time warnings, the countdown and, at the end, the game's end.
    void Timer1Timer();
    // The clock stops and the summary is spoken; the status line says what to do next.
    void endgame();
    // "The word is: ..." and its spelling, letter by letter.
    void announceword(Spelling spelling);

    // Word submission.
    // Add (Ctrl+A, its button or a click on the background): scores the typed word and clears it.
    void Button3Click();

    // Review of invalid words.
    // Review Invalids (Ctrl+R): the focus goes to the invalid list and review mode begins.
    void ReviewInvalids1Click();
    // Add Invalid (Ctrl+I), in review mode only: the selected invalid word joins the dictionary.
    void AddInvalid1Click();
    // The invalid list got the focus: the voice falls silent.
    void ListBox2Enter();
    // A key went down in the invalid list: a newly selected entry is spoken.
    void ListBox2KeyDown();
    // A key came up in the invalid list: a newly selected entry is spoken.
    void ListBox2KeyUp();
    // A key came up in the valid list: a newly selected entry is spoken where no screen reader
    // reads it.
    void ListBox1KeyUp();

    // Spoken word and letter commands; letter counts from 1.
    // Speak Letter n (F1 to F10): the shown word's letter n.
    void SpeakLetterClick(int letter);
    // Speak Word (Ctrl+W): the shown word as a whole.
    void SpeakWord1Click();
    // Spell Word (Ctrl+X): the shown word letter by letter.
    void SpellWord1Click();
    // Time Left (Ctrl+T): the time left in words, or that the game is over.
    void TimeLeft1Click();
    // Toggle Speech (Ctrl+S): the game's own voice off or on, said before it goes or after it comes,
    // and to the screen reader too.
    void ToggleSpeech1Click();
    // A rate key's change, confirmed at the new rate; with the game's voice off nothing is said,
    // as the screen reader speaks at its own rate.
    void confirmRate(speech::RateChange change);
    // Game Status (Ctrl+G): the counts in the summary's words with how many words there were,
    // while the clock runs the time left, after the end the best so far.
    void GameStatus1Click();
    // Game Length: the next length, from the next game on, and what it is.
    void GameLength1Click();

    // Missed Words, after the end only: the list of the words the letters made that the player
    // did not find, the shown word first.
    void MissedWords1Click();
    // A key went down or came up in the missed list: a newly selected entry is spoken.
    void ListBox3KeyDown();
    void ListBox3KeyUp();
    // The words the letters made that are not in the valid list: the shown word first when it is
    // one of them, then the others in alphabetical order.
    std::vector<std::string> missedWords() const;
    // Whether the game in play has ended.
    bool over() const;

    // The texts heard lately, again: the newest (F12), one older (Ctrl+P), one newer (Ctrl+N).
    void RepeatLast1Click();
    void PreviousText1Click();
    void NextText1Click();

    // The game's own state, open to tests and the window.
    // The pool: the shown word's letters by position; a zero byte holds no letter and equals no
    // typed character.
    std::array<char, POOL_SIZE> letters{};
    // Which pool letters the last fit used.
    std::array<bool, POOL_SIZE> letterused{};
    // Set by Review Invalids; Add Invalid does nothing without it.
    bool reviewmode = false;
    // The invalid entry spoken last while walking the list, so it is not spoken twice.
    std::string lastitem;
    // The same for the valid list.
    std::string lastvalid;
    // Draws the shown word; seeded afresh at the first activation.
    std::mt19937 generator;
    // The length the next game gets.
    GameLength length = GameLength::FiveMinutes;
    // The most valid words in one game so far, 0 before the first; keepBest keeps a new one. A game
    // with nowhere to keep its best has none.
    int bestWords = 0;
    std::function<void(int)> keepBest;
    // The missed entry spoken last.
    std::string lastmissed;

private:
    // Runs pickcandidate on the shown word and writes it back only when the pick replaced it.
    void pickShownWord();
    // Sets the game in play to the chosen length.
    void beginClock();
    // Works out the words the letters make, from the dictionary as it is now; a missing or
    // unreadable dictionary leaves them unknown, as the game goes on without one until a word
    // is submitted.
    void findMakeable();
    // "You found 12 of 57 valid words and 3 invalid words.", or the summary while the total is
    // unknown.
    std::string summaryWithTotal() const;
    // Submission steps 1 to 6; returns early where a word is dropped.
    void scoreTypedWord();
    // The list key handlers share one body.
    void hearSelected(std::optional<std::string> (Board::*selectedOf)() const, std::string& last) noexcept;
    int readCount(WordList list) const;
    // "You found 13 valid words and 5 invalid words."
    std::string summary() const;
    void raiseCount(WordList list);

    Board& board_;
    speech::Speaker& speaker_;
    SeedSource seed_;
    // The length of the game in play.
    GameLength playing_ = GameLength::FiveMinutes;
    // The dictionary's words the letters make, unknown until a game starts with a dictionary.
    std::optional<std::vector<std::string>> makeable_;
};

}  // namespace game
