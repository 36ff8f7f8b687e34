/*
 * Plays short films through a video player and checks its clock, pictures, sound and events. The
 * fixture spawns a player on a two-track film and attaches a Recorder, whose log shows which
 * events have come. A test then calls the player, runs engine frames and compares. Calls such as
 * Prepare, Play and SetTime change the player's state at once, while their events wait for a later
 * frame, so several tests look both before and after running frames. Sound is judged by rendering
 * the mixer by hand and taking the peak, pictures by reading pixels back from the player's
 * texture.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/video/video_clip.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// Counts each event of a player, so that a test sees what came and in which frame.
struct Recorder : Referable {
    // The handlers capture this, so the recorder must stay at its address for as long as the
    // player may raise events. They are added under that same address, which a test can use again
    // to add a further handler.
    explicit Recorder(VideoPlayer& player) {
        player.PrepareCompleted.Add(this, [this] { log.push_back("prepared"); });
        player.Started.Add(this, [this] { log.push_back("started"); });
        // The number goes into the entry, so that a test can ask for one picture, such as "frame
        // 4", and see that it was reported once.
        player.FrameReady.Add(this, [this](int64_t frame) { log.push_back(fmt::format("frame {}", frame)); });
        player.LoopPointReached.Add(this, [this] { log.push_back("end"); });
        player.SeekCompleted.Add(this, [this] { log.push_back("seeked"); });
        player.ErrorReceived.Add(this, [this](const std::string&) { log.push_back("error"); });
    }

    // Compares whole entries, so "frame 1" does not count a "frame 10". An event that never came
    // gives 0.
    [[nodiscard]] int Count(std::string_view event) const { return static_cast<int>(std::ranges::count(log, event)); }

    std::vector<std::string> log;
};

class VideoPlayerTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the player already exists and the
    // recorder already listens when the film is named.
    VideoPlayerTest() {
        m_Player.SetUrl(TestFilms::TwoTrack().string());
        AudioOutput::Current().GetMixer()->SetAudible(true);
    }

    /// The left channel of the mixer's next stretch of sound.
    static std::vector<float> Listen(double seconds) {
        // The cast cuts the number of sample frames to a whole number before it is multiplied by
        // the channels. The block therefore holds complete frames, whatever the seconds come to.
        std::vector<float> block(static_cast<size_t>(seconds * Mixer::RATE) * Mixer::CHANNELS);
        AudioOutput::Current().GetMixer()->Render(block);
        std::vector<float> left;
        // Samples of the channels lie interleaved, so a step of one whole frame lands on the left
        // channel each time.
        for (size_t i = 0; i < block.size(); i += Mixer::CHANNELS) {
            left.push_back(block[i]);
        }
        return left;
    }

    // The peak by absolute value: samples of 0.2 and -0.3 give 0.3. An empty block gives 0, which
    // would pass as silence, so the caller has to listen for a real stretch of time.
    static float Loudest(const std::vector<float>& samples) {
        float loudest = 0.0f;
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    // Must stay declared above m_Events, whose initialiser takes this player: members are built in
    // the order of their declaration.
    VideoPlayer& m_Player = SpawnWith<VideoPlayer>("Film");
    Recorder m_Events{m_Player};
};

TEST_F(VideoPlayerTest, PreparingReadsTheFileAndReportsInALaterFrame) {
    m_Player.Prepare();
    EXPECT_TRUE(m_Player.IsPrepared());
    EXPECT_TRUE(m_Events.log.empty()) << "never inside the call";
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared"));
    EXPECT_FALSE(m_Player.IsPlaying());

    EXPECT_EQ(m_Player.Width(), 64);
    EXPECT_EQ(m_Player.Height(), 48);
    EXPECT_DOUBLE_EQ(m_Player.FrameRate(), 10.0);
    EXPECT_EQ(m_Player.FrameCount(), 10);
    // Ten pictures at 10 a second make 1.0 s. The tolerance of 0.05 is half a picture, room for a
    // length that the file states slightly differently.
    EXPECT_NEAR(m_Player.Length(), 1.0, 0.05);
    const auto& tracks = m_Player.AudioTracks();
    // An assertion that ends the test, since the lines below index both tracks.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].language, "eng");
    EXPECT_EQ(tracks[0].channels, 1);
    EXPECT_EQ(tracks[0].rate, 22050);
    EXPECT_EQ(tracks[1].language, "spa");
    EXPECT_EQ(tracks[1].channels, 2);
    EXPECT_EQ(tracks[1].rate, 44100);
}

TEST_F(VideoPlayerTest, PlayingShowsThePicturesOnTheUnscaledClock) {
    m_Player.SetSendFrameReadyEvents(true);
    m_Player.Play();
    EXPECT_TRUE(m_Player.IsPlaying());
    EXPECT_EQ(m_Player.Frame(), 0) << "what draws the film has its first picture in the frame it starts";
    ASSERT_NE(m_Player.GetTexture(), nullptr);
    EXPECT_TRUE(m_Events.log.empty());
    // Preparing, starting and the first picture all happened inside Play, so one frame later their
    // three reports arrive together, in the order in which they took place.
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared", "started", "frame 0"));
    // A picture lasts 0.1 s at 10 a second, so the next engine frame still shows picture 0 and
    // must not report it again.
    RunFrames();
    EXPECT_EQ(m_Events.Count("frame 0"), 1);

    // The game's own pause leaves films running.
    Time::SetScale(0.0f);
    RunSeconds(0.5f);
    Time::SetScale(1.0f);
    // The two frames run earlier add a little to the half second. At about 0.52 s the picture is
    // 0.52 x 10 = 5.2, cut to 5.
    EXPECT_NEAR(m_Player.GetTime(), 0.52, 0.05);
    EXPECT_EQ(m_Player.Frame(), 5);
    EXPECT_EQ(m_Events.Count("frame 4"), 1);

    const std::shared_ptr<Texture> texture = m_Player.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    // Bounds instead of an exact colour: the pixel has to be clearly red, with room for small
    // shifts on the way through the video format.
    const Color32 middle = texture->Pixels().Pixel(32, 24);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
}

// Covers the three ways out of a background preparation: it is taken up at its frame, overtaken by
// a direct Prepare, or dropped by Stop. A Play that comes too early is remembered and acted on
// when the film is taken up.
TEST_F(VideoPlayerTest, AFilmPreparedInTheBackgroundStartsInTheFrameThatTakesItUp) {
    m_Player.SetSendFrameReadyEvents(true);
    m_Player.PrepareInBackground();
    m_Player.Play();
    EXPECT_TRUE(m_Player.IsPreparing());
    EXPECT_FALSE(m_Player.IsPlaying());
    EXPECT_EQ(m_Player.GetTexture(), nullptr);
    // Headless, it is taken up at a frame fixed when it was asked for, however fast the thread.
    RunFrames(5);
    EXPECT_FALSE(m_Player.IsPrepared());
    RunFrames();
    ASSERT_TRUE(m_Player.IsPrepared());
    EXPECT_TRUE(m_Player.IsPlaying());
    EXPECT_EQ(m_Player.Frame(), 0) << "its first picture shows in that frame";
    ASSERT_NE(m_Player.GetTexture(), nullptr);
    // The clock starts from zero in the frame that takes the film up. The time spent preparing is
    // not counted as time played.
    EXPECT_DOUBLE_EQ(m_Player.GetTime(), 0.0);
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared", "started", "frame 0"));
    RunSeconds(0.5f);
    EXPECT_EQ(m_Player.Frame(), 5);

    // Asked for at once, it is waited for; stopped, it is dropped with what it would have reported.
    m_Player.Stop();
    m_Player.PrepareInBackground();
    m_Player.Prepare();
    EXPECT_TRUE(m_Player.IsPrepared());
    EXPECT_FALSE(m_Player.IsPreparing());
    m_Player.Stop();
    // Clears the reports of the first part, so that the empty log below speaks only for the
    // preparation that is stopped.
    m_Events.log.clear();
    m_Player.PrepareInBackground();
    m_Player.Play();
    m_Player.Stop();
    // Seven frames go past the sixth, at which the dropped preparation would have been taken up,
    // so a late report would show here.
    RunFrames(7);
    EXPECT_FALSE(m_Player.IsPrepared());
    EXPECT_TRUE(m_Events.log.empty());

    m_Player.SetUrl(TestFilms::TwoTrack().string() + ".missing");
    m_Player.PrepareInBackground();
    m_Player.Play();
    RunFrames(7);
    // A file that cannot be opened gives the error alone. The Play that was waiting for it is
    // given up, without "prepared" or "started".
    EXPECT_THAT(m_Events.log, testing::ElementsAre("error"));
    EXPECT_FALSE(m_Player.IsPlaying());
}

TEST_F(VideoPlayerTest, PausingHoldsTheClockAndPlayContinues) {
    m_Player.Play();
    RunSeconds(0.3f);
    m_Player.Pause();
    EXPECT_TRUE(m_Player.IsPaused());
    EXPECT_FALSE(m_Player.IsPlaying());
    const double held = m_Player.GetTime();
    RunSeconds(0.3f);
    // Equality rather than nearness: a paused clock must not move at all, even by one frame.
    EXPECT_DOUBLE_EQ(m_Player.GetTime(), held);

    m_Player.Play();
    EXPECT_FALSE(m_Player.IsPaused());
    RunSeconds(0.2f);
    EXPECT_NEAR(m_Player.GetTime(), held + 0.2, 0.03);
    EXPECT_EQ(m_Events.Count("prepared"), 1) << "continuing prepares nothing again";
}

// Pause has nothing to hold either before the first Play or after a Stop. In both cases the player
// must not end up paused, as a later Play would then have a state to continue from.
TEST_F(VideoPlayerTest, PausingAStoppedPlayerLeavesItStopped) {
    m_Player.Pause();
    EXPECT_FALSE(m_Player.IsPaused());
    m_Player.Play();
    RunSeconds(0.2f);
    m_Player.Stop();
    m_Player.Pause();
    EXPECT_FALSE(m_Player.IsPaused());
    EXPECT_FALSE(m_Player.IsPlaying());
    EXPECT_FALSE(m_Player.IsPrepared());
    EXPECT_EQ(m_Player.GetTime(), 0.0);
    // With no film prepared there is no current picture, which is told apart from the first one,
    // 0, by -1.
    EXPECT_EQ(m_Player.Frame(), -1);
}

// Events are queued for a later frame, so the queue can outlive what it reports on. Both a Stop
// and the preparation of another file have to empty it: first two reports of a stopped film are at
// stake, then the "prepared" of a replaced one.
TEST_F(VideoPlayerTest, StoppingOrPreparingAnotherFileDropsPendingEvents) {
    m_Player.Play();
    m_Player.Stop();
    RunFrames(2);
    EXPECT_TRUE(m_Events.log.empty());

    m_Player.Prepare();
    m_Player.SetUrl(TestFilms::TwoTrack().string() + ".missing");
    m_Player.Prepare();
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("error")) << "the first file's report is gone";
    EXPECT_FALSE(m_Player.IsPrepared());
    EXPECT_TRUE(WasLogged("cannot open"));
}

TEST_F(VideoPlayerTest, AHandlerThatStopsTheFilmDropsTheRestOfTheFrame) {
    // Added under the recorder's address, beside the handler that is there already; the "prepared"
    // in the log shows that both stay. The Stop runs while the frame's events are being raised,
    // and "started", due next in that frame, is dropped.
    m_Player.PrepareCompleted.Add(&m_Events, [this] { m_Player.Stop(); });
    m_Player.Play();
    RunFrames(2);
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared"));
}

TEST_F(VideoPlayerTest, SeekingShowsThatPictureAndReportsLater) {
    m_Player.SetSendFrameReadyEvents(true);
    m_Player.Prepare();
    RunFrames();
    // 0.5 s at 10 pictures a second is picture 5. It is there as soon as the call returns, without
    // a frame run and without playing; only the reports wait.
    m_Player.SetTime(0.5);
    EXPECT_EQ(m_Player.Frame(), 5) << "a paused film shows where it was moved to";
    EXPECT_EQ(m_Events.Count("seeked"), 0);
    RunFrames();
    EXPECT_EQ(m_Events.Count("seeked"), 1);
    EXPECT_EQ(m_Events.Count("frame 5"), 1);

    m_Player.Play();
    RunSeconds(0.2f);
    // Playing goes on from the new place: 0.5 s and 0.2 s make 0.7 s, which is picture 7.
    EXPECT_EQ(m_Player.Frame(), 7);
    // A step backwards while playing: 0.1 s is picture 1, shown at once, and the film keeps
    // running.
    m_Player.SetTime(0.1);
    EXPECT_EQ(m_Player.Frame(), 1);
    RunFrames();
    EXPECT_TRUE(m_Player.IsPlaying());
}

TEST_F(VideoPlayerTest, TheEndStopsOrLoops) {
    m_Player.Play();
    // Longer than the film of about 1 s, so the end is passed with certainty. The player then
    // stops but stays prepared, holding picture 9, the last of ten.
    RunSeconds(1.3f);
    EXPECT_EQ(m_Events.Count("end"), 1);
    EXPECT_FALSE(m_Player.IsPlaying());
    EXPECT_TRUE(m_Player.IsPrepared());
    EXPECT_EQ(m_Player.Frame(), 9);

    m_Player.Play(); // from the start again
    RunFrames(2);
    EXPECT_LT(m_Player.GetTime(), 0.1);

    m_Player.SetLooping(true);
    RunSeconds(3.1f);
    // One end from the first run and three from looping: about 3.1 s pass the end near 1, 2 and 3
    // s, and the fourth round is still under way.
    EXPECT_EQ(m_Events.Count("end"), 4);
    EXPECT_TRUE(m_Player.IsPlaying());
    EXPECT_EQ(m_Events.Count("seeked"), 0) << "a loop is no seek";
}

// The two limits lie apart on purpose: above 0.05 counts as sound, below 0.01 as silence, so that
// a faint remainder is not taken for a playing film. Frames are run before each listening, so that
// the mixer has the player's latest state.
TEST_F(VideoPlayerTest, SoundGoesStraightToTheMixerAndStopsWithTheFilm) {
    m_Player.Play();
    RunFrames(3);
    EXPECT_GT(Loudest(Listen(0.1)), 0.05f);
    m_Player.Pause();
    RunFrames();
    EXPECT_LT(Loudest(Listen(0.1)), 0.01f);
    m_Player.Play();
    RunFrames();
    EXPECT_GT(Loudest(Listen(0.1)), 0.05f);
    m_Player.Stop();
    RunFrames();
    EXPECT_LT(Loudest(Listen(0.1)), 0.01f);

    // Set while the film is stopped, the volume has to hold for the next Play. Track 0 is the one
    // heard in the first part of this test.
    m_Player.SetDirectAudioVolume(0, 0.0f);
    m_Player.Play();
    RunFrames(3);
    EXPECT_LT(Loudest(Listen(0.1)), 0.01f);
}

TEST_F(VideoPlayerTest, AChosenTrackPlaysThroughItsAudioSource) {
    auto& source = SpawnWith<AudioSource>("Sound");
    m_Player.SetAudioOutputMode(eVideoAudioOutputMode::AudioSource);
    m_Player.SetControlledAudioTrackCount(2);
    m_Player.EnableAudioTrack(0, false);
    m_Player.EnableAudioTrack(1, true);
    // Ties track 1 to this source. Track 0 is switched off, so the clip's two channels and rate of
    // 44100 must come from the second track, as the first has one channel at 22050.
    m_Player.SetTargetAudioSource(1, &source);
    m_Player.Play();
    RunFrames(3);
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->Channels(), 2);
    EXPECT_EQ(source.Clip()->Rate(), 44100);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Loudest(Listen(0.1)), 0.05f);

    m_Player.Pause();
    // No frame is run between the call and this check: pausing and stopping reach the source
    // inside the call itself.
    EXPECT_FALSE(source.IsPlaying());
    m_Player.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

// The second film starts half a second later. After another 0.2 s the clocks stand near 0.7 and
// 0.2, so neither drives the other, and the two textures are different objects.
TEST_F(VideoPlayerTest, PlayersPlayTheirFilmsSideBySide) {
    auto& second = SpawnWith<VideoPlayer>("Second");
    second.SetUrl(TestFilms::TwoTrack().string());
    m_Player.Play();
    RunSeconds(0.5f);
    second.Play();
    RunSeconds(0.2f);
    EXPECT_NEAR(m_Player.GetTime(), 0.7, 0.05);
    EXPECT_NEAR(second.GetTime(), 0.2, 0.05);
    EXPECT_NE(m_Player.GetTexture(), second.GetTexture());
}

} // namespace

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode, so that no platform changes line-end bytes within the film. A file that cannot
    // be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(VideoPictureSizeTest, APictureIsMadeNoFinerThanTheScreenDrawsItAndOfWhatFallsOnIt) {
    using enum eVideoAspectRatio;
    // Serves two purposes in the table: as a margin it means that nothing is cut off, as a step it
    // means that the film cannot be cut.
    const Vector2Int none(0);
    // Sides are rounded up to whole pixels: a film of 1000 x 333 in 100 x 100 is 33.3 high and
    // gets 34. A film is not enlarged: 640 x 360 stays so in a larger window, and with no area
    // given it keeps its own size.
    const struct {
        const char* what;
        Vector2Int film;
        Vector2Int area;
        eVideoAspectRatio fit;
        // The margin is rounded down to a multiple of this. At 1000 x 768 the scale is 768 / 1080,
        // so 1406.25 film pixels are seen and 256.875 fall off each side. A step of 4 makes that
        // 256, which leaves 1408 film pixels, drawn 1001.2 wide and rounded up to 1002.
        Vector2Int marginStep;
        // The size is in pixels of the finished picture, the margin in pixels of the film, cut off
        // on both opposite sides. Fitted to the height of 1024 x 768, 1440 film pixels are seen
        // across, so (1920 - 1440) / 2 = 240 go on the left and on the right.
        VideoPictureShape picture;
    } cases[] = {
        {"a wide film inside a 4:3 window", {1920, 1080}, {1024, 768}, FitInside, {2, 2}, {{1024, 576}, none}},
        {"a wide film in a window of its shape", {1920, 1080}, {1366, 768}, FitInside, {2, 2}, {{1366, 768}, none}},
        {"a film smaller than the window", {640, 360}, {1920, 1080}, FitInside, {2, 2}, {{640, 360}, none}},
        {"stretched", {1920, 1080}, {1024, 768}, Stretch, {2, 2}, {{1024, 768}, none}},
        {"fitted to the height, its sides off the screen",
         {1920, 1080},
         {1024, 768},
         FitVertically,
         {2, 2},
         {{1024, 768}, {240, 0}}},
        {"fitted to the height of a window of its shape",
         {1920, 1080},
         {1366, 768},
         FitVertically,
         {2, 2},
         {{1366, 768}, none}},
        {"fitted to the width, its top and bottom off the screen",
         {1920, 1080},
         {768, 1024},
         FitHorizontally,
         {2, 2},
         {{768, 432}, none}},
        {"filling a tall window", {1920, 1080}, {768, 1024}, FitOutside, {2, 2}, {{770, 1024}, {554, 0}}},
        {"a margin taken down to the film's step",
         {1920, 1080},
         {1000, 768},
         FitVertically,
         {4, 4},
         {{1002, 768}, {256, 0}}},
        {"a film that cannot be cut", {1920, 1080}, {1024, 768}, FitVertically, none, {{1366, 768}, none}},
        {"unscaled, larger than the window", {1920, 1080}, {1024, 768}, NoScaling, {2, 2}, {{1024, 768}, {448, 156}}},
        {"no area given", {1920, 1080}, {0, 0}, FitInside, {2, 2}, {{1920, 1080}, none}},
        {"a side drawn over part of a pixel", {1000, 333}, {100, 100}, FitInside, {2, 2}, {{100, 34}, none}},
    };
    // The names are bound by position, so their order has to follow the fields of the struct.
    for (const auto& [what, film, area, fit, step, picture] : cases) {
        const VideoPictureShape shape = VideoPlayer::PictureShapeFor(film, area, fit, step);
        EXPECT_EQ(shape.size, picture.size) << what;
        EXPECT_EQ(shape.margin, picture.margin) << what;
    }
}

TEST_F(VideoPlayerTest, AFilmDrawnSmallIsDecodedAtThatSizeAndKeepsItsOwn) {
    // 64 x 48 fitted inside 32 x 32 is halved to 32 x 24. The size the player reports for the film
    // must not follow the texture down.
    m_Player.SetDrawnArea({32, 32});
    m_Player.Play();
    RunSeconds(0.3f);
    const std::shared_ptr<Texture> texture = m_Player.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_EQ(texture->Height(), 24);
    EXPECT_EQ(m_Player.Width(), 64) << "the film's own size";
    EXPECT_EQ(m_Player.Height(), 48);
    const Color32 middle = texture->Pixels().Pixel(16, 12);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60);

    // A larger window has the next pictures made larger, up to the film's own size.
    m_Player.SetDrawnArea({640, 480});
    // The area allows ten times the film's size, yet the texture stops at 64 x 48. The wait lets a
    // new picture be made, still within the film's one second.
    RunSeconds(0.3f);
    EXPECT_EQ(m_Player.GetTexture()->Width(), 64);
    EXPECT_EQ(m_Player.GetTexture()->Height(), 48);
}

} // namespace

TEST_F(VideoPlayerTest, AFilmWhoseSidesFallOffTheAreaHoldsItsMiddleAloneAndAllOfItOnceTheAreaGrows) {
    // Red, green and blue thirds, fitted to the height of an area a third as wide.
    const std::filesystem::path& film =
        TestFilms::Make("thirds_playing.mp4",
                        "-f lavfi -i color=c=red:s=32x32:r=10:d=1 -f lavfi -i color=c=lime:s=32x32:r=10:d=1 "
                        "-f lavfi -i color=c=blue:s=32x32:r=10:d=1",
                        "-filter_complex [0][1][2]hstack=3 -pix_fmt yuv420p -c:v mpeg4 -q:v 1 -an");
    auto& camera = SpawnWith<Camera>("Lens");
    // Half the height of the view, which is therefore 32 units high and, with an aspect of 1, 32
    // wide: the same shape as the drawn area.
    camera.SetOrthographicSize(16.0f);
    camera.SetAspect(1.0f);
    m_Player.SetUrl(film.string());
    m_Player.SetRenderMode(eVideoPlayerRenderMode::CameraNearPlane);
    m_Player.SetTargetCamera(&camera);
    m_Player.SetAspectRatio(eVideoAspectRatio::FitVertically);
    m_Player.SetDrawnArea({32, 32});
    m_Player.Play();
    RunSeconds(0.3f);
    // Reads one pixel near each side edge, halfway down. It asks for the texture on each call,
    // since a change of the area may put another one in its place.
    const auto columns = [this] {
        const Image& picture = m_Player.GetTexture()->Pixels();
        return std::pair{picture.Pixel(2, 16), picture.Pixel(picture.Width() - 3, 16)};
    };
    EXPECT_EQ(m_Player.GetTexture()->Width(), 32);
    // The film is 96 x 32, and only its middle 32 columns fit: 32 / 96 is a third, with the full
    // height kept.
    EXPECT_NEAR(m_Player.ShownShare().x, 1.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m_Player.ShownShare().y, 1.0f);
    EXPECT_GT(columns().first.g, 200) << "green from edge to edge";
    EXPECT_GT(columns().second.g, 200);
    // The camera's plane shows that middle over the view, as the whole film would lie over it.
    const auto* plane = camera.Owner().FindChild("VideoPlane")->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(plane->LocalBounds().size.x, 32.0f, 0.01f);
    // The sides are missing from the texture itself, so the sprite draws all of it; narrowing the
    // coordinates as well would cut twice.
    EXPECT_EQ(plane->GetSprite().Uvs().Max(), Vector2(1.0f));

    m_Player.SetDrawnArea({96, 32});
    RunSeconds(0.3f);
    EXPECT_EQ(m_Player.GetTexture()->Width(), 96);
    EXPECT_FLOAT_EQ(m_Player.ShownShare().x, 1.0f) << "the share goes with the picture shown";
    EXPECT_GT(columns().first.r, 200) << "the whole film: red on the left";
    EXPECT_GT(columns().second.b, 200) << "and blue on the right";
    // The camera still sees 32 units, so the plane now reaches 32 beyond the view on either side.
    EXPECT_NEAR(plane->LocalBounds().size.x, 96.0f, 0.01f);
    EXPECT_EQ(plane->GetSprite().Uvs().Max(), Vector2(1.0f)) << "the whole of the larger picture";

    m_Player.SetDrawnArea({32, 32});
    RunSeconds(0.3f);
    EXPECT_EQ(m_Player.GetTexture()->Width(), 32);
    EXPECT_NEAR(m_Player.ShownShare().x, 1.0f / 3.0f, 1e-4f);
    EXPECT_GT(columns().first.g, 200);
}

TEST_F(VideoPlayerTest, AClipPlaysFromItsBytesInMemory) {
    const auto clip = VideoClip::FromFileData("TwoTrack", ReadFile(TestFilms::TwoTrack()));
    EXPECT_EQ(clip->Width(), 64);
    EXPECT_NEAR(clip->Length(), 1.0, 0.05);
    ASSERT_EQ(clip->AudioTrackCount(), 2);
    EXPECT_EQ(clip->GetAudioLanguage(1), "spa");
    EXPECT_EQ(clip->GetAudioChannelCount(1), 2);
    EXPECT_EQ(clip->GetAudioSampleRate(0), 22050);
    // An index past the last track gives an empty language instead of failing.
    EXPECT_EQ(clip->GetAudioLanguage(2), "");

    // The fixture has already set a URL, so the player has to be told to take the clip.
    m_Player.SetSource(eVideoPlayerSource::Clip);
    m_Player.SetClip(clip);
    m_Player.Play();
    RunSeconds(0.35f);
    // 0.35 s is 3.5 pictures, cut to 3. A time halfway through a picture keeps a small drift from
    // changing the result.
    EXPECT_EQ(m_Player.Frame(), 3);
    EXPECT_EQ(m_Player.AudioTracks().size(), 2u);
    EXPECT_GT(Loudest(Listen(0.1)), 0.05f) << "its sound is read from memory too";

    EXPECT_THROW(VideoClip::FromFileData("Broken", "not a film at all"), std::runtime_error);
}

TEST_F(VideoPlayerTest, WaitingForTheFirstFrameHoldsTheClockUntilItIsShown) {
    m_Player.SetWaitForFirstFrame(true);
    m_Player.Play();
    RunFrames();
    EXPECT_EQ(m_Player.Frame(), 0) << "the first picture comes before the clock moves";
    // Exactly zero although a frame has run: that frame went to showing the picture, and the clock
    // counts from there.
    EXPECT_EQ(m_Player.GetTime(), 0.0);
    RunSeconds(0.2f);
    EXPECT_NEAR(m_Player.GetTime(), 0.2, 0.03);
}

TEST_F(VideoPlayerTest, APictureOnACameraPlaneFillsItsViewByTheAspectRatio) {
    auto& camera = SpawnWith<Camera>("Lens");
    // Half the height of the view: 200 units high and, at an aspect of 2, 400 wide. The picture
    // takes the full height, and 200 x 4 / 3 = 266.67 across.
    camera.SetOrthographicSize(100.0f);
    camera.SetAspect(2.0f);
    m_Player.SetRenderMode(eVideoPlayerRenderMode::CameraNearPlane);
    m_Player.SetTargetCamera(&camera);
    m_Player.SetTargetCameraAlpha(0.5f);
    m_Player.Play();
    RunFrames(3);
    SceneObject* plane = camera.Owner().FindChild("VideoPlane");
    ASSERT_NE(plane, nullptr);
    const auto* renderer = plane->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite().texture, m_Player.GetTexture());
    EXPECT_FLOAT_EQ(renderer->Tint().a, 0.5f);
    // A 4:3 picture inside a 400 x 200 view.
    EXPECT_NEAR(renderer->LocalBounds().size.x, 266.67f, 0.1f);
    EXPECT_NEAR(renderer->LocalBounds().size.y, 200.0f, 0.1f);
    EXPECT_NEAR(plane->GetTransform().LocalPosition().z, camera.NearDistance(), 0.1f);

    // Leaving the camera mode removes the plane by the next frame, so plane and renderer must not
    // be used after it.
    m_Player.SetRenderMode(eVideoPlayerRenderMode::RenderTexture);
    RunFrames();
    EXPECT_EQ(camera.Owner().FindChild("VideoPlane"), nullptr);
}

TEST_F(VideoPlayerTest, ASpriteRendererShowsTheWholePictureInItsOwnArea) {
    auto& sprite = SpawnWith<SpriteRenderer>("Screen");
    // A picture of 1 x 1 at a scale of 1 covers one unit each way. The film's 64 x 48 picture is
    // then stretched into that area, rather than the sprite growing with it.
    sprite.SetSprite(Sprite::Of(std::make_shared<Texture>(Image(1, 1)), 1.0f));
    m_Player.SetRenderMode(eVideoPlayerRenderMode::MaterialOverride);
    m_Player.SetTargetMaterialRenderer(&sprite);
    m_Player.Play();
    RunFrames(3);
    EXPECT_EQ(sprite.GetSprite().texture, m_Player.GetTexture());
    EXPECT_EQ(sprite.GetSprite().texture->Width(), 64);
    EXPECT_FLOAT_EQ(sprite.LocalBounds().size.x, 1.0f) << "the sprite keeps its area";
    EXPECT_FLOAT_EQ(sprite.LocalBounds().size.y, 1.0f);
}
