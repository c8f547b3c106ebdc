// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys.h"

namespace session {

namespace {

// Builds a chord's menu text: the modifiers first, Ctrl before Shift, then the key's own name.
std::string keyName(Key key)
{
    const int code = static_cast<int>(key);
    // The function keys are consecutive, so the distance from F1 gives the number: 0x102 - 0x100 +
    // 1 makes "F3".
    if (key >= Key::F1 && key <= Key::F12)
        return std::string("F").append(std::to_string(code - static_cast<int>(Key::F1) + 1));
    switch (key) {
    case Key::Plus:
        return "+";
    case Key::Minus:
        return "-";
    case Key::Equal:
        return "=";
    case Key::KeypadPlus:
        return "Num++";
    case Key::KeypadMinus:
        return "Num+-";
    case Key::Keypad0:
        return "Num+0";
    default:
        // A character key's value is its character, so 65 gives "A".
        return std::string(1, static_cast<char>(code));
    }
}

}  // namespace

std::string keyText(const KeyChord& chord)
{
    std::string text;
    if (chord.ctrl)
        text += "Ctrl+";
    if (chord.shift)
        text += "Shift+";
    return text + keyName(chord.key);
}

}  // namespace session
