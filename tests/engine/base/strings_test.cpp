/*
 * Checks trimming, strict number reading and ASCII case handling of text, mostly at the edges
 * where a looser version would still return something.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Strings, TrimsWhiteSpaceOrTheCharactersAsked) {
    EXPECT_EQ(Strings::Trim(" \t pear \r\n"), "pear");
    EXPECT_EQ(Strings::Trim(" \n "), "");
    EXPECT_EQ(Strings::Trim("\n\nHow to play\n\n", "\n"), "How to play");
    // The second argument is a set of characters, stripped from both ends in any order; those
    // between the numbers stay.
    EXPECT_EQ(Strings::Trim(", 3, 5, 7 ,", " ,"), "3, 5, 7");
    EXPECT_EQ(Strings::Trim(",,", ","), "");
    EXPECT_EQ(Strings::Trim("", ","), "");
    // An empty set strips nothing, not even white space.
    EXPECT_EQ(Strings::Trim(" kept ", ""), " kept ");
}

TEST(Strings, ReadsAWholeNumberOnly) {
    // White space is allowed around the number but not inside it, and one sign at most. The last
    // case exceeds an int's 2147483647 and must give nothing, not a wrapped value.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"2019", 2019},        {" 7 ", 7},
        {"+12", 12},           {"-4", -4},
        {"\t0\n", 0},          {"", std::nullopt},
        {" ", std::nullopt},   {"+", std::nullopt},
        {"+-5", std::nullopt}, {"12a", std::nullopt},
        {"1 2", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(Strings::ToInt(text), number) << '"' << text << '"';
    }
}

TEST(Strings, ComparesAndChangesTheCaseOfAsciiLettersAlone) {
    EXPECT_TRUE(Strings::EqualsIgnoringCase("ResumeCycle", "resumecycle"));
    EXPECT_FALSE(Strings::EqualsIgnoringCase("Resume", "ResumeCycle"));
    EXPECT_EQ(Strings::ToUpper("en-gb_1"), "EN-GB_1");
    // The two bytes are a UTF-8 capital É, which must pass unchanged.
    EXPECT_EQ(Strings::ToLower("OrvikIcon \xC3\x89"), "orvikicon \xC3\x89");
}
