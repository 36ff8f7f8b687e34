#include "engine/audio/sound.h"
#include "engine/audio/sound_reader.h"
#include "engine/video/video_decoder.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

constexpr int RATE = 22050;

/// A three-second tone that rises, so that a sample read from the wrong place shows.
const std::filesystem::path& Sweep() {
    return TestFilms::Make("sweep.mp4",
                           "-f lavfi -i color=c=blue:s=64x48:r=10:d=3 "
                           "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*(200+100*t)*t):s=22050:d=3'",
                           "-map 0:v -map 1:a -c:v mpeg4 -c:a aac");
}

/// A decoder reads through the film libraries that the running game loaded.
class VideoDecoderSoundTest : public EngineTest {};

std::vector<float> SamplesOf(Sound& sound, int64_t firstFrame, int64_t frames) {
    std::vector<float> samples(static_cast<size_t>(frames * sound.Format().channels));
    sound.Read(firstFrame, samples);
    return samples;
}

float LargestDifference(std::span<const float> a, std::span<const float> b) {
    float largest = 0.0f;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

/// What the mappings of that library's files that are never written hold of memory now.
int64_t ResidentCodeKilobytesOf(std::string_view library) {
    std::ifstream maps("/proc/self/smaps");
    int64_t kilobytes = 0;
    bool isCode = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        std::string second;
        words >> first >> second;
        if (first.find('-') != std::string::npos && second.size() == 4) {
            isCode = second[1] != 'w' && line.find(library) != std::string::npos;
        } else if (first == "Rss:" && isCode) {
            kilobytes += std::stoll(second);
        }
    }
    return kilobytes;
}

// What the loader relocated, as a library's tables of addresses, is no longer the file's and stays.
TEST_F(VideoDecoderSoundTest, TheFilmLibrariesCodeIsLetGoWhileNoDecoderIsOpenAndReadAgainForTheNext) {
    std::vector<float> first;
    int64_t whileOpen = 0;
    {
        const VideoDecoder decoder(Sweep());
        const std::shared_ptr<Sound> sound = decoder.DecodeAudio(0);
        ASSERT_TRUE(sound);
        first = SamplesOf(*sound, 0, sound->Format().frames);
        whileOpen = ResidentCodeKilobytesOf("libavcodec");
    }
    const int64_t closed = ResidentCodeKilobytesOf("libavcodec");
    EXPECT_LT(closed * 2, whileOpen) << closed << " kB of " << whileOpen << " stay";

    const VideoDecoder again(Sweep());
    const std::shared_ptr<Sound> sound = again.DecodeAudio(0);
    ASSERT_TRUE(sound);
    EXPECT_EQ(SamplesOf(*sound, 0, sound->Format().frames), first);
}

TEST_F(VideoDecoderSoundTest, AStreamedTrackGivesTheSamplesOfTheWholeOneWhereverItIsRead) {
    const VideoDecoder decoder(Sweep());
    const std::shared_ptr<Sound> whole = decoder.DecodeAudio(0);
    const std::shared_ptr<Sound> streamed = decoder.StreamAudio(0);
    ASSERT_TRUE(whole && streamed);
    EXPECT_FALSE(streamed->IsDecoded());
    EXPECT_EQ(streamed->Format().rate, RATE);
    EXPECT_EQ(streamed->Format().channels, 1);
    EXPECT_NEAR(streamed->Seconds(), whole->Seconds(), 0.05);

    const int64_t frames = whole->Format().frames;
    const std::vector<float> all = SamplesOf(*whole, 0, frames);
    EXPECT_EQ(SamplesOf(*streamed, 0, frames), all) << "played through, it is the very same";

    // A little ahead is decoded through; far ahead or back is sought.
    constexpr int64_t WINDOW = 4096;
    for (const int64_t start : {int64_t{RATE / 2}, int64_t{2 * RATE}, int64_t{RATE / 4}}) {
        const std::vector<float> read = SamplesOf(*streamed, start, WINDOW);
        EXPECT_LT(LargestDifference(read, std::span(all).subspan(start, WINDOW)), 0.02f) << "from frame " << start;
    }
}

TEST_F(VideoDecoderSoundTest, APlaybackReadsOnAndSeeksInItsOwnStream) {
    const VideoDecoder decoder(Sweep());
    const std::shared_ptr<Sound> whole = decoder.DecodeAudio(0);
    const std::shared_ptr<Sound> streamed = decoder.StreamAudio(0);
    ASSERT_TRUE(whole && streamed);
    SoundReader first(*streamed);
    SoundReader second(*streamed);
    SoundReader expected(*whole);
    float largest = 0.0f;
    for (int64_t frame = 0; frame < RATE; ++frame) {
        const float heard = expected.Frame(frame).left;
        largest = std::max(largest, std::abs(first.Frame(frame).left - heard));
    }
    EXPECT_LT(largest, 1e-6f);
    // The second playback, heard from a later moment, is not moved by the first.
    EXPECT_NEAR(second.Frame(2 * RATE + 100).left, expected.Frame(2 * RATE + 100).left, 0.02f);
    EXPECT_EQ(first.Frame(int64_t{7} * RATE / 2).left, 0.0f) << "past the end is silence";
}

TEST_F(VideoDecoderSoundTest, AFilmsSoundStillPlaysOnceTheGameThatOpenedItHasEndedAndAnotherDecodesFilms) {
    std::shared_ptr<Sound> whole;
    std::shared_ptr<Sound> streamed;
    {
        const VideoDecoder decoder(Sweep());
        whole = decoder.DecodeAudio(0);
        streamed = decoder.StreamAudio(0);
    }
    ASSERT_TRUE(whole && streamed);
    Quit();
    // Opened only now, with no game running, it reads through the libraries that its own game loaded.
    EXPECT_EQ(SamplesOf(*streamed, RATE, RATE), SamplesOf(*whole, RATE, RATE));

    Restart();
    const VideoDecoder again(Sweep());
    const std::shared_ptr<Sound> wholeAgain = again.DecodeAudio(0);
    ASSERT_TRUE(wholeAgain);
    EXPECT_EQ(SamplesOf(*wholeAgain, 0, whole->Format().frames), SamplesOf(*whole, 0, whole->Format().frames));
}

} // namespace
