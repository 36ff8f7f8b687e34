/*
 * Plays films through the desktop movie player inside a small view flow, and checks what covers
 * the game from frame to frame. The fixture provides the flow, its scenes and two film resources,
 * restarts the app and waits for the SPLASH view. Playing a film leads to the NATIVE_MOVIE_PLAYER
 * view, and the film's end triggers GO_ON, which opens AFTER, so the current view tells whether an
 * end was reported. Whether a film is visible is judged by its camera, because a player exists for
 * a while before it shows anything.
 */
#include "engine/assets/assets.h"
#include "engine/platform/plugins.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "support/engine_test.h"
#include "video/movie_player/movie_resource.h"
#include "video/movie_player/native_movie_player.h"
#include "video/movie_player/native_movie_player_worker.h"

#include <gmock/gmock.h>

namespace {

using MovieResource = OrvikStudios::VideoResources::VideoResource;

/// The desktop's own movie player with the game's real films.
class DesktopFilmTest : public EngineTest {
protected:
    DesktopFilmTest() {
        Provide("XML/Flow.xml", R"(<flow>
            <view key="SPLASH" name="Start"/>
            <action key="PLAY_MOVIE" view="NATIVE_MOVIE_PLAYER" queue="true"/>
            <view key="NATIVE_MOVIE_PLAYER" name="NativeMoviePlayer"><action key="GO_ON" view="AFTER"/></view>
            <view key="AFTER" name="After"/>
          </flow>)");
        Provide("Scenes/Start.xml", R"(<scene><object name="Start"><View/></object></scene>)");
        Provide("Scenes/After.xml", R"(<scene><object name="After"><View/></object></scene>)");
        Provide("Videos/Films/Greeting.xml", R"(<OrvikStudios.VideoResources.StreamingAssetsVideoResource
            m_VideoFileName="OrvikSplashScreen" m_OnSkipOrCompleteAction="GO_ON"/>)");
        Provide("Videos/Films/Tall.xml", R"(<OrvikStudios.VideoResources.StreamingAssetsVideoResource
            m_VideoFileName="OrvikSplashScreen" m_OnSkipOrCompleteAction="GO_ON" m_ScaleType="FIT_HEIGHT"/>)");
        // The restart comes after the files are provided, so the app starts with them in place,
        // and before Launch, which needs the flow.
        Restart();
        FlowManager::Instance().Launch("XML/Flow", "SPLASH");
        EXPECT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    }

    static bool IsOpen(std::string_view key) {
        const FlowManager& flow = FlowManager::Instance();
        // A view counts as open once the flow has finished its change, not as soon as it is the
        // current one.
        return !flow.IsBusy() && flow.CurrentView() != nullptr && flow.CurrentView()->Key() == key;
    }

    // Null when no film is open. While two films overlap, both objects carry this name, so
    // ShowingFilms is the one to use there.
    static SceneObject* Overlay() { return Scenes::FindObject("MoviePlayer"); }

    /// The film players whose cameras draw over the game.
    static std::vector<SceneObject*> ShowingFilms() {
        std::vector<SceneObject*> showing;
        for (const Camera* camera : Scenes::FindComponents<Camera>()) {
            // The parent is tested for null first because a camera may sit at the top of a scene.
            if (camera->IsEnabled() && camera->Owner().Parent() != nullptr &&
                camera->Owner().Parent()->Name() == "MoviePlayer") {
                showing.push_back(camera->Owner().Parent());
            }
        }
        return showing;
    }

    void PlayGreeting() {
        NativeMoviePlayer::Play(Assets::Load<MovieResource>("Videos/Films/Greeting"));
        // A failed assertion here leaves this helper but not the test that called it, which then
        // goes on without the view.
        ASSERT_TRUE(RunUntil([] { return IsOpen("NATIVE_MOVIE_PLAYER"); }));
    }
};

TEST_F(DesktopFilmTest, AFilmPlaysOverTheGameToItsEndAndIsThenSkippable) {
    PlayGreeting();
    ASSERT_NE(Overlay(), nullptr);
    RunSeconds(0.5f);
    EXPECT_FALSE(Overlay()->FindChild("SkipButton")->IsActiveSelf()) << "not before one whole viewing";
    // The wait is for the film's natural end. GO_ON would also follow a skip, so the next check
    // tells the two apart.
    ASSERT_TRUE(RunUntil([] { return IsOpen("AFTER"); }, 5.0f));
    EXPECT_FALSE(NativeMoviePlayer::LastMovieSkipped());
    EXPECT_EQ(Overlay(), nullptr);

    // Launching again returns to the start without restarting the app, and the whole viewing from
    // before still counts: the button is there on the second run.
    FlowManager::Instance().Launch("XML/Flow", "SPLASH");
    ASSERT_TRUE(RunUntil([] { return IsOpen("SPLASH"); }));
    PlayGreeting();
    RunSeconds(0.3f);
    EXPECT_TRUE(Overlay()->FindChild("SkipButton")->IsActiveSelf());
}

TEST_F(DesktopFilmTest, AFilmCoversTheGameFromTheFrameOfItsFirstPictureOn) {
    NativeMoviePlayer::Play(Assets::Load<MovieResource>("Videos/Films/Greeting"));
    ASSERT_TRUE(RunUntil([] { return Overlay() != nullptr; }));
    const auto* picture = Overlay()->FindChild("Picture")->GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(ShowingFilms().size(), 0u) << "the film is opened while the game stays up";
    // The wait ends as soon as a camera is on, so the sprite is examined at that point and not
    // some frames later, when it would be there anyway.
    ASSERT_TRUE(RunUntil([] { return !ShowingFilms().empty(); }));
    EXPECT_TRUE(picture->GetSprite()) << "its camera would show its bare backdrop for a frame";
}

TEST_F(DesktopFilmTest, AFilmThatFollowsAnotherKeepsItsLastPictureUpUntilItsOwnFirstOneShows) {
    PlayGreeting();
    ASSERT_TRUE(RunUntil([] { return !ShowingFilms().empty(); }));
    // Kept for comparison only. The object may be gone by the time the loop ends, so it must not
    // be dereferenced there.
    SceneObject* first = ShowingFilms().front();
    // As the game asks for the next film the moment one ends.
    PluginClass(NativeMoviePlayerWorker_Android::PLUGIN_CLASS)
        .Call("PlayFromAsset",
              OrvikStudios::VideoResources::StreamingAssetsVideoResource::GetVideoFilePath("OrvikSplashScreen"),
              std::string());
    int framesCovered = 0;
    while (true) {
        // Collected afresh on each pass: the list must never be empty, and the loop ends once the
        // first film is no longer in it. The limit of 120 frames stops a film that never gives
        // way.
        const std::vector<SceneObject*> showing = ShowingFilms();
        ASSERT_FALSE(showing.empty()) << "a bare frame between the films";
        if (std::ranges::find(showing, first) == showing.end()) {
            break;
        }
        ASSERT_LT(++framesCovered, 120);
        RunFrames();
    }
    EXPECT_GT(framesCovered, 0) << "the next film was opened off the frames";
    RunFrames();
    // Both films may show during the changeover, so the count is taken one frame later.
    EXPECT_EQ(ShowingFilms().size(), 1u);
}

TEST_F(DesktopFilmTest, AWideFilmFittedToTheHeightOfANarrowerWindowIsMadeOfWhatTheWindowShows) {
    Screen::SetSize(1024, 768);
    NativeMoviePlayer::Play(Assets::Load<MovieResource>("Videos/Films/Tall"));
    ASSERT_TRUE(RunUntil([] { return !ShowingFilms().empty(); }));
    const auto* camera = Overlay()->GetComponentInChildren<Camera>();
    const auto* picture = Overlay()->FindChild("Picture")->GetComponent<SpriteRenderer>();
    const auto expectFills = [&](Vector2Int pixels, float unitsAcross) {
        // The sprite is read on each call, because a change of window size can bring a new
        // texture.
        const std::shared_ptr<Texture>& texture = picture->GetSprite().texture;
        EXPECT_EQ(Vector2Int(texture->Size()), pixels) << "the window's pixels, not the film's";
        EXPECT_EQ(picture->GetSprite().Uvs().Max(), Vector2(1.0f)) << "all of the picture";
        EXPECT_NEAR(picture->LocalBounds().size.x, unitsAcross, 0.5f);
        EXPECT_NEAR(picture->LocalBounds().size.y, 2.0f * camera->OrthographicSize(), 0.5f);
    };
    // The film is wider than the window: its sides fall off it, and are not made.
    expectFills({1024, 768}, 2.0f * camera->OrthographicSize() * 1024.0f / 768.0f);

    // A window as wide as the film takes it whole; its size has changed, and the picture still covers it.
    Screen::SetSize(1366, 768);
    RunSeconds(0.3f);
    // The width in units follows the film's 16 to 9, not the window: 768 * 16 / 9 is 1365.3, which
    // takes 1366 whole pixels.
    expectFills({1366, 768}, 2.0f * camera->OrthographicSize() * 16.0f / 9.0f);
}

TEST_F(DesktopFilmTest, ClosingStopsTheFilmWithoutAReport) {
    PlayGreeting();
    NativeMoviePlayer::Stop(false);
    RunFrames(2);
    EXPECT_EQ(Overlay(), nullptr) << "the film is gone";
    // A late report would trigger GO_ON and open AFTER. The view is therefore checked again after
    // three more seconds, not just when the film disappears.
    RunSeconds(3.0f);
    EXPECT_TRUE(IsOpen("NATIVE_MOVIE_PLAYER")) << "and reports nothing later";
}

} // namespace
