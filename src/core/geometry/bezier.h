#pragma once

/// Points of Bezier curves, in two or three dimensions. `t` is not clamped.
namespace Bezier {

template <class Point>
Point Cubic(float t, const Point& p0, const Point& p1, const Point& p2, const Point& p3) {
    const float s = 1.0f - t;
    return s * s * s * p0 + 3.0f * s * s * t * p1 + 3.0f * s * t * t * p2 + t * t * t * p3;
}

template <class Point>
Point Quadratic(float t, const Point& p0, const Point& p1, const Point& p2) {
    const float s = 1.0f - t;
    return s * s * p0 + 2.0f * s * t * p1 + t * t * p2;
}

} // namespace Bezier
