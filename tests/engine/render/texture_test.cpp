#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace {

using TextureTest = DrawingTest;

/// Red above half-transparent blue.
Image Flag() {
    Image flag(40, 40, {255, 0, 0, 255});
    flag.Paste(Image(40, 20, {0, 0, 255, 128}), 0, 0);
    return flag;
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
}

TEST_F(TextureTest, AnAtlasSpriteLiesRoundItsPivot) {
    Provide("Page.png", Flag().EncodePng());
    Provide("Atlas.regions", "Top Page 0 20 40 20 0 0 2\n");
    auto& sprite = Spawn<SpriteRenderer>(R"(<object name="Top"><SpriteRenderer sprite="Atlas:Top"/></object>)");
    EXPECT_EQ(sprite.WorldBounds(), (Bounds{{10, 5, 0}, {20, 10, 0}}));
    EXPECT_THAT(PixelAt(15, 3), Looks("#ff0000"));
}

} // namespace
