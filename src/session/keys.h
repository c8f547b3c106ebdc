// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace session {

// A key as the player presses it, in no toolkit's terms; each window translates it to its own.
// Letters and digits are their upper-case characters.
enum class Key : int {
    F1 = 0x100,  // F1 to F12 in a row: functionKey()
    F12 = F1 + 11,
    Plus = 0x200,
    Minus,
    Equal,
    KeypadPlus,
    KeypadMinus,
    Keypad0,
};

// 'A' to 'Z', '0' to '9'.
constexpr Key characterKey(char c)
{
    return static_cast<Key>(c);
}

// F1 to F12 for n from 1 to 12.
constexpr Key functionKey(int n)
{
    return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
}

// A key with the modifiers held for it.
struct KeyChord {
    Key key;
    bool ctrl = false;
    bool shift = false;

    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

constexpr KeyChord ctrl(Key key)
{
    return {key, true, false};
}

// A menu's short form ("Ctrl+F1", "Ctrl++", "Ctrl+Num+0"), which is also Qt's portable text.
std::string keyText(const KeyChord& chord);

}  // namespace session
