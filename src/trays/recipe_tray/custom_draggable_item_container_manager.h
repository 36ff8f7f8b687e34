#pragma once

#include "trays/draggable/draggable_item_container_manager.h"

/// The drag manager of recipe trays: the copy left in the tray shows the item as chosen, and the item in the child's
/// hand shows no frame.
class CustomDraggableItemContainerManager : public DraggableItemContainerManager {
public:
    SceneObject* Clone(SceneObject* objToClone) override;
};
