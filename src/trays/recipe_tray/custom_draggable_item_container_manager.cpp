/*
 * Moves the highlight frame between the two objects when a drag makes a copy.
 */
#include "trays/recipe_tray/custom_draggable_item_container_manager.h"

#include "trays/recipe_tray/baking_highlight_component.h"

SceneObject* CustomDraggableItemContainerManager::Clone(SceneObject* objToClone) {
    if (objToClone == nullptr) {
        return nullptr;
    }
    SceneObject* copy = MakeCopy(*objToClone, false);
    if (copy == nullptr) {
        return nullptr;
    }
    auto* left = copy->GetComponentInChildren<BakingHighlightComponent>(true);
    auto* held = objToClone->GetComponentInChildren<BakingHighlightComponent>(true);
    // Both objects need the component; if either lacks it, neither is changed. Inactive children
    // are searched too, so a hidden frame is found.
    if (left != nullptr && held != nullptr) {
        left->Highlight();
        held->Unhighlight();
    }
    return copy;
}
