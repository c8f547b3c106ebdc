// SPDX-License-Identifier: GPL-3.0-or-later
// Our own table against Qt's codec (ICU's, on Debian) and Qt's case mapping: the two must agree on
// every byte and every UTF-16 unit, so a Qt string the window gets means what Qt would make of it.
#include "qtext.h"
#include "wintext.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace wintext {
namespace {

TEST(QText, AgreesWithQtsCodec)
{
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const QString qt = decoder.decode(QByteArray(byte.data(), 1));
        EXPECT_EQ(toQString(byte), qt);
        EXPECT_EQ(toUtf8(byte), qt.toStdString());
        EXPECT_EQ(toBytes(qt), byte);
    }
}

// The characters Qt's decoder gives for the 256 bytes, and no other, have a byte. (ICU's encoder
// refuses the five unassigned bytes' C1 controls, which the decoder gives: they stay bytes.)
TEST(QText, EveryCharacterTheCodecLacksIsAQuestionMark)
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b) {
        all[b] = static_cast<char>(b);
    }
    const QString decoded = QStringDecoder("windows-1252").decode(all);
    ASSERT_EQ(decoded.size(), 256);
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) {
            continue;
        }
        const QChar c(static_cast<char16_t>(u));
        const qsizetype byte = decoded.indexOf(c);
        const std::string expected = byte < 0 ? "?" : std::string(1, static_cast<char>(byte));
        EXPECT_EQ(toBytes(QString(c)), expected) << std::hex << static_cast<unsigned>(u);
    }
}

TEST(QText, UpperCaseAsQtMapsItWithinTheCodePage)
{
    for (char32_t u = 0; u < 0x10000; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const QChar upper = c.toUpper();
        const bool inCodePage = toBytes(QString(upper)) != "?" || upper == u'?';
        const QChar expected = upper != c && inCodePage ? upper : c;
        EXPECT_EQ(toUpper(QString(c)), QString(expected)) << std::hex << static_cast<unsigned>(u);
    }
}

}  // namespace
}  // namespace wintext
