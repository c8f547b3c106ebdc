// SPDX-License-Identifier: GPL-3.0-or-later
#include "wintext.h"

#include <gtest/gtest.h>

#include <string>

namespace wintext {
namespace {

std::string allBytes()
{
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b) {
        all[static_cast<std::size_t>(b)] = static_cast<char>(b);
    }
    return all;
}

TEST(WinText, BytesAndTheirCharacters)
{
    const struct {
        const char* bytes;
        const char16_t* text;
        const char* utf8;
    } cases[] = {
        {"TIGER", u"TIGER", "TIGER"},
        {"\x80", u"\u20ac", "\xe2\x82\xac"},
        {"caf\xe9", u"caf\u00e9", "caf\xc3\xa9"},
        {"\x8a\x9a\x8c\x9c\x8e\x9e\x9f\xff", u"\u0160\u0161\u0152\u0153\u017d\u017e\u0178\u00ff",
         "\xc5\xa0\xc5\xa1\xc5\x92\xc5\x93\xc5\xbd\xc5\xbe\xc5\xb8\xc3\xbf"},
        {"\x85\x93quoted\x94\x96\x97\x99", u"\u2026\u201cquoted\u201d\u2013\u2014\u2122",
         "\xe2\x80\xa6\xe2\x80\x9cquoted\xe2\x80\x9d\xe2\x80\x93\xe2\x80\x94\xe2\x84\xa2"},
        {"\xa0\xb5\xdf\xf7", u"\u00a0\u00b5\u00df\u00f7", "\xc2\xa0\xc2\xb5\xc3\x9f\xc3\xb7"},
        // The five bytes the code page leaves unassigned stay C1 controls.
        {"\x81\x8d\x8f\x90\x9d", u"\u0081\u008d\u008f\u0090\u009d", "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(toUtf16(c.bytes), c.text);
        EXPECT_EQ(toUtf8(c.bytes), c.utf8);
        EXPECT_EQ(fromUtf16(c.text), c.bytes);
    }
    EXPECT_EQ(toUtf8(std::string("A\0B", 3)), std::string("A\0B", 3));
}

TEST(WinText, EveryByteComesBack)
{
    const std::string all = allBytes();
    const std::u16string text = toUtf16(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(fromUtf16(text), all);
}

TEST(WinText, MissingCharactersBecomeQuestionMarks)
{
    const struct {
        const char16_t* text;
        const char* bytes;
    } cases[] = {
        {u"\u0100", "?"},               // A with macron
        {u"\u03a9mega", "?mega"},       // Greek
        {u"\u20ad\u2012", "??"},        // next to the euro sign and the en dash
        {u"\U0001F600!", "?!"},         // a pair of surrogates, one character
        {u"x\xd800y", "x?y"},           // a high surrogate alone
        {u"x\xdc00", "x?"},             // a low surrogate alone
        {u"\xd800\xd800\xdc00", "??"},  // a lone one before a pair
        {u"\u0080\u009f", "??"},        // C1 controls that bytes 0x80 and 0x9F do not stand for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(fromUtf16(c.text), c.bytes);
    }
}

TEST(WinText, UpperCaseKeepsTheCodePage)
{
    const struct {
        const char16_t* text;
        const char16_t* upper;
    } cases[] = {
        {u"tiger", u"TIGER"},
        {u"caf\u00e9 na\u00efve \u00e0\u00fe\u00f8", u"CAF\u00c9 NA\u00cfVE \u00c0\u00de\u00d8"},
        {u"\u0161\u0153\u017e\u00ff", u"\u0160\u0152\u017d\u0178"},
        {u"\u0131\u017f", u"IS"},  // dotless i and long s, whose upper forms are ASCII
        {u"\u00df\u00b5\u0192\u00f7", u"\u00df\u00b5\u0192\u00f7"},  // no upper form in the code page
        {u"\u0101\u03c9", u"\u0101\u03c9"},                          // upper forms that lie outside it
        {u"ABC 123 \u00c9", u"ABC 123 \u00c9"},
        {u"\U0001F600", u"\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fromUtf16(c.text));
        EXPECT_EQ(upperCase(c.text), c.upper);
    }
}

}  // namespace
}  // namespace wintext
