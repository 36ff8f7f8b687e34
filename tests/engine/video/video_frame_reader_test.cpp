#include "engine/video/video_frame_reader.h"

#include "engine/video/video_decoder.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// A picture as it was read: its time and a digest of its pixels, enough to tell the pictures of a moving film apart.
struct Read {
    double seconds = 0.0;
    uint64_t digest = 0;

    bool operator==(const Read&) const = default;
};

uint64_t Digest(const Image& picture) {
    uint64_t digest = 1469598103934665603ULL;
    for (const Color32& pixel : picture.Pixels()) {
        for (const uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            digest = (digest ^ channel) * 1099511628211ULL;
        }
    }
    return digest;
}

/// Reads `count` pictures, seeks, and reads on to past the end, through `next` and `seek`.
template <class Next, class Seek>
std::vector<Read> ReadWithSeeks(Next next, Seek seek) {
    constexpr int BEFORE_SEEK = 4;
    constexpr double SEEK_SECONDS = 0.5;
    std::vector<Read> reads;
    Image picture;
    double seconds = 0.0;
    const auto readOne = [&] {
        const bool has = next(picture, seconds);
        reads.push_back(has ? Read{seconds, Digest(picture)} : Read{-1.0, 0});
    };
    for (int index = 0; index < BEFORE_SEEK; ++index) {
        readOne();
    }
    seek(SEEK_SECONDS);
    while (reads.back().seconds >= 0.0 || reads.size() == BEFORE_SEEK) {
        readOne();
    }
    // Past the end it stays at the end, until a seek takes it back.
    readOne();
    seek(0.0);
    readOne();
    return reads;
}

const std::filesystem::path& MovingFilm() {
    return TestFilms::Make("moving.mp4", "-f lavfi -i testsrc=s=64x48:r=10:d=1", "-c:v mpeg4 -an");
}

class VideoFrameReaderTest : public EngineTest {};

TEST_F(VideoFrameReaderTest, ReadsTheSamePicturesAtTheSameTimesAsTheDecoderThroughSeeksAndTheEnd) {
    VideoDecoder direct(MovingFilm());
    const std::vector<Read> expected =
        ReadWithSeeks([&](Image& picture, double& seconds) { return direct.NextFrame(picture, seconds); },
                      [&](double seconds) { direct.Seek(seconds); });

    VideoDecoder decoder(MovingFilm());
    VideoFrameReader reader(decoder);
    const std::vector<Read> read =
        ReadWithSeeks([&](Image& picture, double& seconds) { return reader.NextFrame(picture, seconds); },
                      [&](double seconds) { reader.Seek(seconds); });

    EXPECT_EQ(read, expected);
    // The film moves, and the seek and the end were reached.
    EXPECT_GT(std::ranges::count_if(expected, [&](const Read& one) { return one.digest != expected[0].digest; }), 0);
    EXPECT_THAT(expected, testing::Contains(Read{-1.0, 0}));
    EXPECT_EQ(expected.back().seconds, 0.0);
}

} // namespace

TEST_F(VideoFrameReaderTest, OnlyAFilmWithoutAlphaIsOpaque) {
    EXPECT_TRUE(VideoDecoder(MovingFilm()).IsOpaque());

    const std::filesystem::path& translucent = TestFilms::Make(
        "translucent.mov", "-f lavfi -i color=c=red@0.5:s=16x16:r=10:d=0.3,format=rgba", "-c:v png -an");
    VideoDecoder withAlpha(translucent);
    EXPECT_FALSE(withAlpha.IsOpaque());
    Image picture;
    double seconds = 0.0;
    ASSERT_TRUE(withAlpha.NextFrame(picture, seconds));
    EXPECT_NEAR(picture.Pixel(8, 8).a, 128, 2);
}
