/*
 * Checks how texts fit the space they get: labels that shrink or wrap inside a box collider, a
 * default for an untranslated key, and a text area that lays out words made from a template. The
 * labels share a box of 200 by 80 units and have run a frame when the test receives them. Tests
 * then set a text and measure the result.
 */
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "input_ui/scene_ui/text/text_area.h"
#include "support/engine_test.h"

namespace {

class SceneTextTest : public EngineTest {
protected:
    TextRenderer& SpawnLabel(const std::string& component) {
        auto& text =
            Spawn<TextRenderer>(R"(<object><TextRenderer/><BoxCollider size="200,80,1"/>)" + component + "</object>");
        RunFrames();
        return text;
    }

    // Must stay too long for the 200 by 80 box at the default size, or the label that cannot
    // shrink would no longer overflow.
    const std::string LONG_TEXT = "Six friends bake a cake for the lantern festival tonight";
};

TEST_F(SceneTextTest, OneLineShrinksToItsBoxAndGrowsBackForAShortText) {
    TextRenderer& text = SpawnLabel("<BoundedText/>");
    text.GetComponent<BoundedText>()->UpdateText("Strawberry\nrainbow slush");
    // With a single line allowed, the line break in the input becomes a blank.
    EXPECT_EQ(text.Text(), "Strawberry rainbow slush");
    EXPECT_NEAR(text.WorldBounds().size.x, 200, 10);

    // SetText goes straight to the renderer, past BoundedText, so the size is corrected only when
    // a frame runs. UpdateText above needs no frame.
    text.SetText("Yum");
    RunFrames();
    EXPECT_FLOAT_EQ(text.CharacterSize(), TextRenderer::DEFAULT_CHARACTER_SIZE);
}

TEST_F(SceneTextTest, SeveralLinesWrapAndShrinkUnlessTheStepIsZero) {
    TextRenderer& text = SpawnLabel(R"(<BoundedText m_IsMultiline="true"/>)");
    text.GetComponent<BoundedText>()->UpdateText(LONG_TEXT);
    EXPECT_NE(text.Text().find('\n'), std::string::npos);
    EXPECT_LE(text.WorldBounds().size.y, 80);

    // With a step of 0 the text can wrap but never gets smaller, so it stays higher than 80. The
    // call must still return rather than go on shrinking by nothing.
    TextRenderer& stuck = SpawnLabel(R"(<BoundedText m_IsMultiline="true" m_MultilineCharacterSizeStep="0"/>)");
    stuck.GetComponent<BoundedText>()->UpdateText(LONG_TEXT);
    EXPECT_GT(stuck.WorldBounds().size.y, 80);
}

TEST_F(SceneTextTest, AKeyWithoutTranslationShowsTheDefaultText) {
    EXPECT_EQ(SpawnLabel(R"(<LocalizedText m_LocalizedKey="NO_SUCH_KEY" m_DefaultText="Hello"/>)").Text(), "Hello");
}

TEST_F(SceneTextTest, ATextAreaCentresItsLinesAndRebuildsFromScratch) {
    Provide("Word.xml", R"(<object name="Word"><TextRenderer/></object>)");
    auto& area = Spawn<TextArea>(R"(<object position="70,0,0"><BoxCollider size="300,10,1"/>
        <TextArea defaultText="Hello / @World" m_AlignCenter="true" m_TextBounds="." m_NormalTextTemplate="@Word"
                  m_BoldTextTemplate="@Word"/></object>)");
    // The slash starts a second line, and two lines measure 150. Line numbers begin at 0, so
    // "World" is in Line-1, and its "@" does not reach the shown text.
    EXPECT_FLOAT_EQ(area.GetFlowTextHeight(), 150);
    const auto* word = area.Owner().FindChild("Line-1")->GetComponentInChildren<TextRenderer>();
    EXPECT_EQ(word->Text(), "World");
    // The words are centred on the area's own position, x = 70, not on the world's origin.
    EXPECT_NEAR(word->WorldBounds().center.x, 70, 0.01f);

    area.SetText(LONG_TEXT);
    EXPECT_GT(area.GetFlowTextHeight(), 150);
    // Nothing is embedded under 7, so "#7" is reported and left out. The single renderer left is
    // "Hi", which also proves that the words of the two earlier texts are gone.
    area.SetText("Hi #7");
    EXPECT_TRUE(TakeError("names no embedded object"));
    EXPECT_EQ(area.Owner().GetComponentsInChildren<TextRenderer>().size(), 1u);
}

TEST_F(SceneTextTest, ATextAreaWithoutItsOwnColliderSaysSoAndStillLaysOutItsWords) {
    Provide("Word.xml", R"(<object name="Word"><TextRenderer/></object>)");
    // The bounds name a child that has a collider, while the area itself has none. That is
    // reported as an error, but the word is still created.
    auto& area = Spawn<TextArea>(R"(<object><object name="Bounds"><BoxCollider size="300,10,1"/></object>
        <TextArea defaultText="Hello" m_TextBounds="Bounds" m_NormalTextTemplate="@Word"
                  m_BoldTextTemplate="@Word"/></object>)");
    EXPECT_TRUE(TakeError("has no box collider"));
    EXPECT_EQ(area.Owner().GetComponentsInChildren<TextRenderer>().size(), 1u);
}

} // namespace
