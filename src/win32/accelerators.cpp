// SPDX-License-Identifier: GPL-3.0-or-later
#include "accelerators.h"

#include <stdexcept>

#include "commandtable.h"

namespace win32 {

namespace {

WORD virtualKey(session::Key key)
{
    using session::Key;
    switch (key) {
    // The key that has = on it has plus over it on a US keyboard, and is the plus key elsewhere.
    case Key::Plus:
    case Key::Equal:
        return VK_OEM_PLUS;
    case Key::Minus:
        return VK_OEM_MINUS;
    case Key::KeypadPlus:
        return VK_ADD;
    case Key::KeypadMinus:
        return VK_SUBTRACT;
    case Key::Keypad0:
        return VK_NUMPAD0;
    default:
        // Letters and digits are their own virtual keys.
        if (key >= Key::F1 && key <= Key::F12)
            return static_cast<WORD>(VK_F1 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
        return static_cast<WORD>(key);
    }
}

ACCEL accelerator(const session::KeyChord& chord, int id)
{
    BYTE flags = FVIRTKEY;
    if (chord.ctrl)
        flags |= FCONTROL;
    if (chord.shift)
        flags |= FSHIFT;
    return ACCEL{flags, virtualKey(chord.key), static_cast<WORD>(id)};
}

}  // namespace

Accelerators makeAccelerators()
{
    std::vector<ACCEL> table;
    int id = FIRST_COMMAND;
    for (const session::Command& command : session::commandTable()) {
        for (const session::KeyChord& key : command.keys)
            table.push_back(accelerator(key, id));
        ++id;
    }
    Accelerators made(CreateAcceleratorTableW(table.data(), static_cast<int>(table.size())));
    if (!made)
        throw std::runtime_error("Cannot make the window's shortcut keys");
    return made;
}

}  // namespace win32
