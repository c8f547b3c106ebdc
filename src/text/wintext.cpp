// SPDX-License-Identifier: GPL-3.0-or-later
#include "wintext.h"

#include <QHash>
#include <QStringDecoder>

namespace wintext {

namespace {

// Every character of the code page with its byte, taken from the decoder so both directions
// agree with it.
const QHash<char16_t, char>& codePage()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.decode(all);
        for (qsizetype b = 0; b < decoded.size() && b < 256; ++b)
            t.insert(decoded[b].unicode(), static_cast<char>(b));
        return t;
    }();
    return table;
}

}  // namespace

QString toQString(const std::string& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toUtf8(const std::string& bytes)
{
    return toQString(bytes).toUtf8().toStdString();
}

std::string toBytes(const QString& text)
{
    const auto& table = codePage();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one character outside the code page, one "?"
        const auto found = table.constFind(c.unicode());
        bytes.push_back(found == table.cend() || c.isSurrogate() ? '?' : found.value());
    }
    return bytes;
}

QString toUpper(const QString& text)
{
    const auto& table = codePage();
    QString upper = text;
    for (QChar& c : upper) {
        const QChar u = c.toUpper();
        if (u != c && table.contains(u.unicode()))
            c = u;
    }
    return upper;
}

}  // namespace wintext
