/*
 * Checks the smaller building blocks of the canvas toolkit: sprite swapping, fading, layout
 * helpers, screen measuring, text dumps and stylers. Nearly every test writes its objects as
 * markup, has them spawned under a fresh canvas, fetches components by path and then alternates
 * calls with simulated frames or seconds. Where a part acts over time, the checks before and after
 * those steps tell what happens at once from what waits for an update. Expected sizes and colours
 * follow from the numbers in the markup, so the two must be changed together.
 */
#include "engine/platform/device_facts.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/elements/graphic_fader.h"
#include "input_ui/canvas/elements/sprite_swapper.h"
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"
#include "input_ui/canvas/layout/split_layout_group.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/screen/canvas_extensions.h"
#include "input_ui/canvas/screen/screen_fitting.h"
#include "input_ui/canvas/screen/screen_utility.h"
#include "input_ui/canvas/stylers/canvas_stylers.h"
#include "input_ui/touch_test.h"

namespace {

using namespace OrvikStudios::OrvikUI;

class CanvasKitPartsTest : public TouchTest {
protected:
    // Wraps the content in a canvas of 1024 by 768 and runs frames before returning, so components
    // have started when a test first reads them. The canvas itself is returned, so paths start at
    // the names given in the content.
    SceneObject& SpawnCanvas(const std::string& content) {
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="Canvas"><UICanvas/><RectTransform size="1024,768"/>)" +
                                    content + "</object></object>");
        RunFrames();
        return *screen.FindChild("Canvas");
    }

    // Both lookups are dereferenced without a check, so the path must exist and its object must
    // carry a T.
    template <class T>
    static T& Get(SceneObject& root, std::string_view path) {
        return *root.FindChild(path)->GetComponent<T>();
    }
};

TEST_F(CanvasKitPartsTest, ASpriteSwapperGoesRoundBothWaysAndAnEmptyListChangesNothing) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Arrow"><RectTransform/>
        <UIImage sprite="SpriteAtlases/Buttons:PlayIcon"/>
        <SpriteSwapper m_Image="." m_Sprites="SpriteAtlases/Buttons:PlayIcon, SpriteAtlases/Buttons:NextIcon,
            SpriteAtlases/Buttons:BackIcon"/></object>
      <object name="Empty"><RectTransform/><UIImage sprite="SpriteAtlases/Buttons:HomeIcon"/>
        <SpriteSwapper m_Image="."/></object>)");
    auto& swapper = Get<SpriteSwapper>(canvas, "Arrow");
    auto& image = Get<UIImage>(canvas, "Arrow");
    // Sprites are compared by their region in the atlas, which is enough here because the icons
    // come from the same one.
    const Rect first = image.GetSprite().region;
    // Three sprites give the indices 0 to 2. Going back from 0 wraps to 2, and going on from there
    // wraps to 0.
    swapper.Previous();
    EXPECT_EQ(swapper.Index(), 2);
    swapper.Next();
    EXPECT_EQ(swapper.Index(), 0);
    EXPECT_EQ(image.GetSprite().region, first);
    // The remainder operator of C++ would give -1 for -4 and 3. Modulo brings the result into 0 to
    // 2, which is what stepping backwards needs.
    EXPECT_EQ(SpriteSwapper::Modulo(-4, 3), 2);

    // This swapper has no sprites, so there is no count to wrap by. Both steps must leave the
    // index at 0 and the image with the icon from the markup.
    auto& empty = Get<SpriteSwapper>(canvas, "Empty");
    const Rect home = Get<UIImage>(canvas, "Empty").GetSprite().region;
    empty.Next();
    empty.Previous();
    EXPECT_EQ(empty.Index(), 0);
    EXPECT_EQ(Get<UIImage>(canvas, "Empty").GetSprite().region, home);
}

TEST_F(CanvasKitPartsTest, AFadeOutInterruptsAFadeInAndTouchabilityFollowsOnlyCompletedFades) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Controls"><RectTransform/>
        <object name="A"><RectTransform/><UIImage/></object><object name="B"><RectTransform/><UIImage/></object>
        <GraphicFader m_TargetGraphics="A, B" m_IsVisibleOnAwake="false" m_EaseInDuration="0.4"
            m_EaseOutDuration="0.2"/></object>)");
    auto& fader = Get<GraphicFader>(canvas, "Controls");
    auto& a = Get<UIImage>(canvas, "Controls/A");
    // With m_IsVisibleOnAwake off, the graphics start fully clear and take no touches.
    EXPECT_EQ(fader.GetAlpha(), 0.0f);
    EXPECT_FALSE(a.IsRaycastTarget());

    fader.FadeIn();
    // This is half of the 0.4 second fade. Only the open range between 0 and 1 is checked, so the
    // test does not depend on the shape of the easing.
    RunSeconds(0.2f);
    const float halfway = fader.GetAlpha();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    fader.FadeOut();
    RunFrames();
    // One step after the change of direction the alpha may not have risen, which shows that the
    // fade in no longer runs.
    EXPECT_LE(fader.GetAlpha(), halfway);
    // Long enough for the 0.2 second fade out, and also for the rest of the fade in, which would
    // show here if it had gone on.
    RunSeconds(0.5f);
    EXPECT_EQ(Get<UIImage>(canvas, "Controls/B").GetColor().a, 0.0f);
    EXPECT_FALSE(a.IsRaycastTarget());

    fader.FadeIn();
    RunSeconds(0.5f);
    EXPECT_EQ(fader.GetAlpha(), 1.0f);
    // Only now has a fade in run to its end, and with it the graphics take touches again.
    EXPECT_TRUE(a.IsRaycastTarget());
}

TEST_F(CanvasKitPartsTest, AForcedRebuildLaysOutAtOnceAndTellsOnlyAtTheNextUpdate) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Column"><RectTransform size="200,400"/>
        <VerticalLayoutGroup childForceExpandHeight="false"/><CanvasElementEvents/>
        <object name="A"><RectTransform/><LayoutElement preferredHeight="50"/></object></object>)");
    // Lets the first layout finish and report before the counter is attached, so that only the
    // forced rebuild is counted.
    RunFrames();
    auto& events = Get<CanvasElementEvents>(canvas, "Column");
    int completed = 0;
    events.AddLayoutCompleted(Callback<>(&events, [&completed] { ++completed; }));
    Get<LayoutElement>(canvas, "Column/A").SetPreferredHeight(120.0f);
    events.ForceRebuild();
    // The new height is there without a frame in between, so code that calls ForceRebuild can read
    // sizes directly after it. The callback still waits for the next update.
    EXPECT_EQ(Get<RectTransform>(canvas, "Column/A").Size().y, 120.0f);
    EXPECT_EQ(completed, 0);
    RunFrames();
    EXPECT_EQ(completed, 1);
}

TEST_F(CanvasKitPartsTest, AnExpandableElementOpensShowingItsObjectsAndClosesHidingThem) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Section"><RectTransform size="300,10"/>
        <CanvasElementEvents/>
        <OUIExpandableLayoutElement m_ClosedHeight="0" m_OpenedHeight="200" m_ToggleObjects="Content"/>
        <object name="Content" active="false"><RectTransform/></object></object>)");
    auto& expandable = Get<OUIExpandableLayoutElement>(canvas, "Section");
    int opened = 0;
    int closed = 0;
    expandable.AddOpened(Callback<>(&expandable, [&opened] { ++opened; }));
    expandable.AddClosed(Callback<>(&expandable, [&closed] { ++closed; }));
    EXPECT_TRUE(expandable.IsClosed());
    EXPECT_FALSE(expandable.IsOpen());

    expandable.Open();
    // The content is switched on as soon as opening starts, so it can be seen while the height
    // grows.
    EXPECT_TRUE(canvas.FindChild("Section/Content")->IsActiveSelf());
    RunSeconds(0.1f);
    // While the height is moving the element is neither open nor closed, so one answer can't be
    // taken as the opposite of the other.
    EXPECT_FALSE(expandable.IsOpen());
    EXPECT_FALSE(expandable.IsClosed());
    RunSeconds(0.3f);
    EXPECT_TRUE(expandable.IsOpen());
    EXPECT_EQ(opened, 1);

    expandable.Close();
    RunSeconds(0.4f);
    EXPECT_TRUE(expandable.IsClosed());
    // The content is checked only after closing has had time to finish, when it must be switched
    // off again.
    EXPECT_FALSE(canvas.FindChild("Section/Content")->IsActiveSelf());
    // At least one call is asked for here, while opening must report exactly once.
    EXPECT_GE(closed, 1);
}

TEST_F(CanvasKitPartsTest, OnASmallDeviceAnExpandableElementJumpsToItsEnds) {
    // Set before the canvas is spawned, so the element meets the low memory figure from its first
    // frame.
    DeviceFacts::Current().memoryMegabytes = 1023;
    SceneObject& canvas = SpawnCanvas(R"(<object name="Section"><RectTransform size="300,10"/>
        <OUIExpandableLayoutElement m_OpenedHeight="200"/></object>)");
    auto& expandable = Get<OUIExpandableLayoutElement>(canvas, "Section");
    int opened = 0;
    expandable.AddOpened(Callback<>(&expandable, [&opened] { ++opened; }));
    expandable.Open();
    // No frame runs between the call and the check: the element is open, and its callback has been
    // called, by the time Open returns. Closing is just as immediate.
    EXPECT_TRUE(expandable.IsOpen());
    EXPECT_EQ(opened, 1);
    expandable.Close();
    EXPECT_TRUE(expandable.IsClosed());
}

TEST_F(CanvasKitPartsTest, ASplitLayoutGivesAHiddenSidesWidthToTheOther) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Split"><RectTransform size="1010,100"/>
        <LayoutElement/>
        <SplitLayoutGroup spacing="10" m_ParentRect="." m_LeftTransform="Left" m_RightTransform="Right"
            m_LeftChildren="Left/Picture, Left/Caption" m_RightChildren="Right/Text, Right/More"
            m_DefaultInverseRatio="0.5"/>
        <object name="Left"><RectTransform/><object name="Picture"><RectTransform/></object>
          <object name="Caption"><RectTransform/></object></object>
        <object name="Right"><RectTransform/><object name="Text"><RectTransform/></object>
          <object name="More"><RectTransform/></object></object></object>)");
    auto& split = Get<SplitLayoutGroup>(canvas, "Split");
    split.RecalculateContainerSize();
    // The width of 1010 less the spacing of 10 leaves 1000, shared as 750 and 250. The height is
    // the picture's width times the inverse ratio: 750 * 0.5 = 375.
    EXPECT_EQ(split.ImageSize(), Vector2(750, 375));
    EXPECT_EQ(split.RemainderSize(), Vector2(250, 375));

    // One left child hidden, the other still there: nothing changes.
    canvas.FindChild("Split/Left/Caption")->SetActive(false);
    split.UpdateTransformSizes();
    EXPECT_EQ(Get<RectTransform>(canvas, "Split/Left").Size(), Vector2(750, 375));

    canvas.FindChild("Split/Left/Picture")->SetActive(false);
    split.UpdateTransformSizes();
    EXPECT_EQ(split.WidthRatio(), 0.5f);
    // With both left children hidden the left side has no width and the right one gets all 1010,
    // the spacing included. The height of 250 matches a picture half of 1000 wide at the inverse
    // ratio of 0.5.
    EXPECT_EQ(Get<RectTransform>(canvas, "Split/Left").Size(), Vector2(0, 250));
    EXPECT_EQ(Get<RectTransform>(canvas, "Split/Right").Size(), Vector2(1010, 250));
}

TEST_F(CanvasKitPartsTest, AFinalizerSwitchesTheLayoutOffOnceItIsDone) {
    SceneObject& canvas = SpawnCanvas(R"(
        <object name="Kept"><RectTransform/><VerticalLayoutGroup/>
          <LayoutFinalizer m_ComponentsMask="LayoutGroup" m_IncludeSelf="false"/></object>
        <object name="Done"><RectTransform/><VerticalLayoutGroup/><LayoutFinalizer m_IncludeChildren="true"/>
          <object name="Child"><RectTransform/><LayoutElement/></object></object>)");
    RunFrames(2);
    // The finalizer of "Kept" sits on the same object as the layout group but leaves itself out,
    // so the group stays on. The one of "Done" takes in its own object and the children, so both
    // components there are switched off.
    EXPECT_TRUE(Get<VerticalLayoutGroup>(canvas, "Kept").IsEnabled());
    EXPECT_FALSE(Get<VerticalLayoutGroup>(canvas, "Done").IsEnabled());
    EXPECT_FALSE(Get<LayoutElement>(canvas, "Done/Child").IsEnabled());
}

TEST_F(CanvasKitPartsTest, TheScreenIsMeasuredThroughTheInterfaceCameraAndGridsKeepTheirColumnsSquare) {
    const float half = ScreenUtility::HalfScreenWidth();
    EXPECT_GT(half, 0.0f);
    // The second argument widens the screen on each side. A point exactly on the widened edge
    // still counts, and its depth plays no part.
    EXPECT_TRUE(ScreenUtility::IsPointOnScreen({half + 10.0f, 0.0f, 5.0f}, 10.0f));
    EXPECT_FALSE(ScreenUtility::IsPointOnScreen({half + 10.5f, 0.0f, 0.0f}, 10.0f));
    // A negative margin narrows the screen: the edge moves in by 10, so a point 5 inside the real
    // edge is already out.
    EXPECT_FALSE(ScreenUtility::IsPointOnScreen({half - 5.0f, 0.0f, 0.0f}, -10.0f));

    SceneObject& canvas = SpawnCanvas(R"(<object name="Parent"><RectTransform size="1000,600"/>
        <object name="Grid"><RectTransform size="1000,600"/>
          <GridLayoutGroup cellSize="200,200" spacing="10,10" constraint="FixedColumnCount" constraintCount="4"/>
          <GridLayoutGroupScaler m_ParentRect=".."/></object></object>)");
    auto& grid = Get<GridLayoutGroup>(canvas, "Parent/Grid");
    // Cell and spacing grow by the same factor of 1.15, from 200 to 230 and from 10 to 11.5. Four
    // columns and three gaps then take 954.5 of the parent's 1000.
    EXPECT_EQ(grid.CellSize(), Vector2(230, 230));
    EXPECT_EQ(grid.GridSpacing(), Vector2(11.5f, 11.5f));
    Get<GridLayoutGroupScaler>(canvas, "Parent/Grid").SetEnabled(false);
    // Disabling the scaler puts back the cell size from the markup, so scaling does not build up
    // on an already scaled value.
    EXPECT_EQ(grid.CellSize(), Vector2(200, 200));
}

TEST_F(CanvasKitPartsTest, ATextCanDumpItsLayoutAndItsSettingsToTheLog) {
    SceneObject& canvas = SpawnCanvas(R"(
        <object name="Label"><RectTransform size="600,100"/><OUIText text="Hello" fontSize="40"/></object>)");
    const auto& label = Get<OUIText>(canvas, "Label");
    // The counts below belong to this text: "Hello" has five characters and fits on one line of
    // the 600 wide label.
    TextLineBreakFormatter::PrintTextGenerator(label);
    EXPECT_TRUE(WasLogged("<color=yellow>===PRINTING TEXT GENERATOR INFO===</color>"));
    EXPECT_TRUE(WasLogged("Character Count: 5"));
    EXPECT_TRUE(WasLogged("Line count: 1"));
    TextLineBreakFormatter::PrintTextGenerationSettings(label);
    EXPECT_TRUE(WasLogged("<color=yellow>===PRINTING TEXT GENERATOR SETTINGS INFO===</color>"));
    EXPECT_TRUE(WasLogged("Font size: 40"));
    EXPECT_TRUE(WasLogged("Font style: Normal"));
}

TEST_F(CanvasKitPartsTest, ANewStyleStartsFromTheToolkitsStateColoursToTheByte) {
    // The resource has no attributes, so what is read from it are the defaults. It must be
    // provided before the load that asks for it.
    Provide("UI/Styles/Blank.xml", "<OUIStyleResource/>");
    auto style = Assets::Load<OUIStyleResource>("UI/Styles/Blank");
    ASSERT_TRUE(style);
    for (const ColorBlock& colors : {style->ButtonColors(), style->ToggleButtonColors(), style->ToggleSwitchColors()}) {
        // Colours are compared as bytes, so tiny differences between floats do not matter.
        EXPECT_EQ(Color32::From(colors.normalColor), (Color32{255, 255, 255, 255}));
        EXPECT_EQ(Color32::From(colors.highlightedColor), (Color32{245, 245, 245, 255}));
        EXPECT_EQ(Color32::From(colors.pressedColor), (Color32{200, 200, 200, 255}));
        EXPECT_EQ(Color32::From(colors.disabledColor), (Color32{200, 200, 200, 128}));
        EXPECT_EQ(colors.colorMultiplier, 1.0f);
        EXPECT_EQ(colors.fadeDuration, 0.1f);
    }
    // The text colours of a button do not share these defaults: their normal colour is clear.
    EXPECT_EQ(style->ButtonTextColors().normalColor, Color::CLEAR);
}

TEST_F(CanvasKitPartsTest, StylersTakeTheirColoursFromTheStyle) {
    Provide("UI/Styles/TestStyle.xml", R"(<OUIStyleResource m_PrimaryColor="#6c5bd4" m_NeutralColor="#fff6e3"
        m_TextColor="#4a2c5a"/>)");
    auto style = Assets::Load<OUIStyleResource>("UI/Styles/TestStyle");
    ASSERT_TRUE(style);
    EXPECT_EQ(GraphicColorStyler::ColorOf(*style, GraphicColorStyler::eColorType::DEFAULT),
              GraphicColorStyler::ColorOf(*style, GraphicColorStyler::eColorType::TEXT));
    // A value that names no colour type falls back to the text colour instead of failing.
    EXPECT_EQ(GraphicColorStyler::ColorOf(*style, static_cast<GraphicColorStyler::eColorType>(42)), style->TextColor());
    // The neutral colour #fff6e3 is 255, 246, 227. Each channel is taken from 255, giving 0, 9,
    // 28, and the alpha stays full.
    EXPECT_EQ(GraphicColorStyler::ColorOf(*style, GraphicColorStyler::eColorType::NEUTRAL_INVERTED),
              (Color32{0, 9, 28, 255}));
    // The flag says whether alpha is inverted too. Here it stays at 64, while below opaque black
    // turns into white with an alpha of 0.
    EXPECT_EQ(Color32Extensions::Invert({255, 0, 128, 64}, false), (Color32{0, 255, 127, 64}));
    EXPECT_EQ(ColorExtensions::Invert(Color::BLACK, true), Color::WHITE.WithAlpha(0.0f));

    SceneObject& canvas = SpawnCanvas(R"(
        <object name="Styled"><RectTransform/><UIImage/><OUIButton targetGraphic="." m_DefaultStyleMask="Background"/>
          <ButtonStyler m_Button="."/></object>
        <object name="Plain"><RectTransform/><UIImage/><OUIButton targetGraphic="." m_DefaultStyleMask="Text"/>
          <ButtonStyler m_Button="."/></object>
        <object name="Tinted"><RectTransform/><UIImage/><GraphicColorStyler m_Target="." m_ColorType="PRIMARY"/>
          <GraphicColorStyler/></object>)");
    // The second styler has no target: the style passes it by.
    for (GraphicColorStyler* styler : canvas.FindChild("Tinted")->GetComponents<GraphicColorStyler>()) {
        styler->SetStyle(style);
    }
    EXPECT_EQ(Color32::From(Get<UIImage>(canvas, "Tinted").GetColor()), style->PrimaryColor());
    auto& styled = Get<OUIButton>(canvas, "Styled");
    auto& plain = Get<OUIButton>(canvas, "Plain");
    // Stored before the style is applied, to show that the styler leaves the foreground of a
    // button with the Text mask alone. The button with the Background mask takes the style's
    // button text colours.
    const ColorBlock plainText = plain.ForegroundColors();
    Get<ButtonStyler>(canvas, "Styled").SetStyle(style);
    Get<ButtonStyler>(canvas, "Plain").SetStyle(style);
    EXPECT_EQ(styled.ForegroundColors(), style->ButtonTextColors());
    EXPECT_EQ(plain.ForegroundColors(), plainText);
}

} // namespace
