#include "speaker.h"

#include "wintext.h"

namespace speech {

void Speaker::speak(const std::string& text)
{
    if (!speechon)
        return;
    queueDirect(text.empty() ? std::string("Null") : text);
}

void Speaker::quietnow() noexcept
{
    try {
        voice_.purge();
    } catch (...) {
        // Silencing is best effort: a voice that cannot be reached is silent already.
    }
}

void Speaker::queueDirect(const std::string& text)
{
    voice_.queue(wintext::toUtf8(text));
}

}  // namespace speech
