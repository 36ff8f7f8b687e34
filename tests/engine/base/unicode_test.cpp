/*
 * Checks the conversion between UTF-8 and UTF-16 where the input is malformed or a surrogate
 * stands alone.
 */
#include "engine/base/unicode.h"

#include <gtest/gtest.h>

#include <string>

TEST(Unicode, CountsInUtf16UnitsAndKeepsALoneSurrogate) {
    // A cut sequence becomes one U+FFFD, and the character after it survives. Stray continuation
    // bytes give one each, as do both bytes of the overlong C0 80.
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\u00e9", u"a\u00e9"},
        {"\U0001F600", u"\U0001F600"},
        // What the JSON reader keeps of a "\ud800" with no partner.
        {"a\xED\xA0\x80"
         "b",
         u"a\xD800"
         "b"},
        {"\xC3(", u"\uFFFD("},
        {"\xE2\x82", u"\uFFFD"},
        {"\x80\x80", u"\uFFFD\uFFFD"},
        {"\xC0\x80", u"\uFFFD\uFFFD"},
    };
    for (const auto& [text, units] : cases) {
        EXPECT_EQ(Unicode::ToUtf16(text), units) << text;
    }
}

TEST(Unicode, JoinsSurrogatesAppendedOneByOne) {
    std::string text;
    // The second unit must join the first into one four-byte character; the third finds no partner
    // and stays as three bytes.
    for (const char16_t unit : std::u16string(u"\U0001F600\xDC00")) {
        Unicode::AppendUtf16Unit(text, unit);
    }
    EXPECT_EQ(text, "\U0001F600\xED\xB0\x80");
    EXPECT_EQ(Unicode::ToUtf16(text), u"\U0001F600\xDC00");
}
