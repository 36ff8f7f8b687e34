/*
 * Checks that a line which would start with closing punctuation gets a break further back, before
 * a character that may start a line, and that the formatter reports when a pass had nothing to
 * move.
 */
#include "input_ui/canvas/oui_text.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvikStudios::OrvikUI;

struct BreakCase {
    const char* name;
    std::u32string text;
    // Indexes into the text before any break is inserted.
    std::vector<size_t> lineStarts;
    std::u32string expected;
    // True when the pass changed nothing, false when it inserted a break.
    bool isDone;
};

TEST(TextLineBreakFormatterTest, ClosingPunctuationTakesTheCharacterBeforeItToTheNextLine) {
    // In the first case the line start 3 falls on the full stop, so the break goes in before index
    // 2.
    const std::vector<BreakCase> cases = {
        {"full stop", U"\u4e00\u4e8c\u4e09\u3002\u56db", {0, 3}, U"\u4e00\u4e8c\n\u4e09\u3002\u56db", false},
        {"two listed", U"\u4e00\u4e8c\uff0c\u3002\u56db", {0, 2}, U"\u4e00\n\u4e8c\uff0c\u3002\u56db", false},
        // Two moves in one pass: the second start is shifted by the one character the first inserted.
        {"two lines",
         U"\u4e00\u4e8c\u3002\u4e09\u56db\u3002",
         {0, 2, 5},
         U"\u4e00\n\u4e8c\u3002\u4e09\n\u56db\u3002",
         false},
        // A move that walked back past two listed characters still shifts the later starts by one only.
        {"walked back",
         U"\u4e00\u4e8c\uff0c\uff0c\u3002\u4e09\u56db\u3002\u4e94",
         {0, 4, 7},
         U"\u4e00\n\u4e8c\uff0c\uff0c\u3002\u4e09\n\u56db\u3002\u4e94",
         false},
        {"first line", U"\u3002\u4e00\u4e8c", {0}, U"\u3002\u4e00\u4e8c", true},
        {"after a hard break", U"\u4e00\n\u3002\u4e8c", {0, 2}, U"\u4e00\n\u3002\u4e8c", true},
        {"only listed before it", U"\uff0c\u3002\u4e8c", {0, 1}, U"\uff0c\u3002\u4e8c", true},
        {"nothing to move", U"\u4e00\u4e8c\u4e09", {0, 2}, U"\u4e00\u4e8c\u4e09", true},
    };
    for (const BreakCase& test : cases) {
        // A copy, because GenerateText edits the text in place.
        std::u32string content = test.text;
        EXPECT_EQ(TextLineBreakFormatter::GenerateText(test.lineStarts, content), test.isDone) << test.name;
        EXPECT_EQ(content, test.expected) << test.name;
    }
}

TEST(TextLineBreakFormatterTest, TheSearchWalksDownPastListedCharacters) {
    const std::u32string content = U"\u4e00\uff0c\u3002\u4e8c";
    // Indexes 2 and 1 are listed, so the search ends at 0.
    EXPECT_EQ(TextLineBreakFormatter::FindNextMostValidIndex(2, content), 0);
    EXPECT_EQ(TextLineBreakFormatter::FindNextMostValidIndex(3, content), 3);
    // With only listed characters down to the start, the index comes back unchanged.
    EXPECT_EQ(TextLineBreakFormatter::FindNextMostValidIndex(1, U"\uff0c\u3002"), 1);
}

} // namespace
