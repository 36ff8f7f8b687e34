/*
 * Drives the film controls with simulated taps on a small canvas and checks what shows, what hides
 * and which actions are raised. SpawnControls builds the screen from a string of attributes and
 * leaves the screen and a fresh ActionLog in the fixture, so it has to come before TapPicture,
 * TapPause, SkipAlpha or a look at the counts. The tests then mix taps and direct calls with
 * RunSeconds, because fades and the hide delay need time to pass before their result can be read.
 */
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "input_ui/canvas/elements/graphic_fader.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/toggles/oui_slider.h"
#include "input_ui/touch_test.h"
#include "video/ui/video_player_control.h"
#include "video/ui/video_player_controls.h"

namespace {

using namespace OrvikStudios::Videos::UI;
using OrvikStudios::OrvikUI::GraphicFader;
using OrvikStudios::OrvikUI::OUISlider;

/// Counts the three actions of the controls.
class ActionLog : public Component {
public:
    // Each handler is added with this log as its owner, so a test can destroy the log's object and
    // go on with nobody listening.
    void Watch(VideoPlayerControls& controls) {
        controls.SkipAction.Add(this, [this] { ++skips; });
        controls.PauseAction.Add(this, [this] { ++pauses; });
        controls.ResumeAction.Add(this, [this] { ++resumes; });
    }

    int skips = 0;
    int pauses = 0;
    int resumes = 0;
};

Sprite Look(std::string_view name) {
    // The caller asserts that the sprites are valid before it compares their regions.
    Sprite sprite;
    ParseValue(std::string("SpriteAtlases/CanvasKit:") + std::string(name), sprite);
    return sprite;
}

class VideoPlayerControlsTest : public TouchTest {
protected:
    /// The picture's full-screen tap area under a skip and a pause button in the top corner and a slider at the foot,
    /// each with its fader.
    VideoPlayerControls& SpawnControls(const std::string& settings) {
        // The settings are pasted as raw attributes into the VideoPlayerControls element, so an
        // empty string leaves that component at its defaults. The picture has alpha 0: it cannot
        // be seen, yet it is there to take taps over the whole canvas.
        SceneObject& screen = Spawn(R"(<object name="Screen" layer="GUI">
            <object name="EventSystem"><OUIEventSystem m_Canvas="../Canvas"/></object>
            <object name="Canvas"><UICanvas/><CanvasGroup/><OUICanvas/><RectTransform size="1024,768"/>
              <object name="Picture"><RectTransform size="1024,768"/><UIImage color="1,1,1,0"/>
                <OUIButton targetGraphic="."/><VideoPlayerButton m_Button="."/></object>
              <object name="Skip" position="400,300,-1"><RectTransform size="120,120"/><UIImage/>
                <OUIButton targetGraphic="."/><GraphicFader m_TargetGraphics="." m_IsVisibleOnAwake="false"/>
                <VideoPlayerButton m_Button="." m_GraphicFader="."/></object>
              <object name="Pause" position="-400,300,-1"><RectTransform size="120,120"/><UIImage/>
                <OUIButton targetGraphic="."/><GraphicFader m_TargetGraphics="." m_IsVisibleOnAwake="false"/>
                <VideoPlayerButton m_Button="." m_GraphicFader="."/></object>
              <object template="Prefabs/UI/CanvasSlider" name="Slider" position="0,-300,-1">
                <GraphicFader m_TargetGraphics="Touch, Track, Fill, Knob" m_IsVisibleOnAwake="false"/>
                <VideoPlayerSlider m_Slider="." m_GraphicFader="."/></object>
              <object name="Controls"><VideoPlayerControls m_FullscreenButton="../Picture" m_SkipButton="../Skip"
                m_PauseButton="../Pause" m_VideoSlider="../Slider" )" +
                                    settings + R"(/></object>
            </object>
          </object>)");
        RunFrames();
        // Both pointers are set anew on each call, so a test that spawns controls several times
        // counts from zero each time.
        m_Screen = &screen;
        auto& controls = *screen.FindChild("Canvas/Controls")->GetComponent<VideoPlayerControls>();
        m_Log = &SpawnWith<ActionLog>();
        m_Log->Watch(controls);
        return controls;
    }

    // The offset keeps the tap clear of the rest: the buttons stand at a height of 300 and the
    // slider's centre at -300, so -200 meets the picture alone.
    void TapPicture() { m_Finger.Tap(At(*m_Screen->FindChild("Canvas/Picture"), {0, -200})); }
    void TapPause() { m_Finger.Tap(At(*m_Screen->FindChild("Canvas/Pause"))); }
    // Reads the skip button's fader, where 1 is fully shown and 0 fully hidden.
    [[nodiscard]] float SkipAlpha() const {
        return m_Screen->FindChild("Canvas/Skip")->GetComponent<GraphicFader>()->GetAlpha();
    }

    SceneObject* m_Screen = nullptr;
    ActionLog* m_Log = nullptr;
};

TEST_F(VideoPlayerControlsTest, AFirstTapShowsTheControlsASecondSkipsAndTheyHideAfterTheDelay) {
    VideoPlayerControls& controls = SpawnControls(R"(m_IsFullscreenButtonEnabled="true" m_IsSkipButtonEnabled="true")");
    // With the controls hidden a tap on the picture shows them and raises no skip; the same tap
    // counts as a skip once they are up.
    TapPicture();
    EXPECT_TRUE(controls.AreControlsVisible());
    EXPECT_EQ(m_Log->skips, 0);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(SkipAlpha(), 1.0f);

    TapPicture();
    EXPECT_EQ(m_Log->skips, 1);

    // No hide delay is given here, so the default one has to run out, and the fade after it
    // finish, within these 3 seconds.
    RunSeconds(3.0f);
    EXPECT_FALSE(controls.AreControlsVisible());
    EXPECT_FLOAT_EQ(SkipAlpha(), 0.0f);
    // Hidden again, so the next tap only shows them.
    TapPicture();
    EXPECT_TRUE(controls.AreControlsVisible());
    EXPECT_EQ(m_Log->skips, 1);
}

TEST_F(VideoPlayerControlsTest, WhatATapOnThePictureDoesFollowsTheEnabledControls) {
    struct Case {
        const char* settings;
        int skipsAfterTwoTaps;
        bool isShown;
    };
    // With the full-screen button alone there is nothing to show first, so each tap skips at once:
    // two taps, two skips. With a skip button, pause button or slider but no full-screen button,
    // the first tap shows the controls and the second does nothing more. With nothing enabled,
    // taps have no effect.
    const Case cases[] = {
        {R"(m_IsFullscreenButtonEnabled="true")", 2, false},
        {"", 0, false},
        {R"(m_IsSkipButtonEnabled="true")", 0, true},
        {R"(m_IsPauseButtonEnabled="true" m_AutoHideDelay="0")", 0, true},
        {R"(m_IsVideoSliderEnabled="true")", 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.settings);
        VideoPlayerControls& controls = SpawnControls(test.settings);
        TapPicture();
        TapPicture();
        EXPECT_EQ(m_Log->skips, test.skipsAfterTwoTaps);
        EXPECT_EQ(controls.AreControlsVisible(), test.isShown);
        // Each case spawns its screen in the same place, so the old one goes first and the next
        // taps can reach the current controls alone.
        Destroy(m_Screen);
        RunFrames();
    }
}

TEST_F(VideoPlayerControlsTest, TheSliderFollowsTheFilmQuietlyAndFadesInOnlyWhenOffered) {
    VideoPlayerControls& controls = SpawnControls(R"(m_IsVideoSliderEnabled="true")");
    SceneObject& slider = *m_Screen->FindChild("Canvas/Slider");
    std::vector<float> reported;
    // Listening starts before the ratio is set, or the empty list below would prove nothing: a
    // position that comes from the film must not be reported as if the user had dragged the
    // slider.
    controls.VideoSlider().ValueUpdated().Add(m_Log, [&reported](float value) { reported.push_back(value); });
    controls.SetSliderRatio(0.25f);
    EXPECT_FLOAT_EQ(slider.GetComponent<OUISlider>()->Value(), 0.25f);
    EXPECT_TRUE(reported.empty());

    controls.Show();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(slider.GetComponent<GraphicFader>()->GetAlpha(), 1.0f);
    controls.Hide();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(slider.GetComponent<GraphicFader>()->GetAlpha(), 0.0f);
}

TEST_F(VideoPlayerControlsTest, ControlsThatStayNeverHideAndADelayedShowGivesWayToATap) {
    VideoPlayerControls& controls = SpawnControls(R"(m_IsSkipButtonEnabled="true" m_AutoHideDelay="0")");
    // The show is due at 2 seconds. The tap at 1 second brings it forward, and after the Hide the
    // test runs on to 3 seconds, past the time when a show still pending would have brought the
    // controls back.
    controls.Show(2.0f);
    RunSeconds(1.0f);
    EXPECT_FALSE(controls.AreControlsVisible());
    TapPicture();
    EXPECT_TRUE(controls.AreControlsVisible());
    controls.Hide();
    // The delayed show was cancelled by the tap.
    RunSeconds(2.0f);
    EXPECT_FALSE(controls.AreControlsVisible());

    // A hide delay of 0 means no countdown at all, not an immediate hide, so the controls are
    // still up after 10 seconds.
    controls.Show();
    RunSeconds(10.0f);
    EXPECT_TRUE(controls.AreControlsVisible());
    // A drag on a slider pauses and resumes the countdown; one that never ran must not start and hide them.
    controls.PauseHideDelayTimer();
    controls.ResumeHideDelayTimer();
    RunSeconds(1.0f);
    EXPECT_TRUE(controls.AreControlsVisible());
}

TEST_F(VideoPlayerControlsTest, AResumedCountdownThatHadFinishedRunsItsWholeLengthAgain) {
    // The first countdown of 2 seconds is over by 2.5. The second show is paused at once, so 5
    // seconds pass without a hide. After the resume the controls are still up at 1.5 seconds and
    // gone at 2.5, which shows that the full 2 seconds ran again.
    VideoPlayerControls& controls = SpawnControls(R"(m_IsSkipButtonEnabled="true" m_AutoHideDelay="2")");
    controls.Show();
    RunSeconds(2.5f);
    EXPECT_FALSE(controls.AreControlsVisible());
    controls.Show();
    controls.PauseHideDelayTimer();
    RunSeconds(5.0f);
    EXPECT_TRUE(controls.AreControlsVisible());
    controls.ResumeHideDelayTimer();
    RunSeconds(1.5f);
    EXPECT_TRUE(controls.AreControlsVisible());
    RunSeconds(1.0f);
    EXPECT_FALSE(controls.AreControlsVisible());
}

TEST_F(VideoPlayerControlsTest, ThePauseButtonFlipsItsLookAndStateOnEveryRelease) {
    VideoPlayerControls& controls = SpawnControls(R"(m_IsPauseButtonEnabled="true" m_AutoHideDelay="0")");
    const Sprite pause = Look("SliderKnob");
    const Sprite play = Look("SwitchKnob");
    ASSERT_TRUE(pause && play);
    // The button shows what the next press will do: the pause look while the film runs, the play
    // look while it is paused.
    controls.SetPauseButtonIdleSprite(pause);
    controls.SetPlayButtonIdleSprite(play);
    controls.Show();
    RunSeconds(0.5f);
    const UIImage& image = *m_Screen->FindChild("Canvas/Pause")->GetComponent<UIImage>();
    EXPECT_EQ(image.GetSprite().region, pause.region);

    // The first tap pauses and the second resumes, so the log ends with one of each and the image
    // is back at its first look.
    TapPause();
    EXPECT_TRUE(controls.IsPaused());
    EXPECT_EQ(image.GetSprite().region, play.region);
    TapPause();
    EXPECT_FALSE(controls.IsPaused());
    EXPECT_EQ(image.GetSprite().region, pause.region);
    EXPECT_EQ(m_Log->pauses, 1);
    EXPECT_EQ(m_Log->resumes, 1);

    // Nobody listening: the look and the state flip all the same.
    Destroy(&m_Log->Owner());
    // The log is gone by now, so the checks from here on read the controls and the image and leave
    // m_Log alone.
    TapPause();
    EXPECT_TRUE(controls.IsPaused());
    EXPECT_EQ(image.GetSprite().region, play.region);
}

} // namespace
