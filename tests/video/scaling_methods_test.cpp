/*
 * Checks the functions that size a picture for a target, one for each scaling mode, against a
 * table of worked cases, and then the answers for an unknown mode and for sizes without an aspect
 * ratio.
 */
#include "video/utilities/scaling_methods.h"

#include <gtest/gtest.h>

namespace {

using OrvikStudios::Videos::eScalingMode;
using OrvikStudios::Videos::Utilities::ScalingMethods;

struct Fitting {
    eScalingMode mode;
    Vector2 source;
    Vector2 target;
    Vector2 expected;
};

TEST(ScalingMethodsTest, FitsAPictureToItsTargetByEachMode) {
    // 1920/1080 is about 1.7778, so a height of 10 gives a width of 17.778 and a width of 10 gives
    // a height of 5.625. FitInside takes the result that stays within the target, FitOutside the
    // one that covers it.
    const Fitting fittings[] = {
        {eScalingMode::NoScaling, {1920, 1080}, {10, 10}, {1920, 1080}},
        {eScalingMode::FitVertically, {1920, 1080}, {10, 10}, {17.7777f, 10}},
        {eScalingMode::FitHorizontally, {1920, 1080}, {10, 10}, {10, 5.625f}},
        {eScalingMode::FitInside, {1920, 1080}, {10, 10}, {10, 5.625f}},
        {eScalingMode::FitOutside, {1920, 1080}, {10, 10}, {17.7777f, 10}},
        {eScalingMode::Stretch, {1920, 1080}, {10, 10}, {10, 10}},
        // A camera of orthographic size 5 keeps its size.
        {eScalingMode::FitInside, {1920, 1080}, {10, 5}, {8.8888f, 5}},
        // A tall picture on a wide target.
        {eScalingMode::FitInside, {100, 200}, {40, 20}, {10, 20}},
        {eScalingMode::FitOutside, {100, 200}, {40, 20}, {40, 80}},
        // Equal aspect ratios give the target.
        {eScalingMode::FitInside, {64, 48}, {4, 3}, {4, 3}},
        {eScalingMode::FitOutside, {64, 48}, {4, 3}, {4, 3}},
    };
    for (const Fitting& fitting : fittings) {
        const auto method = ScalingMethods::GetMethod(fitting.mode);
        // GetMethod can return null, so this must stop the test before the call below.
        ASSERT_NE(method, nullptr);
        const Vector2 fitted = method(fitting.source, fitting.target);
        EXPECT_NEAR(fitted.x, fitting.expected.x, 1e-3f) << static_cast<int>(fitting.mode);
        EXPECT_NEAR(fitted.y, fitting.expected.y, 1e-3f) << static_cast<int>(fitting.mode);
    }
}

TEST(ScalingMethodsTest, AnUnknownModeHasNoMethodAndAFlatSizeNoAspect) {
    EXPECT_EQ(ScalingMethods::GetMethod(static_cast<eScalingMode>(6)), nullptr);
    EXPECT_FLOAT_EQ(ScalingMethods::GetAspectRatio({16, 9}), 16.0f / 9.0f);
    // A zero on either side gives 0, so no caller meets a division by zero.
    EXPECT_EQ(ScalingMethods::GetAspectRatio({0, 9}), 0.0f);
    EXPECT_EQ(ScalingMethods::GetAspectRatio({16, 0}), 0.0f);
}

} // namespace
