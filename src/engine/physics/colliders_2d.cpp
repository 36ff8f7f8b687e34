/*
 * Gives the flat shapes their world bounds, containment and closest point. Outlines differ only in
 * the corners they supply and in whether they are closed; the shared code moves those corners to
 * world space afresh on each call, so changes to the object or its points show at once.
 */
#include "engine/physics/colliders_2d.h"

#include "engine/math/math.h"
#include "engine/physics/geometry.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void CircleCollider::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("radius", m_Radius);
}

float CircleCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(GetTransform().WorldScale());
    // glm::abs above keeps a mirrored object's radius positive. At scale (2, -3), a radius of 0.5
    // becomes 1.5.
    return m_Radius * std::max(scale.x, scale.y);
}

Bounds CircleCollider::WorldBounds() const {
    return {WithZ(ToWorld({}), GetTransform().Position().z), WithZ(Vector2(2.0f * WorldRadius()), 0.0f)};
}

Vector2 CircleCollider::ClosestPoint(Vector2 point) const {
    const Vector2 center = ToWorld({});
    // From outside, it goes from the centre towards the point: round (0, 0) with radius 2, (3, 4)
    // gives (1.2, 1.6).
    return Covers(point) ? point : center + Math::Normalized(point - center) * WorldRadius();
}

bool CircleCollider::Covers(Vector2 point) const {
    return glm::distance(point, ToWorld({})) <= WorldRadius();
}

std::vector<Vector2> OutlineCollider::WorldPoints() const {
    std::vector<Vector2> points = Corners();
    for (Vector2& point : points) {
        point = ToWorld(point);
    }
    return points;
}

Bounds OutlineCollider::WorldBounds() const {
    const std::vector<Vector2> points = WorldPoints();
    // Starts from a real corner, since starting at zero would stretch the box to the origin.
    // Without points it shrinks to the offset's place.
    Vector2 min = points.empty() ? ToWorld({}) : points.front();
    Vector2 max = min;
    for (const Vector2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const float depth = GetTransform().Position().z;
    return Bounds::FromCorners(WithZ(min, depth), WithZ(max, depth));
}

Vector2 OutlineCollider::ClosestPoint(Vector2 point) const {
    return Covers(point) ? point : Geometry::ClosestOnPath(WorldPoints(), IsClosed(), point);
}

bool OutlineCollider::Covers(Vector2 point) const {
    return IsClosed() && Geometry::PolygonContains(WorldPoints(), point);
}

void RectCollider::Describe(Fields& fields) {
    OutlineCollider::Describe(fields);
    fields.Add("size", m_Size);
}

void RectCollider::OnAddedByCode() {
    if (auto* renderer = GetComponent<Renderer>()) {
        const Bounds bounds = renderer->LocalBounds();
        // Copied once, without depth; later changes to the renderer are not followed.
        SetOffset(bounds.center);
        m_Size = bounds.size;
    }
}

std::vector<Vector2> RectCollider::Corners() const {
    const Vector2 half = m_Size / 2.0f;
    // Counter-clockwise from the bottom left, and without the offset, which ToWorld adds. A size
    // of (4, 2) starts at (-2, -1).
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PointsCollider::Describe(Fields& fields) {
    OutlineCollider::Describe(fields);
    fields.Add("points", m_Points);
}
