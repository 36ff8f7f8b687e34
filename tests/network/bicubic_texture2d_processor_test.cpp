/*
 * Checks the resizing of button icons on pictures painted pixel by pixel in the tests. Colours are
 * compared with a small tolerance, since interpolation rounds, while sizes must match exactly.
 * Both ways in are used: a processor with a size set on it, and the static SampleBicubic.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/texture.h"
#include "network/hub/button/textures/bicubic_texture2d_processor.h"
#include "support/engine_test.h"

using Orvik::OrvikNetwork::Hub::Button::Textures::BicubicTexture2DProcessor;

namespace {

// The painter is a plain function pointer, so only lambdas without captures can be passed.
std::shared_ptr<Texture> Filled(int width, int height, Color32 (*paint)(int x, int y)) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, paint(x, y));
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

// The largest difference in any channel, alpha included, so one limit holds for all four. The
// bytes are widened to int before subtraction, so a negative difference is kept until abs.
int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

} // namespace

class BicubicTexture2DProcessorTest : public EngineTest {};

TEST_F(BicubicTexture2DProcessorTest, AUniformIconKeepsItsColourWithinOneStepAtAnySize) {
    const auto source = Filled(48, 48, [](int, int) { return Color32{255, 181, 46, 200}; });
    // The same size, an uneven enlargement and a reduction to odd sides.
    for (const Vector2& size : {Vector2(48, 48), Vector2(96, 64), Vector2(17, 31)}) {
        BicubicTexture2DProcessor processor;
        processor.SetSize(size);
        const auto result = processor.Process(source);
        ASSERT_EQ(result->Width(), static_cast<int>(size.x));
        ASSERT_EQ(result->Height(), static_cast<int>(size.y));
        for (const Color32 pixel : result->Pixels().Pixels()) {
            ASSERT_LE(Distance(pixel, {255, 181, 46, 200}), 1) << size.x << "x" << size.y;
        }
    }
}

TEST_F(BicubicTexture2DProcessorTest, TheSameSizeKeepsASmoothGradientAndLeavesTheSourceAlone) {
    const auto source = Filled(64, 64, [](int x, int y) {
        // The highest value is 63 * 4 = 252, which still fits a byte.
        return Color32{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 128, 255};
    });
    // A copy, taken before sampling, so that a change to the source would show.
    const Image before = source->Pixels();
    const auto first = BicubicTexture2DProcessor::SampleBicubic(source, {64, 64});
    const auto second = BicubicTexture2DProcessor::SampleBicubic(source, {64, 64});
    // Each call returns a new texture, even when the size stays the same.
    EXPECT_NE(first, second);
    EXPECT_NE(first, source);
    // Two pixels along each edge are left out, because bicubic sampling there reaches beyond the
    // picture.
    for (int y = 2; y < 62; ++y) {
        for (int x = 2; x < 62; ++x) {
            ASSERT_LE(Distance(first->Pixels().Pixel(x, y), before.Pixel(x, y)), 2) << x << "," << y;
        }
    }
    EXPECT_EQ(source->Pixels().Pixels()[100], before.Pixels()[100]);
}

TEST_F(BicubicTexture2DProcessorTest, HalvingTakesTheNearestPixelFromEveryOtherColumnAndRow) {
    // Red on even columns and rows only: a nearest pixel taken from the wrong column or row would be blue.
    const auto source = Filled(256, 128, [](int x, int y) {
        return x % 2 == 0 && y % 2 == 0 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    });
    const auto result = BicubicTexture2DProcessor::SampleBicubic(source, {128, 64});
    // Steps of 7 and 9 spread the samples over odd and even rows and columns without visiting
    // every pixel.
    for (int y = 1; y < 63; y += 7) {
        for (int x = 1; x < 127; x += 9) {
            const Color32 pixel = result->Pixels().Pixel(x, y);
            // Blue pixels have no red at all, so at least half of the full red shows that the red
            // pixel had the main say.
            ASSERT_GE(pixel.r, 127) << x << "," << y;
            ASSERT_EQ(pixel.a, 255);
        }
    }
}

TEST_F(BicubicTexture2DProcessorTest, NoTextureIsAnArgumentErrorAndNoSizeGivesAnEmptyPicture) {
    BicubicTexture2DProcessor processor;
    EXPECT_THROW(processor.Process(nullptr), std::invalid_argument);
    EXPECT_THROW(BicubicTexture2DProcessor::SampleBicubic(nullptr, {4, 4}), std::invalid_argument);
    const auto source = Filled(8, 8, [](int, int) { return Color32{1, 2, 3, 4}; });
    // No size was set, so the result is an empty texture and not an error.
    EXPECT_EQ(processor.Process(source)->Width(), 0);
}
