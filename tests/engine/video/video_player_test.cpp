#include "engine/video/video_player.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// A red one-second film at ten pictures a second, with an English mono track at 440 Hz and a Spanish stereo
/// one at 880 Hz, made once for all the tests.
const fs::path& TwoTrackClip() {
    /// Taken away when the tests end.
    struct Folder {
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        fs::path path = fs::temp_directory_path() / fmt::format("video-test-{}", ::getpid());
    };
    static const Folder folder;
    static const fs::path path = [] {
        const fs::path file = folder.path / "two_track.mp4";
        const std::string command =
            fmt::format("ffmpeg -v error -y -f lavfi -i color=c=red:s=64x48:r=10:d=1 "
                        "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=1 "
                        "-f lavfi -i sine=frequency=880:sample_rate=44100:duration=1,aformat=channel_layouts=stereo "
                        "-map 0:v -map 1:a -map 2:a -c:v mpeg4 -c:a aac -metadata:s:a:0 language=eng "
                        "-metadata:s:a:1 language=spa '{}' </dev/null",
                        file.string());
        if (std::system(command.c_str()) != 0) {
            ADD_FAILURE() << "the test film could not be made";
        }
        return file;
    }();
    return path;
}

/// Counts each event of a player, so that a test sees what came and in which frame.
struct Recorder : Referable {
    explicit Recorder(VideoPlayer& player) {
        player.PrepareCompleted.Add(this, [this] { log.push_back("prepared"); });
        player.Started.Add(this, [this] { log.push_back("started"); });
        player.FrameReady.Add(this, [this](int64_t frame) { log.push_back(fmt::format("frame {}", frame)); });
        player.LoopPointReached.Add(this, [this] { log.push_back("end"); });
        player.SeekCompleted.Add(this, [this] { log.push_back("seeked"); });
        player.ErrorReceived.Add(this, [this](const std::string&) { log.push_back("error"); });
    }

    [[nodiscard]] int Count(std::string_view event) const { return static_cast<int>(std::ranges::count(log, event)); }

    std::vector<std::string> log;
};

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        m_Player.SetUrl(TwoTrackClip().string());
        AudioOutput::Current().GetMixer()->SetAudible(true);
    }

    /// The left channel of the mixer's next stretch of sound.
    static std::vector<float> Listen(double seconds) {
        std::vector<float> block(static_cast<size_t>(seconds * Mixer::RATE) * Mixer::CHANNELS);
        AudioOutput::Current().GetMixer()->Render(block);
        std::vector<float> left;
        for (size_t i = 0; i < block.size(); i += Mixer::CHANNELS) {
            left.push_back(block[i]);
        }
        return left;
    }

    static float Loudest(const std::vector<float>& samples) {
        float loudest = 0.0f;
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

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
    EXPECT_NEAR(m_Player.Length(), 1.0, 0.05);
    const auto& tracks = m_Player.AudioTracks();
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
    EXPECT_TRUE(m_Events.log.empty());
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared", "started"));
    RunFrames();
    EXPECT_EQ(m_Events.Count("frame 0"), 1);

    // The game's own pause leaves films running.
    Time::SetScale(0.0f);
    RunSeconds(0.5f);
    Time::SetScale(1.0f);
    EXPECT_NEAR(m_Player.GetTime(), 0.52, 0.05);
    EXPECT_EQ(m_Player.Frame(), 5);
    EXPECT_EQ(m_Events.Count("frame 4"), 1);

    const std::shared_ptr<Texture> texture = m_Player.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    const Color32 middle = texture->Pixels().Pixel(32, 24);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
}

TEST_F(VideoPlayerTest, PausingHoldsTheClockAndPlayContinues) {
    m_Player.Play();
    RunSeconds(0.3f);
    m_Player.Pause();
    EXPECT_TRUE(m_Player.IsPaused());
    EXPECT_FALSE(m_Player.IsPlaying());
    const double held = m_Player.GetTime();
    RunSeconds(0.3f);
    EXPECT_DOUBLE_EQ(m_Player.GetTime(), held);

    m_Player.Play();
    EXPECT_FALSE(m_Player.IsPaused());
    RunSeconds(0.2f);
    EXPECT_NEAR(m_Player.GetTime(), held + 0.2, 0.03);
    EXPECT_EQ(m_Events.Count("prepared"), 1) << "continuing prepares nothing again";
}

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
    EXPECT_EQ(m_Player.Frame(), -1);
}

TEST_F(VideoPlayerTest, StoppingOrPreparingAnotherFileDropsPendingEvents) {
    m_Player.Play();
    m_Player.Stop();
    RunFrames(2);
    EXPECT_TRUE(m_Events.log.empty());

    m_Player.Prepare();
    m_Player.SetUrl(TwoTrackClip().string() + ".missing");
    m_Player.Prepare();
    RunFrames();
    EXPECT_THAT(m_Events.log, testing::ElementsAre("error")) << "the first file's report is gone";
    EXPECT_FALSE(m_Player.IsPrepared());
    EXPECT_TRUE(WasLogged("cannot open"));
}

TEST_F(VideoPlayerTest, AHandlerThatStopsTheFilmDropsTheRestOfTheFrame) {
    m_Player.PrepareCompleted.Add(&m_Events, [this] { m_Player.Stop(); });
    m_Player.Play();
    RunFrames(2);
    EXPECT_THAT(m_Events.log, testing::ElementsAre("prepared"));
}

TEST_F(VideoPlayerTest, SeekingShowsThatPictureAndReportsLater) {
    m_Player.SetSendFrameReadyEvents(true);
    m_Player.Prepare();
    RunFrames();
    m_Player.SetTime(0.5);
    EXPECT_EQ(m_Player.Frame(), 5) << "a paused film shows where it was moved to";
    EXPECT_EQ(m_Events.Count("seeked"), 0);
    RunFrames();
    EXPECT_EQ(m_Events.Count("seeked"), 1);
    EXPECT_EQ(m_Events.Count("frame 5"), 1);

    m_Player.Play();
    RunSeconds(0.2f);
    EXPECT_EQ(m_Player.Frame(), 7);
    m_Player.SetTime(0.1);
    EXPECT_EQ(m_Player.Frame(), 1);
    RunFrames();
    EXPECT_TRUE(m_Player.IsPlaying());
}

TEST_F(VideoPlayerTest, TheEndStopsOrLoops) {
    m_Player.Play();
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
    EXPECT_EQ(m_Events.Count("end"), 4);
    EXPECT_TRUE(m_Player.IsPlaying());
    EXPECT_EQ(m_Events.Count("seeked"), 0) << "a loop is no seek";
}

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
    m_Player.SetTargetAudioSource(1, &source);
    m_Player.Play();
    RunFrames(3);
    ASSERT_NE(source.Clip(), nullptr);
    EXPECT_EQ(source.Clip()->Channels(), 2);
    EXPECT_EQ(source.Clip()->Rate(), 44100);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Loudest(Listen(0.1)), 0.05f);

    m_Player.Pause();
    EXPECT_FALSE(source.IsPlaying());
    m_Player.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(VideoPlayerTest, PlayersPlayTheirFilmsSideBySide) {
    auto& second = SpawnWith<VideoPlayer>("Second");
    second.SetUrl(TwoTrackClip().string());
    m_Player.Play();
    RunSeconds(0.5f);
    second.Play();
    RunSeconds(0.2f);
    EXPECT_NEAR(m_Player.GetTime(), 0.7, 0.05);
    EXPECT_NEAR(second.GetTime(), 0.2, 0.05);
    EXPECT_NE(m_Player.GetTexture(), second.GetTexture());
}

} // namespace
