/*
 * Poses an item by copying the anchor's local transform onto it, whether it arrives as a component
 * or a scene object; any other kind is left untouched.
 */
#include "steps_finishing/slush/slush_item_anchor.h"

#include "engine/scene/scene_object.h"

void SlushItemAnchor::PlaceItem(Referable& item) {
    Transform* transform = nullptr;
    if (auto* component = dynamic_cast<Component*>(&item)) {
        transform = &component->GetTransform();
    } else if (auto* object = dynamic_cast<SceneObject*>(&item)) {
        transform = &object->GetTransform();
    }
    if (transform == nullptr) {
        return;
    }
    const Transform& anchor = GetTransform();
    // Values are local, so they are read against the item's own parent.
    transform->SetLocalPosition(anchor.LocalPosition());
    transform->SetLocalEulerAngles(anchor.LocalEulerAngles());
    transform->SetLocalScale(anchor.LocalScale());
}
