/*
 * Describes a rectangle by corner and size and tests it against points and other rectangles.
 */
#pragma once

#include "engine/math/vectors.h"

/// A rectangle from its bottom left corner.
struct Rect {
    // The corners are not sorted: min must be the lower one on both axes, or the size turns
    // negative and Contains finds nothing.
    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The top and right edges lie outside.
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    // Sharing only an edge is no overlap: 0 to 2 and 2 to 4 stay apart.
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }

    bool operator==(const Rect&) const = default;

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
