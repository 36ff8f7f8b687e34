/*
 * Climbs from a sprite through its parents, noting whether an object on the way is switched off
 * itself, and stops at the first keeper.
 */
#include "flow/presentation/sprites/hidden_page_keeper.h"

#include "engine/scene/component.h"

HiddenPageKeeper* HiddenPageKeeper::OfHidden(const SceneObject& sprite) {
    bool isHidden = false;
    for (const SceneObject* object = &sprite; object != nullptr; object = object->Parent()) {
        // Noted before the keeper is looked for, so a keeper's own hidden object counts.
        isHidden = isHidden || !object->IsActiveSelf();
        if (auto* keeper = object->GetComponent<HiddenPageKeeper>()) {
            return isHidden ? keeper : nullptr;
        }
    }
    return nullptr;
}
