/*
 * Answers ray and point queries by going through one per-app list of colliders. `Enlist` and
 * `Dismiss` keep that list, and its order is the order of enlisting. A query first narrows the
 * list by type and layer, then asks the remaining colliders for their exact shape, and sorts what
 * is left.
 */
#include "engine/physics/physics.h"

#include "engine/base/per_app.h"

#include <algorithm>

namespace Physics {
namespace {

struct EnabledColliders {
    std::vector<Ref<Collider>> list;
};

// The cast doubles as the type filter: a collider that is not a `T` gives null and is passed over.
template <class T>
std::vector<T*> CollidersOn(LayerMask layers) {
    std::vector<T*> colliders;
    for (const Ref<Collider>& candidate : PerApp<EnabledColliders>::Get().list) {
        T* collider = candidate.As<T>();
        if (collider != nullptr && layers.Has(collider->Owner().Layer())) {
            colliders.push_back(collider);
        }
    }
    return colliders;
}

} // namespace

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers) {
    std::vector<RayHit> hits;
    for (Collider3D* collider : CollidersOn<Collider3D>(layers)) {
        if (const std::optional<float> distance = collider->Raycast(ray)) {
            hits.push_back({collider, ray.At(*distance), *distance});
        }
    }
    // A stable sort is needed here, since a plain one could shuffle hits at equal distance out of
    // their list order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Collider2D*> OverlapPoint(Vector2 point, LayerMask layers) {
    std::vector<Collider2D*> colliders = CollidersOn<Collider2D>(layers);
    std::erase_if(colliders, [point](const Collider2D* collider) { return !collider->Contains(point); });
    std::ranges::stable_sort(colliders, {},
                             [](const Collider2D* collider) { return collider->GetTransform().Position().z; });
    return colliders;
}

std::vector<Collider*> AllColliders() {
    return CollidersOn<Collider>(LayerMask::Everything());
}

void Detail::Enlist(Collider& collider) {
    PerApp<EnabledColliders>::Get().list.emplace_back(collider);
}

void Detail::Dismiss(Collider& collider) {
    // `Find` may give null, in which case there is no list to take the collider from.
    if (auto* enabled = PerApp<EnabledColliders>::Find()) {
        std::erase(enabled->list, Ref(&collider));
    }
}

} // namespace Physics
