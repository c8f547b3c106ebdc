// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace game {

// What the error box shows for message: "." appended when its last byte comes after "." in the
// code page, so a message ending in ".", "!" or ")" stays as it is. Both front ends show this.
std::string boxText(const std::string& message);

}  // namespace game
