/*
 * Checks a cubic Bezier curve that is held as a row of samples: ratios along its length, nearest
 * points, resampling, and input that yields no samples or no length. The last test turns to the
 * ThreadPath and its zone. Expected numbers come from the control points, so moving a point in a
 * fixture string changes them.
 */
#include "activities_creative/threading/cubic_bezier_curve.h"
#include "activities_creative/threading/thread_path.h"
#include "engine/render/line_renderer.h"
#include "support/engine_test.h"

namespace {

class ThreadingCurveTest : public EngineTest {
protected:
    // The control points form an arch symmetrical about x 0. Its top is at half way, where the two
    // upper points weigh 3/4 together: 0.75 x 200 = 150.
    CubicBezierCurve& SpawnCurve(const std::string& settings = {}) {
        return Spawn<CubicBezierCurve>(fmt::format(
            R"(<object name="Lace"><LineRenderer/>
                 <CubicBezierCurve m_StartPoint="P0" m_StartControlPoint="P1" m_EndControlPoint="P2"
                                   m_EndPoint="P3" {}/>
                 <object name="P0" position="-300,0,0"/><object name="P1" position="-300,200,0"/>
                 <object name="P2" position="300,200,0"/><object name="P3" position="300,0,0"/>
               </object>)",
            settings));
    }
};

TEST_F(ThreadingCurveTest, RatiosFollowTheArcLengthFromEndToEnd) {
    CubicBezierCurve& curve = SpawnCurve();
    // The default of 100 segments needs 101 samples, one more than there are segments.
    ASSERT_EQ(curve.Points().size(), 101U);
    EXPECT_EQ(curve.PositionOnBezier(0.0f), Vector3(-300, 0, 0));
    EXPECT_EQ(curve.PositionOnBezier(1.0f), Vector3(300, 0, 0));
    // A ratio past the end is not clamped to the last point but answers with the origin.
    EXPECT_EQ(curve.PositionOnBezier(1.01f), Vector3(0, 0, 0));
    EXPECT_NEAR(curve.PositionOnBezier(0.5f).x, 0.0f, 0.01f);
    EXPECT_NEAR(curve.PositionOnBezier(0.5f).y, 150.0f, 0.01f);

    // Equal steps of ratio are equal steps along the curve, although t bunches near the ends.
    std::vector<float> steps;
    for (int index = 0; index < 10; ++index) {
        steps.push_back(
            glm::distance(curve.PositionOnBezier(index / 10.0f), curve.PositionOnBezier((index + 1) / 10.0f)));
    }
    for (const float step : steps) {
        EXPECT_NEAR(step, steps.front(), 2.5f);
    }
    EXPECT_NEAR(curve.Length(), curve.BezierLength(), 0.001f);
}

TEST_F(ThreadingCurveTest, NearestSampleAndNearestPoint) {
    CubicBezierCurve& curve = SpawnCurve();
    // The last sample is nearest, and its index 100 is divided by the number of samples, 101. The
    // result is about 0.990, so even the end of the curve does not give ratio 1.
    EXPECT_FLOAT_EQ(curve.ClosestRatioOnBezier({400, 0}), 100.0f / 101.0f);
    EXPECT_FLOAT_EQ(curve.ClosestRatioOnBezier({-400, 0}), 0.0f);

    // Unlike the ratio above, this may fall between two samples.
    const Vector2 point = curve.ClosestPointOnBezier({0, 400});
    EXPECT_NEAR(point.x, 0.0f, 4.0f);
    EXPECT_NEAR(point.y, 150.0f, 0.1f);
    // Beyond the end it stays on the last segment.
    EXPECT_EQ(curve.ClosestPointOnBezier({400, -100}), Vector2(300, 0));
}

TEST_F(ThreadingCurveTest, ANewSegmentCountResamplesAndTheLineFollowsThePreview) {
    CubicBezierCurve& curve = SpawnCurve("m_ShowPreview='false'");
    auto& line = *Ref<LineRenderer>(curve.GetComponent<LineRenderer>());
    EXPECT_TRUE(line.Points().empty());
    const float length = curve.Length();
    // Frames run before the samples are read again. Ten straight chords cut the bends more than a
    // hundred do, so the measured length drops.
    curve.SetSegmentsCount(10);
    RunFrames();
    EXPECT_EQ(curve.Points().size(), 11U);
    EXPECT_LT(curve.Length(), length);
    EXPECT_EQ(curve.PositionOnBezier(1.0f), Vector3(300, 0, 0));

    // The preview is on unless switched off, and the line then gets the samples themselves: 4
    // segments, 5 points.
    CubicBezierCurve& shown = SpawnCurve("m_SegmentsCount='4'");
    EXPECT_EQ(shown.GetComponent<LineRenderer>()->Points().size(), 5U);
}

TEST_F(ThreadingCurveTest, ACurveWithoutSamplesOrWithStillSegmentsAnswersSafely) {
    // With no control points there are no samples, and the answers fall back to zero.
    auto& empty = Spawn<CubicBezierCurve>("<object name='Unfinished'><CubicBezierCurve/></object>");
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.PositionOnBezier(0.5f), Vector3(0, 0, 0));
    EXPECT_EQ(empty.ClosestPointOnBezier({10, 10}), Vector2(0, 0));
    EXPECT_EQ(empty.ClosestRatioOnBezier({10, 10}), 0.0f);

    auto& still = Spawn<CubicBezierCurve>(
        R"(<object name="Still"><CubicBezierCurve m_StartPoint="P" m_StartControlPoint="P" m_EndControlPoint="P"
                                                   m_EndPoint="P" m_SegmentsCount="3"/>
             <object name="P" position="40,50,0"/></object>)");
    // Its samples all lie within rounding of one point: no division by a zero length reaches the answers.
    EXPECT_LT(glm::distance(still.PositionOnBezier(0.5f), Vector3(40, 50, 0)), 0.01f);
    EXPECT_LT(glm::distance(still.ClosestPointOnBezier({0, 0}), Vector2(40, 50)), 0.01f);
}

TEST_F(ThreadingCurveTest, APathJoinsBeadsOnlyInsideItsSafeZone) {
    // The zone spans x 50 to 150 and y -50 to 50, so (120, 30) is inside and the origin is not.
    auto& path = Spawn<ThreadPath>(
        R"(<object name="Path"><ThreadPath m_SafeZone="Zone" m_Id="Lace1"/>
             <object name="Zone" position="100,0,0"><RectCollider size="100,100"/></object></object>)");
    RunFrames();
    EXPECT_TRUE(path.IsInSafeZone({120, 30}));
    EXPECT_FALSE(path.IsInSafeZone({0, 0}));
    EXPECT_EQ(path.Alignment(), ThreadPath::eAlignment::MIDDLE);
    // Without a zone no point is inside. The two calls that follow have no curve to work on and
    // only need to return.
    auto& bare = SpawnWith<ThreadPath>("Bare");
    EXPECT_FALSE(bare.IsInSafeZone({0, 0}));
    bare.SetMaterial("Materials/Nothing");
    bare.BuildBezier();
}

} // namespace
