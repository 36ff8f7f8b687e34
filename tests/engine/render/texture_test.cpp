#include "engine/assets/assets.h"
#include "engine/render/band_stream.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "support/drawing_test.h"
#include "support/wait_until.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <optional>
#include <thread>
#include <tuple>

namespace {

/// Red above half-transparent blue.
Image Flag() {
    Image flag(40, 40, {255, 0, 0, 255});
    flag.Paste(Image(40, 20, {0, 0, 255, 128}), 0, 0);
    return flag;
}

/// Sheets made at two pixels a unit, shown by objects spawned or by scenes opened and closed, drawn until what they
/// read has come.
class TextureTest : public DrawingTest {
protected:
    /// The flag, as a sheet "NAME.png" made at two pixels a unit.
    void ProvideSheet(std::string_view name) { Provide(fmt::format("{}.png", name), WithDensity(Flag(), "2")); }
    /// Two scenes, "Scenes/Stand" and "Scenes/Field", that show the sheet "Bunch" alike, as the balloons' stand does
    /// up close and the map from afar.
    void ProvideStandAndField() {
        ProvideSheet("Bunch");
        const std::string scene = R"(<scene><object name="Bunch"><SpriteRenderer sprite="Bunch"/></object></scene>)";
        Provide("Scenes/Stand.xml", scene);
        Provide("Scenes/Field.xml", scene);
    }
    /// An object named after the sprite that it shows, at that place.
    SceneObject& SpawnSprite(std::string_view sprite, int x = 0, int y = 0) {
        return Spawn(fmt::format(R"(<object name="{0}" position="{1},{2},0"><SpriteRenderer sprite="{0}"/></object>)",
                                 sprite, x, y));
    }
    static Texture& SheetOf(const SceneObject& object) {
        return *object.GetComponent<SpriteRenderer>()->GetSprite().texture;
    }
    /// The sheet of the first object of a scene, or of the one named so.
    static Texture& SheetOf(const Scene& scene, std::string_view name = {}) {
        return SheetOf(name.empty() ? *scene.Roots().front() : *scene.Find(name));
    }
    /// Over what is open.
    static Scene& Open(std::string_view name) {
        Scene* opened = Scenes::LoadNow(name, eSceneLoadMode::Additive);
        EXPECT_NE(opened, nullptr);
        return *opened;
    }
    /// Closed and freed, as a screen's scenes are before the next screen.
    void Close(Scene& scene) {
        Scenes::Unload(&scene);
        RunFrames(2);
        Assets::UnloadBetweenScenes();
    }
    /// Draws the view until no picture is being read or sent anywhere.
    bool DrawUntilQuiet() {
        return WaitFor([] {
            PixelAt(0, 0);
            return !Texture::IsAnyBeingReadOrSent();
        });
    }
    /// Draws the view at each frame for that long on the game's clock, which settling counts by.
    void DrawFor(float seconds) {
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            PixelAt(0, 0);
            RunFrames();
        }
    }
};

/// The pixel at (`x`, `y`) of a clear square target `side` pixels wide with the picture drawn over `area`.
Color32 DrawnPixel(Texture* texture, int side, Rect area, int x, int y) {
    RenderTexture target(side, side);
    {
        Painter painter(target);
        painter.Clear(Color::CLEAR);
        painter.Use(*Material::Default(), texture);
        painter.DrawRect(area);
    }
    return target.ReadPixels().Pixel(x, y);
}

Image Noise(int side) {
    Image noise(side, side);
    uint32_t state = 12345U;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            state = state * 1664525U + 1013904223U;
            noise.SetPixel(x, y,
                           {static_cast<uint8_t>(state >> 24U), static_cast<uint8_t>(state >> 16U),
                            static_cast<uint8_t>(state >> 8U), 255});
        }
    }
    return noise;
}

TEST(ImageTest, PngKeepsEveryPixelAndDamagedFilesThrow) {
    const std::string png = Flag().EncodePng();
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png).Pixels(), Flag().Pixels()));
    for (const std::string& bad :
         {std::string(), std::string("text"), std::string("\xff\xd8\xff"), png.substr(0, 50)}) {
        EXPECT_THROW(Image::Decode(bad), std::runtime_error);
    }
}

TEST_F(TextureTest, AJpegIsReadUpright) {
    const auto texture = Assets::Load<Texture>("Textures/WhiteOverBlack");
    ASSERT_TRUE(texture);
    EXPECT_THAT(texture->Pixels().Pixel(8, 14), Looks("#ffffff"));
    EXPECT_THAT(texture->Pixels().Pixel(8, 1), Looks("#000000"));
}

TEST_F(TextureTest, AFileTextureIsUploadedWhenDrawnAndTrimmedWhenLongUnseen) {
    Provide("Flag.png", Flag().EncodePng());
    const auto texture =
        Spawn<SpriteRenderer>(R"(<object name="Flag"><SpriteRenderer sprite="Flag"/></object>)").GetSprite().texture;
    EXPECT_FALSE(texture->IsUploaded());
    EXPECT_THAT(PixelAt(0, -10), Looks("#000080"));
    Assets::UnloadUnused();
    EXPECT_TRUE(texture->IsUploaded());

    RunSeconds(21.0f);
    Assets::UnloadUnused();
    EXPECT_FALSE(texture->IsUploaded());
    // Named again by a scene being read where frames are drawn, it is read in the background and sent before
    // anything draws it.
    Screen::SetDrawing(true);
    Sprite again;
    ParseValue("Flag", again);
    EXPECT_FALSE(texture->IsReady());
    EXPECT_TRUE(WaitFor([&] { return texture->IsReady(); }));
    EXPECT_TRUE(texture->IsUploaded());
    Screen::SetDrawing(false);
    EXPECT_THAT(PixelAt(0, 10), Looks("#ff0000"));

    texture->EditPixels().Paste(Image(40, 40, {0, 255, 0, 255}), 0, 20);
    RunSeconds(21.0f);
    Assets::UnloadUnused();
    EXPECT_THAT(PixelAt(0, 10), Looks("#00ff00"));
}

TEST_F(TextureTest, APictureDamagedPastItsHeaderIsAnErrorAndShowsNothing) {
    Provide("Torn.png", Flag().EncodePng().substr(0, 80));
    Spawn(R"(<object name="Torn"><SpriteRenderer sprite="Torn"/></object>)");
    EXPECT_THAT(PixelAt(0, 10), Looks("#000000"));
    EXPECT_TRUE(TakeError("Torn.png"));

    // A large one sent band by band shows none of the rows that it reached either.
    std::string large = Noise(600).EncodePng();
    std::fill_n(large.begin() + static_cast<ptrdiff_t>(large.size() * 7 / 10), 256, '\xff');
    Provide("TornLarge.png", large);
    Provide("TornLarge.regions", "Whole TornLarge 0 0 600 600 300 300 6\n");
    Texture::SetBandBytes(size_t{600} * 16 * sizeof(Color32));
    Screen::SetDrawing(true);
    const Texture& torn =
        *Spawn<SpriteRenderer>(R"(<object name="TornLarge"><SpriteRenderer sprite="TornLarge:Whole"/></object>)")
             .GetSprite()
             .texture;
    ASSERT_TRUE(WaitFor([&] { return torn.IsReady(); }));
    EXPECT_THAT(PixelAt(0, 40), Looks("#000000"));
    EXPECT_THAT(PixelAt(0, -40), Looks("#000000"));
    Screen::SetDrawing(false);
    EXPECT_TRUE(TakeError("TornLarge.png"));
}

TEST_F(TextureTest, AnAlphaOnlyTextureShowsWhiteAsFarAsItCoversAndA16BitOneShowsItsNearestColours) {
    // Odd widths: rows of one or three bytes a pixel do not start on four.
    const auto drawn = [this](ePixelFormat format, Image picture, float x) {
        auto texture = std::make_shared<Texture>();
        texture->SetFormat(format);
        texture->SetPixels(std::move(picture));
        Spawn<SpriteRenderer>(fmt::format(R"(<object name="Drawn" position="{},0,0"><SpriteRenderer/></object>)", x))
            .SetSprite(Sprite::Of(texture));
        return texture;
    };
    const auto mask = drawn(ePixelFormat::ALPHA8, Image(13, 9, {255, 0, 0, 128}), -40.0f);
    const auto opaque = drawn(ePixelFormat::RGB565, Image(13, 9, {0x12, 0x34, 0x56, 255}), 0.0f);
    const auto seeThrough = drawn(ePixelFormat::RGB565, Image(13, 9, {0x12, 0x34, 0x56, 128}), 40.0f);
    EXPECT_THAT(PixelAt(-40, 0), Looks("#808080"));
    EXPECT_THAT(PixelAt(0, 0), Looks("#103552"));
    EXPECT_EQ(opaque->Pixels().Pixel(0, 0), (Color32{0x10, 0x35, 0x52, 255}));
    EXPECT_EQ(seeThrough->Format(), ePixelFormat::RGBA32);
    EXPECT_THAT(PixelAt(40, 0), Looks("#091a2b"));
}

TEST_F(TextureTest, AnAtlasSpriteLiesRoundItsPivot) {
    Provide("Page.png", Flag().EncodePng());
    Provide("Atlas.regions", "Top Page 0 20 40 20 0 0 2\n");
    auto& sprite = Spawn<SpriteRenderer>(R"(<object name="Top"><SpriteRenderer sprite="Atlas:Top"/></object>)");
    EXPECT_EQ(sprite.WorldBounds(), (Bounds{{10, 5, 0}, {20, 10, 0}}));
    EXPECT_THAT(PixelAt(15, 3), Looks("#ff0000"));
}

TEST(ImageTest, HalvingAveragesEachSquareOfFour) {
    Image image(4, 2, {0, 0, 0, 0});
    image.SetPixel(0, 0, {200, 100, 0, 255});
    image.SetPixel(1, 1, {100, 100, 40, 255});
    const Image half = image.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.Pixel(0, 0), (Color32{75, 50, 10, 128}));
    EXPECT_EQ(half.Pixel(1, 0), (Color32{0, 0, 0, 0}));
    EXPECT_THROW(Image(3, 2).Halved(), std::logic_error);
}

// The driver would otherwise make the levels of an odd-sized picture, and a software one compiles shaders to do so.
TEST(ImageTest, TheNextMipLevelOfAnOddSizedPictureIsRoundedDownAndCountsEveryPixel) {
    Image image(3, 5, {0, 0, 0, 0});
    image.SetPixel(2, 0, {90, 0, 0, 255});
    image.SetPixel(0, 4, {0, 60, 0, 255});
    const Image next = image.NextMipLevel();
    ASSERT_EQ(next.Width(), 1);
    ASSERT_EQ(next.Height(), 2);
    // Each pixel takes three columns; the last row takes three rows.
    EXPECT_EQ(next.Pixel(0, 0), (Color32{15, 0, 0, 43}));
    EXPECT_EQ(next.Pixel(0, 1), (Color32{0, 7, 0, 28}));
    const Image last = Image(1, 2, {8, 8, 8, 8}).NextMipLevel();
    EXPECT_EQ(last.Width(), 1);
    EXPECT_EQ(last.Height(), 1);
    EXPECT_EQ(last.Pixel(0, 0), (Color32{8, 8, 8, 8}));
    EXPECT_EQ(Image(4, 2, {1, 2, 3, 4}).NextMipLevel().Pixels().size(), 2U);
}

// A detail between two levels: each pixel the mean of the area it covers, so nothing is lost or added.
TEST(ImageTest, ShrinkingByLessThanHalfMeansTheAreaEachPixelCovers) {
    Image image(4, 4, {200, 0, 0, 255});
    image.Paste(Image(2, 4, {0, 0, 100, 100}), 2, 0);
    const Image shrunk = image.Shrunk(3, 2);
    ASSERT_EQ(shrunk.Width(), 3);
    ASSERT_EQ(shrunk.Height(), 2);
    EXPECT_EQ(shrunk.Pixel(0, 0), (Color32{200, 0, 0, 255}));
    // The middle column covers a third of a column on each side of the edge between the halves.
    EXPECT_EQ(shrunk.Pixel(1, 1), (Color32{100, 0, 50, 178}));
    EXPECT_EQ(shrunk.Pixel(2, 1), (Color32{0, 0, 100, 100}));
    EXPECT_EQ(Image(5, 3, {7, 7, 7, 7}).Shrunk(4, 2).Pixel(3, 1), (Color32{7, 7, 7, 7}));
    EXPECT_THROW((void)image.Shrunk(5, 2), std::logic_error);
    EXPECT_THROW((void)image.Shrunk(0, 2), std::logic_error);

    // Read shrunk row by row, a file gives what shrinking its whole premultiplied picture gives.
    Image weave(8, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            weave.SetPixel(x, y,
                           {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 40), 90,
                            static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 50 * x)});
        }
    }
    Image premultiplied = weave;
    premultiplied.Premultiply();
    EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(weave.EncodePng(), 0, 0.75).Pixels(),
                                   premultiplied.Shrunk(6, 5).Pixels()));
    EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(weave.EncodePng(), 1, 0.75).Pixels(),
                                   premultiplied.Halved().Shrunk(3, 2).Pixels()));
    EXPECT_THROW((void)Image::DecodePremultiplied(weave.EncodePng(), 0, 0.5), std::logic_error);
}

TEST(ImageTest, ReadingReducedGivesWhatHalvingThePremultipliedPictureGives) {
    Image stripes(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            stripes.SetPixel(x, y,
                             {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 60), 200,
                              static_cast<uint8_t>(x % 3 == 0 ? 255 : 40 * x)});
        }
    }
    Image halved = stripes;
    halved.Premultiply();
    halved = halved.Halved();
    for (const std::string& file : {stripes.EncodePng(), WithDensity(stripes, "2")}) {
        EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(file, 1).Pixels(), halved.Pixels()));
    }
    EXPECT_EQ(Image::DecodePremultiplied(stripes.EncodePng(), 2).Width(), 2);
    // Three halvings would leave half a row.
    EXPECT_EQ(Image::DecodePremultiplied(stripes.EncodePng(), 3).Width(), 2);
    EXPECT_THROW(Image::DecodePremultiplied(stripes.EncodePng().substr(0, 70), 1), std::runtime_error);
}

// Read in bands, a picture is the same as read whole, and each band made smaller alone makes the same next level as
// the whole picture does, whatever its rows leave over for the top band.
TEST(ImageTest, APictureReadInBandsIsThePictureReadWholeAndEachBandMakesItsPartOfTheNextLevel) {
    const auto joined = [](const std::vector<Image>& bands) {
        int height = 0;
        for (const Image& band : bands) {
            height += band.Height();
        }
        Image whole(bands.front().Width(), height);
        int firstRow = 0;
        for (const Image& band : bands) {
            whole.Paste(band, 0, firstRow);
            firstRow += band.Height();
        }
        return whole;
    };
    const auto halvedByBands = [](const std::vector<Image>& bands, Image::Size size) {
        Image next(std::max(size.width / 2, 1), std::max(size.height / 2, 1));
        int firstRow = 0;
        for (const Image& band : bands) {
            next.Paste(band.NextMipLevel(), 0, firstRow / 2);
            firstRow += band.Height();
        }
        return next;
    };
    for (const auto& [width, height, bandRows, shrink] : std::vector<std::tuple<int, int, int, double>>{
             {7, 17, 4, 1.0}, {8, 18, 4, 1.0}, {5, 19, 4, 1.0}, {9, 3, 3, 1.0}, {8, 23, 6, 0.75}, {6, 2, 4, 1.0}}) {
        Image picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixel(x, y,
                                 {static_cast<uint8_t>(x * 37 + y * 3), static_cast<uint8_t>(y * 53), 90,
                                  static_cast<uint8_t>((x + y) % 3 == 0 ? 255 : 20 * x + y)});
            }
        }
        const std::string file = picture.EncodePng();
        const Image whole = Image::DecodePremultiplied(file, 0, shrink);
        const std::vector<Image> bands = Image::DecodePremultipliedBands(file, bandRows, 0, shrink);
        const std::string named = fmt::format("{} x {} in bands of {}", width, height, bandRows);
        EXPECT_TRUE(std::ranges::all_of(bands, [](const Image& band) { return band.Height() >= 2; })) << named;
        EXPECT_EQ(bands.size() > 1, whole.Height() >= bandRows + 2 + bandRows % 2) << named;
        EXPECT_TRUE(std::ranges::equal(joined(bands).Pixels(), whole.Pixels())) << named;
        EXPECT_TRUE(std::ranges::equal(halvedByBands(bands, {whole.Width(), whole.Height()}).Pixels(),
                                       whole.NextMipLevel().Pixels()))
            << named;
    }
}

TEST(ImageTest, ATextOfAPngIsReadWithoutItsPixels) {
    const std::string png = WithDensity(Flag(), "2");
    EXPECT_EQ(Image::TextOf(png, Texture::PIXELS_PER_UNIT_KEYWORD), "2");
    EXPECT_EQ(Image::TextOf(png, "Pixels"), "");
    EXPECT_EQ(Image::TextOf(Flag().EncodePng(), Texture::PIXELS_PER_UNIT_KEYWORD), "");
    EXPECT_EQ(Image::TextOf(png.substr(0, 40), Texture::PIXELS_PER_UNIT_KEYWORD), "");
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png).Pixels(), Flag().Pixels()));
}

/// Pixels that hardly compress, so that the file is far longer than its header.

// A sheet large enough to be inflated on a thread of its own ahead of the summing, and shrunk on two, reads as a small
// one does, and a damaged one fails however far its rows got.
TEST(ImageTest, ALargeSheetReadReducedIsWhatReducingItWholeGives) {
    constexpr int SIDE = 700;
    Image sheet = Noise(SIDE);
    for (int y = 0; y < SIDE; y += 3) {
        for (int x = 0; x < SIDE; ++x) {
            Color32 pixel = sheet.Pixel(x, y);
            pixel.a = static_cast<uint8_t>(x % 256);
            sheet.SetPixel(x, y, pixel);
        }
    }
    const std::string file = sheet.EncodePng();
    Image premultiplied = sheet;
    premultiplied.Premultiply();
    EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(file, 0).Pixels(), premultiplied.Pixels()));
    EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(file, 1).Pixels(), premultiplied.Halved().Pixels()));
    EXPECT_TRUE(std::ranges::equal(Image::DecodePremultiplied(file, 0, 0.75).Pixels(),
                                   premultiplied.Shrunk(525, 525).Pixels()));
    const std::vector<Image> bands = Image::DecodePremultipliedBands(file, 100, 0, 0.75);
    ASSERT_EQ(bands.size(), 6U);
    EXPECT_TRUE(std::ranges::equal(
        bands[2].Pixels(), premultiplied.Shrunk(525, 525).Pixels().subspan(size_t{525} * 200, size_t{525} * 100)));
    for (const size_t kept : {file.size() / 10, file.size() / 2, file.size() - 100}) {
        EXPECT_THROW((void)Image::DecodePremultiplied(file.substr(0, kept), 1), std::runtime_error) << kept;
        EXPECT_THROW((void)Image::DecodePremultiplied(file.substr(0, kept), 0, 0.75), std::runtime_error) << kept;
    }
}

// Read a band at a time into memory given back once each band is used, a sheet, whether inflated and shrunk on
// threads of their own or not, is the sheet read whole, and never more than one band of it is held; stopped, the
// reading ends without waiting for its bands to be taken.
TEST(ImageTest, ASheetReadABandAtATimeHoldsOneBandAndIsTheSheetReadWhole) {
    constexpr int SIDE = 700;
    constexpr int BAND_ROWS = 8;
    Image sheet = Noise(SIDE);
    for (int y = 0; y < SIDE; y += 3) {
        sheet.SetPixel(y, y, {200, 10, 10, static_cast<uint8_t>(y % 256)});
    }
    const std::string file = sheet.EncodePng();
    for (const auto& [halvings, shrink] : std::vector<std::pair<int, double>>{{0, 1.0}, {0, 0.75}, {1, 1.0}}) {
        const Image whole = Image::DecodePremultiplied(file, halvings, shrink);
        BandStream bands;
        std::thread reading([&] {
            Image::DecodePremultipliedBands(file, BAND_ROWS, bands, halvings, shrink);
            bands.End();
        });
        Image joined(whole.Width(), whole.Height());
        int rowsTaken = 0;
        while (std::optional<BandStream::Band> band = bands.Next(true)) {
            joined.Paste(band->rows, 0, band->firstRow);
            rowsTaken += band->rows.Height();
            bands.GiveBack(std::move(band->rows));
        }
        reading.join();
        const std::string named = fmt::format("halved {} times, shrunk to {}", halvings, shrink);
        EXPECT_EQ(bands.Size(false)->height, whole.Height()) << named;
        EXPECT_EQ(rowsTaken, whole.Height()) << named;
        EXPECT_TRUE(std::ranges::equal(joined.Pixels(), whole.Pixels())) << named;
        // The band that takes the picture's last odd row has one more.
        EXPECT_LE(bands.MostBytesHeld(), size_t{BAND_ROWS + 1} * whole.Width() * sizeof(Color32)) << named;
        EXPECT_EQ(bands.BytesHeld(), 0U) << named;
    }

    BandStream stopped;
    std::thread reading([&] {
        Image::DecodePremultipliedBands(file, BAND_ROWS, stopped, 0, 0.75);
        stopped.End();
    });
    EXPECT_TRUE(stopped.Next(true).has_value());
    stopped.Stop();
    reading.join();
    EXPECT_LE(stopped.MostBytesHeld(), size_t{3} * (BAND_ROWS + 1) * 525 * sizeof(Color32));
}

// With room for several bands, the reading fills the next ones while those taken are still being used, up to its
// room and no further, and both threads that fill a band go on as each is given back.
TEST(ImageTest, ASheetReadIntoRoomForSeveralBandsFillsThemAheadUpToItsRoom) {
    constexpr int SIDE = 300;
    constexpr int BAND_ROWS = 8;
    constexpr int HELD = 3;
    const std::string file = Noise(SIDE).EncodePng();
    const size_t bandBytes = size_t{BAND_ROWS} * SIDE * sizeof(Color32);
    BandStream bands(HELD);
    std::thread reading([&] {
        Image::DecodePremultipliedBands(file, BAND_ROWS, bands, 0, 1.0);
        bands.End();
    });
    // Taken and kept, the bands fill the room; the reading then waits for one to be given back.
    std::vector<BandStream::Band> taken;
    int rowsTaken = 0;
    for (int band = 0; band < HELD; ++band) {
        std::optional<BandStream::Band> next = bands.Next(true);
        ASSERT_TRUE(next.has_value());
        rowsTaken += next->rows.Height();
        taken.push_back(std::move(*next));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(bands.HasNext());
    EXPECT_EQ(bands.BytesHeld(), size_t{static_cast<size_t>(rowsTaken)} * SIDE * sizeof(Color32));

    for (BandStream::Band& band : taken) {
        bands.GiveBack(std::move(band.rows));
    }
    while (std::optional<BandStream::Band> band = bands.Next(true)) {
        rowsTaken += band->rows.Height();
        EXPECT_LE(bands.BytesHeld(), HELD * bandBytes);
        bands.GiveBack(std::move(band->rows));
    }
    reading.join();
    EXPECT_EQ(rowsTaken, SIDE);
    EXPECT_LE(bands.MostBytesHeld(), HELD * bandBytes);
    EXPECT_EQ(bands.BytesHeld(), 0U);
}

TEST_F(TextureTest, APictureIsMeasuredFromItsHeaderHoweverLongThatHeaderIs) {
    constexpr int SIDE = 256;
    const std::string noisy = WithDensity(Noise(SIDE), "2");
    ASSERT_GT(noisy.size(), size_t{200'000});
    // Texts before the size's text that outgrow the start of the file that is read first.
    const std::string longHeader = WithText(noisy, "Comment", std::string(size_t{100'000}, 'x'));
    Provide("Noisy.png", noisy);
    Provide("LongHeader.png", longHeader);
    Provide("Truncated.png", longHeader.substr(0, 90'000));

    for (const std::string_view path : {"Noisy", "LongHeader"}) {
        SCOPED_TRACE(path);
        const auto texture = Assets::Load<Texture>(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Size(), Vector2(SIDE, SIDE));
        EXPECT_EQ(texture->PixelsPerUnit(), 2.0f);
        EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), Noise(SIDE).Pixels()));
    }
    EXPECT_EQ(Assets::Load<Texture>("Truncated"), nullptr);
    TakeError("Damaged PNG picture");
}

TEST_F(TextureTest, ALargePictureIsLeftOutOfTheFramesUntilItHasBeenSentInTheBackground) {
    Provide("Large.png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
    Provide("Small.png", Image(40, 40, {0, 0, 255, 255}).EncodePng());
    Screen::SetDrawing(true);
    const auto large = Spawn<SpriteRenderer>(R"(<object name="Large" position="-25,0,0" scale="0.04,0.04,1">)"
                                             R"(<SpriteRenderer sprite="Large"/></object>)")
                           .GetSprite()
                           .texture;
    const auto small =
        Spawn<SpriteRenderer>(R"(<object name="Small" position="25,0,0"><SpriteRenderer sprite="Small"/></object>)")
            .GetSprite()
            .texture;

    // The small one is waited for; the large one would hold the frame for as long as it takes to read.
    EXPECT_THAT(PixelAt(25, 0), Looks("#0000ff"));
    EXPECT_THAT(PixelAt(-25, 0), Looks("#000000"));
    EXPECT_FALSE(large->IsReady());
    EXPECT_TRUE(WaitFor([&] { return large->IsReady(); }));
    EXPECT_THAT(PixelAt(-40, 0), Looks("#ff0000"));
    EXPECT_TRUE(small->IsReady());
    Screen::SetDrawing(false);
}

TEST_F(TextureTest, APictureThatOnlyALetGoTemplateHeldGoesWithItAndComesBackWithIt) {
    Provide("Flag.png", Flag().EncodePng());
    Provide("Banner.xml", R"(<object name="Banner"><SpriteRenderer sprite="Flag"/></object>)");
    const std::weak_ptr<Texture> first = Assets::LoadTemplate<SpriteRenderer>("Banner")->GetSprite().texture;
    ASSERT_FALSE(first.expired());
    // A copy made from it holds the picture, not the template: only the picture stays.
    SceneObject& shown = Instantiate(*Assets::LoadTemplate("Banner"));
    Assets::UnloadBetweenScenes();
    EXPECT_FALSE(first.expired());
    EXPECT_THAT(PixelAt(0, -10), Looks("#000080"));
    Destroy(&shown);
    RunFrames(2);
    Assets::UnloadBetweenScenes();
    EXPECT_TRUE(first.expired());

    // Read afresh, the template draws as the first did.
    Instantiate(*Assets::LoadTemplate("Banner"));
    EXPECT_THAT(PixelAt(0, -10), Looks("#000080"));
    EXPECT_THAT(PixelAt(0, 10), Looks("#ff0000"));
}

TEST_F(TextureTest, ALargePictureTrimmedAndDrawnAgainIsReadInTheBackgroundNotInTheFrame) {
    Provide("Large.png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
    const auto texture =
        Spawn<SpriteRenderer>(R"(<object name="Large" scale="0.04,0.04,1"><SpriteRenderer sprite="Large"/></object>)")
            .GetSprite()
            .texture;
    ASSERT_TRUE(RunUntil([&] { return texture->IsReady(); }));
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
    RunSeconds(21.0f);
    Assets::UnloadUnused();
    ASSERT_FALSE(texture->IsUploaded());

    Screen::SetDrawing(true);
    RunFrames();
    EXPECT_FALSE(texture->IsReady());
    EXPECT_TRUE(WaitFor([&] { return texture->IsReady(); }));
    Screen::SetDrawing(false);
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
}

// The headless player starts the game again in one process: the game that quits lets go of its pictures, those on
// their way too, before the next one reads its own, and the next one reads and shows them anew.
TEST_F(TextureTest, AGameQuitLetsGoOfItsPicturesAndTheNextGameShowsThemAnew) {
    Provide("Large.png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
    Provide("Small.png", Image(40, 40, {0, 0, 255, 255}).EncodePng());
    const auto heldFiles = [] {
        std::vector<std::string> files;
        for (const TextureHolding& holding : Texture::Holdings()) {
            if (holding.file == "Large.png" || holding.file == "Small.png") {
                files.push_back(holding.file);
            }
        }
        return files;
    };
    const std::string large = R"(<object name="Large" scale="0.04,0.04,1"><SpriteRenderer sprite="Large"/></object>)";
    Screen::SetDrawing(true);
    const std::weak_ptr<Texture> shown =
        Spawn<SpriteRenderer>(R"(<object name="Small"><SpriteRenderer sprite="Small"/></object>)").GetSprite().texture;
    ASSERT_TRUE(RunUntil([&] { return shown.lock()->IsReady(); }));
    const std::weak_ptr<Texture> onItsWay = Spawn<SpriteRenderer>(large).GetSprite().texture;
    ASSERT_FALSE(onItsWay.lock()->IsReady());

    Restart();
    EXPECT_TRUE(shown.expired());
    EXPECT_TRUE(onItsWay.expired());
    EXPECT_THAT(heldFiles(), testing::IsEmpty());

    Screen::SetSize(SIDE, SIDE);
    Spawn(R"(<object name="Camera" position="0,0,-500"><Camera size="50"/></object>)");
    const std::shared_ptr<Texture> again = Spawn<SpriteRenderer>(large).GetSprite().texture;
    EXPECT_TRUE(WaitFor([&] { return again->IsReady(); }));
    EXPECT_THAT(PixelAt(0, 0), Looks("#ff0000"));
    EXPECT_THAT(heldFiles(), testing::ElementsAre("Large.png"));
    Screen::SetDrawing(false);
}

TEST_F(TextureTest, APictureBeingReadInTheBackgroundStaysLoadedUntilItIsReady) {
    Provide("Wanted.png", Flag().EncodePng());
    Screen::SetDrawing(true);
    const std::weak_ptr<Texture> wanted = Assets::Load<Texture>("Wanted");
    ASSERT_FALSE(wanted.lock()->IsReady());
    Assets::UnloadUnused();
    EXPECT_FALSE(wanted.expired());
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Assets::UnloadUnused();
    EXPECT_TRUE(wanted.expired());
    Screen::SetDrawing(false);
}

// What a picture being decoded fills is its room among the decoded pictures from the moment it begins, not only once
// the frames take it up: counted as nothing until then, it passed for the heap of the scenes being read beside it.
TEST_F(TextureTest, APictureIsCountedAmongTheDecodedOnesFromTheStartOfItsDecodingUntilItHasBeenSent) {
    Provide("Sail.png", Flag().EncodePng());
    const auto mainBytes = [] {
        const std::vector<TextureHolding> holdings = Texture::Holdings();
        const auto holding = std::ranges::find(holdings, "Sail.png", &TextureHolding::file);
        return holding == holdings.end() ? size_t{0} : holding->mainBytes;
    };
    Screen::SetDrawing(true);
    const std::shared_ptr<Texture> sail = Assets::Load<Texture>("Sail");
    // No frame runs meanwhile, so the frames have not taken it up.
    EXPECT_TRUE(WaitUntil([&] { return mainBytes() > 0; }));
    EXPECT_FALSE(sail->IsReady());
    EXPECT_TRUE(WaitFor([&] { return sail->IsReady(); }));
    Screen::SetDrawing(false);
    EXPECT_EQ(mainBytes(), 0U);
}

TEST_F(TextureTest, ASheetIsSentAtTheDetailItIsDrawnAtAndSentAgainWhenDrawnFiner) {
    ProvideSheet("Page");
    Provide("Atlas.regions", "Top Page 0 20 40 20 0 0 2\nBottom Page 0 0 40 20 0 0 2\n");
    Provide("Plain.png", Flag().EncodePng());
    Provide("Odd.png", WithDensity(Image(39, 39, {255, 0, 0, 255}), "2"));
    const auto spawn = [this](std::string_view sprite, int x, int y) -> Texture& {
        return *Spawn<SpriteRenderer>(fmt::format(R"(<object name="{}" position="{},{},0">)"
                                                  R"(<SpriteRenderer sprite="{}"/></object>)",
                                                  sprite, x, y, sprite))
                    .GetSprite()
                    .texture;
    };
    Texture& page = spawn("Atlas:Top", -20, 10);
    spawn("Atlas:Bottom", -20, -10);
    Texture& plain = spawn("Plain", 30, 30);
    Texture& odd = spawn("Odd", 30, -30);

    // One pixel of the screen a unit: the sheet, made at two, needs only half its detail.
    EXPECT_THAT(PixelAt(-10, 15), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(-10, -5), Looks("#000080"));
    EXPECT_EQ(page.PixelsPerUnit(), 2.0f);
    EXPECT_EQ(page.LevelsSkipped(), 1);
    EXPECT_EQ(plain.LevelsSkipped(), 0);
    EXPECT_EQ(odd.LevelsSkipped(), 0);

    // Drawn closer, it shows as it was sent while it is read again with all its detail, within the frame time.
    MainCamera().SetOrthographicSize(25.0f);
    EXPECT_THAT(PixelAt(-20, 30), Looks("#ff0000"));
    EXPECT_EQ(page.LevelsSkipped(), 1);
    EXPECT_TRUE(page.IsReady());
    EXPECT_TRUE(WaitFor([&] { return page.LevelsSkipped() == 0; }));
    MainCamera().SetOrthographicSize(50.0f);
    PixelAt(0, 0);
    EXPECT_EQ(page.LevelsSkipped(), 0);
}

// A screen 1080 pixels high shows a sheet made at two pixels a unit at 1.4: it is sent at that detail, not at twice it.
TEST_F(TextureTest, ASheetDrawnBetweenTwoLevelsIsSentShrunkToThatDetailAndCountedSo) {
    ProvideSheet("Page");
    Provide("Atlas.regions", "Top Page 0 20 40 20 0 0 2\nBottom Page 0 0 40 20 0 0 2\n");
    MainCamera().SetOrthographicSize(36.0f);
    Texture& page = *Spawn<SpriteRenderer>(R"(<object name="Top"><SpriteRenderer sprite="Atlas:Top"/></object>)")
                         .GetSprite()
                         .texture;
    Spawn<SpriteRenderer>(
        R"(<object name="Bottom" position="0,-10,0"><SpriteRenderer sprite="Atlas:Bottom"/></object>)");

    EXPECT_THAT(PixelAt(0, 5), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(0, -9), Looks("#000080"));
    EXPECT_EQ(page.SentSize(), Vector2Int(28, 28));
    EXPECT_EQ(page.LevelsSkipped(), 0);
    const std::vector<TextureHolding> holdings = Texture::Holdings();
    const auto holding = std::ranges::find(holdings, "Page.png", &TextureHolding::file);
    ASSERT_NE(holding, holdings.end());
    // Its first level alone, held at the size it was sent at: it is drawn at about that detail.
    EXPECT_EQ(holding->graphicsBytes, 28 * 28 * sizeof(Color32));
    EXPECT_EQ(holding->size, Vector2Int(28, 28));

    // Drawn at all the detail that its file has, it is read again whole.
    MainCamera().SetOrthographicSize(25.0f);
    PixelAt(0, 0);
    EXPECT_TRUE(WaitFor([&] { return page.SentSize() == Vector2Int(40, 40); }));
    EXPECT_THAT(PixelAt(0, 12), Looks("#ff0000"));
}

// Marked to be read at whole levels alone, a sheet of fine outlines drawn at 1.4 of its two pixels a unit is sent
// whole rather than shrunk by half a level, and at half its detail still halved.
TEST_F(TextureTest, ASheetReadAtWholeLevelsIsSentFinerThanHalfALevelAndStillHalved) {
    struct Case {
        bool marked;
        float orthographicSize;
        Vector2Int sent;
    };
    const Image flag = Flag();
    for (const auto& [marked, orthographicSize, sent] : {Case{false, 36.0f, {28, 28}}, Case{true, 36.0f, {40, 40}},
                                                         Case{false, 50.0f, {20, 20}}, Case{true, 50.0f, {20, 20}}}) {
        const std::string name = fmt::format("{}{}", marked ? "Marked" : "Plain", orthographicSize);
        const std::string png = WithDensity(flag, "2");
        Provide(name + ".png", marked ? WithText(png, Texture::WHOLE_LEVELS_KEYWORD, "1") : png);
        Provide(name + ".regions", fmt::format("Top {} 0 20 40 20 0 0 2\n", name));
        MainCamera().SetOrthographicSize(orthographicSize);
        SpriteRenderer& shown = Spawn<SpriteRenderer>(
            fmt::format(R"(<object name="{0}"><SpriteRenderer sprite="{0}:Top"/></object>)", name));
        const Texture& page = *shown.GetSprite().texture;
        EXPECT_THAT(PixelAt(0, 5), Looks("#ff0000")) << name;
        EXPECT_EQ(page.SentSize(), sent) << name;
        const std::vector<TextureHolding> holdings = Texture::Holdings();
        const auto holding = std::ranges::find(holdings, name + ".png", &TextureHolding::file);
        ASSERT_NE(holding, holdings.end()) << name;
        EXPECT_EQ(holding->graphicsBytes, size_t(sent.x) * sent.y * sizeof(Color32)) << name;
        Destroy(&shown.Owner());
        RunFrames(1);
    }
}

/// Fine detail everywhere, with every kind of edge between colours and alphas: a level made otherwise shows.
Image Weave() {
    constexpr int SIDE = 64;
    Image weave(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            weave.SetPixel(x, y,
                           {static_cast<uint8_t>(x * 37 % 256), static_cast<uint8_t>(y * 53 % 256),
                            static_cast<uint8_t>((x ^ y) * 11 % 256), static_cast<uint8_t>(255 - (x + y) % 7 * 20)});
        }
    }
    return weave;
}

TEST_F(TextureTest, AMipmapMadeWhereThePictureIsDecodedLooksAsTheDriversOwn) {
    Provide("Background.png", Weave().EncodePng());
    Provide("Foreground.png", Weave().EncodePng());
    // 0.4 pixels a unit, so that a smaller level is drawn; the sprites at whole pixels.
    MainCamera().SetOrthographicSize(125.0f);
    constexpr int OFFSET = 16;
    constexpr int REACH = 11;
    Screen::SetDrawing(true);
    const Texture& background =
        *Spawn<SpriteRenderer>(
             R"(<object name="Background" position="-40,0,0"><SpriteRenderer sprite="Background"/></object>)")
             .GetSprite()
             .texture;
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    // Sent before it was drawn, it is read again with its levels once a frame has drawn it this small.
    ASSERT_TRUE(WaitFor([&] {
        Screen::Capture();
        return background.HasSmallerLevels();
    }));
    Screen::SetDrawing(false);
    Spawn(R"(<object name="Foreground" position="40,0,0"><SpriteRenderer sprite="Foreground"/></object>)");

    // Both round the mean of each square, if not always the same way.
    const auto near = [](Color32 one, Color32 other) {
        const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
        return close(one.r, other.r) && close(one.g, other.g) && close(one.b, other.b) && close(one.a, other.a);
    };
    const Image screen = Screen::Capture();
    for (int y = -REACH; y <= REACH; ++y) {
        for (int x = -REACH; x <= REACH; ++x) {
            const Color32 background = screen.Pixel(SIDE / 2 - OFFSET + x, SIDE / 2 + y);
            const Color32 foreground = screen.Pixel(SIDE / 2 + OFFSET + x, SIDE / 2 + y);
            ASSERT_TRUE(near(background, foreground)) << x << "," << y;
        }
    }
    EXPECT_NE(screen.Pixel(SIDE / 2 - OFFSET, SIDE / 2), screen.Pixel(SIDE / 2 - OFFSET + 1, SIDE / 2));
}

// A camera whose view is all but covered, as the map's under the menu's veil, shows nothing of how a picture shrinks:
// it is given its smaller levels once a camera that is seen draws it so.
TEST_F(TextureTest, APictureShrunkOnlyUnderACoverIsGivenNoSmallerLevels) {
    Provide("Weave.png", Weave().EncodePng());
    MainCamera().SetOrthographicSize(125.0f);
    MainCamera().SetDetailScale(0.5f);
    const Texture& weave =
        *Spawn<SpriteRenderer>(R"(<object name="Weave"><SpriteRenderer sprite="Weave"/></object>)").GetSprite().texture;
    RunFrames(3);
    PixelAt(0, 0);
    EXPECT_TRUE(weave.IsUploaded());
    EXPECT_FALSE(weave.HasSmallerLevels());

    MainCamera().SetDetailScale(1.0f);
    PixelAt(0, 0);
    EXPECT_TRUE(weave.HasSmallerLevels());
}

TEST_F(TextureTest, ALargePictureIsSentOverSeveralFramesAndIsWholeWhenDrawn) {
    Image big(2048, 1536, {255, 0, 0, 255});
    big.Paste(Image(2048, 768, {0, 0, 255, 255}), 0, 768);
    Provide("Big.png", big.EncodePng());
    Provide("Big.regions", "Whole Big 0 0 2048 1536 1024 768 20.48\n");
    Screen::SetDrawing(true);
    Sprite sprite;
    ParseValue("Big:Whole", sprite);
    ASSERT_TRUE(WaitFor([&] { return sprite.texture->IsUploaded(); }));
    EXPECT_FALSE(sprite.texture->IsReady());

    // Drawn before it is all there, it is left out, never drawn half sent, until the frames have sent the rest.
    Spawn(R"(<object name="Big"><SpriteRenderer sprite="Big:Whole"/></object>)");
    EXPECT_THAT(PixelAt(0, 30), Looks("#000000"));
    EXPECT_THAT(PixelAt(0, -30), Looks("#000000"));
    EXPECT_TRUE(WaitFor([&] { return sprite.texture->IsReady(); }));
    EXPECT_THAT(PixelAt(0, 30), Looks("#0000ff"));
    EXPECT_THAT(PixelAt(0, -30), Looks("#ff0000"));
    Screen::SetDrawing(false);
}

// A large sheet is decoded a few bands of rows ahead of the frames, each band's memory used again once it has been
// sent: it holds no more than the room of its bands in main memory while its storage in the driver counts whole, and
// shows as one decoded and sent whole does, its smaller levels too. Sent coarser than its file, with one smaller level,
// it sends that level band by band too, rather than holding all of it until the last band. Both are drawn side by
// side, a window of each.
TEST_F(TextureTest, ALargeSheetSentABandAtATimeHoldsItsBandsRoomAndShowsAsOneSentWhole) {
    // More than a frame sends.
    constexpr int WIDTH = 1200;
    constexpr int HEIGHT = 1080;
    constexpr int BAND_ROWS = 8;
    const auto sheetOf = [](int scale) {
        Image sheet(WIDTH * scale, HEIGHT * scale);
        for (int y = 0; y < sheet.Height(); ++y) {
            for (int x = 0; x < sheet.Width(); ++x) {
                sheet.SetPixel(x, y,
                               {static_cast<uint8_t>(x * 37 % 256), static_cast<uint8_t>(y * 53 % 256),
                                static_cast<uint8_t>((x ^ y) * 11 % 256),
                                static_cast<uint8_t>(255 - (x + y) % 7 * 20)});
            }
        }
        return sheet;
    };
    const size_t bandBytes = size_t{WIDTH} * BAND_ROWS * sizeof(Color32);
    struct Case {
        std::string suffix;
        bool marked = false;
        /// Of the file, to its sent size; and its density, none for a sheet sent whole.
        int scale = 1;
        std::string_view density;
        float orthographicSize = 0.0f;
        Vector2Int sent;
        /// Of its smaller levels, in main memory at once.
        size_t mostLevelBytes = 0;
    };
    const std::vector<Case> cases{
        {"Plain", false, 1, "", 50.0f, {WIDTH, HEIGHT}, 0},
        // Two smaller levels: the first is kept whole, as the second is made from it.
        {"Marked", true, 1, "", 125.0f, {WIDTH, HEIGHT}, size_t{WIDTH} * HEIGHT / 3 * sizeof(Color32)},
        // One, a quarter of each band, for a sheet sent at half its file's sides.
        {"Coarser", true, 2, "0.35", 100.0f, {WIDTH, HEIGHT}, bandBytes / 2},
    };
    for (const auto& [suffix, marked, scale, density, orthographicSize, sent, mostLevelBytes] : cases) {
        const Image sheet = sheetOf(scale);
        const std::string plain = density.empty() ? sheet.EncodePng() : WithDensity(sheet, density);
        const std::string png = marked ? WithText(plain, Texture::SMALLER_LEVELS_KEYWORD, "1") : plain;
        for (const std::string name : {"Whole", "Banded"}) {
            Provide(name + suffix + ".png", png);
            Provide(name + suffix + ".regions", fmt::format("Window {}{} 275 220 50 100 25 50 1\n", name, suffix));
        }
        const auto mainBytes = [&] {
            const std::vector<TextureHolding> holdings = Texture::Holdings();
            const auto holding = std::ranges::find(holdings, "Banded" + suffix + ".png", &TextureHolding::file);
            return holding == holdings.end() ? TextureHolding{} : *holding;
        };
        MainCamera().SetOrthographicSize(orthographicSize);
        Screen::SetDrawing(true);
        Texture::SetBandBytes(size_t{WIDTH} * HEIGHT * sizeof(Color32));
        Spawn(fmt::format(R"(<object name="Whole" position="-25,0,0"><SpriteRenderer sprite="Whole{}:Window"/>)"
                          R"(</object>)",
                          suffix));
        Texture::SetBandBytes(bandBytes);
        const Texture& banded =
            *Spawn<SpriteRenderer>(fmt::format(R"(<object name="Banded" position="25,0,0">)"
                                               R"(<SpriteRenderer sprite="Banded{}:Window"/></object>)",
                                               suffix))
                 .GetSprite()
                 .texture;
        size_t mostHeld = 0;
        int framesSending = 0;
        ASSERT_TRUE(WaitFor([&] {
            if (banded.IsBeingSent()) {
                ++framesSending;
                mostHeld = std::max(mostHeld, mainBytes().mainBytes);
            }
            Screen::Capture();
            return Assets::Library().IsEverythingReady() && mainBytes().mainBytes == 0 && banded.IsUploaded();
        })) << suffix;
        EXPECT_GT(framesSending, 0) << suffix;
        EXPECT_LE(mostHeld, bandBytes + mostLevelBytes) << suffix;
        const size_t sentPixels = size_t(sent.x) * size_t(sent.y);
        EXPECT_EQ(mainBytes().graphicsBytes, (sentPixels + (marked ? sentPixels / 3 : 0)) * sizeof(Color32)) << suffix;
        EXPECT_EQ(banded.SentSize(), sent) << suffix;
        Screen::SetDrawing(false);

        const Image screen = Screen::Capture();
        const int half = static_cast<int>(std::lround(50.0f * SIDE / (2.0f * orthographicSize)));
        int differing = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = SIDE / 2 - half; x < SIDE / 2; ++x) {
                differing += screen.Pixel(x, y) == screen.Pixel(x + half, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << suffix;
        EXPECT_NE(screen.Pixel(SIDE / 2 - half / 2, SIDE / 2), screen.Pixel(SIDE / 2 - half / 2 + 1, SIDE / 2))
            << suffix;
    }
}

// Drawn while its bands are on their way, a large sheet shows as nothing, never in part, until every band is in.
TEST_F(TextureTest, ALargeSheetSentABandAtATimeIsNotDrawnUntilItIsWhole) {
    Provide("Big.png", Image(2048, 1536, {0, 200, 0, 255}).EncodePng());
    Provide("Big.regions", "Whole Big 0 0 2048 1536 1024 768 20.48\n");
    Texture::SetBandBytes(size_t{2048} * 64 * sizeof(Color32));
    Screen::SetDrawing(true);
    const Texture& texture =
        *Spawn<SpriteRenderer>(R"(<object name="Big"><SpriteRenderer sprite="Big:Whole"/></object>)")
             .GetSprite()
             .texture;
    int framesPartlySent = 0;
    for (int frame = 0; frame < 100 && !texture.IsReady(); ++frame) {
        RunFrames();
        if (texture.IsBeingSent()) {
            ++framesPartlySent;
            EXPECT_THAT(PixelAt(0, 30), Looks("#000000"));
            EXPECT_THAT(PixelAt(0, -30), Looks("#000000"));
        }
    }
    EXPECT_GT(framesPartlySent, 1);
    EXPECT_TRUE(texture.IsReady());
    EXPECT_THAT(PixelAt(0, 30), Looks("#00c800"));
    EXPECT_THAT(PixelAt(0, -30), Looks("#00c800"));
    Screen::SetDrawing(false);
}

TEST_F(TextureTest, ALargeSheetDrawnFinerIsSentBesideTheOneShownWhichShowsUntilItIsWhole) {
    // Made at two pixels a unit, and shown at one: its half is sent, in a frame. Its whole is more than a frame sends.
    Image big(2048, 2048, {255, 0, 0, 255});
    big.Paste(Image(2048, 1024, {0, 0, 255, 255}), 0, 1024);
    Provide("Big.png", WithDensity(big, "2"));
    Provide("Big.regions", "Whole Big 0 0 2048 2048 1024 1024 2\n");
    Screen::SetDrawing(true);
    Texture& texture = *Spawn<SpriteRenderer>(R"(<object name="Big"><SpriteRenderer sprite="Big:Whole"/></object>)")
                            .GetSprite()
                            .texture;
    // Left out of the frames until it is sent, it may first come at the detail guessed before it was drawn.
    ASSERT_TRUE(WaitFor([&] { return texture.IsReady() && texture.LevelsSkipped() == 1; }));

    // Drawn closer, it is read again with all its detail; once read, a frame sends only a part of it, and until it is
    // whole the half sent before shows, whole too, however often it is drawn.
    MainCamera().SetOrthographicSize(25.0f);
    PixelAt(0, 0);
    ASSERT_TRUE(WaitFor([&] { return texture.IsWaitingToBeSent() || texture.IsBeingSent(); }));
    RunFrames();
    EXPECT_THAT(PixelAt(0, 20), Looks("#0000ff"));
    EXPECT_THAT(PixelAt(0, -20), Looks("#ff0000"));
    EXPECT_EQ(texture.LevelsSkipped(), 1);
    // Nor does it keep a scene waiting.
    EXPECT_TRUE(texture.IsReady());
    ASSERT_TRUE(WaitFor([&] { return texture.LevelsSkipped() == 0; }));
    Screen::SetDrawing(false);
    EXPECT_THAT(PixelAt(0, -20), Looks("#ff0000"));
}

// Making a large sheet's storage in the graphics memory costs its frame more than a few pieces of its rows: the frame
// that makes it counts it against its share and, with none left, sends the rows at the frames after, rather than
// making it and sending a frame's rows on top.
TEST_F(TextureTest, TheFrameThatMakesALargeSheetsStorageLeavesItsRowsToTheFramesAfter) {
    // 16 MB at the detail it is drawn at, far more than a frame's share to make.
    Provide("Big.png", WithDensity(Noise(2048), "2"));
    Provide("Big.regions", "Whole Big 0 0 2048 2048 1024 1024 2\n");
    MainCamera().SetOrthographicSize(25.0f);
    Screen::SetDrawing(true);
    const Texture& texture =
        *Spawn<SpriteRenderer>(R"(<object name="Big"><SpriteRenderer sprite="Big:Whole"/></object>)")
             .GetSprite()
             .texture;
    uint64_t sentBefore = Texture::BytesSent();
    ASSERT_TRUE(WaitFor([&] {
        if (texture.IsBeingSent()) {
            return true;
        }
        sentBefore = Texture::BytesSent();
        return false;
    }));
    EXPECT_EQ(Texture::BytesSent(), sentBefore);
    RunFrames();
    EXPECT_GT(Texture::BytesSent(), sentBefore);
    EXPECT_TRUE(WaitFor([&] { return texture.IsReady() && !texture.IsBeingSent(); }));
    EXPECT_EQ(texture.LevelsSkipped(), 0);
    Screen::SetDrawing(false);
}

// Headless, a picture read in the background is taken at the frame that a real decoding would reach, and a decoding
// inflates the whole of its file however little of it is kept: a sheet read at a fraction of its detail is taken once
// its whole 16 MB could have been read, at four a frame, not as soon as the part it keeps.
TEST_F(TextureTest, ASheetSentAtLessDetailIsTakenNoSoonerThanItsWholeFileIsRead) {
    Provide("Big.png", WithDensity(Image(2048, 2048, {255, 0, 0, 255}), "2"));
    Provide("Big.regions", "Whole Big 0 0 2048 2048 1024 1024 2\n");
    Screen::SetDrawing(true);
    Texture& texture = *Spawn<SpriteRenderer>(R"(<object name="Big"><SpriteRenderer sprite="Big:Whole"/></object>)")
                            .GetSprite()
                            .texture;
    constexpr int MOST_FRAMES = 30;
    int frames = 0;
    while (!texture.IsReady() && frames < MOST_FRAMES) {
        RunFrames();
        ++frames;
    }
    EXPECT_TRUE(texture.IsReady());
    EXPECT_GE(texture.LevelsSkipped(), 1);
    EXPECT_GE(frames, 5);
    Screen::SetDrawing(false);
}

// A sheet read again finer beside the one shown holds both until it is whole, and so only two bands of its rows on top
// of them, where one sent for the first time may have four decoded ahead of the frames.
TEST_F(TextureTest, ASheetRefinedBesideTheOneShownIsDecodedOnlyABandAhead) {
    // Large enough at its full detail to be sent over several frames.
    constexpr int WIDTH = 2048;
    constexpr int BAND_ROWS = 16;
    Provide("Sheet.png", WithDensity(Noise(WIDTH), "2"));
    Provide("Sheet.regions", fmt::format("Whole Sheet 0 0 {0} {0} {1} {1} 2\n", WIDTH, WIDTH / 2));
    Texture::SetBandBytes(size_t{4} * BAND_ROWS * WIDTH * sizeof(Color32));
    Screen::SetDrawing(true);
    const Texture& sheet =
        *Spawn<SpriteRenderer>(R"(<object name="Sheet"><SpriteRenderer sprite="Sheet:Whole"/></object>)")
             .GetSprite()
             .texture;
    const auto decodedBytes = [] {
        const std::vector<TextureHolding> holdings = Texture::Holdings();
        const auto holding = std::ranges::find(holdings, "Sheet.png", &TextureHolding::file);
        return holding == holdings.end() ? size_t{0} : holding->mainBytes;
    };
    const auto mostDecodedUntil = [&](const std::function<bool()>& isDone) {
        size_t most = 0;
        EXPECT_TRUE(WaitFor([&] {
            most = std::max(most, decodedBytes());
            return isDone();
        }));
        return most;
    };
    const size_t band = size_t{BAND_ROWS + 1} * WIDTH * sizeof(Color32);
    const size_t firstMost = mostDecodedUntil([&] { return sheet.IsUploaded() && !sheet.IsBeingSent(); });
    const int firstLevelsSkipped = sheet.LevelsSkipped();
    ASSERT_GE(firstLevelsSkipped, 1);
    EXPECT_LE(firstMost, 4 * band);

    MainCamera().SetOrthographicSize(MainCamera().OrthographicSize() / static_cast<float>(1 << firstLevelsSkipped));
    // On a busy machine the decoding may stay behind the frames, each of which then finds nothing decoded ahead: what
    // shows that the finer copy went beside the shown one is that it was seen on its way over several frames.
    int framesSeenSending = 0;
    const size_t besideMost = mostDecodedUntil([&] {
        framesSeenSending += sheet.IsBeingSent() ? 1 : 0;
        return sheet.LevelsSkipped() == 0;
    });
    EXPECT_GT(framesSeenSending, 1);
    EXPECT_LE(besideMost, 2 * band);
    Screen::SetDrawing(false);
}

// Each sheet being refined holds its picture three times meanwhile: decoded, shown, and sent beside. Two drawn finer at
// once are refined one after the other, and both end with all their detail; settling together once the close view
// has gone, they are read coarser one after the other too.
TEST_F(TextureTest, SheetsDrawnFinerTogetherAreReadAgainOneAfterTheOther) {
    const Image big(2048, 2048, {255, 0, 0, 255});
    for (const std::string name : {"Left", "Right"}) {
        Provide(name + ".png", WithDensity(big, "2"));
        Provide(name + ".regions", fmt::format("Whole {} 0 0 2048 2048 1024 1024 2\n", name));
    }
    Screen::SetDrawing(true);
    const auto spawn = [this](std::string_view name, int x) -> Texture& {
        // At their own size, larger than the view: drawn smaller, a sheet needs less than the camera's detail.
        return *Spawn<SpriteRenderer>(fmt::format(R"(<object name="{0}" position="{1},0,0">)"
                                                  R"(<SpriteRenderer sprite="{0}:Whole"/></object>)",
                                                  name, x))
                    .GetSprite()
                    .texture;
    };
    Texture& left = spawn("Left", -25);
    Texture& right = spawn("Right", 25);
    // Left out of the frames until sent, each may first come at the detail guessed before it was drawn.
    ASSERT_TRUE(WaitFor([&] { return left.LevelsSkipped() == 1 && right.LevelsSkipped() == 1; }));

    MainCamera().SetOrthographicSize(25.0f);
    const auto isRefining = [](const Texture& texture) { return texture.IsWaitingToBeSent() || texture.IsBeingSent(); };
    bool wereBothRefining = false;
    ASSERT_TRUE(WaitFor([&] {
        wereBothRefining = wereBothRefining || (isRefining(left) && isRefining(right));
        return left.LevelsSkipped() == 0 && right.LevelsSkipped() == 0;
    }));
    EXPECT_FALSE(wereBothRefining);
    EXPECT_THAT(PixelAt(-40, 0), Looks("#ff0000"));

    left.SettleDetailAfter(0.2f);
    right.SettleDetailAfter(0.2f);
    MainCamera().SetOrthographicSize(50.0f);
    ASSERT_TRUE(WaitFor([&] {
        wereBothRefining = wereBothRefining || (isRefining(left) && isRefining(right));
        return left.LevelsSkipped() == 1 && right.LevelsSkipped() == 1;
    }));
    Screen::SetDrawing(false);
    EXPECT_FALSE(wereBothRefining);
    EXPECT_THAT(PixelAt(-25, 0), Looks("#ff0000"));
}

TEST_F(TextureTest, ASheetIsReadAgainAtTheDetailThatItsOwnFileWasDrawnAt) {
    ProvideSheet("Near");
    ProvideSheet("Far");
    SceneObject& near = SpawnSprite("Near");
    MainCamera().SetOrthographicSize(25.0f);
    PixelAt(0, 0);
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Destroy(&near);
    MainCamera().SetOrthographicSize(50.0f);
    RunFrames();
    Assets::UnloadUnused();

    // Read in the background where frames are drawn, the far one, never drawn close, settles at the detail that the
    // camera shows now, and the near one at its own. A first read may come coarser and be read again finer, so the far
    // one is given the frames that this takes.
    Screen::SetDrawing(true);
    const Texture& far = SheetOf(SpawnSprite("Far"));
    const Texture& nearAgain = SheetOf(SpawnSprite("Near"));
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Screen::SetDrawing(false);
    PixelAt(0, 0);
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    WaitFor(
        [&] {
            PixelAt(0, 0);
            return far.LevelsSkipped() <= 1;
        },
        5.0f);
    EXPECT_EQ(far.LevelsSkipped(), 1);
    EXPECT_EQ(nearAgain.LevelsSkipped(), 0);
}

// Drawn close in one scene and only from afar in the next, a sheet unloaded after that next one comes back at its
// detail, as one that stays loaded does once the scene closes.
TEST_F(TextureTest, ASheetUnloadedAfterTheSceneThatLastDrewItIsReadAgainAtThatScenesDetail) {
    ProvideSheet("Lantern");
    SpawnSprite("Lantern");
    MainCamera().SetOrthographicSize(25.0f);
    PixelAt(0, 0);
    ASSERT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Assets::UnloadBetweenScenes();
    MainCamera().SetOrthographicSize(50.0f);
    PixelAt(0, 0);
    Assets::Library().DisableAll();

    Screen::SetDrawing(true);
    const std::shared_ptr<Texture> again = Texture::Decode(*Assets::Library().FindFile("Lantern.png"));
    ASSERT_TRUE(WaitFor([&] { return again->IsUploaded() && again->IsReady(); }));
    Screen::SetDrawing(false);
    EXPECT_EQ(again->LevelsSkipped(), 1);
}

// A kitchen's sheet that something outside its scenes still holds, as a kept template does, goes from the graphics
// memory as the kitchen's screen closes, not long after; within a screen it stays, and what still shows stays.
TEST_F(TextureTest, ALargeSheetUnseenAsItsScreenClosesIsLetGoThen) {
    Provide("Appliances.png", Image(1024, 1024, {255, 0, 0, 255}).EncodePng());
    Provide("Ground.png", Image(1024, 1024, {0, 0, 255, 255}).EncodePng());
    const auto sceneShowing = [](std::string_view sprite, int x) {
        return fmt::format(R"(<scene><object name="Picture" position="{},0,0" scale="0.04,0.04,1">)"
                           R"(<SpriteRenderer sprite="{}"/></object></scene>)",
                           x, sprite);
    };
    Provide("Scenes/Kitchen.xml", sceneShowing("Appliances", -25));
    Provide("Scenes/Map.xml", sceneShowing("Ground", 25));
    const auto open = [](std::string_view name) {
        return Open(name).Roots().front()->GetComponent<SpriteRenderer>()->GetSprite().texture;
    };
    Screen::SetDrawing(true);
    const std::shared_ptr<Texture> ground = open("Scenes/Map");
    const std::shared_ptr<Texture> appliances = open("Scenes/Kitchen");
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return appliances->IsUploaded() && appliances->IsReady() && ground->IsUploaded() && ground->IsReady();
    }));

    for (Scene* loaded : Scenes::Loaded()) {
        if (loaded->Name() == "Kitchen") {
            Scenes::Unload(loaded);
        }
    }
    RunFrames(2);
    Assets::UnloadBetweenScenes();
    Texture::LetGoOfSheetsLeftUnseen();
    // Drawn a moment ago, it may still show.
    EXPECT_TRUE(appliances->IsUploaded());
    RunSeconds(3.0f);
    PixelAt(25, 0);
    Assets::UnloadBetweenScenes();
    EXPECT_TRUE(appliances->IsUploaded());
    Texture::LetGoOfSheetsLeftUnseen();
    EXPECT_FALSE(appliances->IsUploaded());
    EXPECT_TRUE(ground->IsUploaded());

    // Shown again, it is read again in the background.
    const std::shared_ptr<Texture> again = open("Scenes/Kitchen");
    EXPECT_EQ(again, appliances);
    EXPECT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return appliances->IsUploaded() && appliances->IsReady();
    }));
    EXPECT_THAT(PixelAt(-25, 0), Looks("#ff0000"));
    EXPECT_THAT(PixelAt(25, 0), Looks("#0000ff"));
    Screen::SetDrawing(false);
}

// A sheet that two scenes show, as the balloons stand up close at their stand and as far bunches on the map, is read
// for each at the detail that that scene drew it at, and for a scene that never drew it at that of its camera.
TEST_F(TextureTest, ASheetIsReadForEachSceneAtTheDetailThatThatSceneDrewItAt) {
    ProvideStandAndField();
    const auto open = [](std::string_view name) -> const Texture& { return SheetOf(Open(name)); };
    const auto closeAll = [this] {
        for (Scene* loaded : Scenes::Loaded()) {
            if (loaded->Name() == "Stand" || loaded->Name() == "Field") {
                Scenes::Unload(loaded);
            }
        }
        RunFrames(2);
        Assets::UnloadBetweenScenes();
    };

    // Drawn whole at the stand.
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(25.0f);
    const Texture& closeUp = open("Scenes/Stand");
    EXPECT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return closeUp.IsReady() && closeUp.LevelsSkipped() == 0;
    }));
    closeAll();

    // Read for the field with the camera far, it is not read whole, though the stand drew it so.
    MainCamera().SetOrthographicSize(50.0f);
    const Texture& far = open("Scenes/Field");
    ASSERT_TRUE(WaitFor([&] { return far.IsUploaded() && far.IsReady(); }));
    EXPECT_GT(far.LevelsSkipped(), 0);
    WaitFor([&] {
        PixelAt(0, 0);
        return far.IsReady() && !Texture::IsAnyShownAwaitingDetail();
    });
    const int fieldLevels = far.LevelsSkipped();
    EXPECT_GT(fieldLevels, 0);
    closeAll();

    // Each comes back at its own, whatever the camera shows as it is read.
    MainCamera().SetOrthographicSize(100.0f);
    const Texture& stand = open("Scenes/Stand");
    ASSERT_TRUE(WaitFor([&] { return stand.IsUploaded() && stand.IsReady(); }));
    EXPECT_EQ(stand.LevelsSkipped(), 0);
    closeAll();
    const Texture& field = open("Scenes/Field");
    ASSERT_TRUE(WaitFor([&] { return field.IsUploaded() && field.IsReady(); }));
    EXPECT_EQ(field.LevelsSkipped(), fieldLevels);
    Screen::SetDrawing(false);
}

// A close-up opened over a scene that shows the same sheet from afar, as the balloon stand over the map, and closed
// again: what the scene left open draws the sheet at from then on is noted for that scene, and the close-up's own
// detail stays its own, so that each reads it at its detail the next time.
TEST_F(TextureTest, ASheetDrawnAfterACloseUpClosedOverItsSceneIsNotedForThatSceneAndNotForTheCloseUp) {
    ProvideStandAndField();
    const auto settle = [this](const Texture& texture) {
        WaitFor([&] {
            PixelAt(0, 0);
            return texture.IsReady() && !Texture::IsAnyBeingReadOrSent();
        });
    };
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(50.0f);
    Scene& field = Open("Scenes/Field");
    settle(SheetOf(field));
    EXPECT_EQ(SheetOf(field).LevelsSkipped(), 1);

    // The close-up over it draws the sheet whole; once it has closed, the field draws it from afar again, and closes.
    MainCamera().SetOrthographicSize(25.0f);
    Scene& stand = Open("Scenes/Stand");
    settle(SheetOf(stand));
    EXPECT_EQ(SheetOf(stand).LevelsSkipped(), 0);
    Close(stand);
    MainCamera().SetOrthographicSize(50.0f);
    settle(SheetOf(field));
    Close(field);

    // Whatever the camera shows as each is read, each comes back at its own detail.
    MainCamera().SetOrthographicSize(100.0f);
    Scene& standAgain = Open("Scenes/Stand");
    ASSERT_TRUE(WaitFor([&] { return SheetOf(standAgain).IsUploaded() && SheetOf(standAgain).IsReady(); }));
    EXPECT_EQ(SheetOf(standAgain).LevelsSkipped(), 0);
    Close(standAgain);
    Scene& fieldAgain = Open("Scenes/Field");
    ASSERT_TRUE(WaitFor([&] { return SheetOf(fieldAgain).IsUploaded() && SheetOf(fieldAgain).IsReady(); }));
    EXPECT_EQ(SheetOf(fieldAgain).LevelsSkipped(), 1);
    Close(fieldAgain);
    Screen::SetDrawing(false);
}

// Back on a scene after a close-up over it closed, as on the map after the balloon stand, a sheet held at the detail
// that the close-up asked for is read again at the detail that the scene draws it at, and shows all the while; so is
// one that the scene itself asked for as its view came close, as the map for the booths. What the scene draws before
// it is shown again, as while its view comes back from afar, does not count; nor, once the scene is opened again, does
// a close view with which it closed.
TEST_F(TextureTest, ASheetHeldAtAClosedScenesOrACloseViewsDetailIsReadAgainAtTheDetailOfTheSceneLeftOpen) {
    ProvideSheet("Bunch");
    ProvideSheet("Own");
    Provide("Scenes/Field.xml", R"(<scene>
        <object name="Bunch" position="0,10,0"><SpriteRenderer sprite="Bunch"/></object>
        <object name="Own" position="0,-10,0"><SpriteRenderer sprite="Own"/></object>
    </scene>)");
    Provide("Scenes/Stand.xml", R"(<scene><object name="Bunch"><SpriteRenderer sprite="Bunch"/></object></scene>)");
    // The bunch shows at every frame drawn while it is read again.
    const auto settle = [this] {
        return WaitFor([] {
            EXPECT_THAT(PixelAt(-5, 15), Looks("#ff0000"));
            return !Texture::IsAnyBeingReadOrSent();
        });
    };
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(50.0f);
    Scene& field = Open("Scenes/Field");
    const Texture& bunch = SheetOf(field, "Bunch");
    const Texture& own = SheetOf(field, "Own");
    ASSERT_TRUE(settle());
    ASSERT_EQ(bunch.LevelsSkipped(), 1);

    // The field draws its own sheet close up for a while, and the stand over it the bunch.
    SceneObject& bunchObject = *field.Find("Bunch");
    bunchObject.SetActive(false);
    MainCamera().SetOrthographicSize(25.0f);
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(own.LevelsSkipped(), 0);
    MainCamera().SetOrthographicSize(50.0f);
    PixelAt(0, 0);
    bunchObject.SetActive(true);
    MainCamera().SetOrthographicSize(25.0f);
    Scene& stand = Open("Scenes/Stand");
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(bunch.LevelsSkipped(), 0);
    Close(stand);
    PixelAt(0, 0);
    Texture::CountDetailAfresh();
    MainCamera().SetOrthographicSize(50.0f);
    PixelAt(0, 0);

    // Settled once the field has been drawn: each sheet read again waits for the one before.
    bool wereBothRead = false;
    for (int turn = 0; turn < 3; ++turn) {
        Texture::SettleAfterScenesLeft();
        const auto isRead = [](const Texture& texture) { return texture.IsBeingSent() || texture.IsWaitingToBeSent(); };
        wereBothRead = wereBothRead || (isRead(bunch) && isRead(own));
        EXPECT_TRUE(bunch.IsReady());
        ASSERT_TRUE(settle());
    }
    EXPECT_FALSE(wereBothRead);
    EXPECT_EQ(bunch.LevelsSkipped(), 1);
    EXPECT_EQ(own.LevelsSkipped(), 1);
    EXPECT_THAT(PixelAt(-5, 15), Looks("#ff0000"));

    // Closed just after its view came close again, the field opens at the detail it draws its sheets at at rest.
    MainCamera().SetOrthographicSize(25.0f);
    PixelAt(0, 0);
    Close(field);
    MainCamera().SetOrthographicSize(50.0f);
    Scene& again = Open("Scenes/Field");
    ASSERT_TRUE(WaitFor([&] { return SheetOf(again, "Own").IsUploaded() && SheetOf(again, "Own").IsReady(); }));
    EXPECT_EQ(SheetOf(again, "Own").LevelsSkipped(), 1);
    Screen::SetDrawing(false);
}

// A sheet that only a scene since closed named, as the main menu the cast's, and that stays for what is drawn without
// naming it, as the map's characters, is read again at the detail that they draw it at once the scene has closed.
TEST_F(TextureTest, ASheetNamedOnlyByAClosedSceneIsReadAgainAtTheDetailOfWhatStillDrawsIt) {
    ProvideSheet("Bunch");
    ProvideSheet("Own");
    Provide("Scenes/Menu.xml", R"(<scene>
        <object name="Bunch"><SpriteRenderer sprite="Bunch"/></object>
        <object name="Own"><SpriteRenderer sprite="Own"/></object>
    </scene>)");
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(25.0f);
    Scene& menu = Open("Scenes/Menu");
    const Texture& bunch = SheetOf(menu, "Bunch");
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(bunch.LevelsSkipped(), 0);
    const SpriteRenderer& kept =
        Spawn<SpriteRenderer>(R"(<object name="Kept"><SpriteRenderer sprite="Bunch"/></object>)");
    ASSERT_EQ(kept.GetSprite().texture.get(), &bunch);
    Close(menu);
    MainCamera().SetOrthographicSize(50.0f);
    ASSERT_TRUE(DrawUntilQuiet());

    Texture::SettleAfterScenesLeft();
    EXPECT_TRUE(bunch.IsReady());
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(bunch.LevelsSkipped(), 1);
    EXPECT_THAT(PixelAt(-5, 5), Looks("#ff0000"));
    Screen::SetDrawing(false);
}

// The map opens on the heroine as the menu closes over it, its view zooming in from afar: the cast's sheet, which the
// menu drew finer, is read once, at the detail that the view draws it at at the end, and never coarser on the way.
TEST_F(TextureTest, ASheetWhoseViewIsComingCloserIsReadOnceAtTheDetailOfItsEndAndNotCoarserOnTheWay) {
    ProvideSheet("Cast");
    Provide("Scenes/Menu.xml", R"(<scene><object name="Cast"><SpriteRenderer sprite="Cast"/></object></scene>)");
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(25.0f);
    Scene& menu = Open("Scenes/Menu");
    const Texture& cast = SheetOf(menu);
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(cast.LevelsSkipped(), 0);
    Spawn(R"(<object name="Heroine"><SpriteRenderer sprite="Cast"/></object>)");
    MainCamera().SetOrthographicSize(100.0f);
    Texture::CountDetailAfresh();
    PixelAt(0, 0);

    // The menu closes as the view sets off towards the heroine.
    MainCamera().SetZoomAim(50.0f);
    Close(menu);
    // Each picture sent in its place gives it a new version.
    int readings = 0;
    uint64_t version = cast.Version();
    const auto countReadings = [&] { readings += std::exchange(version, cast.Version()) != version ? 1 : 0; };
    for (float size = 100.0f; size >= 50.0f; size -= 2.5f) {
        MainCamera().SetOrthographicSize(size);
        PixelAt(0, 0);
        RunFrames();
        countReadings();
        EXPECT_LE(cast.LevelsSkipped(), 1) << "at a half height of " << size;
    }
    EXPECT_FALSE(MainCamera().ZoomAim());
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        countReadings();
        return !Texture::IsAnyBeingReadOrSent();
    }));
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(cast.LevelsSkipped(), 1);

    // At rest, the view that stood back and came close again is the same as one that was always close.
    Texture::CountDetailAfresh();
    DrawFor(0.5f);
    Texture::SettleAfterScenesLeft();
    EXPECT_FALSE(Texture::IsAnyBeingReadOrSent());
    Screen::SetDrawing(false);
}

// Read again beside the one shown, a coarser sheet would hold the pictures at more than they have ever held at once,
// and make the peak that it is read again to lower: a sheet that the close-up read whole at once, with nothing beside
// it, stays as it is back on the scene under it. One that a finer reading replaced, and so held beside a coarser one,
// is read coarser again (above).
TEST_F(TextureTest, ASheetIsReadAgainCoarserOnlyWhereThePicturesHaveHeldAsMuchAtOnceBefore) {
    ProvideStandAndField();
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(25.0f);
    Scene& stand = Open("Scenes/Stand");
    const Texture& bunch = SheetOf(stand);
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(bunch.LevelsSkipped(), 0);
    ASSERT_EQ(&SheetOf(Open("Scenes/Field")), &bunch);
    Close(stand);
    MainCamera().SetOrthographicSize(50.0f);
    ASSERT_TRUE(DrawUntilQuiet());

    Texture::SettleAfterScenesLeft();
    EXPECT_FALSE(Texture::IsAnyBeingReadOrSent());
    EXPECT_EQ(bunch.LevelsSkipped(), 0);
    Screen::SetDrawing(false);
}

// A scene is sent its pictures before it opens, and so before its cameras are set: read after the camera that shows
// the world, they come at its detail rather than at what is expected of them now, which holds again once it is open.
TEST_F(TextureTest, APictureNamedAfterACameraOfTheSceneBeingReadIsSentAtThatCamerasDetail) {
    for (const std::string_view name : {"Before", "Wide", "After"}) {
        ProvideSheet(name);
    }
    Screen::SetDrawing(true);
    const Texture& before = SheetOf(SpawnSprite("Before"));
    const SceneObject& view = Spawn(R"(<object name="View">)"
                                    R"(<object name="Photo" active="false"><Camera size="100"/></object>)"
                                    R"(<object name="Map"><Camera size="25" order="-1"/></object>)"
                                    R"(<object name="Wide"><SpriteRenderer sprite="Wide"/></object></object>)");
    const Texture& wide = SheetOf(*view.FindChild("Wide"));
    const Texture& after = SheetOf(SpawnSprite("After"));
    EXPECT_TRUE(WaitFor([] { return Assets::Library().IsEverythingReady(); }));
    Screen::SetDrawing(false);
    // Twice the screen's pixels a unit: the sheet's own detail, where the others are read coarser.
    EXPECT_EQ(wide.LevelsSkipped(), 0);
    EXPECT_GT(before.LevelsSkipped(), 0);
    EXPECT_EQ(after.LevelsSkipped(), before.LevelsSkipped());
}

// What is read ahead of the screens that show it, as the cast is while the films play, has its sheets read only once
// a scene being read names them, at the detail of that scene's camera, or once they are drawn; warming up what draws
// them meanwhile reads nothing.
TEST_F(TextureTest, APictureNamedWhileDecodingIsPutOffIsReadOnlyWhenAnotherSceneNamesItOrItIsDrawn) {
    ProvideSheet("Firefly");
    ProvideSheet("Footprint");
    MainCamera().SetOrthographicSize(25.0f);
    Screen::SetDrawing(true);
    std::optional<Texture::PutOffDecoding> putOff(std::in_place);
    Texture& firefly = SheetOf(Spawn(R"(<object name="Sparkle" position="500,0,0"><SpriteRenderer sprite="Firefly"/>)"
                                     R"(</object>)"));
    Texture& footprint = SheetOf(Spawn(R"(<object name="Step"><SpriteRenderer sprite="Footprint"/></object>)"));
    Renderer::WarmUpAllMade();
    RunFrames();
    EXPECT_TRUE(firefly.IsPutOff());
    EXPECT_FALSE(firefly.IsUploaded() || firefly.IsBeingSent() || firefly.IsWaitingToBeSent());
    EXPECT_TRUE(Assets::Library().IsEverythingReady());
    putOff.reset();

    // Drawn by the main camera, at twice the screen's pixels a unit: the sheet's own detail.
    EXPECT_THAT(PixelAt(0, 5), Looks("#ff0000"));
    EXPECT_FALSE(footprint.IsPutOff());
    EXPECT_EQ(footprint.LevelsSkipped(), 0);

    // Named by a scene whose camera shows half as many pixels a unit, it is read at that camera's detail.
    Spawn(R"(<object name="Map"><Camera size="50" order="-1"/>)"
          R"(<object name="Sparkle" position="500,0,0"><SpriteRenderer sprite="Firefly"/></object></object>)");
    EXPECT_FALSE(firefly.IsPutOff());
    EXPECT_TRUE(WaitFor([&] { return Assets::Library().IsEverythingReady() && firefly.IsUploaded(); }));
    Screen::SetDrawing(false);
    EXPECT_EQ(firefly.LevelsSkipped(), 1);
}

// A view that something all but opaque covers asks for its pictures coarser; shown bare, it has them read whole, and
// until they are, what it shows is known to be about to change.
TEST_F(TextureTest, ACameraOfLessDetailHasItsSheetsSentCoarserUntilItShowsThemWhole) {
    ProvideSheet("Page");
    // Two pixels a unit: the sheet's own detail, but for the scale.
    MainCamera().SetOrthographicSize(25.0f);
    MainCamera().SetDetailScale(0.5f);
    Texture& page =
        *Spawn<SpriteRenderer>(R"(<object name="Page"><SpriteRenderer sprite="Page"/></object>)").GetSprite().texture;
    EXPECT_THAT(PixelAt(0, 5), Looks("#ff0000"));
    EXPECT_EQ(page.LevelsSkipped(), 1);
    EXPECT_FALSE(Texture::IsAnyShownAwaitingDetail());

    MainCamera().SetDetailScale(1.0f);
    EXPECT_THAT(PixelAt(0, 5), Looks("#ff0000"));
    EXPECT_TRUE(Texture::IsAnyShownAwaitingDetail());
    EXPECT_TRUE(WaitFor([&] { return page.LevelsSkipped() == 0 && !Texture::IsAnyShownAwaitingDetail(); }));

    Spawn(R"(<object name="Odd"><Camera detailScale="0"/></object>)");
    EXPECT_TRUE(TakeError("detailScale must lie above 0 and at most 1, not 0"));
}

TEST_F(TextureTest, ASheetSentFinerThanTheClosedScenesDrewItIsReadAgainAtTheirDetailWhileItShows) {
    ProvideSheet("Shown");
    ProvideSheet("Hidden");
    SceneObject& shownObject = SpawnSprite("Shown", 0, 10);
    SceneObject& hiddenObject = SpawnSprite("Hidden", 0, -10);
    const Texture& shown = SheetOf(shownObject);
    const Texture& hidden = SheetOf(hiddenObject);
    const auto levelsAfterFrames = [&](const Texture& texture) {
        WaitFor(
            [&] {
                PixelAt(0, 0);
                return false;
            },
            0.5f);
        return texture.LevelsSkipped();
    };

    // A close-up sends both with all their detail.
    MainCamera().SetOrthographicSize(25.0f);
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return shown.LevelsSkipped() == 0 && hidden.LevelsSkipped() == 0;
    }));

    // The scene that drew them so closes, and the next draws one of them from afar and not the other: neither is sent
    // with less, when the close-up's scene closes or while the next one is open.
    Assets::UnloadBetweenScenes();
    hiddenObject.SetActive(false);
    MainCamera().SetOrthographicSize(50.0f);
    EXPECT_EQ(levelsAfterFrames(shown), 0);

    // Once it has closed, the one it drew is read again at its detail, and shows all the while.
    Assets::UnloadBetweenScenes();
    EXPECT_TRUE(shown.IsReady());
    EXPECT_THAT(PixelAt(-5, 15), Looks("#ff0000"));
    EXPECT_TRUE(WaitFor([&] {
        EXPECT_THAT(PixelAt(-5, 15), Looks("#ff0000"));
        return shown.LevelsSkipped() == 1;
    }));
    EXPECT_THAT(PixelAt(-5, 5), Looks("#000080"));
    EXPECT_EQ(hidden.LevelsSkipped(), 0);

    // Drawn close again, it is read finer again.
    MainCamera().SetOrthographicSize(25.0f);
    EXPECT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return shown.LevelsSkipped() == 0;
    }));
}

// A close view within a screen that stays open, as the map's payoff framing a ride, leaves the sheet it drew at full
// detail only until the view has come back: it is then read again at the detail the screen draws it at, and a later
// read of that scene expects that detail rather than the close view's.
TEST_F(TextureTest, ASheetDrawnCloseWithinAScreenIsReadAgainAtTheScreensDetailOnceTheCloseViewHasGone) {
    ProvideSheet("Rides");
    SceneObject& rides = SpawnSprite("Rides", 0, 10);
    Texture& sheet = SheetOf(rides);

    MainCamera().SetOrthographicSize(50.0f);
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return sheet.IsReady() && sheet.LevelsSkipped() == 1;
    }));
    // The close view refines it.
    MainCamera().SetOrthographicSize(25.0f);
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return sheet.LevelsSkipped() == 0;
    }));

    // Going, the view is still close for a moment: what it draws then does not count.
    sheet.SettleDetailAfter(0.5f);
    DrawFor(0.4f);
    MainCamera().SetOrthographicSize(50.0f);
    DrawFor(0.3f);
    EXPECT_EQ(sheet.LevelsSkipped(), 0);
    // At rest, it is read again coarser, and shows all the while.
    DrawFor(1.0f);
    EXPECT_TRUE(WaitFor([&] {
        EXPECT_THAT(PixelAt(-5, 15), Looks("#ff0000"));
        return sheet.LevelsSkipped() == 1;
    }));
    EXPECT_THAT(PixelAt(-5, 5), Looks("#000080"));

    // It stays so, and the next read of its scene expects the screen's detail.
    DrawFor(2.0f);
    EXPECT_EQ(sheet.LevelsSkipped(), 1);
    Destroy(&rides);
    RunFrames(2);
    Assets::UnloadUnused();
    const Texture& reread = SheetOf(SpawnSprite("Rides", 0, 10));
    ASSERT_TRUE(WaitFor([&] {
        PixelAt(0, 0);
        return reread.IsReady();
    }));
    EXPECT_EQ(reread.LevelsSkipped(), 1);
}

// Most pictures are drawn at about the detail they are sent at, and are read from their first level alone: only one
// drawn much smaller is given the smaller levels of its mipmap, from then on, and shows as it was sent until they come.
TEST_F(TextureTest, APictureShrunkFarIsGivenItsSmallerLevelsAndReadFromThemAndOneShownNearItsSizeFromItsFirst) {
    // Every third column is red: the first level, read at the middle of those columns, shows red alone, and the
    // smaller levels mix it with blue.
    Image columns(12, 12, {0, 0, 255, 255});
    for (int x = 1; x < columns.Width(); x += 3) {
        columns.Paste(Image(1, 12, {255, 0, 0, 255}), x, 0);
    }
    Provide("Columns.png", columns.EncodePng());
    Provide("Repeated.xml", R"(<Material _MainTex="Columns" _MainTex_Tiling="3,1"/>)");
    const auto texture = Assets::Load<Texture>("Columns");
    const auto isRedAt = [](const std::shared_ptr<Material>& material, Rect area, int redX, Texture* shown) {
        RenderTexture target(12, 12);
        {
            Painter painter(target);
            painter.Clear(Color::CLEAR);
            painter.Use(*material, material == Material::Default() ? shown : nullptr);
            painter.DrawRect(area);
        }
        return target.ReadPixels().Pixel(redX, 2) == Color32(255, 0, 0, 255);
    };
    const auto graphicsBytes = [] {
        const std::vector<TextureHolding> holdings = Texture::Holdings();
        const auto columns = std::ranges::find(holdings, "Columns.png", &TextureHolding::file);
        return columns != holdings.end() ? columns->graphicsBytes : 0;
    };

    Screen::SetDrawing(true);
    EXPECT_TRUE(isRedAt(Material::Default(), {0, 0, 12, 12}, 1, texture.get()));
    EXPECT_FALSE(texture->HasSmallerLevels());
    EXPECT_EQ(graphicsBytes(), 12 * 12 * sizeof(Color32));

    // Shrunk to a third for a moment, as a picture popping in is, it shows its first level and keeps it alone.
    EXPECT_TRUE(isRedAt(Material::Default(), {0, 0, 4, 4}, 0, texture.get()));
    RunFrames(60);
    EXPECT_FALSE(texture->HasSmallerLevels());
    // Drawn so frame after frame, it is read again with them in the background, and shows its first level until then.
    EXPECT_TRUE(isRedAt(Material::Default(), {0, 0, 4, 4}, 0, texture.get()));
    ASSERT_TRUE(WaitFor([&] { return !isRedAt(Material::Default(), {0, 0, 4, 4}, 0, texture.get()); }));
    EXPECT_TRUE(texture->HasSmallerLevels());
    Screen::SetDrawing(false);
    // The smaller levels are counted as the third more that they take at most.
    EXPECT_EQ(graphicsBytes(), (12 * 12 + 12 * 12 / 3) * sizeof(Color32));
    const struct {
        const char* what;
        std::shared_ptr<Material> material;
        Rect area;
        int redX;
        bool isRed;
    } cases[] = {
        {"at its size", Material::Default(), {0, 0, 12, 12}, 1, true},
        {"at a third of its size", Material::Default(), {0, 0, 4, 4}, 0, false},
        {"repeated three times across it", Assets::Load<Material>("Repeated"), {0, 0, 12, 12}, 0, false},
    };
    for (const auto& [what, material, area, redX, isRed] : cases) {
        EXPECT_EQ(isRedAt(material, area, redX, texture.get()), isRed) << what;
    }

    // Read again, its file comes with them from its first frame.
    Assets::Library().DisableAll();
    const std::shared_ptr<Texture> again = Texture::Decode(*Assets::Library().FindFile("Columns.png"));
    EXPECT_FALSE(isRedAt(Material::Default(), {0, 0, 4, 4}, 0, again.get()));
}

// A view that stands back and comes in again, as the map does for a wish, shrinks what it shows for about a second:
// read and sent again for its levels then, a sheet would be held beside itself for levels hardly seen.
TEST_F(TextureTest, APictureShrunkOnlyWhileAViewStandsBackIsNotReadAgainForItsLevels) {
    Image columns(12, 12, {0, 0, 255, 255});
    for (int x = 1; x < columns.Width(); x += 3) {
        columns.Paste(Image(1, 12, {255, 0, 0, 255}), x, 0);
    }
    Provide("Columns.png", columns.EncodePng());
    const auto texture = Assets::Load<Texture>("Columns");
    const auto drawShrunk = [&] { return DrawnPixel(texture.get(), 12, {0, 0, 4, 4}, 0, 2); };
    Screen::SetDrawing(true);
    const Color32 firstLevel = drawShrunk();
    ASSERT_TRUE(texture->IsUploaded());
    const uint64_t sent = texture->Version();

    // A second and a quarter of frames in a row.
    for (int frame = 0; frame < 75; ++frame) {
        EXPECT_EQ(drawShrunk(), firstLevel) << frame;
        RunFrames();
    }
    EXPECT_FALSE(texture->HasSmallerLevels());
    EXPECT_EQ(texture->Version(), sent);

    // Held there, it is given them.
    ASSERT_TRUE(WaitFor([&] {
        drawShrunk();
        return texture->HasSmallerLevels();
    }));
    Screen::SetDrawing(false);
    EXPECT_NE(drawShrunk(), firstLevel);
}

// The map zoomed out draws the sheets that its close views read finer shrunk: a copy at the zoomed-out detail needs no
// smaller levels, and holds a quarter of the finer one rather than a third more.
TEST_F(TextureTest, ASheetShrunkOnlyByACameraStandingBackIsReadAgainAtThatCamerasDetailWithoutSmallerLevels) {
    ProvideSheet("Page");
    Screen::SetDrawing(true);
    Texture& page = SheetOf(SpawnSprite("Page"));
    MainCamera().SetOrthographicSize(25.0f);
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(page.LevelsSkipped(), 0);

    // An eighth of a pixel of the screen a unit: the copy sent shows until one with a quarter of its detail has come.
    MainCamera().SetOrthographicSize(200.0f);
    for (int frame = 0; frame < 100; ++frame) {
        PixelAt(0, 0);
        RunFrames();
    }
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(page.LevelsSkipped(), 2);
    EXPECT_FALSE(page.HasSmallerLevels());
    EXPECT_THAT(PixelAt(0, 2), Looks("#ff0000"));

    // Drawn close again, it is read finer again.
    MainCamera().SetOrthographicSize(25.0f);
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(page.LevelsSkipped(), 0);
    Screen::SetDrawing(false);
}

// The map's lock icons are drawn whole by some sprites and tiny by others, in draw calls apart: read coarser for the
// tiny ones, the sheet would be read finer again at the next frame, and so on for as long as both show.
TEST_F(TextureTest, ASheetDrawnWholeAndTinyInDrawCallsApartStaysAsFineAsTheWholeOneNeeds) {
    ProvideSheet("Icons");
    ProvideSheet("Between");
    Screen::SetDrawing(true);
    MainCamera().SetOrthographicSize(25.0f);
    const Texture& icons =
        SheetOf(Spawn(R"(<object name="Whole" position="-12,0,0"><SpriteRenderer sprite="Icons"/></object>)"));
    Spawn(R"(<object name="Between" position="0,0,1" scale="0.1,0.1,1"><SpriteRenderer sprite="Between"/></object>)");
    Spawn(R"(<object name="Tiny" position="12,0,2" scale="0.125,0.125,1"><SpriteRenderer sprite="Icons"/></object>)");
    ASSERT_TRUE(DrawUntilQuiet());
    ASSERT_EQ(icons.LevelsSkipped(), 0);

    int readings = 0;
    uint64_t version = icons.Version();
    for (int frame = 0; frame < 200; ++frame) {
        PixelAt(0, 0);
        RunFrames();
        readings += std::exchange(version, icons.Version()) != version ? 1 : 0;
        ASSERT_EQ(icons.LevelsSkipped(), 0) << "at frame " << frame;
    }
    ASSERT_TRUE(DrawUntilQuiet());
    // Once at most, with the smaller levels that the tiny one reads.
    EXPECT_LE(readings + (icons.Version() != version ? 1 : 0), 1);
    Screen::SetDrawing(false);
}

// The map's bunches of balloons are drawn at 0.6 of their size: their sheet is held at the detail that they need, not
// the camera's, once the view is at rest, and it is read finer again as soon as one begins to grow, before it is
// drawn larger than it is held.
TEST_F(TextureTest, ASheetWhoseSpritesAreAllDrawnSmallIsHeldAtTheirDetailAndReadFinerAsOneGrows) {
    ProvideSheet("Bunch");
    Provide("Balloons.regions", "Bunch Bunch 0 0 40 40 0 0 2\n");
    Screen::SetDrawing(true);
    // Two pixels of the screen a unit: the sheet's full detail for a sprite at its own size.
    MainCamera().SetOrthographicSize(25.0f);
    const auto spawn = [this](int x, float scale) -> SceneObject& {
        return Spawn(fmt::format(R"(<object name="Bunch" position="{},0,0" scale="{},{},1">)"
                                 R"(<SpriteRenderer sprite="Balloons:Bunch"/></object>)",
                                 x, scale, scale));
    };
    SceneObject& left = spawn(-15, 0.6f);
    SceneObject& right = spawn(15, 0.6f);
    Texture& sheet = SheetOf(left);
    ASSERT_TRUE(DrawUntilQuiet());
    // Sent first at the camera's detail, as a sprite popping in passes through small sizes.
    EXPECT_EQ(sheet.SentSize(), Vector2Int(40, 40));
    const Color32 shown = PixelAt(-15, 5);

    // At rest, half a level coarser: the finest of its sprites is drawn at 0.6.
    sheet.SettleDetailAfter(0.0f);
    DrawFor(1.5f);
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(sheet.SentSize(), Vector2Int(28, 28));
    EXPECT_THAT(PixelAt(-15, 5), Looks(fmt::format("#{:02x}{:02x}{:02x}", shown.r, shown.g, shown.b)));
    DrawFor(1.0f);
    EXPECT_EQ(sheet.SentSize(), Vector2Int(28, 28));

    // One growing by a twentieth has it read finer while the one held still covers what it is drawn at.
    right.GetTransform().SetLocalScale({0.63f, 0.63f, 1.0f});
    PixelAt(0, 0);
    EXPECT_TRUE(Texture::IsAnyBeingReadOrSent());
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(sheet.SentSize(), Vector2Int(40, 40));

    // One drawn at its own size keeps the sheet at the camera's detail, however small the others are.
    right.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    sheet.SettleDetailAfter(0.0f);
    DrawFor(1.5f);
    ASSERT_TRUE(DrawUntilQuiet());
    EXPECT_EQ(sheet.SentSize(), Vector2Int(40, 40));
    Screen::SetDrawing(false);
}

TEST_F(TextureTest, ARenderTextureFirstSampledWhileAPainterDrawsIsTransparentAndTheDrawingGoesOn) {
    RenderTexture target(8, 8);
    target.Clear({0, 0, 1, 1});
    // Made while the painter draws into the other target, the new texture must not take its drawing.
    RenderTexture fresh(16, 16);
    Material replacing(Shader::Find("Orvik Studios/Drawing Brushes/Standard"));
    replacing.SetFloat("_SrcBlend", static_cast<float>(BlendMode::One));
    replacing.SetFloat("_DstBlend", static_cast<float>(BlendMode::Zero));
    {
        Painter painter(target);
        painter.Use(replacing, &fresh);
        painter.DrawRect({0, 0, 4, 8});
        painter.Use(*Material::Default());
        painter.DrawRect({6, 0, 2, 8}, Color{1, 0, 0, 1});
    }
    const Image pixels = target.ReadPixels();
    EXPECT_THAT(pixels.Pixel(1, 4), Looks("#00000000"));
    EXPECT_THAT(pixels.Pixel(5, 4), Looks("#0000ff"));
    EXPECT_THAT(pixels.Pixel(7, 4), Looks("#ff0000"));
    EXPECT_THAT(fresh.ReadPixels().Pixel(12, 12), Looks("#00000000"));
}

TEST_F(TextureTest, APictureLetGoOnceSentShowsUntilTheNextWhichTakesItsStorageOrNewStorageAtAnotherSize) {
    auto texture = std::make_shared<Texture>();
    texture->SetKeepsPixels(false);
    const auto shown = [&] { return DrawnPixel(texture.get(), 8, {0, 0, 8, 8}, 4, 4); };
    const auto heldInMainMemory = [&] {
        size_t bytes = 0;
        for (const TextureHolding& holding : Texture::Holdings()) {
            bytes += holding.mainBytes;
        }
        return bytes;
    };
    const struct {
        const char* what;
        Image picture;
        const char* colour;
    } pictures[] = {
        {"the first", Image(8, 8, {255, 0, 0, 255}), "#ff0000"},
        {"one of the same size", Image(8, 8, {0, 255, 0, 255}), "#00ff00"},
        {"a smaller one", Image(4, 4, {0, 0, 255, 255}), "#0000ff"},
        {"a larger one again", Image(8, 8, {255, 255, 0, 255}), "#ffff00"},
    };
    const size_t heldBefore = heldInMainMemory();
    for (const auto& [what, picture, colour] : pictures) {
        texture->SetPixels(picture);
        EXPECT_THAT(shown(), Looks(colour)) << what;
        const size_t pictureBytes = picture.Pixels().size_bytes();
        EXPECT_EQ(heldInMainMemory(), heldBefore + pictureBytes) << what << "'s memory is kept for the next";
        const Image sent = texture->TakeSentPixels();
        EXPECT_EQ(sent.Width(), picture.Width()) << what;
        EXPECT_EQ(sent.Height(), picture.Height()) << what;
        EXPECT_TRUE(texture->TakeSentPixels().IsEmpty()) << "taken once";
        EXPECT_EQ(heldInMainMemory(), heldBefore) << what << " is held by the driver alone";
        EXPECT_TRUE(texture->Pixels().IsEmpty()) << what;
        EXPECT_THAT(shown(), Looks(colour)) << what << ", drawn again after its pixels were asked for";
    }
}

TEST_F(TextureTest, APictureKeptOrMadeAtRunTimeIsNotLetGoForTheNext) {
    Texture kept(Image(8, 8, {255, 0, 0, 255}));
    Texture fromDrawing;
    fromDrawing.SetKeepsPixels(false);
    for (Texture* texture : {&kept, &fromDrawing}) {
        RenderTexture target(8, 8);
        Painter painter(target);
        painter.Use(*Material::Default(), texture);
        painter.DrawRect({0, 0, 8, 8});
    }
    EXPECT_TRUE(kept.TakeSentPixels().IsEmpty()) << "its pixels stay its own";
    EXPECT_TRUE(fromDrawing.TakeSentPixels().IsEmpty()) << "it was given no picture";
}

TEST_F(TextureTest, AnOpaquePictureIsSentAsGivenAndATranslucentOneIsPremultiplied) {
    RenderTexture target(8, 8);
    const auto shown = [&](Texture& texture) {
        {
            Painter painter(target);
            painter.Clear(Color{0, 0, 1, 1});
            painter.Use(*Material::Default(), &texture);
            painter.DrawRect({0, 0, 8, 8});
        }
        return target.ReadPixels().Pixel(4, 4);
    };
    Texture opaque;
    opaque.SetKeepsPixels(false);
    opaque.SetOpaquePixels(Image(8, 8, {40, 120, 200, 255}));
    EXPECT_THAT(shown(opaque), Looks("#2878c8"));
    // The same texture given a picture that is not known opaque goes back to premultiplying.
    opaque.SetPixels(Image(8, 8, {255, 0, 0, 128}));
    const Color32 half = shown(opaque);
    EXPECT_NEAR(half.r, 128, 2) << "red at half cover over blue";
    EXPECT_NEAR(half.b, 127, 2);
}

} // namespace

// A sheet whose file says it is drawn shrunk for long, as the stall's counter on the menu is, comes with its smaller
// levels from its first read: read a second time for them, it would be held three times meanwhile.
TEST_F(TextureTest, APictureMarkedAsDrawnShrunkIsReadWithItsSmallerLevelsAtOnceAndSentOnce) {
    const Image red(1024, 1024, {255, 0, 0, 255});
    Provide("Marked.png", WithText(red.EncodePng(), Texture::SMALLER_LEVELS_KEYWORD, "1"));
    Provide("Plain.png", red.EncodePng());
    Screen::SetDrawing(true);
    const auto spawn = [this](const std::string& name, int x) {
        return Spawn<SpriteRenderer>(fmt::format(R"(<object name="{0}" position="{1},0,0" scale="0.04,0.04,1">)"
                                                 R"(<SpriteRenderer sprite="{0}"/></object>)",
                                                 name, x))
            .GetSprite()
            .texture;
    };
    const auto marked = spawn("Marked", -25);
    const auto plain = spawn("Plain", 25);
    ASSERT_TRUE(WaitFor([&] { return marked->IsReady() && plain->IsReady() && !marked->IsOnItsWay(); }));
    EXPECT_TRUE(marked->HasSmallerLevels());
    EXPECT_FALSE(plain->HasSmallerLevels());

    // Drawn shrunk frame after frame, the plain one is read and sent again for its levels; the marked one never is.
    const uint64_t markedSent = marked->Version();
    const uint64_t plainSent = plain->Version();
    RunFrames(60);
    ASSERT_TRUE(WaitFor([&] { return plain->HasSmallerLevels(); }));
    Screen::SetDrawing(false);
    EXPECT_EQ(marked->Version(), markedSent);
    EXPECT_NE(plain->Version(), plainSent);
}
