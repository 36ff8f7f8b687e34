/*
 * Checks easing functions by their continuity and by sample values, then curves parsed from text:
 * how keys are interpolated, which value types they hold and which texts are refused.
 */
#include "engine/animation/curve.h"

#include "engine/base/enum_names.h"

#include <gtest/gtest.h>

namespace {

TEST(Ease, EachGoesFromStartToEndWithoutALeap) {
    constexpr int STEPS = 1000;
    for (const eEase ease : EnumValues<eEase>()) {
        // Step is left out because its leap is intended. For the others, neighbours a thousandth
        // apart may differ by 0.05 at most.
        for (int step = 0; step < STEPS && ease != eEase::Step; ++step) {
            const float here = Ease(ease, static_cast<float>(step) / STEPS);
            ASSERT_NEAR(here, Ease(ease, static_cast<float>(step + 1) / STEPS), 0.05f) << EnumName(ease) << step;
        }
    }
}

TEST(Ease, HasItsFamilysShape) {
    const std::pair<eEase, float> valuesAtAQuarter[] = {{eEase::Step, 0.0f},          {eEase::OutSine, 0.3827f},
                                                        {eEase::InQuad, 0.0625f},     {eEase::InOutQuad, 0.125f},
                                                        {eEase::OutCubic, 0.578f},    {eEase::OutExpo, 0.8232f},
                                                        {eEase::InOutCirc, 0.067f},   {eEase::InBack, -0.0641f},
                                                        {eEase::OutElastic, 0.9116f}, {eEase::OutBounce, 0.4727f}};
    for (const auto& [ease, value] : valuesAtAQuarter) {
        EXPECT_NEAR(Ease(ease, 0.25f), value, 0.001f) << EnumName(ease);
    }
}

TEST(Curve, AKeysOwnEaseShapesTheWayIntoIt) {
    // The ease belongs to the key it leads into: halfway to 8, InQuad gives 0.25 and so 2, while
    // the way back is linear and gives 4. Before the first key its value holds.
    const Curve curve("1: 0; 2: 8 InQuad; 3: 0");
    EXPECT_EQ(curve.At(0.0f), 0.0f);
    EXPECT_EQ(curve.At(1.5f), 2.0f);
    EXPECT_EQ(curve.At(2.5f), 4.0f);
    // The ease passed in serves keys that name none, so the value stays at 8 until the next key.
    EXPECT_EQ(curve.Sample(2.5f, eEase::Step).x, 8.0f);
    EXPECT_EQ(curve.At(9.0f), 0.0f);
}

TEST(Curve, ASplineRunsThroughAMiddleKeyAndTurnsAtAPeak) {
    const Curve curve("0: 0; 1: 10; 2: 20; 3: 5");
    // The neighbours of key 1 rise by 10 a second, so the spline passes it at that slope. At the
    // peak it must not overshoot 20.
    EXPECT_NEAR(curve.Sample(1.01f, eEase::Smooth).x, 10.1f, 0.01f);
    EXPECT_LT(curve.Sample(1.95f, eEase::Smooth).x, 20.0f);
    EXPECT_LT(curve.Sample(2.05f, eEase::Smooth).x, 20.0f);
}

TEST(Curve, ReadsVectorsColoursAndTextsAndRefusesTheRest) {
    // A single number fills both components, so this runs from (1, 1) to (3, 5).
    EXPECT_EQ(Vector2(Curve("0: 1; 1: 3, 5").Sample(0.5f)), Vector2(2, 3));
    EXPECT_EQ(Curve("0: #ff000000; 1: #0000ff").Sample(0.5f), Vector4(0.5f, 0, 0.5f, 0.5f));
    // One value that is no number makes the whole curve text, which has no width.
    EXPECT_EQ(Curve("0: Step; 1: 2").Width(), 0);
    for (const char* text : {"5", "soon: 1", "1: 0; 0: 1", "0: #12"}) {
        EXPECT_THROW(Curve{text}, std::invalid_argument) << text;
    }
}

} // namespace
