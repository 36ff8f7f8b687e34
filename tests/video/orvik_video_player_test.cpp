/*
 * Plays a real two-track film through the video player component and checks what it reports and
 * when. The fixture spawns one object holding the engine's player, a picture target, a sound
 * target and the component that joins them, then hooks a recorder to the component's events.
 * Events arrive in frames after the call that caused them, so tests run frames or seconds between
 * acting and checking. Skipping is the exception: its event is raised within the call.
 */
#include "video/player/orvik_video_player.h"

#include "core/singletons/core_services.h"
#include "engine/assets/assets.h"
#include "engine/platform/files.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "localization/i_localization_service.h"
#include "persistence/data_server_fixture.h"
#include "support/test_films.h"
#include "video/output/render_texture_video_target.h"
#include "video/video_resources/video_resource.h"

#include <gmock/gmock.h>

namespace {

using namespace OrvikStudios::Videos;
using VideoResources::VideoResource;

/// Writes down each event of the component with the name of the resource it carries.
struct Recorder : Referable {
    explicit Recorder(OrvikVideoPlayer& player) {
        const auto note = [this](std::string event) {
            return Callback<VideoResourcePtr>(this, [this, event](const VideoResourcePtr& resource) {
                // The resource may be null, as when Skip is called with nothing playing, and is
                // then logged as "none".
                log.push_back(event + " " + (resource ? resource->Name() : "none"));
            });
        };
        player.PrepareCompleted.Add(note("prepared"));
        player.PlaybackStarted.Add(note("started"));
        player.PlaybackCompleted.Add(note("completed"));
        player.PlaybackLooped.Add(note("looped"));
        player.PlaybackSkipped.Add(note("skipped"));
        player.FrameReady.Add(
            this, [this](const VideoResourcePtr&, int64_t frame) { log.push_back(fmt::format("frame {}", frame)); });
    }

    // Matching by prefix lets "completed" count the event for any resource, while "completed
    // TwoTrack" counts it for one, and "frame" counts every frame number.
    [[nodiscard]] int Count(std::string_view prefix) const {
        return static_cast<int>(
            std::ranges::count_if(log, [prefix](const std::string& line) { return line.starts_with(prefix); }));
    }

    std::vector<std::string> log;
};

class OrvikVideoPlayerTest : public DataServerFixture {
protected:
    OrvikVideoPlayerTest() {
        Provide("Videos/TwoTrack.mp4", Files::ReadBytes(TestFilms::TwoTrack()));
        Provide("Videos/Screen.xml", R"(<RenderTexture size="32,32"/>)");
        Restart();
        // The dots make the component look for its player and both targets on its own object, so
        // all four must sit together here.
        m_Film = &Spawn<OrvikVideoPlayer>(R"(
            <object name="Film">
              <VideoPlayer/>
              <OrvikStudios.Videos.Output.Video.RenderTextureVideoTarget m_Texture="Videos/Screen"/>
              <OrvikStudios.Videos.Output.Audio.AudioDeviceTarget/>
              <OrvikVideoPlayer m_Player="." m_VideoTarget="." m_AudioTarget="."/>
            </object>)");
        m_Recorder = std::make_unique<Recorder>(*m_Film);
    }

    static VideoResourcePtr MakeResource(bool isLooping = false) {
        auto resource = Assets::Create<VideoResource>();
        // The log says "TwoTrack" and not this name: once the resource has a clip, Name() gives
        // the clip's.
        resource->SetName("Resource");
        resource->SetClip(Assets::Load<VideoClip>("Videos/TwoTrack"));
        resource->SetIsLooping(isLooping);
        return resource;
    }

    OrvikVideoPlayer& Film() const { return *m_Film; }
    Recorder& Events() const { return *m_Recorder; }

    OrvikVideoPlayer* m_Film = nullptr;
    std::unique_ptr<Recorder> m_Recorder;
};

TEST_F(OrvikVideoPlayerTest, PreparedThenPlayedItReportsInLaterFramesAndFitsItsTargetToTheFirstPicture) {
    const VideoResourcePtr resource = MakeResource();
    ASSERT_NE(Film().Player(), nullptr);
    // The component hooks itself to the engine's player exactly once; a second handler would
    // double each report.
    EXPECT_EQ(Film().Player()->PrepareCompleted.HandlerCount(), 1);
    Film().Prepare(resource);
    EXPECT_TRUE(Film().IsPrepared());
    EXPECT_TRUE(Events().log.empty()) << "never inside the call";
    RunFrames();
    EXPECT_THAT(Events().log, testing::ElementsAre("prepared TwoTrack"));
    Film().Play(resource);
    EXPECT_EQ(Events().Count("started"), 0);
    RunFrames(3);
    EXPECT_EQ(Events().Count("prepared"), 1) << "playing what is prepared prepares nothing again";
    EXPECT_EQ(Events().Count("started"), 1);
    EXPECT_EQ(Events().Count("frame"), 1) << "only the first frame, which fits the target";

    auto* target = Film().Owner().GetComponent<Output::Video::RenderTextureVideoTarget>();
    EXPECT_EQ(target->TargetTexture()->Width(), 32);
    // The 64 by 48 picture is scaled by 32/64, so its height becomes 48 * 0.5 = 24. Size() below
    // still gives the picture's own measure.
    EXPECT_EQ(target->TargetTexture()->Height(), 24) << "the 4:3 picture inside the square";
    EXPECT_EQ(target->Size(), Vector2(64, 48));
    EXPECT_TRUE(Film().VideoPlaying());
    EXPECT_GT(Film().NormalizedTime(), 0.0f);
}

TEST_F(OrvikVideoPlayerTest, EachEndCountsAViewingAndLoopsOrCompletes) {
    const VideoResourcePtr once = MakeResource();
    Film().Play(once);
    // Long enough for one end of the film and too short for a second; the 2.3 seconds below hold
    // two ends and no third.
    RunSeconds(1.3f);
    EXPECT_EQ(Events().Count("completed TwoTrack"), 1);
    EXPECT_EQ(once->ViewCount(), 1);

    const VideoResourcePtr looping = MakeResource(true);
    Film().Play(looping);
    RunSeconds(2.3f);
    EXPECT_EQ(Events().Count("looped"), 2);
    EXPECT_EQ(Events().Count("completed"), 1) << "a loop never completes";
    // This resource is new, yet it has 3 viewings: the one completed by the first resource plus
    // its own two loops. The count belongs to the film they share and not to the resource object.
    EXPECT_EQ(looping->ViewCount(), 3);
    EXPECT_TRUE(Film().VideoPlaying());
}

TEST_F(OrvikVideoPlayerTest, AHandlerAddedTwiceRunsTwiceAndOneRemovedInARaiseStillRuns) {
    int calls = 0;
    const Callback<VideoResourcePtr> counter(m_Recorder.get(), [&calls](const VideoResourcePtr&) { ++calls; });
    Film().PlaybackSkipped.Add(counter);
    Film().PlaybackSkipped.Add(counter);
    // This handler sits between the second and the third counter, so it removes one while the
    // raise is still under way.
    Film().PlaybackSkipped.Add(m_Recorder.get(),
                               [&](const VideoResourcePtr&) { Film().PlaybackSkipped.Remove(counter); });
    Film().PlaybackSkipped.Add(counter);

    Film().Skip();
    EXPECT_EQ(calls, 3) << "the raise goes to those there when it began";
    EXPECT_THAT(Events().log, testing::ElementsAre("skipped none")) << "skipping with nothing playing still reports";
    // The first raise reached all three counters and left two behind. This one reaches both, which
    // makes 3 + 2 = 5, although the remover takes away another on the way.
    Film().Skip();
    EXPECT_EQ(calls, 5) << "removing took away the latest registration only";
}

TEST_F(OrvikVideoPlayerTest, TheTrackOfTheUsersLanguagePlays) {
    StartModule("Localization");
    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("es").value());
    const VideoResourcePtr resource = MakeResource();
    EXPECT_EQ(OrvikVideoPlayer::GetLocalizedAudioTrackIndex(resource, 0), 1);
    // The second argument is the index to fall back on, and without a resource it comes back
    // unchanged.
    EXPECT_EQ(OrvikVideoPlayer::GetLocalizedAudioTrackIndex(nullptr, 7), 7);
    Film().Play(resource);
    EXPECT_TRUE(Film().Player()->IsAudioTrackEnabled(1));
    // Choosing a track also turns the other one off, so two languages are not heard at once.
    EXPECT_FALSE(Film().Player()->IsAudioTrackEnabled(0));

    CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse("fr").value());
    EXPECT_EQ(OrvikVideoPlayer::GetLocalizedAudioTrackIndex(resource, 0), 0) << "no French track";
}

TEST_F(OrvikVideoPlayerTest, LosingFocusPausesAndGainingItResumesButAStoppedFilmStaysStopped) {
    Film().Play(MakeResource());
    RunSeconds(0.2f);
    App().SetFocus(false);
    RunFrames();
    EXPECT_TRUE(Film().IsPaused());
    App().SetFocus(true);
    RunFrames();
    EXPECT_TRUE(Film().VideoPlaying());

    Film().Stop();
    // The film was stopped before the focus went, so its return has nothing to resume. The frames
    // that follow would show a film wrongly started again.
    App().SetFocus(false);
    App().SetFocus(true);
    RunFrames(2);
    EXPECT_FALSE(Film().VideoPlaying());
    EXPECT_FALSE(Film().IsPaused());
}

TEST_F(OrvikVideoPlayerTest, AFilmThatCannotBeReadReportsAnError) {
    std::vector<eVideoErrorType> errors;
    Film().ErrorReceived.Add(m_Recorder.get(),
                             [&errors](const VideoResourcePtr&, eVideoErrorType type) { errors.push_back(type); });
    auto resource = MakeResource();
    // The clip set by MakeResource stays in place; the source alone decides that the address is
    // read instead.
    resource->SetSource(eVideoSource::Url);
    resource->SetUrl("Nowhere/missing.mp4");
    Film().Play(resource);
    RunFrames(2);
    // Exactly one error for one failed film. An empty message, checked below, is no error at all.
    EXPECT_THAT(errors, testing::ElementsAre(eVideoErrorType::UNKNOWN));
    EXPECT_EQ(OrvikVideoPlayer::ErrorMessageToType(""), eVideoErrorType::NONE);
}

} // namespace
