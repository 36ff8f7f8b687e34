/*
 * Checks the plain geometry functions on small shapes whose answers can be worked out by hand,
 * with most points chosen on or just past an edge.
 */
#include "engine/physics/geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two walls, x 0 to 10 and 20 to 30, on a floor 10 high; the hollow between them is open at the
// top.
const std::vector<Vector2> CUP = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
constexpr Vector3 AHEAD{0, 0, 1};

TEST(Geometry, ConcavePolygonHoldsItsOutlineButNotItsHollow) {
    // The last three points lie on the outline, which counts as inside.
    for (const Vector2& point : {Vector2{5, 20}, {25, 10}, {30, 15}, {5, 30}, {0, 0}}) {
        EXPECT_TRUE(Geometry::PolygonContains(CUP, point)) << point.x << "," << point.y;
    }
    for (const Vector2& point : {Vector2{15, 20}, {15, 30}, {-1, 10}, {31, 0}}) {
        EXPECT_FALSE(Geometry::PolygonContains(CUP, point)) << point.x << "," << point.y;
    }
}

TEST(Geometry, OnlyAClosedPathJoinsItsEnds) {
    // The closing edge runs along x = 0, 5 away. Without it the nearest edge is the left wall's
    // inner side at x = 10.
    EXPECT_EQ(Geometry::ClosestOnPath(CUP, true, {-5, 15}), Vector2(0, 15));
    EXPECT_EQ(Geometry::ClosestOnPath(CUP, false, {-5, 15}), Vector2(10, 15));
}

TEST(Geometry, RayHitsAFlatBoxOnlyFromOutsideAndAhead) {
    // The ray meets the very corner of a box without depth, and that is a hit.
    EXPECT_EQ(Geometry::RayHitsBox({1, 1, -10}, AHEAD, {-1, -1, 0}, {1, 1, 0}), 10.0f);
    EXPECT_FALSE(Geometry::RayHitsBox({2, 0, -10}, AHEAD, {-1, -1, 0}, {1, 1, 0}));
    EXPECT_FALSE(Geometry::RayHitsBox({0, 0, 10}, AHEAD, {-1, -1, 0}, {1, 1, 0}));
    EXPECT_FALSE(Geometry::RayHitsBox({0, 0, 0}, AHEAD, {-1, -1, -1}, {1, 1, 1}));
}

TEST(Geometry, RayHitsEitherFaceOfATriangle) {
    EXPECT_EQ(Geometry::RayHitsTriangle({1, 1, -3}, AHEAD, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}), 3.0f);
    EXPECT_EQ(Geometry::RayHitsTriangle({1, 1, -3}, AHEAD, {0, 0, 0}, {0, 4, 0}, {4, 0, 0}), 3.0f);
    // The point lies within the triangle's bounds but past its slanted side, as 3 + 3 is more than
    // 4.
    EXPECT_FALSE(Geometry::RayHitsTriangle({3, 3, -3}, AHEAD, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
}

} // namespace
