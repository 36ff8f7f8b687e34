/*
 * Drives a canvas button with a simulated finger and simulated keys, and compares the words its
 * events leave in a log with an expected sequence. The fixture spawns the screen from markup, runs
 * frames, then attaches the log, so what is heard starts after the button is set up. Taking the
 * log also empties it, which lets one test make several gestures and judge them one by one. The
 * last tests leave gestures aside and check the style mask, the inch-to-pixel conversion and the
 * button effects read from JSON.
 */
#include "engine/input/input.h"
#include "engine/platform/device_facts.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/touch_test.h"

namespace {

using namespace OrvikStudios::OrvikUI;

/// Writes down each event of a button as a word.
class ButtonLog : public Component {
public:
    void Watch(OUIButton& button) {
        button.AddSelected(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Selected"); }));
        button.AddPressed(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Pressed"); }));
        button.AddReleased(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Released"); }));
        button.AddDeselected(IOUIButton::ButtonCallback(this, [this](IOUIButton&) { heard.push_back("Deselected"); }));
    }

    // Returns the words heard so far and leaves the list empty, so the next call reports only what
    // came after this one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

using Words = std::vector<std::string>;

// SpawnButton must run before m_Log is used, since it is null until then.
class CanvasButtonTest : public TouchTest {
protected:
    /// A canvas screen with its event system and one button of 200 by 100 units in the middle.
    OUIButton& SpawnButton(const std::string& buttonEnd = "/>") {
        // The button's tag is left open for buttonEnd to finish: either the default "/>" or a text
        // that opens the tag, adds children and closes OUIButton itself. The label is no raycast
        // target, so a touch on it goes to the button's image.
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
            <object name="Canvas"><UICanvas/><CanvasGroup/><OUICanvas/><RectTransform size="1024,768"/>
              <object name="Button"><RectTransform size="200,100"/><UIImage/>
                <OUIButton targetGraphic="." m_Text="Label" m_DefaultStyleMask="Background")" +
                                    buttonEnd + R"(
                <object name="Label" position="0,0,-0.1"><RectTransform size="180,80"/>
                  <OUIText text="Go" raycastTarget="false"/></object>
              </object>
            </object>
          </object>)");
        RunFrames();
        m_Log = &SpawnWith<ButtonLog>();
        OUIButton& button = *screen.FindChild("Canvas/Button")->GetComponent<OUIButton>();
        m_Log->Watch(button);
        return button;
    }

    ButtonLog* m_Log = nullptr;
};

TEST_F(CanvasButtonTest, ATapGivesItsFourEventsInOrderAndOneRelease) {
    OUIButton& button = SpawnButton();
    m_Finger.Tap(At(button.Owner()));
    EXPECT_EQ(m_Log->Take(), (Words{"Selected", "Pressed", "Released", "Deselected"}));

    // A tap beside it reaches nothing.
    m_Finger.Tap(At(button.Owner(), {150, 0}));
    // The button reaches 100 units to each side of its centre, so an offset of 150 is past its
    // edge.
    EXPECT_TRUE(m_Log->Take().empty());
}

TEST_F(CanvasButtonTest, APressThatBecameADragIsReleasedOnlyWithTheClick) {
    OUIButton& button = SpawnButton();
    const int threshold = EventSystem::Current()->PixelDragThreshold();
    ASSERT_GT(threshold, 0);
    const Vector2 centre = At(button.Owner());
    m_Finger.Down(centre);
    // Two pixels more than the threshold make this a drag, while the finger still ends over the
    // button.
    m_Finger.MoveTo(centre + Vector2(static_cast<float>(threshold) + 2.0f, 0.0f), 0.1f);
    m_Finger.Up();
    // Still over the button, so the click comes, and the release with it: once.
    EXPECT_EQ(m_Log->Take(), (Words{"Selected", "Pressed", "Released", "Deselected"}));

    m_Finger.Down(centre);
    m_Finger.MoveTo(centre + Vector2(400.0f, 0.0f), 0.1f);
    m_Finger.Up();
    // The finger was lifted far outside the button, so no click comes and Released is missing, yet
    // the selection still ends.
    EXPECT_EQ(m_Log->Take(), (Words{"Selected", "Pressed", "Deselected"}));
}

TEST_F(CanvasButtonTest, ANonInteractableButtonSaysNothingAndKeepsItsColours) {
    OUIButton& button = SpawnButton();
    button.SetInteractable(false);
    // Gives a colour change caused by the switch time to finish, so that the tint stored next is a
    // settled one to compare with after the tap.
    RunSeconds(0.3f);
    const Color tint = button.TargetGraphic()->Tint();
    m_Finger.Tap(At(button.Owner()));
    EXPECT_TRUE(m_Log->Take().empty());
    EXPECT_EQ(button.TargetGraphic()->Tint(), tint);

    button.SetInteractable(true);
    m_Finger.Tap(At(button.Owner()));
    EXPECT_EQ(m_Log->Take(), (Words{"Selected", "Pressed", "Released", "Deselected"}));
}

TEST_F(CanvasButtonTest, TheConfirmKeyReleasesTheSelectedButtonWithoutAPress) {
    OUIButton& button = SpawnButton();
    OUIEventSystem::SetSelectedObject(&button.Owner());
    // Selecting from code is an event of its own. Taking it here leaves only the key's effect for
    // the last check.
    EXPECT_EQ(m_Log->Take(), (Words{"Selected"}));
    InputFeed::PressKey(eKey::Submit);
    RunFrames();
    InputFeed::ReleaseKey(eKey::Submit);
    RunFrames();
    EXPECT_EQ(m_Log->Take(), (Words{"Released"}));
}

TEST_F(CanvasButtonTest, AHandlerAddedTwiceRunsTwiceAndRemovingTakesOneAway) {
    OUIButton& button = SpawnButton();
    int count = 0;
    // The same callback object is used to add and to remove, so removal can find its match. One of
    // two entries goes, and the second tap brings the count from 2 to 3.
    const IOUIButton::ButtonCallback handler(m_Log, [&count](IOUIButton&) { ++count; });
    button.AddReleased(handler);
    button.AddReleased(handler);
    m_Finger.Tap(At(button.Owner()));
    EXPECT_EQ(count, 2);
    button.RemoveReleased(handler);
    m_Finger.Tap(At(button.Owner()));
    EXPECT_EQ(count, 3);
}

TEST_F(CanvasButtonTest, TheStyleMaskIsResolvedOnceForTheDesktopsPlatform) {
    // Key 11 is listed twice: the first pair, Text, wins over the later Background and over the
    // button's m_DefaultStyleMask.
    OUIButton& button = SpawnButton(R"(><m_PlatformSpecificStyleMasks><pair key="11" value="Text"/>
                                      <pair key="11" value="Background"/></m_PlatformSpecificStyleMasks></OUIButton>)");
    EXPECT_EQ(PlatformUtility::GetTargetPlatform(), 11);
    EXPECT_EQ(button.ActiveStyleMask(), eStyleMask::Text);
}

TEST_F(CanvasButtonTest, TheDragThresholdIsHalfAnInchOfTheCanvasCamerasView) {
    // With a dpi of zero the screen's height in inches is worked out from UNKNOWN_DPI instead.
    DeviceFacts::Current().dpi = 0.0f;
    const float screenInches = static_cast<float>(Screen::Height()) / OUIEventSystem::UNKNOWN_DPI;
    EXPECT_EQ(OUIEventSystem::InchesToPixels(384.0f, 0.5f), static_cast<int>(384.0f * 0.5f / screenInches));
    // This dpi makes the screen 6 inches high, so half an inch of a view 384 high is 384 * 0.5 / 6
    // = 32. For a view 5 high it is about 0.42, which is cut down to 0.
    DeviceFacts::Current().dpi = static_cast<float>(Screen::Height()) / 6.0f;
    EXPECT_EQ(OUIEventSystem::InchesToPixels(384.0f, 0.5f), 32);
    EXPECT_EQ(OUIEventSystem::InchesToPixels(5.0f, 0.5f), 0);
}

TEST_F(CanvasButtonTest, TheButtonEffectsSectionIsReadFromTheConfiguration) {
    auto configuration = Assets::Create<OrvikUIConfiguration>();
    configuration->LoadFromJsonString(
        R"({"ButtonEffects": {"Play": {"FlowAction": "GO_PLAY", "UseAgeGate": true}, "Odd": {"UseAgeGate": "yes"},
            "Plain": 3, "": {"FlowAction": "NONE"}}})");
    const auto& settings = configuration->ButtonEffectsSettings();
    // Four entries are given, but the one with an empty name is left out.
    ASSERT_EQ(settings.size(), 3u);
    bool usesGate = false;
    settings.at("Play").UseAgeGate(usesGate);
    EXPECT_TRUE(usesGate);
    EXPECT_EQ(settings.at("Play").FlowAction(), "GO_PLAY");
    // The flag goes in holding true from "Play" and must still be true after an entry whose
    // UseAgeGate is a string.
    settings.at("Odd").UseAgeGate(usesGate);
    EXPECT_TRUE(usesGate);
    // An entry that is a number instead of an object is still listed, with an empty action.
    EXPECT_TRUE(settings.at("Plain").FlowAction().empty());

    // A text without the section keeps the three earlier entries, whereas a section of the wrong
    // kind, here an array, clears them.
    configuration->LoadFromJsonString(R"({"Other": 1})");
    EXPECT_EQ(configuration->ButtonEffectsSettings().size(), 3u);
    configuration->LoadFromJsonString(R"({"ButtonEffects": [1, 2]})");
    EXPECT_TRUE(configuration->ButtonEffectsSettings().empty());
}

} // namespace
