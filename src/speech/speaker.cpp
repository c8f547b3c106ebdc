// SPDX-License-Identifier: GPL-3.0-or-later
#include "speaker.h"

#include "wintext.h"

namespace speech {

namespace {
const std::string NULL_TEXT = "Null";
}  // namespace

bool Speaker::toScreenReader() const
{
    return !speechon && screenReader_ != nullptr && screenReader_->listening();
}

void Speaker::speak(const std::string& text, WhenOff whenOff)
{
    const std::string& said = text.empty() ? NULL_TEXT : text;
    if (speechon)
        queueDirect(said);
    else if (whenOff == WhenOff::ScreenReader && toScreenReader())
        announce(said);
}

void Speaker::speakAlways(const std::string& text)
{
    if (toScreenReader())
        announce(text);
    else
        queueDirect(text);
}

void Speaker::quietnow() noexcept
{
    try {
        voice_.purge();
    } catch (...) {
        // Silencing is best effort: a voice that cannot be reached is silent already.
    }
}

void Speaker::announce(const std::string& text)
{
    screenReader_->announce(wintext::toUtf8(text));
}

void Speaker::queueDirect(const std::string& text)
{
    voice_.queue(wintext::toUtf8(text));
}

}  // namespace speech
