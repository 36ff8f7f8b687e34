#pragma once

#include "engine/scene/component.h"
#include "trays/callback_list.h"

class ItemContainer;
class ScrollItemController;

/// Makes the copy that stays in a list when a container is pulled out, and owns the containers pulled out.
class DraggableItemContainerManager : public Component {
public:
    static constexpr float DRAGGABLE_ITEM_CONTAINER_ZOFFSET = 0.01f;

    /// A handler added twice runs twice.
    CallbackList<SceneObject*> ItemCloned;

    void Describe(Fields& fields) override;

    /// Null when there is nothing to copy.
    virtual SceneObject* Clone(SceneObject* objToClone);
    [[nodiscard]] bool IsManaged(const SceneObject* object) const;
    /// Without an object, all of them.
    void DestroyDraggableItemContainer(SceneObject* object = nullptr);

    [[nodiscard]] ScrollItemController* ScrollController() const { return m_ScrollController; }
    void SetScrollController(ScrollItemController* controller);
    [[nodiscard]] int ManagedCount() const { return static_cast<int>(m_CurrentDraggableItemContainers.size()); }

protected:
    void OnDestroy() override;

    virtual void OnClone(ItemContainer* oldItemContainer, ItemContainer* newItemContainer) {}
    virtual void OnItemCloned(SceneObject* item) { ItemCloned.Raise(item); }
    /// The copy before it is raised as cloned; the subclass of recipe trays adds its own steps.
    SceneObject* MakeCopy(SceneObject& objToClone, bool copiesMultipleTouch);

    std::vector<Ref<SceneObject>> m_CurrentDraggableItemContainers;
    Ref<ScrollItemController> m_ScrollController;
};
