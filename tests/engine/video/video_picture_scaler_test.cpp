#include "engine/video/video_picture_scaler.h"

#include "engine/video/film_library.h"
#include "engine/video/video_decoder.h"
#include "support/engine_test.h"
#include "support/test_films.h"

#include <algorithm>
#include <vector>

namespace {

class VideoPictureScalerTest : public EngineTest {};

constexpr size_t FRAME_PADDING_PIXELS = 64 / sizeof(Color32);

/// Each pixel of a film stored as plain RGBA, different from every other: red across, green down.
Color32 FilmPixel(int x, int y) {
    constexpr int STEP = 9;
    return {static_cast<uint8_t>(x * STEP), static_cast<uint8_t>(y * STEP), 128, 255};
}

} // namespace

TEST_F(VideoPictureScalerTest, APictureOfTheFilmsMiddleAtItsOwnSizeHoldsItsPixelsTheRightWayUp) {
    // 18 across less a pixel on either side is a whole block of 16, made in the picture's own memory; 7 less one on
    // either side is not, and is made through rows of its own.
    for (const auto& [film, margin] :
         {std::pair{Vector2Int(18, 5), Vector2Int(1, 1)}, std::pair{Vector2Int(7, 4), Vector2Int(1, 0)},
          std::pair{Vector2Int(16, 3), Vector2Int(0, 0)}}) {
        SCOPED_TRACE(fmt::format("{}x{} less {},{}", film.x, film.y, margin.x, margin.y));
        // A decoder's frames end in 64 bytes of padding, which the converter's wide reads may touch.
        std::vector<Color32> rows(static_cast<size_t>(film.x) * film.y + FRAME_PADDING_PIXELS);
        for (int y = 0; y < film.y; ++y) {
            for (int x = 0; x < film.x; ++x) {
                rows[static_cast<size_t>(y) * film.x + x] = FilmPixel(x, y);
            }
        }
        AVFrame frame{};
        frame.data[0] = reinterpret_cast<uint8_t*>(rows.data());
        frame.linesize[0] = film.x * static_cast<int>(sizeof(Color32));
        frame.width = film.x;
        frame.height = film.y;
        frame.format = AV_PIX_FMT_RGBA;

        VideoPictureScaler scaler(FilmLibrary::Get(), film, AV_PIX_FMT_RGBA, "rgba film");
        EXPECT_EQ(scaler.MarginStep(), Vector2Int(1, 1));
        const Vector2Int size = film - 2 * margin;
        scaler.SetShape(size, margin);
        Image picture;
        EXPECT_EQ(scaler.Scale(frame, picture), margin);
        ASSERT_EQ(Vector2Int(picture.Width(), picture.Height()), size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The film's top row is an Image's last.
                const Color32 expected = FilmPixel(x + margin.x, film.y - 1 - margin.y - y);
                ASSERT_EQ(picture.Pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(VideoPictureScalerTest, AShapeIsKeptWithinTheFilmAndItsMarginsAtStepsItsColourCanBeginAt) {
    const Vector2Int film(96, 32);
    VideoPictureScaler coarse(FilmLibrary::Get(), film, AV_PIX_FMT_YUV420P, "film");
    EXPECT_EQ(coarse.Size(), film) << "the film's own size until asked";
    EXPECT_EQ(coarse.Margin(), Vector2Int(0));
    EXPECT_EQ(coarse.MarginStep(), Vector2Int(2, 2));
    // Down to the step, and the film's middle pixel left at least; no larger than what is left of the film.
    coarse.SetShape({96, 32}, {33, 40});
    EXPECT_EQ(coarse.Margin(), Vector2Int(32, 14));
    EXPECT_EQ(coarse.Size(), Vector2Int(32, 4));
    coarse.SetShape({0, -5}, {-3, 0});
    EXPECT_EQ(coarse.Size(), Vector2Int(1, 1));
    EXPECT_EQ(coarse.Margin(), Vector2Int(0));

    VideoPictureScaler paletted(FilmLibrary::Get(), film, AV_PIX_FMT_PAL8, "paletted film");
    EXPECT_EQ(paletted.MarginStep(), Vector2Int(0));
    paletted.SetShape({40, 20}, {10, 4});
    EXPECT_EQ(paletted.Margin(), Vector2Int(0)) << "a picture through a palette is never cut";
    EXPECT_EQ(paletted.Size(), Vector2Int(40, 20));
}

TEST_F(VideoPictureScalerTest, APictureOfTheSizeMadeKeepsItsMemory) {
    VideoDecoder decoder(TestFilms::Make("moving.mp4", "-f lavfi -i testsrc=s=64x48:r=10:d=1", "-c:v mpeg4 -an"));
    Image picture;
    double seconds = 0.0;
    ASSERT_TRUE(decoder.NextFrame(picture, seconds));
    const std::vector<Color32> first(picture.Pixels().begin(), picture.Pixels().end());
    const Color32* memory = picture.Pixels().data();
    ASSERT_TRUE(decoder.NextFrame(picture, seconds));
    EXPECT_EQ(picture.Pixels().data(), memory) << "made in the memory of the one before";
    EXPECT_FALSE(std::ranges::equal(picture.Pixels(), first)) << "and wholly the next picture";
}

TEST_F(VideoPictureScalerTest, EveryColumnOfAPictureWhoseWidthIsNotARoundNumberIsTheFilms) {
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

TEST_F(VideoPictureScalerTest, APictureOfTheFilmsMiddleHoldsThatAloneTheRightWayUp) {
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
}
