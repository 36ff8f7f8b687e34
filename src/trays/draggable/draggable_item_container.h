#pragma once

#include "trays/callback_list.h"
#include "trays/scroller/item_container.h"

class DraggableItemContainerManager;

/// A container that leaves its list when the finger pulls it across, and then follows the finger. The manager puts a
/// copy in its place, so the list shows no gap.
class DraggableItemContainer : public ItemContainer {
public:
    /// A handler added twice is registered once.
    Event<DraggableItemContainer*> OnItemDraggedOut;
    /// A handler added twice runs twice.
    CallbackList<SceneObject*> ContainerCloned;

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    virtual void DestroyDraggableContainer();
    virtual void Clone(SceneObject& source);
    void CancelDragging();
    [[nodiscard]] bool IsDragging() const;

    [[nodiscard]] DraggableItemContainerManager* ItemContainersManager() const { return m_ItemContainersManager; }
    void SetItemContainersManager(DraggableItemContainerManager* manager) { m_ItemContainersManager = manager; }
    [[nodiscard]] bool IsReadyForDestruction() const { return m_IsReadyForDestruction; }
    /// The copy left in the list in this one's place.
    [[nodiscard]] SceneObject* TrayPair() const { return m_OriginalContainer; }
    void SetTrayPair(SceneObject* copy);
    [[nodiscard]] bool HasBeenCloned() const { return m_HasBeenCloned; }

    Vector2 m_DragDeltaTolerance{30.0f, 30.0f};
    bool m_AutoDestroy = true;
    bool m_HandleTouchesOutOfBounds = true;

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

    virtual void OnContainerCloned(SceneObject& clone);

private:
    [[nodiscard]] bool IsInsideClippingWindow(Vector3 worldPoint) const;
    [[nodiscard]] bool IsDraggableItem() const;
    [[nodiscard]] bool IsBeyondTolerance(Vector3 delta) const;
    void MarkReadyForDestruction();

    Ref<DraggableItemContainerManager> m_ItemContainersManager;
    bool m_IsReadyForDestruction = false;
    Ref<SceneObject> m_OriginalContainer;
    Vector3 m_LastValidPosition;
    bool m_HasBeenCloned = false;
};
