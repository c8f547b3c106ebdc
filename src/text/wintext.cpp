// SPDX-License-Identifier: GPL-3.0-or-later
#include "wintext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace wintext {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1, each byte its own code point. The
// five bytes Windows-1252 leaves unassigned pass through as C1 controls, as Windows' own
// conversion does.
constexpr std::array<char16_t, 32> HIGH_CONTROLS{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toChar(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b < 0xA0 ? HIGH_CONTROLS[b - 0x80u] : static_cast<char16_t>(b);
}

// Every character of 0x80 to 0x9F that lies outside Latin-1, with its byte, in character order.
using Reverse = std::array<std::pair<char16_t, char>, 27>;
constexpr Reverse REVERSE = [] {
    Reverse table{};
    std::size_t n = 0;
    for (unsigned b = 0x80; b < 0xA0; ++b) {
        if (HIGH_CONTROLS[b - 0x80] >= 0x100) {
            table[n++] = {HIGH_CONTROLS[b - 0x80], static_cast<char>(b)};
        }
    }
    std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return table;
}();

// The byte of a character, or none when the code page lacks it.
bool toByte(char16_t c, char& byte)
{
    if (c < 0x100 && (c < 0x80 || c >= 0xA0 || toChar(static_cast<char>(c)) == c)) {
        byte = static_cast<char>(c);
        return true;
    }
    const auto found = std::lower_bound(REVERSE.begin(), REVERSE.end(), c,
                                        [](const auto& entry, char16_t wanted) { return entry.first < wanted; });
    if (found == REVERSE.end() || found->first != c) {
        return false;
    }
    byte = found->second;
    return true;
}

bool isSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}
bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The upper form of a character when it differs and Windows-1252 has it: the simple case mapping
// of the Unicode character database, of which only these reach the code page.
char16_t upperInCodePage(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<char16_t>(c - 0x20);
    }
    switch (c) {
    case 0x00FF:  // y with diaeresis
        return 0x0178;
    case 0x0131:  // dotless i
        return u'I';
    case 0x017F:  // long s
        return u'S';
    case 0x0153:  // oe
        return 0x0152;
    case 0x0161:  // s with caron
        return 0x0160;
    case 0x017E:  // z with caron
        return 0x017D;
    default:
        return c;
    }
}

}  // namespace

std::u16string toUtf16(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(), toChar);
    return text;
}

std::string toUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        const char32_t c = toChar(byte);
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

std::string fromUtf16(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
        }
        char byte = '?';
        if (!isSurrogate(c) && !toByte(c, byte)) {
            byte = '?';
        }
        bytes.push_back(byte);
    }
    return bytes;
}

std::u16string upperCase(std::u16string_view text)
{
    std::u16string upper(text.size(), u'\0');
    std::transform(text.begin(), text.end(), upper.begin(), upperInCodePage);
    return upper;
}

}  // namespace wintext
