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

TEST_F(VideoFrameReaderTest, APictureOfTheSizeMadeKeepsItsMemoryAndOnlyAFilmWithoutAlphaIsOpaque) {
    VideoDecoder decoder(MovingFilm());
    EXPECT_TRUE(decoder.IsOpaque());
    Image picture;
    double seconds = 0.0;
    ASSERT_TRUE(decoder.NextFrame(picture, seconds));
    const uint64_t first = Digest(picture);
    const Color32* memory = picture.Pixels().data();
    ASSERT_TRUE(decoder.NextFrame(picture, seconds));
    EXPECT_EQ(picture.Pixels().data(), memory) << "made in the memory of the one before";
    EXPECT_NE(Digest(picture), first) << "and wholly the next picture";

    const std::filesystem::path& translucent = TestFilms::Make(
        "translucent.mov", "-f lavfi -i color=c=red@0.5:s=16x16:r=10:d=0.3,format=rgba", "-c:v png -an");
    VideoDecoder withAlpha(translucent);
    EXPECT_FALSE(withAlpha.IsOpaque());
    ASSERT_TRUE(withAlpha.NextFrame(picture, seconds));
    EXPECT_NEAR(picture.Pixel(8, 8).a, 128, 2);
}

TEST_F(VideoFrameReaderTest, EveryColumnOfAPictureWhoseWidthIsNotARoundNumberIsTheFilms) {
    // Red on the left, blue on the right, at widths that the scaler's blocks of pixels do not fit evenly: at the
    // film's own size and shrunk.
    for (const auto& [name, red, blue, size] :
         {std::tuple{"narrow.mp4", 12, 10, Vector2Int(22, 8)}, std::tuple{"narrow.mp4", 12, 10, Vector2Int(13, 6)},
          std::tuple{"wide.mp4", 684, 682, Vector2Int(1366, 8)},
          std::tuple{"wide.mp4", 684, 682, Vector2Int(683, 4)}}) {
        const std::filesystem::path& film = TestFilms::Make(
            name,
            fmt::format("-f lavfi -i color=c=red:s={}x8:r=10:d=0.3 -f lavfi -i color=c=blue:s={}x8:r=10:d=0.3", red,
                        blue),
            "-filter_complex [0][1]hstack -pix_fmt yuv420p -c:v mpeg4 -q:v 1 -an");
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        VideoDecoder decoder(film);
        decoder.SetPictureSize(size);
        Image picture;
        double seconds = 0.0;
        ASSERT_TRUE(decoder.NextFrame(picture, seconds));
        ASSERT_EQ(picture.Width(), size.x);
        for (int y = 0; y < size.y; ++y) {
            const Color32 left = picture.Pixel(0, y);
            const Color32 right = picture.Pixel(size.x - 1, y);
            EXPECT_TRUE(left.r > 200 && left.b < 50) << "row " << y << " begins in red";
            EXPECT_TRUE(right.b > 200 && right.r < 50) << "row " << y << " ends in blue";
            EXPECT_EQ(right.a, 255);
        }
    }
}

TEST_F(VideoFrameReaderTest, APictureOfTheFilmsMiddleHoldsThatAloneTheRightWayUp) {
    // Red, green and blue from left to right over a yellow top half: the middle third alone is green, and yellow on
    // top. Whole blocks of pixels across are made in the picture's own memory, others in rows of their own.
    const std::filesystem::path& film = TestFilms::Make(
        "thirds.mp4",
        "-f lavfi -i color=c=red:s=32x32:r=10:d=0.3 -f lavfi -i color=c=lime:s=32x32:r=10:d=0.3 "
        "-f lavfi -i color=c=blue:s=32x32:r=10:d=0.3",
        "-filter_complex [0][1][2]hstack=3,drawbox=x=0:y=0:w=96:h=16:color=yellow:t=fill -pix_fmt yuv420p -c:v mpeg4 "
        "-q:v 1 -an");
    for (const Vector2Int& size : {Vector2Int(32, 32), Vector2Int(16, 16), Vector2Int(24, 24), Vector2Int(96, 32)}) {
        const bool isMiddle = size.x != 96;
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        VideoDecoder decoder(film);
        EXPECT_EQ(decoder.MarginStep(), Vector2Int(2, 2));
        decoder.SetPictureShape(size, Vector2Int(isMiddle ? 32 : 0, 0));
        EXPECT_EQ(decoder.PictureSize(), size);
        Image picture;
        double seconds = 0.0;
        Vector2Int margin;
        ASSERT_TRUE(decoder.NextFrame(picture, seconds, margin));
        ASSERT_EQ(picture.Width(), size.x);
        EXPECT_EQ(margin, Vector2Int(isMiddle ? 32 : 0, 0));
        const int inset = size.x / 8;
        for (const int x : {inset, size.x / 2, size.x - 1 - inset}) {
            const Color32 bottom = picture.Pixel(x, size.y / 8);
            const Color32 top = picture.Pixel(x, size.y - 1 - size.y / 8);
            EXPECT_TRUE(top.r > 200 && top.g > 200 && top.b < 60) << "column " << x << " is yellow on top";
            if (isMiddle) {
                EXPECT_TRUE(bottom.g > 200 && bottom.r < 60 && bottom.b < 60) << "column " << x << " green below";
            }
        }
        if (!isMiddle) {
            EXPECT_GT(picture.Pixel(inset, size.y / 8).r, 200) << "the whole film: red on the left";
            EXPECT_GT(picture.Pixel(size.x - 1 - inset, size.y / 8).b, 200) << "and blue on the right";
        }
    }
    // A margin is taken down to what the colour planes can begin at, and leaves the film's middle pixel at least.
    VideoDecoder decoder(film);
    decoder.SetPictureShape({96, 32}, {33, 40});
    EXPECT_EQ(decoder.PictureMargin(), Vector2Int(32, 14));
    EXPECT_EQ(decoder.PictureSize(), Vector2Int(32, 4)) << "no larger than what is left of the film";
}
