// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class WordList { Valid, Invalid };

// Board::setClockLast's value for a game without a clock.
inline constexpr int NO_CLOCK = 0;

// The game state as the display holds it. The window implements it on its controls;
// tests implement it on plain fields. Texts are Windows-1252 bytes.
class Board {
public:
    virtual ~Board() = default;

    // The word to find letters in (Edit1); the field upper-cases whatever is put into it.
    virtual std::string shownWord() const = 0;
    // Shows a new word to find letters in.
    virtual void setShownWord(const std::string& word) = 0;

    // What the player has typed so far (input_word).
    virtual std::string typedWord() const = 0;
    // Replaces what the player has typed; "" clears the entry field.
    virtual void setTypedWord(const std::string& word) = 0;

    // The valid (ListBox1) or invalid (ListBox2) words found, in the order added.
    virtual std::vector<std::string> items(WordList list) const = 0;
    // Adds a word at the end of the valid or invalid list.
    virtual void appendItem(WordList list, const std::string& item) = 0;
    // Empties the valid or invalid list.
    virtual void clearItems(WordList list) = 0;
    // The invalid word the player has selected in ListBox2, or nothing when none is selected.
    virtual std::optional<std::string> selectedInvalid() const = 0;
    // The valid word the player has selected in ListBox1, or nothing when none is selected.
    virtual std::optional<std::string> selectedValid() const = 0;

    // The valid (Label1) or invalid (Label2) count as shown, in decimal.
    virtual std::string countCaption(WordList list) const = 0;
    // Shows a new valid or invalid count.
    virtual void setCountCaption(WordList list, const std::string& caption) = 0;

    // Seconds played, as the time bar (timerbar) shows them: 1 to 300.
    virtual int clockPosition() const = 0;
    // Moves the time bar.
    virtual void setClockPosition(int position) = 0;
    // The clock's last position, where a timed game ends; NO_CLOCK for a game without a clock,
    // whose bar stays at its first position.
    virtual void setClockLast(int last) = 0;
    // Whether the clock (Timer1) ticks.
    virtual bool clockRunning() const = 0;
    // Starts or stops the clock; starting it when it already runs keeps the tick phase.
    virtual void setClockRunning(bool running) = 0;

    // Shows a line in the status bar (StatusBar1).
    virtual void setStatus(const std::string& text) = 0;

    // Fills the list of missed words (ListBox3), names it ("Missed words, 41") and takes the
    // player there.
    virtual void showMissed(const std::string& name, const std::vector<std::string>& words) = 0;
    // Takes the list of missed words away; the focus, when it was there, goes to the entry field.
    virtual void hideMissed() = 0;
    // The missed word the player has selected in ListBox3, or nothing when none is selected.
    virtual std::optional<std::string> selectedMissed() const = 0;

    // Takes the player to the invalid list (ListBox2); when the focus was elsewhere, the list's
    // focus handler (Game::ListBox2Enter) runs before this returns.
    virtual void focusInvalidList() = 0;
};

}  // namespace game
