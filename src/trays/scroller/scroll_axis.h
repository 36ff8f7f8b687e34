#pragma once

#include "engine/math/vectors.h"

/// Lets one formula serve vertical and horizontal scrollers. A list starts at the top, or at the left.
struct ScrollAxis {
    [[nodiscard]] float Along(Vector2 v) const { return isVertical ? v.y : v.x; }
    [[nodiscard]] float Across(Vector2 v) const { return isVertical ? v.x : v.y; }
    [[nodiscard]] Vector3 WithAlong(Vector3 v, float along) const {
        return isVertical ? WithY(v, along) : WithX(v, along);
    }
    [[nodiscard]] Vector3 WithAcross(Vector3 v, float across) const {
        return isVertical ? WithX(v, across) : WithY(v, across);
    }
    /// The sign of a move towards the start side, which brings later items into view.
    [[nodiscard]] float Forwards() const { return isVertical ? 1.0f : -1.0f; }

    bool isVertical = false;
};
