#pragma once

#include "engine/math/vectors.h"

/// A box along the axes. Its faces belong to it.
struct Bounds {
    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    [[nodiscard]] Vector3 Extents() const { return size * 0.5f; }
    [[nodiscard]] Vector3 Min() const { return center - Extents(); }
    [[nodiscard]] Vector3 Max() const { return center + Extents(); }
    [[nodiscard]] bool Contains(Vector3 point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    /// The smallest box along the axes that holds this one after the transformation.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    bool operator==(const Bounds&) const = default;

    Vector3 center;
    Vector3 size;
};
