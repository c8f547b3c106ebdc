#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class WordList { Valid, Invalid };

// The game state as the display holds it. The window implements it on its controls;
// tests implement it on plain fields. Texts are Windows-1252 bytes.
class Board {
public:
    virtual ~Board() = default;

    // Edit1; the field upper-cases whatever is put into it.
    virtual std::string shownWord() const = 0;
    virtual void setShownWord(const std::string& word) = 0;

    // input_word.
    virtual std::string typedWord() const = 0;
    virtual void setTypedWord(const std::string& word) = 0;

    // ListBox1 / ListBox2: items in the order added.
    virtual std::vector<std::string> items(WordList list) const = 0;
    virtual void appendItem(WordList list, const std::string& item) = 0;
    virtual void clearItems(WordList list) = 0;
    // The selected entry of ListBox2, or nothing when none is selected.
    virtual std::optional<std::string> selectedInvalid() const = 0;

    // Label1 / Label2: decimal captions.
    virtual std::string countCaption(WordList list) const = 0;
    virtual void setCountCaption(WordList list, const std::string& caption) = 0;

    // timerbar position (1..300) and Timer1's enabled flag. Setting running when it already
    // runs must keep the tick phase.
    virtual int clockPosition() const = 0;
    virtual void setClockPosition(int position) = 0;
    virtual bool clockRunning() const = 0;
    virtual void setClockRunning(bool running) = 0;

    // StatusBar1.
    virtual void setStatus(const std::string& text) = 0;

    // Moves the keyboard focus to ListBox2; when it was elsewhere, the list's focus handler
    // (Game::ListBox2Enter) runs before this returns.
    virtual void focusInvalidList() = 0;
};

}  // namespace game
