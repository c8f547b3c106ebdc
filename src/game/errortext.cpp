// SPDX-License-Identifier: GPL-3.0-or-later
#include "errortext.h"

namespace game {

// The last byte is compared unsigned, so code-page letters above 127 also gain the full stop.
std::string boxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace game
