#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

struct RayHit {
    Ref<Collider3D> collider;
    Vector3 point;
    float distance = 0.0f;
};

/// Finds the colliders that are active and enabled. Equally near ones come in the order they were enabled.
namespace Physics {

/// The nearest first. A box that the ray starts inside is not hit.
[[nodiscard]] std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = LayerMask::Everything());
/// The smallest z first.
[[nodiscard]] std::vector<Collider2D*> OverlapPoint(Vector2 point, LayerMask layers = LayerMask::Everything());
[[nodiscard]] std::vector<Collider*> AllColliders();

namespace Detail {
void Enlist(Collider& collider);
void Dismiss(Collider& collider);
} // namespace Detail

} // namespace Physics
