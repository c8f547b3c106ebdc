// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the Windows window's accelerator table as Windows holds it, one line a key: the
// command's designer name, a tab, the modifiers and the virtual key by the name of its VK_
// constant ("Ctrl+Shift+OEM_PLUS"; letters and digits are their own). tst_keytable compares it
// with the command table.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

#include "accelerators.h"
#include "commandtable.h"

namespace {

std::string keyName(WORD vk)
{
    if (vk >= VK_F1 && vk <= VK_F24)
        return "F" + std::to_string(vk - VK_F1 + 1);
    switch (vk) {
    case VK_OEM_PLUS:
        return "OEM_PLUS";
    case VK_OEM_MINUS:
        return "OEM_MINUS";
    case VK_ADD:
        return "ADD";
    case VK_SUBTRACT:
        return "SUBTRACT";
    default:
        if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
            return "NUMPAD" + std::to_string(vk - VK_NUMPAD0);
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
            return std::string(1, static_cast<char>(vk));
        char code[16];
        std::snprintf(code, sizeof code, "0x%02X", vk);
        return code;
    }
}

std::string commandName(WORD id)
{
    const auto& table = session::commandTable();
    const int at = id - win32::FIRST_COMMAND;
    if (at < 0 || at >= static_cast<int>(table.size()))
        return "command " + std::to_string(id);
    return table[static_cast<std::size_t>(at)].name;
}

}  // namespace

int wmain()
{
    try {
        const win32::Accelerators table = win32::makeAccelerators();
        const int count = CopyAcceleratorTableW(table.get(), nullptr, 0);
        std::vector<ACCEL> keys(static_cast<std::size_t>(count));
        if (CopyAcceleratorTableW(table.get(), keys.data(), count) != count)
            throw std::runtime_error("the accelerator table cannot be read back");
        for (const ACCEL& key : keys) {
            std::string modifiers;
            if (!(key.fVirt & FVIRTKEY))
                modifiers += "Character+";
            if (key.fVirt & FCONTROL)
                modifiers += "Ctrl+";
            if (key.fVirt & FSHIFT)
                modifiers += "Shift+";
            if (key.fVirt & FALT)
                modifiers += "Alt+";
            std::printf("%s\t%s%s\n", commandName(key.cmd).c_str(), modifiers.c_str(), keyName(key.key).c_str());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "accelerator_table: %s\n", error.what());
        return 1;
    }
}
