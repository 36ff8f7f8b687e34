/*
 * Triangle tests in 2D based on the sign of `Turn`: a point is inside when it lies to the left of
 * all three edges or on them.
 */
#include "core/geometry/triangle.h"

#include "engine/platform/random.h"

namespace Triangle {

float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsInside(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return Turn(b, c, point) >= 0.0f && Turn(a, b, point) >= 0.0f && Turn(c, a, point) >= 0.0f;
}

Vector2 GetRandomPoint(Vector2 a, Vector2 b, Vector2 c) {
    float towardB = Random::Value();
    float towardC = Random::Value();
    // The far half of the parallelogram folds back onto the triangle.
    if (towardB + towardC >= 1.0f) {
        // Shares of 0.9 and 0.6 become 0.1 and 0.4, whose sum is below 1.
        towardB = 1.0f - towardB;
        towardC = 1.0f - towardC;
    }
    return a + towardB * (b - a) + towardC * (c - a);
}

} // namespace Triangle
