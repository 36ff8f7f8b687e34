/*
 * Drives buttons, toggles, a directional pad and a slider with a simulated finger, then checks
 * their look, their values and the events they send. Tests that check events attach a log before
 * the first touch and compare the full ordered list. Touch points are given as world points, and
 * an object from SpawnTouchable reaches 100 units to each side of its centre, so x = 50 hits one
 * at the origin and x = 300 misses it.
 */
#include "engine/text/text_renderer.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/toggle_button_group.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/scene_ui/ui_directional_button.h"
#include "input_ui/scene_ui/ui_slider.h"
#include "input_ui/scene_ui/ui_toggle_button.h"
#include "touch_test.h"

namespace {

using enum ButtonComponent::ButtonState;
using States = std::vector<ButtonComponent::ButtonState>;
using SceneControlsTest = TouchTest;

TEST_F(SceneControlsTest, TheRoundButtonLooksPressedAndFiresOnlyWhenLiftedOnIt) {
    auto& button = Spawn<UIButton>(R"(<object template="Prefabs/Common/RoundButton" let.Icon="Home"/>)");
    NotificationLog& log = Listen(button);
    // SpawnTouchable runs the first frame itself; after a plain Spawn the test has to do it before
    // touching the button.
    RunFrames();

    m_Finger.Down(AtWorld(0, 0));
    EXPECT_EQ(button.m_Sprite->CurrentSprite(), "HomeButtonPush");
    EXPECT_LT(button.GetTransform().LocalScale().x, 1.0f);
    // The finger is still down but off the button, so picture and scale must go back to rest
    // before it lifts.
    m_Finger.MoveTo(AtWorld(300, 0), 0);
    EXPECT_EQ(button.m_Sprite->CurrentSprite(), "HomeButton");
    EXPECT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    m_Finger.Up();
    // Leaving the button gives ButtonUp, and lifting outside it gives ButtonCancel. Take also
    // empties the log; otherwise the next list would begin with these three states.
    EXPECT_EQ(log.Take<UIButton::ButtonState>(), (States{ButtonDown, ButtonUp, ButtonCancel}));

    m_Finger.Down(AtWorld(0, 0));
    m_Finger.MoveTo(AtWorld(300, 0), 0);
    // Returning with the finger still down presses the button again, and a lift on it then fires.
    m_Finger.MoveTo(AtWorld(10, 0), 0);
    m_Finger.Up();
    EXPECT_EQ(log.Take<UIButton::ButtonState>(), (States{ButtonDown, ButtonUp, ButtonDown, ButtonFire}));
    EXPECT_TRUE(button.IsFired(button, ButtonFire));
    // The same number as a plain int is refused: the argument must hold the enum type itself, not
    // just an equal value.
    EXPECT_FALSE(button.IsFired(button, static_cast<int>(ButtonFire)));
}

TEST_F(SceneControlsTest, AFingerThatStraysPastTheThresholdCancelsThePress) {
    NotificationLog& log = Listen(SpawnTouchable<UIButton>(R"(<UIButton m_CancelThreshold="40"/>)"));
    // A move of exactly 40, the threshold, is already enough to cancel, though the finger is still
    // on the button. The cancel comes before ButtonUp here, while sliding off a button gives
    // ButtonUp first.
    m_Finger.Drag(AtWorld(0, 0), AtWorld(0, 0) + Vector2(40, 0), 0);
    EXPECT_EQ(log.Take<UIButton::ButtonState>(), (States{ButtonDown, ButtonCancel, ButtonUp}));
}

TEST_F(SceneControlsTest, AButtonHeldByTwoFingersFiresOnceWithTheLast) {
    NotificationLog& log = Listen(SpawnTouchable<UIButton>("<UIButton/>"));
    m_Finger.Down(AtWorld(0, 0));
    // The second finger comes and goes while the first is held. Its press adds a second
    // ButtonDown, but its lift adds nothing; only the last lift fires.
    Finger(*this, 1).Tap(AtWorld(20, 0));
    m_Finger.Up();
    EXPECT_EQ(log.Take<UIButton::ButtonState>(), (States{ButtonDown, ButtonDown, ButtonFire}));
}

TEST_F(SceneControlsTest, AnActionButtonChangesTheScreenAndTouchesWaitMeanwhile) {
    // The action key links the two scenes: the button in Home carries NEXT, which the flow maps to
    // the view STEP. All three files are provided before Launch, which starts from them.
    Provide("XML/TestFlow.xml", R"(<flow><action key="NEXT" view="STEP"/>
        <view key="HOME" name="Home"/><view key="STEP" name="Step"/></flow>)");
    Provide("Scenes/Step.xml", "<scene><object name='Step'><View/></object></scene>");
    Provide("Scenes/Home.xml", R"(<scene><object name="Home"><View/><object template="Prefabs/Common/RoundButton">
        <ActionUIButton replaces="UIButton" m_ActionKey="NEXT"/></object></object></scene>)");
    FlowManager& flow = FlowManager::Instance();
    flow.Launch("XML/TestFlow", "HOME");
    RunSeconds(0.5f);

    m_Finger.Tap(AtWorld(0, 0));
    // Dispatch is already off when the tap returns and comes back while frames run. Checking the
    // result of RunUntil makes a change of screen that never ends fail here.
    EXPECT_FALSE(TouchManager::Instance().IsHandlingTouches());
    EXPECT_TRUE(RunUntil([] { return TouchManager::Instance().IsHandlingTouches(); }));
    EXPECT_TRUE(flow.IsViewOnTheStack("STEP"));
}

TEST_F(SceneControlsTest, ALabelTakesThePressedColour) {
    // The only text renderer sits on the child, so the reference returned is the child's, while
    // the finger presses the collider of the parent.
    auto& label = SpawnTouchable<TextRenderer>(
        R"(<ColoredTextUIButton m_TextMesh="Label"/><object name="Label"><TextRenderer/></object>)");
    m_Finger.Down(AtWorld(0, 0));
    EXPECT_EQ(label.TextColor(), Color::BLACK);
    m_Finger.Up();
    EXPECT_EQ(label.TextColor(), Color::WHITE);
}

TEST_F(SceneControlsTest, AGroupKeepsExactlyTheTappedToggleOn) {
    // B starts off with the id 2 and lies at the origin, where the taps land; A lies 200 units to
    // the left.
    auto& group = Spawn<ToggleButtonGroup>(R"(<object name="Group"><ToggleButtonGroup m_ToggleBtnList="A,B"/>
        <object name="A" template="Prefabs/Common/RoundToggle" position="-200,0,0"/>
        <object name="B" template="Prefabs/Common/RoundToggle"><UIToggleButton m_UIButtonID="2" m_ButtonOn="false"/></object>
    </object>)");
    NotificationLog& log = Listen(group);
    const auto toggles = group.Owner().GetComponentsInChildren<UIToggleButton>();
    RunFrames();

    m_Finger.Down(AtWorld(0, 0));
    // The press already shows the picture of the state to come, while IsOn changes only with the
    // lift.
    EXPECT_EQ(toggles[1]->GetComponent<OrvikSprite>()->CurrentSprite(), "VoiceOnButton");
    EXPECT_FALSE(toggles[1]->IsOn());
    m_Finger.Up();
    // This tap lands on a toggle that is already on. It stays on, yet the group reports its id
    // again, hence {2, 2}.
    m_Finger.Tap(AtWorld(0, 0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(log.Take<int>(), (std::vector{2, 2}));
}

TEST_F(SceneControlsTest, TheDirectionalButtonHoldsTheSideUnderTheFinger) {
    using enum UIDirectionalButton::eDirection;
    // L and R have no collider of their own, so what their buttons hear has to come through the
    // pad.
    auto& pad = SpawnTouchable<UIDirectionalButton>(R"(<UIDirectionalButton m_ButtonLeft="L" m_ButtonRight="R"/>
        <object name="L"><UIButton/></object><object name="R"><UIButton/></object>)");
    NotificationLog& directions = Listen(pad);
    NotificationLog& left = Listen(*pad.Owner().GetComponentInChildren<UIButton>());
    m_Finger.Drag(AtWorld(-50, 0), AtWorld(50, 0));
    // The drag crosses the middle at x = 0, which changes LEFT to RIGHT, and the lift gives NONE.
    // The left button is cancelled, not fired, because the finger has left its side.
    EXPECT_EQ(directions.Take<UIDirectionalButton::eDirection>(), (std::vector{LEFT, RIGHT, NONE}));
    EXPECT_EQ(left.Take<UIButton::ButtonState>(), (States{ButtonDown, ButtonCancel}));
}

TEST_F(SceneControlsTest, TheSliderMapsItsThumbToAValueWithinItsBounds) {
    auto& slider =
        SpawnTouchable<UISlider>(R"(<UISlider m_MinBound="Min" m_MaxBound="Max" m_Slider="Thumb" m_MaxValue="10"/>
        <object name="Min" position="-100,0,0"/><object name="Max" position="100,0,0"/><object name="Thumb"/>)");
    m_Finger.Down(AtWorld(50, 0));
    // The thumb's share of the way between the bounds sets the value: (50 + 100) / 200 = 0.75,
    // times 10 is 7.5. A finger at 300 is held at the upper bound, ratio 1.
    EXPECT_NEAR(slider.CurrentValue(), 7.5f, 0.01f);
    m_Finger.MoveTo(AtWorld(300, 0));
    EXPECT_EQ(slider.Ratio(), 1.0f);
    // The other direction: 2.5 / 10 = 0.25 of the 200 units from -100 puts the thumb at -50.
    slider.SetCurrentValue(2.5f);
    EXPECT_NEAR(slider.Owner().FindChild("Thumb")->GetTransform().Position().x, -50.0f, 0.01f);
}

} // namespace
