#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "board.h"
#include "speaker.h"

namespace game {

inline constexpr int POOL_SIZE = 10;
inline constexpr int CLOCK_FIRST = 1;
inline constexpr int CLOCK_LAST = 300;
inline constexpr const char* INITIAL_WORD = "EEFRGTYUJI";

// Milliseconds since midnight UTC, the seed of the candidate draw.
std::uint32_t millisecondsSinceMidnightUtc();

// The rules of the game, run on a Board and spoken through a Speaker. Handlers keep the
// names of the controls and events that call them; errors they do not catch escape to the
// caller's error box.
class Game {
public:
    using SeedSource = std::function<std::uint32_t()>;

    Game(Board& board, speech::Speaker& speaker, SeedSource seed = millisecondsSinceMidnightUtc);

    // Letter pool.
    void initarrays();
    int letterfit(const std::string& word);

    // Game cycle and clock.
    enum class Spelling { Activation, Start };
    void FormActivate();
    void Button1Click();
    void Timer1Timer();
    void endgame();
    void announceword(Spelling spelling);

    // Word submission.
    void Button3Click();

    // Review of invalid words.
    void ReviewInvalids1Click();
    void AddInvalid1Click();
    void ListBox2Enter();
    void ListBox2KeyDown();
    void ListBox2KeyUp();

    // Spoken look-up commands; letter counts from 1.
    void SpeakLetterClick(int letter);
    void SpeakWord1Click();
    void SpellWord1Click();
    void ToggleSpeech1Click();

    // Module-level state of the original unit, open for tests and the window.
    std::array<char, POOL_SIZE> letters{};  // zero byte: no letter, equal to no typed character
    std::array<bool, POOL_SIZE> letterused{};
    bool reviewmode = false;
    std::string lastitem;
    std::mt19937 generator;

private:
    // Runs pickcandidate on the shown word and writes it back only when the pick replaced it.
    void pickShownWord();
    // Submission steps 1 to 6; returns early where a word is dropped.
    void scoreTypedWord();
    // The list key handlers share one body.
    void hearSelectedInvalid() noexcept;
    int readCount(WordList list) const;
    void raiseCount(WordList list);

    Board& board_;
    speech::Speaker& speaker_;
    SeedSource seed_;
};

}  // namespace game
