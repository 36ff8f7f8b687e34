/*
 * Answers closest-point, containment and ray questions by arithmetic on the arguments alone, with
 * no state between calls. The flat tests build on one another: the path search tries the segment
 * search on each edge, and the polygon test turns to the path search for points that its crossing
 * count leaves outside. The ray tests solve for a multiple of the direction, so a direction of
 * length 2 halves the number returned.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometry {
namespace {

constexpr float PARALLEL_LIMIT = 1e-12f;
constexpr float OUTLINE_WIDTH = 1e-3f;
// Keeps a ray from slipping through the seam between two triangles.
constexpr float SEAM_WIDTH = 1e-5f;

} // namespace

Vector2 ClosestOnSegment(Vector2 from, Vector2 to, Vector2 point) {
    const Vector2 along = to - from;
    const float squaredLength = glm::dot(along, along);
    // A path with a repeated corner, or the first step along an open path, gives a segment without
    // length, and the division below would fail on it.
    if (squaredLength == 0.0f) {
        return from;
    }
    // From (0,0) to (4,0) with the point (6,3), the ratio is 24 / 16 = 1.5, which is clamped to 1
    // and gives the end (4,0).
    return from + along * std::clamp(glm::dot(point - from, along) / squaredLength, 0.0f, 1.0f);
}

Vector2 ClosestOnPath(std::span<const Vector2> path, bool closed, Vector2 point) {
    if (path.empty()) {
        return point;
    }
    Vector2 closest = path.front();
    // Starting at the last corner makes the first step cover the closing edge; an open path starts
    // with a segment of no length instead.
    Vector2 previous = closed ? path.back() : path.front();
    for (const Vector2& corner : path) {
        const Vector2 candidate = ClosestOnSegment(previous, corner, point);
        if (glm::distance(candidate, point) < glm::distance(closest, point)) {
            closest = candidate;
        }
        previous = corner;
    }
    return closest;
}

bool PolygonContains(std::span<const Vector2> polygon, Vector2 point) {
    if (polygon.size() < 3) {
        return false;
    }
    bool inside = false;
    Vector2 from = polygon.back();
    for (const Vector2& to : polygon) {
        // One strict comparison for both ends counts a corner at the point's height once where the
        // outline passes through it. It also leaves out level edges, so the division below never
        // has a zero divisor.
        const bool spansRow = (from.y > point.y) != (to.y > point.y);
        if (spansRow && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
            inside = !inside;
        }
        from = to;
    }
    return inside || glm::distance(ClosestOnPath(polygon, true, point), point) <= OUTLINE_WIDTH;
}

std::optional<float> RayHitsBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max) {
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < PARALLEL_LIMIT) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (min[axis] - origin[axis]) / direction[axis];
        const float second = (max[axis] - origin[axis]) / direction[axis];
        // The ray is in the box while it is between both planes of all axes, so the latest entry
        // and the earliest exit count. With planes at 2 and 4, origin 0 and direction 1, the axis
        // gives 2 and 4; min and max put them in order when the direction is negative.
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
    }
    // A negative entry means that the box is behind the ray or around its origin.
    if (entry > exit || entry < 0.0f) {
        return std::nullopt;
    }
    return entry;
}

// Solves origin + distance * direction = a + weightB * toB + weightC * toC by Cramer's rule. The
// point is in the triangle when neither weight is negative and their sum is at most 1.
std::optional<float> RayHitsTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 toB = b - a;
    const Vector3 toC = c - a;
    const Vector3 across = glm::cross(direction, toC);
    const float determinant = glm::dot(toB, across);
    // The determinant's sign tells which face the ray meets, so only its size is tested. Near
    // zero, the ray runs along the plane or the triangle has no area.
    if (std::abs(determinant) < PARALLEL_LIMIT) {
        return std::nullopt;
    }
    const Vector3 toOrigin = origin - a;
    const Vector3 upright = glm::cross(toOrigin, toB);
    const float weightB = glm::dot(toOrigin, across) / determinant;
    const float weightC = glm::dot(direction, upright) / determinant;
    const float distance = glm::dot(toC, upright) / determinant;
    if (weightB < -SEAM_WIDTH || weightC < -SEAM_WIDTH || weightB + weightC > 1.0f + SEAM_WIDTH || distance < 0.0f) {
        return std::nullopt;
    }
    return distance;
}

} // namespace Geometry
