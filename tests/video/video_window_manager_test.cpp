/*
 * Plays sign-language clips in the narrator's window, through a narrator line or by a direct call,
 * and checks when the window shows, hides and raises its events. Tests that need a clip install it
 * before they first ask for Window, because the starting value of the setting depends on what is
 * installed. WindowLog counts the start and end events, and the waits watch its counts. The last
 * tests turn to what else the setting changes: the narrators' pauses, the activities on offer and
 * the place of the next button.
 */
#include "video/sign_language/video_window_manager.h"

#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/sign_language_window.h"
#include "audio/narrators/vo_controller.h"
#include "engine/platform/files.h"
#include "engine/render/sprite_renderer.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/generic_functions.h"
#include "input_ui/scene_ui/auto_position_next_button.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"
#include "support/test_films.h"
#include "video/sign_language/lumagala_asl_video_player.h"

#include <fmt/format.h>

namespace {

// Serves both as the key of a narrator line and as the name of its clip, since the window finds
// the clip by the key of the line.
constexpr const char* MAP_LINE = "TDWLG_WorldMap_Intro";

/// Counts what the window raises, and whether it was hidden when its end was heard.
struct WindowLog : Referable {
    explicit WindowLog(VideoWindowManager& window) : window(window) {
        // The callbacks are kept as members so that they can be added by Listen or handed to
        // LoadAndPlayVideo.
        onStart = Callback<>(this, [this] { ++starts; });
        // The renderer is read while the event is being raised, as a look afterwards could not
        // tell whether the hiding came before or after it. The explicit this picks the member,
        // because plain window would name the constructor's parameter, which the lambda does not
        // capture.
        onComplete = Callback<>(this, [this] {
            ++completions;
            wasHiddenAtCompletion = !this->window.VideoPlayer()->VideoSpriteRenderer()->IsEnabled();
        });
    }

    // For clips that a narrator line starts, where the test makes no call of its own that could
    // take the callbacks.
    void Listen() {
        window.OnVideoStart().Add(onStart);
        window.OnVideoComplete().Add(onComplete);
    }

    VideoWindowManager& window;
    Callback<> onStart;
    Callback<> onComplete;
    int starts = 0;
    int completions = 0;
    bool wasHiddenAtCompletion = false;
};

class VideoWindowManagerTest : public EngineTest {
protected:
    /// A silent clip of that length under the narrator key, as an installer of clips would add it.
    void InstallClip(const std::string& key, double seconds = 1.0) {
        // Two files go in: the clip, and under the bare key a resource that points to it. The key
        // leads to the resource, which leads to the clip.
        Provide(fmt::format("Videos/Clips/{}.mp4", key), Files::ReadBytes(TestFilms::Silent("teal", seconds)));
        Provide(fmt::format("Videos/{}.xml", key),
                fmt::format(R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/Clips/{}"/>)", key));
    }

    VideoWindowManager& Window() {
        // Asks for the audio manager first, so that it exists by the time the window manager is
        // used.
        AudioManager::Instance();
        return VideoWindowManager::Instance();
    }

    [[nodiscard]] static bool IsShown(VideoWindowManager& window) {
        // The window is seen when both the picture's renderer and the frame object are on, so a
        // false answer means that at least one of them is off.
        return window.VideoPlayer()->VideoSpriteRenderer()->IsEnabled() &&
               window.VideoPlayer()->FrameObject()->IsActiveSelf();
    }
};

TEST_F(VideoWindowManagerTest, TheSettingStartsOnOnlyWhereClipsAreInstalledAndIsSavedWhenSwitched) {
    EXPECT_FALSE(Window().UseVideoWindow());

    InstallClip(MAP_LINE);
    Restart();
    EXPECT_TRUE(Window().UseVideoWindow());
    // The clip is still installed at the next start, which would turn the setting on by itself;
    // the saved choice has to win over that.
    Window().EnableVideoWindow(false);
    Restart();
    EXPECT_FALSE(Window().UseVideoWindow());
}

TEST_F(VideoWindowManagerTest, ANarratorLineShowsItsClipWhichHidesBeforeItsEndIsHeard) {
    InstallClip(MAP_LINE);
    Restart();
    VideoWindowManager& window = Window();
    WindowLog log(window);
    log.Listen();
    EXPECT_FALSE(IsShown(window));

    // The window is not called here: playing the line is enough to bring up its clip, and the
    // events reach the log through Listen.
    VOController::Instance().PlayVO(VOController::sVOInfo(MAP_LINE));
    ASSERT_TRUE(RunUntil([&] { return log.starts > 0; }, 2.0f));
    EXPECT_TRUE(window.IsVideoPlaying());
    EXPECT_TRUE(IsShown(window));

    ASSERT_TRUE(RunUntil([&] { return log.completions > 0; }, 3.0f));
    EXPECT_TRUE(log.wasHiddenAtCompletion);
    EXPECT_FALSE(IsShown(window));
    EXPECT_FALSE(window.IsVideoPlaying());
    // One more second with nothing playing would bring out an event raised twice.
    RunSeconds(1.0f);
    EXPECT_EQ(log.completions, 1);
    EXPECT_EQ(log.starts, 1);
}

TEST_F(VideoWindowManagerTest, WithTheSettingOffLinesShowNothing) {
    InstallClip(MAP_LINE);
    Restart();
    VideoWindowManager& window = Window();
    // The installed clip would have turned the setting on, so it is switched off by hand.
    window.SetUseVideoWindow(false);
    VOController::Instance().PlayVO(VOController::sVOInfo(MAP_LINE));
    RunSeconds(0.5f);
    EXPECT_FALSE(window.IsVideoPlaying());
    EXPECT_FALSE(IsShown(window));
}

TEST_F(VideoWindowManagerTest, ALineWithoutAClipPlaysNothingAndKeepsNoCallbacks) {
    VideoWindowManager& window = Window();
    WindowLog log(window);
    EXPECT_FALSE(VideoWindowManager::HasASLVideo(MAP_LINE));
    EXPECT_FALSE(window.LoadAndPlayVideo(MAP_LINE, log.onStart, log.onComplete));
    // A refused call must leave no callbacks behind, or they would be raised by the next clip that
    // does play.
    EXPECT_EQ(window.OnVideoStart().HandlerCount(), 0);
    EXPECT_EQ(window.OnVideoComplete().HandlerCount(), 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown(window));
}

TEST_F(VideoWindowManagerTest, APlayerTemplateWithoutItsPlayerSaysSoAndLinesPlayNothing) {
    // Puts a template without a player in place of the usual one. It has to be there before Window
    // is first called, since that is when the player is made and the error reported.
    Provide("Prefabs/VideoPlayer/ASLVideoPlayer.xml", R"(<object name="ASLVideoPlayer"/>)");
    InstallClip(MAP_LINE);
    VideoWindowManager& window = Window();
    EXPECT_TRUE(
        TakeError("the sign-language player \"Prefabs/VideoPlayer/ASLVideoPlayer\" has no LumagalaASLVideoPlayer"));
    EXPECT_EQ(window.VideoPlayer(), nullptr);
    // The clip is installed, so the refusal comes from the missing player.
    EXPECT_FALSE(window.LoadAndPlayVideo(MAP_LINE, {}, {}));
}

TEST_F(VideoWindowManagerTest, AClipThatCannotPlayHidesTheWindowAndEndsAsIfPlayed) {
    Provide("Videos/Broken.xml",
            R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Source="Url" m_Url="no/such/film.mp4"/>)");
    Restart();
    VideoWindowManager& window = Window();
    WindowLog log(window);
    // The resource itself exists, so the call is accepted, and the failure comes later, when its
    // source cannot be opened. The end is still raised, without a start before it, so that whoever
    // waits for the clip can go on.
    ASSERT_TRUE(window.LoadAndPlayVideo("Broken", log.onStart, log.onComplete));
    ASSERT_TRUE(RunUntil([&] { return log.completions > 0; }, 2.0f));
    EXPECT_EQ(log.starts, 0);
    EXPECT_TRUE(log.wasHiddenAtCompletion);
    EXPECT_FALSE(window.IsVideoPlaying());
}

TEST_F(VideoWindowManagerTest, StopHidesAtOnceAndRaisesNothing) {
    InstallClip(MAP_LINE);
    Restart();
    VideoWindowManager& window = Window();
    WindowLog log(window);
    ASSERT_TRUE(window.LoadAndPlayVideo(MAP_LINE, log.onStart, log.onComplete));
    ASSERT_TRUE(RunUntil([&] { return log.starts > 0; }, 2.0f));
    window.Stop();
    // Read with no frame run in between, so the hiding has to happen within Stop itself.
    EXPECT_FALSE(IsShown(window));
    EXPECT_FALSE(window.IsVideoPlaying());
    // The clip lasts 1 second, so its natural end would fall within this wait.
    RunSeconds(2.0f);
    EXPECT_EQ(log.completions, 0);
}

TEST_F(VideoWindowManagerTest, ASecondLineReplacesTheFirstClipAndEachEventComesOnce) {
    // The first clip lasts 2 seconds and the second 1, so the second ends while the first would
    // still be running.
    InstallClip(MAP_LINE, 2.0);
    InstallClip("TDWLG_WorldMap_Intro02");
    Restart();
    VideoWindowManager& window = Window();
    WindowLog log(window);
    ASSERT_TRUE(window.LoadAndPlayVideo(MAP_LINE, log.onStart, log.onComplete));
    RunFrames();
    // The same callbacks are handed over a second time; if the first pair stayed attached, each
    // event would be counted twice.
    ASSERT_TRUE(window.LoadAndPlayVideo("TDWLG_WorldMap_Intro02", log.onStart, log.onComplete));
    ASSERT_TRUE(RunUntil([&] { return log.completions > 0; }, 3.0f));
    // Runs on past the time when the first clip would have ended, to show that it raises no
    // completion of its own.
    RunSeconds(2.0f);
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(log.completions, 1);
}

TEST_F(VideoWindowManagerTest, AStoppedClipStaysStoppedThroughALossOfFocusAndAPlayingOnePausesForIt) {
    InstallClip(MAP_LINE, 2.0);
    Restart();
    VideoWindowManager& window = Window();
    OrvikStudios::Videos::LumagalaASLVideoPlayer& player = *window.VideoPlayer();
    // No clip has been asked for yet, so the return of focus has nothing to resume and must not
    // start the player or leave it paused.
    App().SetFocus(false);
    App().SetFocus(true);
    RunFrames(3);
    EXPECT_FALSE(player.VideoPlaying());
    EXPECT_FALSE(player.IsPaused());

    ASSERT_TRUE(window.LoadAndPlayVideo(MAP_LINE));
    ASSERT_TRUE(RunUntil([&] { return player.VideoPlaying(); }, 2.0f));
    // This time a clip is playing: losing focus pauses it and regaining focus sets it going again
    // without a call from the test.
    App().SetFocus(false);
    RunFrames();
    EXPECT_TRUE(player.IsPaused());
    App().SetFocus(true);
    RunFrames();
    EXPECT_TRUE(player.VideoPlaying());
}

TEST_F(VideoWindowManagerTest, TheNarratorsWaitLongerBetweenLinesOnlyWhileTheWindowIsOn) {
    VideoWindowManager& window = Window();
    VOController& narrator = VOController::Instance();
    BakingVOController& recipeNarrator = BakingVOController::Instance();
    const float usual = narrator.DelayBetweenVOs();

    window.SetUseVideoWindow(true);
    // The window is on, so the 5 seconds are added although the argument is false.
    GenericFunctions::SetVODelayForASL(false);
    EXPECT_FLOAT_EQ(narrator.DelayBetweenVOs(), usual + 5.0f);
    EXPECT_FLOAT_EQ(recipeNarrator.AdditionalDelayBetweenVOs(), 5.0f);

    window.SetUseVideoWindow(false);
    // Now the window is off and the argument alone asks for the longer pause. The 5 seconds from
    // the first call are still in place and are not added again, so the pause stays at the usual
    // length plus 5.
    GenericFunctions::SetVODelayForASL(true);
    EXPECT_FLOAT_EQ(narrator.DelayBetweenVOs(), usual + 5.0f);
    GenericFunctions::SetVODelayForASL(false);
    EXPECT_FLOAT_EQ(narrator.DelayBetweenVOs(), usual);
    EXPECT_FLOAT_EQ(recipeNarrator.AdditionalDelayBetweenVOs(), 0.0f);
    GenericFunctions::SetVODelayForASL(false);
    EXPECT_FLOAT_EQ(narrator.DelayBetweenVOs(), 0.0f);
}

TEST_F(VideoWindowManagerTest, TheMusicStageIsWishedForOnlyWhileTheWindowIsOff) {
    using WorldMap::eMiniGameId;
    const auto hasMusic = [] {
        // The list is fetched at each call, because the setting changes between the checks.
        const auto activities = GameEnums::RetrieveWishableActivities();
        return std::ranges::find(activities, eMiniGameId::MUSIC_STAGE) != activities.end();
    };
    // Asked before Window has been called, when there is no sign-language window to be found; the
    // music stage is then on offer just as with the window off.
    EXPECT_EQ(SignLanguageWindow::Find(), nullptr);
    EXPECT_TRUE(hasMusic());
    Window().SetUseVideoWindow(true);
    // The cast compares both as pointers to the interface, which need not have the same address as
    // the manager object itself.
    EXPECT_EQ(SignLanguageWindow::Find(), static_cast<ISignLanguageWindow*>(&Window()));
    EXPECT_FALSE(hasMusic());
    EXPECT_EQ(GameEnums::RetrieveWishableActivities().size(), 6u);
    Window().SetUseVideoWindow(false);
    EXPECT_TRUE(hasMusic());
}

TEST_F(VideoWindowManagerTest, ANextButtonStandsLowerWhileTheWindowIsOn) {
    for (const bool isOn : {false, true}) {
        // Set before the button is spawned, because the button takes its place as it comes up. Of
        // the position given, the height of -290 is replaced, while 430 and -2 have to come
        // through unchanged.
        Window().SetUseVideoWindow(isOn);
        const SceneObject& button =
            Spawn(R"(<object name="Next" position="430,-290,-2"><AutoPositionNextButton/></object>)");
        const Vector3 position = button.GetTransform().LocalPosition();
        EXPECT_EQ(position.y,
                  isOn ? AutoPositionNextButton::POSITION_Y_CENTER : AutoPositionNextButton::POSITION_Y_TOP);
        EXPECT_EQ(position.x, 430.0f);
        EXPECT_EQ(position.z, -2.0f);
    }
}

} // namespace
