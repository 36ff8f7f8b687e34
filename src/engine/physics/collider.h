#pragma once

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>

/// A shape that the queries of physics.h find while it is active and enabled. Nothing collides or falls.
class Collider : public Component {
public:
    /// Always current, also while it is off. That of a 2D collider is flat, at its object's depth.
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// The bounds without their depth.
    [[nodiscard]] Rect WorldRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A shape that rays hit.
class Collider3D : public Collider {
public:
    /// How far along the ray it is hit.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;

protected:
    /// The ray is in the object's own space, and its direction is not of length 1.
    [[nodiscard]] virtual std::optional<float> RaycastLocal(const Ray& ray) const = 0;
};

/// A shape in the plane, which points overlap whatever their depth. Points are in world space.
class Collider2D : public Collider {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }

    /// The outline counts as inside. False while it is off.
    [[nodiscard]] bool Contains(Vector2 point) const { return IsActiveAndEnabled() && Covers(point); }
    /// The point itself when it is inside.
    [[nodiscard]] virtual Vector2 ClosestPoint(Vector2 point) const = 0;

protected:
    [[nodiscard]] virtual bool Covers(Vector2 point) const = 0;
    [[nodiscard]] Vector2 ToWorld(Vector2 local) const;

private:
    Vector2 m_Offset;
};
