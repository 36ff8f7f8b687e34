/*
 * Keeps a collider enlisted with the physics queries between OnEnable and OnDisable, and carries
 * rays and points between world space and the object's own for the shapes derived from it.
 */
#include "engine/physics/collider.h"

#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

Rect Collider::WorldRect() const {
    const Bounds bounds = WorldBounds();
    return Rect::FromCorners(bounds.Min(), bounds.Max());
}

void Collider::OnEnable() {
    Physics::Detail::Enlist(*this);
}

void Collider::OnDisable() {
    Physics::Detail::Dismiss(*this);
}

std::optional<float> Collider3D::Raycast(const Ray& ray) const {
    constexpr float FLAT_DEPTH = 1e-3f;
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Matrix4& pose = GetTransform().LocalToWorld();
    glm::mat3 axes(pose);
    // Flat things are often scaled to no depth at all, and can still be touched.
    if (axes[2] == Vector3()) {
        axes[2] = Math::Normalized(glm::cross(axes[0], axes[1])) * FLAT_DEPTH;
    }
    // Also turns away infinite and not-a-number scales, which have no usable inverse.
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }
    const glm::mat3 toLocal = glm::inverse(axes);
    // The direction is left unnormalised so that the distance still holds along the world ray: at
    // scale 2 it halves, and a surface 3 units away locally is hit at 6.
    return RaycastLocal({toLocal * (ray.origin - Vector3(pose[3])), toLocal * ray.direction});
}

void Collider2D::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("offset", m_Offset);
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
    return GetTransform().PointToWorld({local + m_Offset, 0.0f});
}
