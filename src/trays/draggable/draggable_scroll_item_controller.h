#pragma once

#include "trays/scroller/scroll_item_controller.h"

class DraggableItemContainerManager;

/// A scroller whose containers can be pulled out across the list; a copy takes the place of each one pulled out.
class DraggableScrollItemController : public ScrollItemController {
public:
    void Describe(Fields& fields) override;

    void Initialize(bool force = false) override;
    [[nodiscard]] bool HandleMultipleTouch() const { return m_HandleMultipleTouch; }

    /// World units across the list that a finger travels before it pulls an item out.
    Vector2 m_ItemDragDeltaTolerance{30.0f, 30.0f};
    Ref<DraggableItemContainerManager> m_ItemContainersManager;
    bool m_ItemContainerIsDraggable = true;
    bool m_AutoDestroyDraggableItemContainer = true;
    bool m_HandleTouchesOutOfBounds = true;

protected:
    void OnDestroy() override;
    void CreateItemContainer(std::string itemContainerName) override;
};
