/*
 * Checks colour conversion, hue averaging, the text forms of colours and the ramp texture made
 * from a gradient. Most comparisons go through ToString or ToHex, so that tiny float errors from
 * the trip through hue, saturation and lightness do not matter.
 */
#include "core/colors/color_extensions.h"
#include "core/colors/dynamic_color_ramp.h"
#include "core/colors/hsl_utility.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using Colors = EngineTest;
using namespace ColorExtensions;

constexpr Color ORANGE{1.0f, 0.5f, 0.0f, 0.25f};

TEST_F(Colors, SurviveTheHueForm) {
    EXPECT_EQ(HSLColor(ORANGE).h(), 30.0f);
    for (const Color color : {ORANGE, Color{0.2f, 0.9f, 0.4f}, Color{0.1f, 0.2f, 0.3f}, Color{0.9f, 0.6f, 0.8f}}) {
        EXPECT_EQ(ToString(HSLColor(color).ToRGBA()), ToString(color));
    }
    // The alpha of 0.25 is kept through each change; the lightness alone is raised to white here
    // and halved in the next check.
    EXPECT_EQ(Lighten(ORANGE, 1.0f), Color::WHITE.WithAlpha(0.25f));
    EXPECT_EQ(ToString(Darken(ORANGE, 0.5f)), "RGBA(0.500, 0.250, 0.000, 0.250)");
    // Full desaturation leaves a grey of 0.5, which is 127.5 of 255 and is cut to 127, or 7F.
    EXPECT_EQ(ToHex(Desaturate(ORANGE, 1.0f)), "7F7F7F");
}

TEST_F(Colors, AverageTheShortWayRoundTheHues) {
    const HSLColor reds[] = {{340, 1, 0.2f}, {10, 1, 0.6f}};
    // From 340 to 10 is 30 degrees across zero, so 340 + 0.9 * 30 = 367, which wraps to 7. The
    // weight counts towards the second colour.
    EXPECT_NEAR(HSLUtility::Average(reds[0], reds[1], 0.9f).h(), 7.0f, 0.01f);
    EXPECT_NEAR(HSLUtility::Average(reds[1], reds[0], 0.5f).h(), 355.0f, 0.01f);
    EXPECT_NEAR(HSLUtility::Average(reds).h(), 355.0f, 0.01f);
    EXPECT_NEAR(HSLUtility::Average(reds).l(), 0.4f, 0.001f);
    EXPECT_EQ(HSLUtility::AverageColor({}), Color::WHITE);
}

TEST_F(Colors, SurviveTheirTextForms) {
    EXPECT_EQ(Parse(ToString(ORANGE)), ORANGE);
    // Numbers without the RGBA(...) form are not read as red; they give white.
    EXPECT_EQ(Parse("1,0,0,1"), Color::WHITE);
    EXPECT_EQ(Parse(""), Color::WHITE);
    EXPECT_EQ(ToHex(FromHex("ff0500")), "FF0500");
    EXPECT_EQ(FromHex("FF80G0"), Color::CLEAR);
    EXPECT_TRUE(TakeError("FromHex"));
}

TEST_F(Colors, ARampGoesOnACopyOfTheMaterialWhileEnabled) {
    Provide("Ramp.xml", R"(<ColorRampResource m_Gradient="#000000 #ffffff" m_TextureHeight="4"/>)");
    auto& ramp = Spawn<DynamicColorRamp>(R"(<object name="Icing"><MeshRenderer quad="10,10"/>
        <DynamicColorRamp m_Resource="Ramp" m_TexturePropertyName="_MainTex"/></object>)");
    const Renderer& renderer = *ramp.GetComponent<Renderer>();
    const Image& pixels = renderer.SharedMaterial()->MainTexture()->Pixels();
    EXPECT_EQ(pixels.Pixel(0, 0).r, 0);
    // Column 255 in the last of the four rows reads 254, so the ramp stops just short of full
    // white.
    EXPECT_EQ(pixels.Pixel(255, 3).r, 254);

    // Disabling takes the ramp's texture off again, so the renderer's material is back to having
    // none.
    ramp.SetEnabled(false);
    EXPECT_EQ(renderer.SharedMaterial()->MainTexture(), nullptr);
}

} // namespace
