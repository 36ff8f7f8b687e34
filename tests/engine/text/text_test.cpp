/*
 * Checks text at two levels: the layout, by looking at glyphs, styles and line starts without
 * drawing, and the rendered result, by sampling or counting coloured pixels of the screen.
 * Expected sizes are mostly measured from other layouts, so they do not depend on the font's exact
 * metrics.
 */
#include "engine/text/font.h"
#include "engine/text/text_renderer.h"
#include "support/drawing_test.h"

namespace {

using testing::ElementsAre;

class TextTest : public DrawingTest {
public:
    static TextLayout LayOut(std::string_view text, const TextFormat& format = {}) {
        return TextLayout::Make(Font::Default(), text, format);
    }

    // Captures the screen anew on each call, so a count reflects the text as it stands at that
    // moment.
    static int CountPixels(std::string_view color) {
        const testing::Matcher<Color32> matcher = Looks(color);
        const Image screen = Screen::Capture();
        return static_cast<int>(
            std::ranges::count_if(screen.Pixels(), [&](Color32 pixel) { return matcher.Matches(pixel); }));
    }
};

TEST_F(TextTest, BoundsFollowTextSizeAndAnchorAtOnce) {
    auto& text = SpawnWith<TextRenderer>();
    // An inactive object shows that the bounds follow the setters directly, with no frame in
    // between.
    text.Owner().SetActive(false);
    text.SetText("a");
    const Vector3 letter = text.WorldBounds().size;
    text.SetText("a a\na");
    EXPECT_GT(text.WorldBounds().size.x, letter.x * 2.2f);
    EXPECT_FLOAT_EQ(text.WorldBounds().size.y, letter.y * 2);

    text.SetText("a");
    text.SetCharacterSize(text.CharacterSize() / 2);
    text.SetAnchor(eTextAnchor::LowerRight);
    // Half the character size halves the box, and the LowerRight anchor puts it left of and above
    // the origin: x starts at minus half the old width, y ends at half the old height.
    EXPECT_FLOAT_EQ(text.WorldBounds().Min().x, -letter.x / 2);
    EXPECT_FLOAT_EQ(text.WorldBounds().Max().y, letter.y / 2);
}

TEST_F(TextTest, TagsStyleTheirStretchAndOtherBracketsStayText) {
    const TextLayout layout = LayOut("<color=red>a<size=64><b>b</b></size></color>c");
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[1].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.glyphs[1].style.size, 64.0f);
    EXPECT_TRUE(layout.glyphs[1].style.bold);
    EXPECT_EQ(layout.glyphs[2].style.color, Color::WHITE);

    // Text that forms no valid tag keeps one glyph per byte, including the stray byte \xff, which
    // is not valid UTF-8.
    for (const std::string_view plain : {"1<2", "<x>", "</b>", "<color=no>", "<size=-1>", "<<>", "\xff<"}) {
        EXPECT_EQ(LayOut(plain).glyphs.size(), plain.size()) << plain;
    }
    EXPECT_EQ(LayOut("<b>", {.richText = false}).glyphs.size(), 3U);
}

TEST_F(TextTest, WrapsAtBlanksAndCutsAWordTooLong) {
    // The extra unit keeps rounding from breaking a line that fits exactly.
    const TextFormat narrow{.wrapWidth = LayOut("aaa aaa").box.width + 1.0f};
    // The blank at 7 ends the first line, so the next starts at 8. The line breaks at 11 and 12
    // start an empty line at 12 and the last at 13.
    EXPECT_THAT(LayOut("aaa aaa aaa\n\nb", narrow).lineStarts, ElementsAre(0, 8, 12, 13));
    // Six letters fit, but a seventh is wider than the blank and the spare unit, so the word is
    // cut at 6.
    EXPECT_THAT(LayOut("aaaaaaaa", narrow).lineStarts, ElementsAre(0, 6));
}

TEST_F(TextTest, MissingCharactersComeFromTheFallbackFont) {
    const TextLayout layout = LayOut("é灯");
    ASSERT_EQ(layout.glyphs.size(), 2U);
    EXPECT_EQ(layout.glyphs[0].font, Font::Default());
    EXPECT_EQ(layout.glyphs[1].font, Font::Fallback());
    // Index 0 is the glyph fonts show for a missing character, so the fallback must really have
    // this one.
    EXPECT_NE(layout.glyphs[1].index, 0U);
}

TEST_F(TextTest, LettersOutlineAndShadowAreOneDrawCall) {
    Spawn(R"(<object name="Text"><TextRenderer text="I" fontSize="80" color="#ff0000" outline="0.08"
             outlineColor="#00ff00" shadowColor="#0000ff" shadowOffset="0.2,0"/></object>)");
    // The shadow is shifted to the right only, so the left sample meets the outline alone and the
    // right one lies beyond it.
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(-9, 0), Looks("#00ff00"));
    EXPECT_THAT(PixelAt(18, 0), Looks("#0000ff"));
    EXPECT_EQ(Screen::Statistics().drawCalls, 1);
}

TEST_F(TextTest, AnOlderTextSurvivesWhenTheGlyphPageFillsUp) {
    Spawn(R"(<object name="Old"><TextRenderer text="Hi" fontSize="60" color="#ff0000"/></object>)");
    const int before = CountPixels("#ff0000");
    auto& large = Spawn<TextRenderer>(R"(<object name="Large" position="0,0,1">
        <TextRenderer fontSize="200" outline="0.1" outlineColor="#ffffff"/></object>)");
    large.SetText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Both counts must be large, or the comparison below would also hold if nothing had been
    // drawn.
    EXPECT_GT(CountPixels("#ffffff"), 100);
    EXPECT_GT(before, 100);
    EXPECT_NEAR(CountPixels("#ff0000"), before, 20);
}

} // namespace
