/*
 * Plays a film in the game's own film screen, opened from the main menu, and checks how each way
 * of ending it is reported and counted. The constructor installs the film, restarts and runs the
 * game up to its menu. A test then opens the screen with Show, usually waits until the film is
 * playing, acts with the finger or the back key, and waits for the menu to return. The callbacks
 * given by Show add to m_Completed and m_Skipped, which are read once the screen has closed.
 */
#include "video/views/video_player_view.h"

#include "app/game_types.h"
#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "flow/navigation/flow_manager.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"
#include "support/finger.h"
#include "support/test_films.h"
#include "video/player/orvik_video_player.h"
#include "video/ui/video_player_controls.h"
#include "video/video_resources/video_resource.h"
#include "video/views/video_view.h"

namespace {

using namespace OrvikStudios::Videos;
using VideoResources::VideoResource;
using Views::VideoPlayerView;

/// The game up to its menu, with a film of two sound tracks among the resources.
class VideoPlayerViewTest : public EngineTest {
protected:
    VideoPlayerViewTest() {
        Provide("Videos/Clips/TwoTrack.mp4", Files::ReadBytes(TestFilms::TwoTrack()));
        Provide("Videos/Films/Festival.xml",
                R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/Clips/TwoTrack"
                     m_UIControlsHideDelay="0"/>)");
        Restart();
        // Saved between the restart and the launch, so the game finds the flag already set when it
        // starts.
        SaveManager::Instance().Save(SaveManager::FTUX_KEY, true);
        App().Launch(FIRST_SCENE);
        // After the start-up films, which cannot be skipped the first time.
        constexpr float FILMS_SECONDS = 20.0f;
        EXPECT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, FILMS_SECONDS));
    }

    /// Opens the film's screen as any caller would, counting how the film ended.
    void Show(const VideoResourcePtr& resource) {
        VideoPlayerCallbacks callbacks;
        // Both callbacks are tied to m_Counter, a member of the fixture like the counts they add
        // to.
        callbacks.PlaybackCompleted = {&m_Counter, [this](VideoResourcePtr) { ++m_Completed; }};
        callbacks.PlaybackSkipped = {&m_Counter, [this](VideoResourcePtr) { ++m_Skipped; }};
        OrvikVideoPlayer::TriggerVideoView(resource, callbacks);
    }

    static bool IsOpen(std::string_view key) {
        // The constructor polls this from the launch on, when there may be no flow manager yet, so
        // that is asked before the instance is used.
        const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
        // The key alone is not enough: a view that is still opening or closing has it too, and a
        // tap on it could come too early.
        return view && view->Key() == key && view->State() == View::eStateId::OPENED &&
               !FlowManager::Instance().IsBusy();
    }

    // Needs the film screen to be the current view: the cast throws std::bad_cast for a view of
    // another type. The waits below therefore test IsOpen first and rely on the short circuit of
    // the && operator.
    static VideoPlayerView& Screen() { return dynamic_cast<VideoPlayerView&>(*FlowManager::Instance().CurrentView()); }
    static SceneObject& Part(std::string_view path) { return *Screen().Owner().FindChild(path); }
    /// Offering every control.
    static VideoResourcePtr Festival() {
        VideoResourcePtr film = Assets::Load<VideoResource>("Videos/Films/Festival");
        film->SetUIControlsMask(
            static_cast<VideoResource::eUIControlFlags>(VideoResource::FullscreenButton | VideoResource::SkipButton |
                                                        VideoResource::PauseButton | VideoResource::Slider));
        return film;
    }

    void PressBack() {
        // Frames run between press and release, so the two are not seen as one change within a
        // single frame.
        InputFeed::PressKey(eKey::Back);
        RunFrames();
        InputFeed::ReleaseKey(eKey::Back);
        RunFrames();
    }

    Referable m_Counter;
    int m_Completed = 0;
    int m_Skipped = 0;
    Finger m_Finger{*this};
};

TEST_F(VideoPlayerViewTest, AFirstViewingInTheChildsLanguageOffersNoControlsYetTheBackKeySkipsIt) {
    // The usual controls: skipping only, by a tap or the button.
    Festival()->SetUIControlsMask(
        static_cast<VideoResource::eUIControlFlags>(VideoResource::FullscreenButton | VideoResource::SkipButton));
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("es").value());
    // Loaded by its path because Festival() would set the mask back to every control. The test
    // relies on the load giving back the same resource, with the mask chosen above.
    Show(Assets::Load<VideoResource>("Videos/Films/Festival"));
    ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER") && Screen().Player()->VideoPlaying(); }, 3.0f));
    // The child hears the film in Spanish.
    EXPECT_TRUE(Screen().Player()->Player()->IsAudioTrackEnabled(1));
    // Track 0 is the English one and track 1 the Spanish one, and they must not sound together.
    EXPECT_FALSE(Screen().Player()->Player()->IsAudioTrackEnabled(0));
    m_Finger.Tap(At(Part("Front/Canvas/TapArea")));
    EXPECT_FALSE(Screen().Controls()->AreControlsVisible());

    PressBack();
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    EXPECT_EQ(m_Skipped, 1);
    EXPECT_EQ(m_Completed, 0);
    // A skipped film does not count as a viewing, so the count stays at 0.
    EXPECT_EQ(Festival()->ViewCount(), 0);
}

TEST_F(VideoPlayerViewTest, AFilmWatchedToItsEndClosesAndCanBePausedAndSkippedTheNextTime) {
    Show(Festival());
    // Nothing is touched here: the film runs out and the screen closes by itself. The viewing this
    // adds is what lets the second showing offer its controls.
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 4.0f));
    EXPECT_EQ(m_Completed, 1);
    EXPECT_EQ(Festival()->ViewCount(), 1);

    Show(Festival());
    ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER") && Screen().Player()->VideoPlaying(); }, 3.0f));
    m_Finger.Tap(At(Part("Front/Canvas/TapArea")));
    EXPECT_TRUE(Screen().Controls()->AreControlsVisible());
    RunSeconds(0.5f);
    m_Finger.Tap(At(Part("Front/Canvas/Pause")));
    EXPECT_TRUE(Screen().Player()->IsPaused());
    m_Finger.Tap(At(Part("Front/Canvas/Pause")));
    EXPECT_TRUE(Screen().Player()->VideoPlaying());

    m_Finger.Tap(At(Part("Front/Canvas/Skip")));
    ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
    // The skip belongs to the second showing, while the one completion is still that of the first.
    EXPECT_EQ(m_Skipped, 1);
    EXPECT_EQ(m_Completed, 1);
}

TEST_F(VideoPlayerViewTest, DraggingTheSliderHoldsTheFilmAndGoesOnFromWhereItWasLeft) {
    VideoResourcePtr film = Festival();
    // With no viewings asked for, the controls are offered at the first showing, so the film need
    // not be watched through beforehand.
    film->SetViewsBeforeSkipEnabled(0);
    Show(film);
    ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER") && Screen().Player()->VideoPlaying(); }, 3.0f));
    m_Finger.Tap(At(Part("Front/Canvas/TapArea")));
    RunSeconds(0.5f);
    const SceneObject& track = Part("Front/Canvas/Slider");
    // The finger goes from 250 left of the slider's centre to 150 right of it, so it ends well
    // past the middle; the film is then expected beyond 0.55 of its length.
    m_Finger.Down(At(track, {-250, 0}));
    m_Finger.MoveTo(At(track, {150, 0}), 0.2f);
    // Checked while the finger is still down: the drag itself holds the film, with no press of the
    // pause button.
    EXPECT_TRUE(Screen().Player()->IsPaused());
    m_Finger.Up();
    RunFrames(2);
    EXPECT_TRUE(Screen().Player()->VideoPlaying());
    EXPECT_GT(Screen().Player()->NormalizedTime(), 0.55f);
}

TEST_F(VideoPlayerViewTest, AScreenWithNothingToPlayOrAFilmThatFailsClosesAsASkip) {
    auto broken = Assets::Create<VideoResource>();
    broken->SetSource(eVideoSource::Url);
    broken->SetUrl("no/such/film.mp4");
    for (const VideoResourcePtr& resource : {VideoResourcePtr{}, broken}) {
        SCOPED_TRACE(resource ? "a film that fails" : "no film");
        // Both cases run in one fixture, so the count is cleared before each.
        m_Skipped = 0;
        Show(resource);
        // Waiting for the film screen first keeps the menu that was open before Show from being
        // taken for the menu after it.
        ASSERT_TRUE(RunUntil([] { return IsOpen("VIDEO_PLAYER"); }, 3.0f));
        ASSERT_TRUE(RunUntil([] { return IsOpen("MAIN_MENU"); }, 3.0f));
        EXPECT_EQ(m_Skipped, 1);
    }
}

} // namespace
