/*
 * Checks plane geometry against figures that can be worked out by hand: line crossings, a text
 * calculator, triangulated polygons and Bezier paths. Polygons and paths are mostly spawned from
 * XML and then asked for points in world or local space. Straight gives the path tests a curve
 * whose points are known in advance.
 */
#include "core/geometry/bezier_helper_function.h"
#include "core/geometry/bezier_path.h"
#include "core/geometry/line.h"
#include "core/geometry/math_evaluator.h"
#include "core/geometry/polygon.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

#include <cmath>

namespace {

using Geometry = EngineTest;

TEST_F(Geometry, LinesMeetWhateverTheirSlope) {
    const Line slope({0, 0}, {2, 4});
    const Line vertical({1, 0}, {1, 5});
    EXPECT_EQ(Line::GetIntersection(slope, vertical), Vector2(1, 2));
    EXPECT_EQ(Line::GetIntersection(vertical, slope), Vector2(1, 2));
    EXPECT_EQ(Line::GetIntersection(slope, Line({0, 3}, {3, 0})), Vector2(1, 2));
    // Parallel lines have no meeting point, which shows as NaN, so a caller has to test for it
    // before using the result.
    EXPECT_TRUE(std::isnan(Line::GetIntersection(slope, Line({0, 1}, {1, 3})).x));
    EXPECT_TRUE(std::isinf(vertical.GetY(1)));

    EXPECT_EQ(Line::GetNormalIntersectOnLine({0, 1}, {4, 1}, {3, 7}), Vector2(3, 1));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({1, 0}, {1, 4}, {3, 7}), Vector2(1, 7));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({0, 0}, {4, 4}, {0, 2}), Vector2(1, 1));
}

TEST_F(Geometry, EquationsAreEvaluated) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64 and not 2^9. A comma serves as decimal
    // point, spaces are dropped (1 2-2 is 12-2), and a minus is a sign after an operator but a
    // subtraction after a bracket.
    const std::pair<const char*, float> cases[] = {{"2+3*4", 14},   {"(2+3)*4", 20}, {"2^3^2", 64}, {"3*-2", -6},
                                                   {"1,5+1", 2.5f}, {"(2) -3", -1},  {"1 2-2", 10}, {"2x3", 3}};
    for (const auto& [equation, value] : cases) {
        EXPECT_EQ(MathEvaluator::EvaluateEquation(equation), value) << equation;
    }
    EXPECT_EQ(MathEvaluator::EvaluateEquation("10/0"), -1.0f);
    EXPECT_TRUE(TakeError("Divide by Zero"));
    EXPECT_THROW(MathEvaluator::EvaluateEquation("1.2.3+1"), std::logic_error);
    EXPECT_TRUE(TakeError("Equation invalid: 1.2.3 is not a float!"));
}

TEST_F(Geometry, OutlinesAreTriangulatedInEitherDirection) {
    std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The outline runs counterclockwise, yet its triangles come out clockwise. Four corners give
    // two triangles, that is six indices.
    EXPECT_EQ(Polygon::Triangulate(square), (std::vector{3, 2, 1, 1, 0, 3}));
    std::ranges::reverse(square);
    EXPECT_EQ(Polygon::Triangulate(square).size(), 6U);
    EXPECT_TRUE(Polygon::Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}).empty());
    EXPECT_TRUE(Polygon::Triangulate(std::vector<Vector2>{}).empty());
}

TEST_F(Geometry, AConcavePolygonKnowsItsInside) {
    auto& corner = Spawn<Polygon>(R"(<object name="L" position="10,0,0">
        <Polygon m_Vertices="0,0;4,0;4,1;1,1;1,2;0,2" m_UseColliderDepth="true" m_ColliderDepth="3"/></object>)");
    // World x 13 is local x 3. At y 0.5 that lies in the long arm, at 1.5 in the notch, which is
    // inside the bounding box but outside the outline.
    EXPECT_TRUE(corner.IsInside({13, 0.5f, 0}));
    EXPECT_FALSE(corner.IsInside({13, 1.5f, 0}));
    // The notch takes 3 of the box's 8 square units, so points drawn from the whole box would
    // almost surely fail within 50 tries.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(corner.IsInside(WithZ(corner.GetRandomPoint(), 0)));
    }
    EXPECT_EQ(corner.GetComponent<MeshRenderer>()->GetMesh()->Uvs()[1], Vector2(2, 0));
    EXPECT_EQ(corner.GetComponent<MeshCollider>()->WorldBounds().size, Vector3(4, 2, 3));
}

class BezierPaths : public EngineTest {
protected:
    // Evenly spaced control points on a line make the curve linear: at parameter t, local x is
    // 30t.
    BezierPath& Straight(const std::string& fields) {
        auto& path = Spawn<BezierPath>(R"(<object name="Path" position="0,50,0">
            <BezierPath m_Points="0,0;10,0;20,0;30,0" )" +
                                       fields + "/></object>");
        path.PreCalculatePoints();
        return path;
    }
};

TEST_F(BezierPaths, SpacesItsPointsByItsRule) {
    const std::pair<const char*, size_t> counts[] = {
        {"", 51},
        {R"(m_CurveDefinition="SEGMENT" m_SegmentCount="4")", 6},
        {R"(m_CurveDefinition="DISTANCE" m_PointDistance="7")", 6},
        {R"(m_CurveDefinition="DISTANCE" m_PointDistance="99")", 2},
        {R"(m_CurveDefinition="DISTANCE" m_PointDistance="0")", 2},
    };
    // A distance of 7 places points at 0, 7, 14, 21 and 28 plus the end at 30, six in all. A
    // distance beyond the length, or of 0, leaves just the two ends.
    for (const auto& [fields, count] : counts) {
        EXPECT_EQ(Straight(fields).PathPoints().size(), count) << fields;
    }
    EXPECT_NEAR(Straight(counts[2].first).PathPoints()[3].x, 21.0f, 0.001f);
}

TEST_F(BezierPaths, IsSampledByLength) {
    const BezierPath& path = Straight("");
    EXPECT_NEAR(path.Length(), 29.7f, 0.001f);
    // Ratios refer to the measured length, 29.7 rather than 30, and half of it is 14.85. A ratio
    // of 1 still gives the exact end.
    EXPECT_NEAR(path.GetPointOnPath(0.5f, Space::SELF).x, 14.85f, 0.001f);
    EXPECT_EQ(path.GetPointOnPath(1.0f, Space::WORLD), Vector3(30, 50, 0));
    EXPECT_NEAR(path.GetNearestPoint({7.4f, 60, 0}), 0.25f, 0.001f);
    EXPECT_NEAR(path.GetPointDistance(0.505f), 14.85f, 0.01f);
}

TEST_F(BezierPaths, EditingKeepsItsShape) {
    auto& path = SpawnWith<BezierPath>();
    const Vector3 ends[] = {{0, 0, 0}, {2, 0, 0}};
    path.GenerateFourPointBezier(ends, 3.0f, Space::SELF);
    EXPECT_NEAR(glm::distance(path.Points()[1], Vector3(2.0f / 3, 2, 0)), 0.0f, 0.0001f);

    const float length = path.Length();
    path.Add({1, 9, 0});
    ASSERT_EQ(path.Points().size(), 7U);
    // With both inner control points at height 2 the arc peaks at 3/4 of that, 1.5. Add splits the
    // curve at the point nearest to the given position instead of bending it there, so 4 control
    // points become 7 and the length holds.
    EXPECT_NEAR(glm::distance(path.Points()[3], Vector3(1, 1.5f, 0)), 0.0f, 0.0001f);
    EXPECT_NEAR(path.Length(), length, 0.05f);

    path.Extend();
    for (const size_t count : {7U, 4U, 4U}) {
        path.Reduce();
        EXPECT_EQ(path.Points().size(), count);
    }
    path.GenerateFourPointBezier({}, 1.0f);
    EXPECT_TRUE(TakeError("not enough nodes"));
}

TEST(BezierShortcut, WorksOnlyWhileItsKeyIsHeld) {
    BezierHelperFunction snap('S', "Snap", nullptr, [](Vector3 position) { return glm::round(position); });
    snap.ProcessHelperFunction('S');
    snap.ProcessHelperFunction(Vector3(1.2f));
    // A key other than its own ends the snapping, so the second position leaves the output at 1.
    snap.CheckFunctionRelease('X');
    snap.ProcessHelperFunction(Vector3(5.0f));
    EXPECT_EQ(snap.OutputPosition(), Vector3(1));
}

} // namespace
