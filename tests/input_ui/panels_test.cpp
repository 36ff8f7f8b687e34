/*
 * Checks sliding panels, a scroll view, a box that grows in tiles and the first selection of an
 * event system. Each test spawns its object from XML, drives it with method calls and simulated
 * frames, and reads back positions, states or reports. The order of calls and frames matters,
 * because several checks tell what has happened by the time a call returns from what needs a
 * frame.
 */
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "input_ui/scene_ui/panels/scalable_box.h"
#include "input_ui/scene_ui/panels/scrollable_view.h"
#include "input_ui/scene_ui/panels/side_panel.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "support/engine_test.h"

namespace {

// Keeps reports in the order of arrival, so a test compares whole sequences and also notices a
// missing or surplus one. The two lists serve two routes: a boxed state sent to observers, and a
// bool passed to a bound member function.
class PanelListener : public Observer {
public:
    void OnNotify(ISubject&, const Boxed& args) override { states.push_back(args.As<SidePanel::eState>()); }
    void OnSlid(bool isHidden) { slides.push_back(isHidden); }

    std::vector<SidePanel::eState> states;
    std::vector<bool> slides;
};

using PanelsTest = EngineTest;

TEST_F(PanelsTest, APanelJumpsSilentlyAndReportsAnInterruptedSlideAtOnce) {
    auto& panel = Spawn<UIPanel>(R"(<object position="0,40,0"><UIPanel m_HiddenPositionDiff="0,-200,0"/></object>)");
    auto& listener = SpawnWith<PanelListener>();
    panel.PanelAnimationComplete = {&listener, &PanelListener::OnSlid};

    // The hidden offset is added to the spawn position: 40 - 200 = -160. The jump must leave no
    // entry in slides.
    panel.HideImmediate();
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().y, -160);
    panel.Show();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().y, 40);

    panel.Hide();
    RunFrames(5);
    panel.Show();
    // The first false comes from the finished Show. The second is there although no frame ran
    // after the last Show, so cutting off the Hide is reported before that call returns, and no
    // true is ever recorded.
    EXPECT_EQ(listener.slides, (std::vector{false, false}));
}

TEST_F(PanelsTest, ASidePanelIgnoresTogglesWhileSlidingAndDropsAnInterruptedSlide) {
    using enum SidePanel::eState;
    auto& panel =
        Spawn<SidePanel>(R"(<object><SidePanel m_OpenedPosition="300,0" m_HiddenPosition="-90,0,0"/></object>)");
    auto& listener = SpawnWith<PanelListener>();
    panel.RegisterObserver(&listener);

    panel.Toggle();
    RunFrames(5);
    // A toggle during the slide changes nothing, whereas the Hide after it takes over at once and
    // carries the panel to x = -90.
    panel.Toggle();
    EXPECT_EQ(panel.State(), OPENING);
    panel.Hide();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(panel.GetTransform().Position().x, -90);

    panel.Toggle();
    RunSeconds(1);
    // The opening that was cut short leaves no entry, so HIDDEN comes first. Toggling a hidden
    // panel ends in CLOSED, not in an open panel.
    EXPECT_EQ(listener.states, (std::vector{HIDDEN, CLOSED}));
}

TEST_F(PanelsTest, AScrollViewDragsCoastsClipsAndKeepsShortContentAtTheTop) {
    auto& view = Spawn<ScrollableView>(R"(<object>
        <BoxCollider size="100,200,1"/><ScrollableView m_ScrollingObject="List"/>
        <object name="List"><BoxCollider size="100,1000,1"/><MeshRenderer quad="100,1000"/></object></object>)");
    const SceneObject& list = view.Owner().Child(0);
    RunFrames();
    // The view is 200 high and centred on 0, so its bottom edge, handed to the list's material for
    // clipping, is -200 / 2 = -100.
    EXPECT_FLOAT_EQ(list.GetComponent<Renderer>()->SharedMaterial()->GetFloat("_PositionBottom"), -100);

    ASSERT_TRUE(view.OnTouchBegan({}));
    // The list's top starts at the view's top edge, 200 / 2 = 100, and still reads 100 right after
    // these two moves. It has left that edge only by the third move, with a frame in between.
    view.OnTouchMoved({.position = {0, 8}});
    view.OnTouchMoved({.position = {0, 33}});
    EXPECT_FLOAT_EQ(view.GetScrollingObjectTopOrLeft(), 100);
    RunFrames();
    view.OnTouchMoved({.position = {0, 53}});
    const float released = view.GetScrollingObjectTopOrLeft();
    EXPECT_GT(released, 100);
    view.OnTouchEnded({});
    RunSeconds(2);
    // After the release the list coasts on by about 110 units. The tolerance of 3 leaves room for
    // movement in frame steps.
    EXPECT_NEAR(view.GetScrollingObjectTopOrLeft() - released, 110, 3);

    // At 50 units the list is shorter than the 200 of the view, so it returns to the top and
    // further touches are refused. The mesh stays 1000 high, which shows that the collider gives
    // the length.
    list.GetComponent<BoxCollider>()->SetSize({100, 50, 1});
    RunFrames();
    EXPECT_NEAR(view.GetScrollingObjectTopOrLeft(), 100, 0.01f);
    EXPECT_FALSE(view.OnTouchBegan({}));
}

TEST_F(PanelsTest, AScalableBoxGrowsInWholeTiles) {
    auto& box = Spawn<ScalableBox>(R"(<object>
        <ScalableBox m_LeftPiece="Left" m_MiddlePiece="Middle" m_RightPiece="Right" m_ExpendAnchor="Middle/End"/>
        <object name="Left"><MeshRenderer quad="20,20"/></object>
        <object name="Middle"><MeshRenderer quad="10,20"/><object name="End" position="10,0,0"/></object>
        <object name="Right"><MeshRenderer quad="20,20"/></object></object>)");
    RunFrames();
    // The middle covers the content less 20, rounded up to whole tiles of 10: 100 leaves 80, or 8
    // tiles; 101 leaves 81, or 9 tiles; 10 leaves less than nothing, so no tile. One box serves
    // the three cases, so the last also checks shrinking.
    for (const auto& [content, capX] : {std::pair(100.0f, 80.0f), {101.0f, 90.0f}, {10.0f, 0.0f}}) {
        box.UpdateBoxSize(content);
        EXPECT_FLOAT_EQ(box.Owner().FindChild("Right")->GetTransform().Position().x, capX) << content;
    }
}

TEST_F(PanelsTest, ACanvasScreenCanStartWithNoControlSelected) {
    const std::string screen = R"(<object><EventSystem firstSelected="Button"/>%s
        <object name="Button"><RectTransform/><Selectable/></object></object>)";
    // The 2 is the length of the marker "%s". Each replace works on a copy, because both screens
    // are built from the same constant text.
    auto& kept = Spawn<EventSystem>(std::string(screen).replace(screen.find("%s"), 2, ""));
    EXPECT_EQ(kept.FirstSelected(), kept.Owner().FindChild("Button"));
    auto& cleared = Spawn<EventSystem>(std::string(screen).replace(screen.find("%s"), 2, "<InitializeFirstSelected/>"));
    EXPECT_EQ(cleared.FirstSelected(), nullptr);
}

} // namespace
