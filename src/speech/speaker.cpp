#include "speaker.h"

#include <QStringDecoder>

namespace speech {

std::string utf8FromWindows1252(const std::string& text)
{
    QStringDecoder decoder("windows-1252");
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return decoded.toUtf8().toStdString();
}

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
    voice_.queue(utf8FromWindows1252(text));
}

}  // namespace speech
