/*
 * Tests a content component that turns a string into child objects, one for each line: a text, or
 * a picture when the line holds an image tag. The children come from two pools beside the content,
 * so setting a new string has to clear away the earlier ones first. The checks read the active
 * children in order, and then when the layout reports that it is complete.
 */
#include "engine/render/texture.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/rich_text/oui_text_content.h"
#include "input_ui/touch_test.h"

namespace {

using namespace OrvikStudios::OrvikUI;

class CanvasRichTextTest : public TouchTest {
protected:
    // The font data asks for UpperLeft on purpose, so a test can tell that the content's own
    // alignment replaces it.
    OUITextContent& SpawnContent() {
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="Canvas"><UICanvas/><RectTransform size="1024,768"/>
              <object name="Content"><RectTransform size="600,400"/>
                <VerticalLayoutGroup childForceExpandHeight="false"/>
                <OUITextContent m_TextPool="../Texts" m_ImagePool="../Images">
                  <m_FontData fontSize="30" alignment="UpperLeft"/></OUITextContent>
              </object>
              <object name="Texts"><OUITextPool/></object>
              <object name="Images"><OUIImagePool/></object>
            </object></object>)");
        RunFrames();
        return *screen.FindChild("Canvas/Content")->GetComponent<OUITextContent>();
    }

    /// What each child shows: the text of a text line, or "image:" and the picture's name.
    static std::vector<std::string> Shown(const OUITextContent& content) {
        std::vector<std::string> shown;
        // Inactive children are passed over, and so are children with neither a text nor an image,
        // such as a pool's own object.
        for (const SceneObject* child : content.Owner().Children()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            if (const auto* text = child->GetComponent<OUIText>()) {
                shown.push_back(text->GetValue());
            } else if (const auto* image = child->GetComponent<OUIImage>()) {
                shown.push_back("image:" + image->GetSprite().texture->Name());
            }
        }
        return shown;
    }
};

using Lines = std::vector<std::string>;

TEST_F(CanvasRichTextTest, EachLineBecomesATextOrThePictureItsTagNames) {
    OUITextContent& content = SpawnContent();
    content.SetContent("Hello\n<img src=\"Textures/WhiteOverBlack.jpg\"/>\nBye");
    EXPECT_EQ(Shown(content), (Lines{"Hello", "image:WhiteOverBlack", "Bye"}));
    // Text children take the content's alignment, whatever the font data said.
    EXPECT_EQ(content.Owner().Children().front()->GetComponent<OUIText>()->Alignment(), eTextAnchor::MiddleCenter);
    // The screen's camera draws them.
    EXPECT_EQ(content.Owner().Children().front()->Layer(), content.Owner().Layer());

    // A line with a tag loses the words around it, and the tag may be in capitals, with mixed
    // quotes and no file extension. A missing picture, a leading slash or a ".." in the path
    // leaves the line out. Two spaces after "img" make it plain text. Lines are split at "\n"
    // only, so "\r" stays and a final "\n" adds an empty line.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"before <IMG SRC='Textures/WhiteOverBlack\" /> after", {"image:WhiteOverBlack"}},
        {"<img src=\"Textures/Missing.png\"/>\nStill here", {"Still here"}},
        {"<img src=\"/Textures/WhiteOverBlack\"/>", {}},
        {"<img src=\"Textures/../Textures/WhiteOverBlack\"/>", {}},
        {"<img  src=\"Textures/WhiteOverBlack\"/>", {"<img  src=\"Textures/WhiteOverBlack\"/>"}},
        {"One\r\nTwo\n", {"One\r", "Two", ""}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        // The same content is used for all cases, so each one also checks that nothing is left
        // from the one before.
        content.SetContent(text);
        EXPECT_EQ(Shown(content), expected) << text;
    }
}

TEST_F(CanvasRichTextTest, TheLayoutIsToldCompleteAfterTheNextUpdateAndOnlyTakenChildrenGoBack) {
    OUITextContent& content = SpawnContent();
    int completed = 0;
    content.AddLayoutCompleted(Callback<>(&content, [&completed] { ++completed; }));
    RunFrames();
    // Drops the report of the first layout, so the count covers only the string set next.
    completed = 0;
    content.SetContent("A\nB");
    EXPECT_EQ(completed, 0);
    RunFrames();
    EXPECT_EQ(completed, 1);
    const SceneObject* second = content.Owner().Children()[1];
    EXPECT_LT(second->GetTransform().LocalPosition().y,
              content.Owner().Children()[0]->GetTransform().LocalPosition().y);

    // A free copy that a pool keeps below the content is left where it is.
    SceneObject& pools = *content.Owner().Parent()->FindChild("Texts");
    pools.SetParent(&content.Owner());
    content.SetContent("C");
    // The second call has to give back the text made for "C" while the pool's object is also a
    // child, and then show just "D".
    content.SetContent("D");
    EXPECT_EQ(Shown(content), (Lines{"D"}));
}

} // namespace
