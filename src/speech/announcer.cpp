// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

namespace speech {

namespace {

// A letter or digit, or the last byte of a character beyond ASCII: the game's own punctuation is
// ASCII, and what else ends a text is a letter of a word.
bool endsInWord(const std::string& text)
{
    const auto last = static_cast<unsigned char>(text.back());
    return last >= 0x80 || (last >= '0' && last <= '9') || (last >= 'A' && last <= 'Z') ||
           (last >= 'a' && last <= 'z');
}

}  // namespace

std::string joinedAnnouncement(const std::vector<std::string>& utf8Texts)
{
    std::string joined;
    for (const std::string& text : utf8Texts) {
        if (!joined.empty()) {
            if (endsInWord(joined))
                joined += '.';
            joined += ' ';
        }
        joined += text;
    }
    return joined;
}

}  // namespace speech
