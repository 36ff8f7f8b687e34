/*
 * Shrinks an item until its dragging zone fits the space, then moves it up or down so that the
 * bottoms of the two boxes meet. It never enlarges, and an item that fits already is not moved
 * either.
 */
#include "steps_preparation/appliances/appliance_item_fitting.h"

#include "engine/physics/collider.h"
#include "recipe_engine/items/recipe_item.h"

namespace ApplianceItemFitting {

namespace {

constexpr std::string_view DRAGGING_ZONE_NAME = "DraggingZone";

std::optional<float> ScaleFactor(Vector3 item, Vector3 space, eRule rule) {
    std::optional<float> factor;
    if (item.x > RESCALING_THRESHOLD * space.x) {
        factor = RESCALING_THRESHOLD * space.x / item.x;
        if (rule == eRule::WIDTH_FIRST) {
            return factor;
        }
    }
    if (item.y > RESCALING_THRESHOLD * space.y) {
        const float heightFactor = RESCALING_THRESHOLD * space.y / item.y;
        // A zone 2 wide and 4 high in a 1 by 1 space gets 0.45 from its width and 0.225 from its
        // height; SMALLER_OF_BOTH keeps 0.225, while WIDTH_FIRST has already returned 0.45.
        if (!factor || heightFactor < *factor) {
            factor = heightFactor;
        }
    }
    return factor;
}

} // namespace

void Rescale(RecipeItem& item, const Collider& space, eRule rule) {
    const SceneObject* zone = item.Owner().FindChild(DRAGGING_ZONE_NAME);
    const Collider* zoneCollider = zone ? zone->GetComponent<Collider>() : nullptr;
    if (!zoneCollider) {
        return;
    }
    const std::optional<float> factor = ScaleFactor(zoneCollider->WorldBounds().size, space.WorldBounds().size, rule);
    if (!factor) {
        return;
    }
    Transform& transform = item.Owner().GetTransform();
    transform.SetLocalScale(transform.LocalScale() * *factor);
    // Measured after the scaling, since the new scale changes where the zone's bottom lies.
    float drop = zoneCollider->WorldBounds().Min().y - space.WorldBounds().Min().y;
    // The drop is a world distance but the position is local, so it is converted by the parent's
    // scale, unless that is zero.
    if (const SceneObject* parent = item.Owner().Parent(); parent && parent->GetTransform().WorldScale().y != 0.0f) {
        drop /= parent->GetTransform().WorldScale().y;
    }
    Vector3 position = transform.LocalPosition();
    position.y -= drop;
    transform.SetLocalPosition(position);
}

} // namespace ApplianceItemFitting
