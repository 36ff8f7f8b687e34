/*
 * Spawns small UI trees from XML, lets frames run and compares the rectangles that the layout
 * groups, fitters, scroll view and scroll bar end up with. The layout cases read positions
 * measured down from a parent's top left corner, while the scrolling cases read raw local
 * positions, where y grows upwards, and drive the view with a simulated finger. Layout is applied
 * during a frame and not at the moment of a change, so a rectangle is read only after frames have
 * run. Expected numbers follow from the sizes, padding and spacing written in each tree.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_rect.h"
#include "input_ui/touch_test.h"

namespace {

class CanvasLayoutTest : public TouchTest {
protected:
    // The content is pasted inside the Canvas element, so it must be well-formed XML of child
    // objects. Frames run before the canvas is returned, so callers read rectangles already laid
    // out.
    SceneObject& SpawnCanvas(const std::string& content) {
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="EventSystem"><EventSystem/></object>
            <object name="Canvas"><UICanvas/><RectTransform size="1024,768"/>)" +
                                    content + "</object></object>");
        RunFrames();
        return *screen.FindChild("Canvas");
    }

    // Both the child and its RectTransform are dereferenced unchecked: a misspelt path crashes the
    // test instead of failing an expectation.
    static RectTransform& RectOf(SceneObject& root, std::string_view path) {
        return *root.FindChild(path)->GetComponent<RectTransform>();
    }

    /// Left, top, width and height of a child in its parent's rectangle, from the parent's top left corner.
    static Vector4 Placed(SceneObject& root, std::string_view path) {
        RectTransform& rect = RectOf(root, path);
        const Rect parent = rect.ParentRect()->LocalRect();
        const Rect own = rect.LocalRect();
        const Vector3 at = rect.GetTransform().LocalPosition();
        // Local y grows upwards, so the top is the parent's upper edge less the child's upper
        // edge. With centred rectangles, a child 100 high at y 180 in a parent 500 high gives 250
        // - (180 - 50 + 100) = 20.
        return {at.x + own.x - parent.x, parent.y + parent.height - (at.y + own.y + own.height), own.width, own.height};
    }
};

TEST_F(CanvasLayoutTest, AColumnStacksItsChildrenFromTheTopAndSharesWhatIsLeft) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Column"><RectTransform size="300,500"/>
        <VerticalLayoutGroup spacing="10" childForceExpandHeight="false"><padding left="5" right="5" top="20"/>
        </VerticalLayoutGroup>
        <object name="A"><RectTransform/><LayoutElement preferredHeight="100"/></object>
        <object name="B"><RectTransform/><LayoutElement preferredHeight="50" flexibleHeight="1"/></object>
        <object name="Hidden" active="false"><RectTransform/><LayoutElement preferredHeight="80"/></object>
        <object name="C"><RectTransform/><LayoutElement preferredHeight="40" ignoreLayout="true"/></object>
      </object>)");
    // The width is the column's 300 less the padding of 5 on either side. Hidden is inactive and C
    // ignores the layout, so neither takes height or spacing.
    EXPECT_EQ(Placed(canvas, "Column/A"), Vector4(5, 20, 290, 100));
    // B takes the height that is left below A: 500 - 20 - 100 - 10.
    EXPECT_EQ(Placed(canvas, "Column/B"), Vector4(5, 130, 290, 370));

    // Showing a child lays the column out anew at the next frame.
    canvas.FindChild("Column/Hidden")->SetActive(true);
    RunFrames(2);
    // The preferred heights 100, 50 and 80, two gaps of 10 and the top padding of 20 make 270. The
    // 230 left go to B, the only flexible child, which becomes 280 high, so Hidden starts at 20 +
    // 100 + 10 + 280 + 10 = 420.
    EXPECT_EQ(Placed(canvas, "Column/Hidden"), Vector4(5, 420, 290, 80));
    // The fourth component holds the height that Placed returns.
    EXPECT_EQ(Placed(canvas, "Column/B").w, 280.0f);
}

TEST_F(CanvasLayoutTest, ARowAlignsChildrenItDoesNotSizeAndAFitterTakesItsPreferredSize) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Row"><RectTransform size="100,100"/>
        <HorizontalLayoutGroup spacing="20" childControlWidth="false" childControlHeight="false"
            childForceExpandWidth="false" childForceExpandHeight="false" childAlignment="MiddleCenter"/>
        <ContentSizeFitter horizontalFit="PreferredSize"/>
        <object name="A"><RectTransform size="60,40"/></object>
        <object name="B"><RectTransform size="80,60"/></object>
      </object>)");
    // The fitter widens the row to 60 + 20 + 80 = 160. The height stays 100 because only the
    // horizontal fit is set.
    EXPECT_EQ(RectOf(canvas, "Row").Size(), Vector2(160, 100));
    // With the width fitted exactly, only the vertical centring shows: (100 - 40) / 2 = 30 for A
    // and (100 - 60) / 2 = 20 for B.
    EXPECT_EQ(Placed(canvas, "Row/A"), Vector4(0, 30, 60, 40));
    EXPECT_EQ(Placed(canvas, "Row/B"), Vector4(80, 20, 80, 60));
}

TEST_F(CanvasLayoutTest, AGridFillsRowsOfFixedColumnsAndAFitterKeepsTheRatio) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="Grid"><RectTransform size="400,400"/>
        <GridLayoutGroup cellSize="100,50" spacing="10,20" constraint="FixedColumnCount" constraintCount="3"/>
        <object name="A"><RectTransform/></object><object name="B"><RectTransform/></object>
        <object name="C"><RectTransform/></object><object name="D"><RectTransform/></object>
      </object>
      <object name="Picture"><RectTransform size="300,10"/>
        <AspectRatioFitter aspectMode="WidthControlsHeight" aspectRatio="1.5"/></object>)");
    // C is in the third column, at 2 * (100 + 10) = 220. D wraps to the second row, at 50 + 20 =
    // 70, although the grid is wide enough for a third column only because of the constraint's
    // count.
    EXPECT_EQ(Placed(canvas, "Grid/C"), Vector4(220, 0, 100, 50));
    EXPECT_EQ(Placed(canvas, "Grid/D"), Vector4(0, 70, 100, 50));
    // The height of 10 is replaced by one derived from the width: 300 / 1.5 = 200.
    EXPECT_EQ(RectOf(canvas, "Picture").Size(), Vector2(300, 200));
}

TEST_F(CanvasLayoutTest, AFitterWithoutARectangleSaysSoNamingItsObject) {
    // Neither object is given a RectTransform, and each error is expected to begin with the name
    // of its own object.
    SpawnCanvas(R"(<object name="Row"><ContentSizeFitter horizontalFit="PreferredSize"/></object>
        <object name="Picture"><AspectRatioFitter aspectMode="WidthControlsHeight"/></object>)");
    EXPECT_TRUE(TakeError("Row: the content size fitter has no rect transform"));
    EXPECT_TRUE(TakeError("Picture: the aspect ratio fitter has no rect transform"));
}

/// Counts each step of the canvas update.
class UpdateLog : public Component, public ICanvasElement {
public:
    // The stage is ignored, so the count covers the calls of all stages together.
    void Rebuild(eCanvasUpdate stage) override { ++rebuilds; }
    void LayoutComplete() override { ++completions; }

    int rebuilds = 0;
    int completions = 0;
};

TEST_F(CanvasLayoutTest, TheCanvasUpdateServesEachRegistrationOnceAfterTheFrame) {
    auto& log = SpawnWith<UpdateLog>();
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(log);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(log);
    // Registering only queues the element; nothing is called until a frame runs.
    EXPECT_EQ(log.rebuilds, 0);
    RunFrames();
    // One update calls Rebuild three times and LayoutComplete once. The double registration would
    // show here as higher counts if it were not merged.
    EXPECT_EQ(log.rebuilds, 3);
    EXPECT_EQ(log.completions, 1);
    RunFrames();
    // The registration is spent after one update, so a further frame does not serve the element
    // again.
    EXPECT_EQ(log.completions, 1);
}

TEST_F(CanvasLayoutTest, AScrollViewTakesTheDragFromItsButtonsAndClipsWhatLiesOutside) {
    // The content is 700 taller than the list, so its y runs from -350, where the tops meet (-350
    // + 500 = 150), to 350, where the bottoms meet. Button then lies at -350 + 450 = 100, in
    // sight, and Far at -800, well outside.
    SceneObject& canvas = SpawnCanvas(R"(<object name="List"><RectTransform size="400,300"/><UIImage/><RectMask2D/>
        <ScrollRect content="Content" movementType="Clamped" inertia="false"/>
        <object name="Content" position="0,-350,-0.1"><RectTransform size="400,1000"/>
          <object name="Button" position="0,450,-0.1"><RectTransform size="300,100"/><UIImage/><Button/></object>
          <object name="Far" position="0,-450,-0.1"><RectTransform size="300,100"/><UIImage/><Button/></object>
        </object>
      </object>)");
    auto& list = *canvas.FindChild("List")->GetComponent<ScrollRect>();
    auto& button = *canvas.FindChild("List/Content/Button")->GetComponent<Button>();
    int clicks = 0;
    button.onClick.emplace_back(&list, [&clicks] { ++clicks; });
    // The content's top lies at the list's top: the position is at its highest.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.001f);

    m_Finger.Tap(At(button.Owner()));
    EXPECT_EQ(clicks, 1);
    // A button out of sight cannot be touched.
    auto& far = *canvas.FindChild("List/Content/Far")->GetComponent<Button>();
    // Adding 10 instead of 1 lets the one counter tell which button was clicked.
    far.onClick.emplace_back(&list, [&clicks] { clicks += 10; });
    m_Finger.Tap(At(far.Owner()));
    EXPECT_EQ(clicks, 1);

    // The drag begins on the button, yet must scroll the view and not count as a click.
    m_Finger.Drag(At(button.Owner()), At(button.Owner(), {0.0f, 200.0f}), 0.2f);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(list.VerticalNormalizedPosition(), 1.0f);

    // Clamped, it stops at the bottom.
    list.SetVerticalNormalizedPosition(0.0f);
    m_Finger.Drag(At(list.Owner()), At(list.Owner(), {0.0f, 300.0f}), 0.2f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.0f, 0.001f);
    // At y 350 Far lies at 350 - 450 = -100, inside the list, so the tap below reaches it and
    // makes the count 1 + 10.
    EXPECT_NEAR(canvas.FindChild("List/Content")->GetTransform().LocalPosition().y, 350.0f, 0.01f);
    m_Finger.Tap(At(far.Owner()));
    EXPECT_EQ(clicks, 11);
}

TEST_F(CanvasLayoutTest, AScrollBarShowsTheShareInSightAndScrollsTheViewWhenDraggedOrTapped) {
    SceneObject& canvas = SpawnCanvas(R"(<object name="List"><RectTransform size="400,300"/><UIImage/><RectMask2D/>
        <ScrollRect content="Content" movementType="Clamped" inertia="false" verticalScrollbar="Bar"/>
        <object name="Content" position="0,-350,-0.1"><RectTransform size="400,1000"/></object>
        <object name="Bar" position="185,0,-0.2"><RectTransform size="30,300"/><UIImage/>
          <ScrollBar handleRect="Handle"/>
          <object name="Handle" position="0,0,-0.1"><RectTransform size="30,30"/><UIImage/></object>
        </object>
      </object>)");
    auto& list = *canvas.FindChild("List")->GetComponent<ScrollRect>();
    auto& bar = *canvas.FindChild("List/Bar")->GetComponent<ScrollBar>();
    RectTransform& handle = RectOf(canvas, "List/Bar/Handle");
    // Three tenths of the content is in sight, from its top.
    EXPECT_NEAR(bar.Size(), 0.3f, 0.001f);
    EXPECT_NEAR(bar.Value(), 1.0f, 0.001f);
    // The handle takes 0.3 of the 300 track, which leaves 210 free. Its centre therefore moves
    // between -105 and 105.
    EXPECT_NEAR(handle.LocalRect().height, 90.0f, 0.01f);
    EXPECT_NEAR(handle.GetTransform().LocalPosition().y, 105.0f, 0.01f);

    list.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(bar.Value(), 0.0f, 0.001f);
    EXPECT_NEAR(handle.GetTransform().LocalPosition().y, -105.0f, 0.01f);

    // Half the track's free length up: half way up the content, wherever on the handle the finger took hold.
    m_Finger.Drag(At(handle.Owner(), {0.0f, 30.0f}), At(handle.Owner(), {0.0f, 135.0f}), 0.2f);
    // The finger moves 135 - 30 = 105, half of the free 210, starting from the bottom.
    EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.01f);

    // A tap on the track beside the handle moves the handle there.
    m_Finger.Tap(At(bar.Owner(), {0.0f, 140.0f}));
    // The tap at 140 lies beyond the highest centre of 105, so the handle stops at the end of the
    // track and the value is 1.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 1.0f, 0.001f);
    EXPECT_NEAR(canvas.FindChild("List/Content")->GetTransform().LocalPosition().y, -350.0f, 0.01f);

    // Disabled and enabled again, the view still follows the bar, once.
    int moves = 0;
    list.onValueChanged.emplace_back(&list, [&moves](Vector2) { ++moves; });
    list.Owner().SetActive(false);
    list.Owner().SetActive(true);
    // The bar stands at 1 after the tap, so setting 0 is a real change.
    bar.SetValue(0.0f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.0f, 0.001f);
    // Counting starts before the list is switched off and on, so a single move also shows that the
    // switching itself reported none.
    EXPECT_EQ(moves, 1);
}

} // namespace
