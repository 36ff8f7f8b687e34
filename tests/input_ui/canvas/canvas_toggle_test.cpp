/*
 * Drives the canvas toggles, switch, slider and button effects with a simulated finger, the
 * confirm key and direct calls, and checks which events they raise, in what order, and how they
 * look afterwards. Each test builds its own screen from XML, finds its controls by child path and
 * lets frames or seconds pass wherever a change needs time to show. Building the screen also
 * spawns the log that owns the tests' callbacks. The log gathers events as words in one list, so a
 * single comparison checks both what happened and the order of it.
 */
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_pressed_effects.h"
#include "input_ui/canvas/toggles/oui_slider.h"
#include "input_ui/canvas/toggles/oui_toggle_button.h"
#include "input_ui/canvas/toggles/oui_toggle_group.h"
#include "input_ui/canvas/toggles/oui_toggle_switch.h"
#include "input_ui/touch_test.h"

namespace {

using namespace OrvikStudios::OrvikUI;
using Words = std::vector<std::string>;

/// Writes down what the controls tell, as words.
class ControlLog : public Component {
public:
    // Presses, releases and value changes go into the same list, so their order against each other
    // is kept. A value change is written as the new value, On or Off.
    void Watch(OUIToggle& toggle) {
        toggle.AddPressed(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Pressed"); }));
        toggle.AddReleased(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Released"); }));
        toggle.AddValueChanged(
            OUIToggle::ValueCallback(this, [this](bool isOn) { heard.push_back(isOn ? "On" : "Off"); }));
    }

    // Drags go into the words and values into a list of their own, so a tap that only moves the
    // value leaves the words empty.
    void Watch(OUISlider& slider) {
        slider.AddDragStarted(
            OUISlider::DragCallback(this, [this](const PointerEventData&) { heard.push_back("DragStarted"); }));
        slider.AddDragEnded(
            OUISlider::DragCallback(this, [this](const PointerEventData&) { heard.push_back("DragEnded"); }));
        slider.AddValueUpdated(OUISlider::ValueCallback(this, [this](float value) { values.push_back(value); }));
    }

    // Hands over the words and leaves an empty list, so the next check sees only what came after
    // this one. The values are not touched; a test that wants them fresh clears them itself.
    Words Take() { return std::exchange(heard, {}); }

    Words heard;
    std::vector<float> values;
};

class CanvasToggleTest : public TouchTest {
protected:
    /// A canvas screen with its event system, holding what is given.
    SceneObject& SpawnScreen(const std::string& content) {
        // The text leaves the Canvas and Screen objects open and closes them after the content, so
        // whatever a test passes in becomes a child of the canvas. The event system finds the
        // canvas by a path that starts from its own object.
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
            <object name="Canvas"><UICanvas/><CanvasGroup/><OUICanvas/><RectTransform size="1024,768"/>)" +
                                    content + "</object></object>");
        RunFrames();
        m_Log = &SpawnWith<ControlLog>();
        return *screen.FindChild("Canvas");
    }

    // The extra text lands inside the still open OUIToggleButton tag, so it normally holds
    // attributes. It may also close that tag and open another component, which the final slash and
    // bracket then close.
    static std::string ToggleAt(const std::string& name, const std::string& x, const std::string& extra = "") {
        return R"(<object name=")" + name + R"(" position=")" + x + R"(,0,0"><RectTransform size="160,100"/>
            <UIImage/><OUIToggleButton targetGraphic="." )" +
               extra + "/></object>";
    }

    // Null until SpawnScreen has run, so a test builds its screen before it watches anything.
    ControlLog* m_Log = nullptr;
};

TEST_F(CanvasToggleTest, ATapPressesReleasesAndThenFlipsTheToggle) {
    SceneObject& canvas = SpawnScreen(ToggleAt("Toggle", "0"));
    auto& toggle = *canvas.FindChild("Toggle")->GetComponent<OUIToggleButton>();
    m_Log->Watch(toggle);

    m_Finger.Tap(At(toggle.Owner()));
    // With a finger the value changes last, after the release, so a handler of Released still
    // finds the old value.
    EXPECT_EQ(m_Log->Take(), (Words{"Pressed", "Released", "On"}));
    EXPECT_TRUE(toggle.IsOn());

    // A finger that slides off before it lifts presses but neither releases nor flips.
    const Vector2 centre = At(toggle.Owner());
    m_Finger.Down(centre);
    m_Finger.MoveTo(centre + Vector2(400.0f, 0.0f), 0.1f);
    m_Finger.Up();
    EXPECT_EQ(m_Log->Take(), (Words{"Pressed"}));
    // Still on from the first tap: the press alone changed nothing.
    EXPECT_TRUE(toggle.IsOn());

    // The confirm key flips the selected toggle, then releases it.
    OUIEventSystem::SetSelectedObject(&toggle.Owner());
    // Frames run between key down and key up, so the control sees them as two separate steps.
    InputFeed::PressKey(eKey::Submit);
    RunFrames();
    InputFeed::ReleaseKey(eKey::Submit);
    RunFrames();
    // The key flips on its way down and releases on its way up, so the value comes first here, the
    // reverse of a tap, and no Pressed is heard at all.
    EXPECT_EQ(m_Log->Take(), (Words{"Off", "Released"}));
}

TEST_F(CanvasToggleTest, AToggleButtonRestsInItsPressedColoursWhileOnAndLosesFocusAtOnce) {
    SceneObject& canvas = SpawnScreen(ToggleAt("Toggle", "0", R"(isOn="true")"));
    auto& toggle = *canvas.FindChild("Toggle")->GetComponent<OUIToggleButton>();
    // Gives the fade to the resting colour time to end, since the tint is compared exactly.
    RunSeconds(0.3f);
    const ColorBlock& colors = toggle.BackgroundColors();
    EXPECT_EQ(toggle.TargetGraphic()->Tint(), colors.pressedColor);

    // Focus highlights it; losing focus shows the resting colours of its value at once, without a fade.
    OUIEventSystem::SetSelectedObject(&toggle.Owner());
    RunSeconds(0.3f);
    EXPECT_EQ(toggle.TargetGraphic()->Tint(), colors.highlightedColor);
    OUIEventSystem::SetSelectedObject(nullptr);
    // No frame may run between the loss of focus and this check; with one, a short fade could pass
    // unnoticed.
    EXPECT_EQ(toggle.TargetGraphic()->Tint(), colors.pressedColor);

    toggle.SetIsOn(false);
    RunSeconds(0.3f);
    EXPECT_EQ(toggle.TargetGraphic()->Tint(), colors.normalColor);
}

TEST_F(CanvasToggleTest, AGroupKeepsOneChoiceAndTellsEachChangeOnce) {
    // Switching off is allowed here, so a tap on the active toggle may leave the group with no
    // choice. A is on before the group knows it.
    SceneObject& canvas = SpawnScreen(R"(<object name="Group"><OUIToggleGroup allowSwitchOff="true"/></object>)" +
                                      ToggleAt("A", "-200", R"(isOn="true")") + ToggleAt("B", "200"));
    auto& group = *canvas.FindChild("Group")->GetComponent<OUIToggleGroup>();
    auto& a = *canvas.FindChild("A")->GetComponent<OUIToggleButton>();
    auto& b = *canvas.FindChild("B")->GetComponent<OUIToggleButton>();
    std::vector<Toggle*> told;
    // The log serves only as the owner of the callback; the toggles themselves are gathered in the
    // local list.
    group.AddActiveToggleChanged(
        OUIToggleGroup::ToggleCallback(m_Log, [&told](Toggle* toggle) { told.push_back(toggle); }));
    group.AddToggle(&a);
    group.AddToggle(&b);
    // Adding a listed toggle again must not list it twice: three calls, two entries.
    group.AddToggle(&a);
    EXPECT_EQ(group.ListedToggles().size(), 2u);
    // A was on when it was added, so the group takes it as its choice without a tap.
    EXPECT_EQ(group.GetActiveToggle(), &a);

    m_Finger.Tap(At(b.Owner()));
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    // Two toggles changed, A to off and B to on, yet the group tells it once and names the new
    // choice.
    EXPECT_EQ(told, (std::vector<Toggle*>{&b}));

    m_Finger.Tap(At(b.Owner()));
    // The second tap on B leaves nothing on, which is told as a null toggle. A handler must expect
    // that.
    EXPECT_EQ(told, (std::vector<Toggle*>{&b, nullptr}));

    // Once removed, a toggle is no more the group's concern.
    group.RemoveToggle(&a);
    // If A were still listed, turning it on would be told as a third change.
    a.SetIsOn(true);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(CanvasToggleTest, AGroupThatMustKeepAChoiceRefusesToSwitchTheLastOneOff) {
    SceneObject& canvas =
        SpawnScreen(R"(<object name="Group"><ToggleGroup/></object>)" + ToggleAt("A", "-200", R"(group="../Group")") +
                    ToggleAt("B", "200", R"(group="../Group")"));
    RunFrames();
    auto& a = *canvas.FindChild("A")->GetComponent<Toggle>();
    auto& b = *canvas.FindChild("B")->GetComponent<Toggle>();
    // Neither toggle is written as on, and a toggle starts off by default, so the group itself has
    // turned on the first one.
    EXPECT_TRUE(a.IsOn());
    // This tap would leave no choice, so A stays on. The tap on B below is accepted because it
    // only moves the choice.
    m_Finger.Tap(At(a.Owner()));
    EXPECT_TRUE(a.IsOn());
    m_Finger.Tap(At(b.Owner()));
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
}

TEST_F(CanvasToggleTest, ASwitchSlidesItsKnobAndBlendsItsBackground) {
    // The knob is written at 0, between the anchors at -45 and 45, so finding it at the off anchor
    // shows that the switch placed it when it started.
    SceneObject& canvas = SpawnScreen(R"(<object name="Switch"><RectTransform size="180,90"/><OUIImage/>
        <object name="Off" position="-45,0,0"><RectTransform size="10,10"/></object>
        <object name="On" position="45,0,0"><RectTransform size="10,10"/></object>
        <object name="Knob" position="0,0,-0.1"><RectTransform size="80,80"/><OUIImage raycastTarget="false"/></object>
        <OUIToggleSwitch targetGraphic="." m_Background="." m_Foreground="Knob" m_StateIndicator="Knob" m_OffPositionAnchor="Off"
            m_OnPositionAnchor="On" m_AnimationDuration="0.2"/></object>)");
    auto& toggle = *canvas.FindChild("Switch")->GetComponent<OUIToggleSwitch>();
    SceneObject& knob = *canvas.FindChild("Switch/Knob");
    const float off = canvas.FindChild("Switch/Off")->GetTransform().Position().x;
    const float on = canvas.FindChild("Switch/On")->GetTransform().Position().x;
    EXPECT_FLOAT_EQ(knob.GetTransform().Position().x, off);
    auto* background = canvas.FindChild("Switch")->GetComponent<UIImage>();
    EXPECT_EQ(background->GetColor(), toggle.BackgroundColorInactive());

    m_Finger.Tap(At(toggle.Owner()));
    ASSERT_TRUE(toggle.IsOn());
    // Half of the 0.2 second animation. Only the bounds are checked, which leaves the shape of the
    // movement free.
    RunSeconds(0.1f);
    const float halfway = knob.GetTransform().Position().x;
    EXPECT_GT(halfway, off);
    EXPECT_LT(halfway, on);
    // Now 0.3 seconds have passed, more than the animation takes, so the knob must stand exactly
    // on its anchor.
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(knob.GetTransform().Position().x, on);
    EXPECT_EQ(background->GetColor(), toggle.BackgroundColorActive());
}

TEST_F(CanvasToggleTest, ASliderReportsDragsAndValues) {
    SceneObject& canvas = SpawnScreen(R"(<object name="Slider"><RectTransform size="400,60"/><UIImage/>
        <object name="Fill" position="0,0,-0.1"><RectTransform size="400,60"/><UIImage raycastTarget="false"/></object>
        <object name="Handle" position="0,0,-0.2"><RectTransform size="60,60"/><OUISliderHandle raycastTarget="false"/>
        </object><OUISlider targetGraphic="." fillRect="Fill" handleRect="Handle" m_Handle="Handle"/></object>)");
    auto& slider = *canvas.FindChild("Slider")->GetComponent<OUISlider>();
    m_Log->Watch(slider);
    SceneObject& handle = *canvas.FindChild("Slider/Handle");
    // The left end of the track: its centre less half of the 400 width. Handle positions are
    // measured from here.
    const float left = slider.GetTransform().Position().x - 200.0f;

    // A tap on the track moves the value without a drag.
    m_Finger.Tap(At(slider.Owner(), {100.0f, 0.0f}));
    EXPECT_TRUE(m_Log->Take().empty());
    ASSERT_EQ(m_Log->values.size(), 1u);
    EXPECT_NEAR(m_Log->values.back(), 0.75f, 0.01f);
    EXPECT_NEAR(handle.GetTransform().Position().x, left + 300.0f, 1.0f);
    EXPECT_NEAR(canvas.FindChild("Slider/Fill")->GetComponent<RectTransform>()->Size().x, 300.0f, 1.0f);

    // The drag ends 300 left of the centre, 100 beyond the end of the track, and the value stops
    // at 0.
    m_Finger.Drag(At(slider.Owner(), {-100.0f, 0.0f}), At(slider.Owner(), {-300.0f, 0.0f}), 0.2f);
    EXPECT_EQ(m_Log->Take(), (Words{"DragStarted", "DragEnded"}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_NEAR(handle.GetTransform().Position().x, left, 1.0f);

    // Set from code it tells while enabled, and not while disabled.
    m_Log->values.clear();
    slider.SetValue(0.5f);
    slider.SetEnabled(false);
    slider.SetValue(0.25f);
    EXPECT_EQ(m_Log->values, (std::vector<float>{0.5f}));

    const Sprite before = canvas.FindChild("Slider/Handle")->GetComponent<UIImage>()->GetSprite();
    // An empty sprite is ignored, and the handle keeps its texture.
    slider.SetHandleImage(Sprite{});
    EXPECT_EQ(canvas.FindChild("Slider/Handle")->GetComponent<UIImage>()->GetSprite().texture, before.texture);
}

TEST_F(CanvasToggleTest, EffectsTellTheValueATapGivesAndLightenOnlyBlackImages) {
    // The extra text closes the toggle's tag first and then opens the telemetry effect, so both
    // sit on the same object.
    SceneObject& canvas =
        SpawnScreen(ToggleAt("Toggle", "-200", R"(/><TelemetryButtonEffect m_EventName="Settings.Music"
        m_LogPressedEvent="true" m_LogReleasedEvent="true")") +
                    R"(
        <object name="Black" position="200,0,0"><RectTransform size="160,100"/><OUIImage color="#000000"/>
          <OUIButton targetGraphic="." navigation="None"/><PressedButtonEffect m_OUIImage="."/></object>
        <object name="White" position="200,200,0"><RectTransform size="160,100"/><OUIImage/>
          <OUIButton navigation="None"/><PressedButtonEffect m_OUIImage="."/></object>)");
    auto& telemetry = *canvas.FindChild("Toggle")->GetComponent<TelemetryButtonEffect>();
    SceneObject& toggle = *canvas.FindChild("Toggle");
    m_Finger.Down(At(toggle));
    // The finger is still down and the toggle still off, so the effect reports the value the tap
    // is about to give, not the present one. On the second press the toggle is on and the report
    // is False.
    EXPECT_EQ(telemetry.Parameters().at("Toggled"), "True");
    m_Finger.Up();
    EXPECT_TRUE(toggle.GetComponent<OUIToggle>()->IsOn());
    m_Finger.Down(At(toggle));
    EXPECT_EQ(telemetry.Parameters().at("Toggled"), "False");
    m_Finger.Up();

    auto* black = canvas.FindChild("Black")->GetComponent<OUIImage>();
    m_Finger.Down(At(black->Owner()));
    // The pressed black turns to a dark grey of 53 in each colour channel, and the release brings
    // back plain black.
    EXPECT_EQ(Color32::From(black->GetColor()), (Color32{53, 53, 53, 255}));
    m_Finger.Up();
    EXPECT_EQ(black->GetColor(), Color::BLACK);

    auto* white = canvas.FindChild("White")->GetComponent<OUIImage>();
    m_Finger.Down(At(white->Owner()));
    EXPECT_EQ(white->GetColor(), Color::WHITE);
    m_Finger.Up();
    EXPECT_EQ(white->GetColor(), Color::WHITE);
}

TEST_F(CanvasToggleTest, AnImageButtonWithoutAPressedPictureShowsNoneWhilePressedAndItsOwnAfterwards) {
    SceneObject& canvas = SpawnScreen(R"(<object name="Button"><RectTransform size="160,100"/>
        <OUIImage sprite="SpriteAtlases/Panels:Fill"/>
        <OUIButton targetGraphic="." navigation="None"/><PressedImageButtonEffect m_Image="."/></object>)");
    auto* image = canvas.FindChild("Button")->GetComponent<OUIImage>();
    const Sprite original = image->GetSprite();
    // Without a picture to begin with, the checks below could not tell hiding and restoring from
    // doing nothing.
    ASSERT_TRUE(original);
    m_Finger.Down(At(image->Owner()));
    EXPECT_FALSE(image->GetSprite());
    m_Finger.Up();
    EXPECT_EQ(image->GetSprite().texture, original.texture);
}

TEST_F(CanvasToggleTest, AShakeSleepsUntilWokenAndThenWobblesWhileItsButtonIsSelected) {
    SceneObject& canvas = SpawnScreen(R"(<object name="Button" position="100,50,0"><RectTransform size="160,100"/>
        <OUIImage/><OUIButton targetGraphic="."/>
        <ShakeButtonEffect m_InitialPosition="100,50,0" m_HorizontalShakeDistance="6"/></object>)");
    SceneObject& button = *canvas.FindChild("Button");
    auto& shake = *button.GetComponent<ShakeButtonEffect>();
    // The XML does not disable the effect; it starts asleep by itself and moves nothing until it
    // is enabled.
    EXPECT_FALSE(shake.IsEnabled());
    OUIEventSystem::SetSelectedObject(&button);
    RunFrames(3);
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(100, 50, 0));
    // Clears the selection, so that selecting the button again below is a real change which the
    // woken effect can notice.
    OUIEventSystem::SetSelectedObject(nullptr);

    shake.SetEnabled(true);
    OUIEventSystem::SetSelectedObject(&button);
    RunFrames();
    const Vector3 first = button.GetTransform().LocalPosition();
    // The first step goes the full distance to the right, 100 + 6 = 106. Only a horizontal
    // distance is set, so the height stays at 50.
    EXPECT_NEAR(first.x, 106.0f, 1.0f);
    EXPECT_NEAR(first.y, 50.0f, 1.0f);
    RunFrames(5);
    EXPECT_NE(button.GetTransform().LocalPosition(), first);
    OUIEventSystem::SetSelectedObject(nullptr);
    // The button is back at its initial position at once, with no frame run in between. Any
    // remaining offset would shift its place in the layout.
    EXPECT_EQ(button.GetTransform().LocalPosition(), Vector3(100, 50, 0));
}

} // namespace
