/*
 * Builds the scroller's containers as draggable ones and gives each the settings it needs to leave
 * the list. Initialize links the manager back to this scroller before the base class does its own
 * setup, so the manager already knows its scroller while that setup runs. With
 * m_ItemContainerIsDraggable off, containers are made by the base class instead.
 */
#include "trays/draggable/draggable_scroll_item_controller.h"

#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "trays/draggable/draggable_item_container.h"
#include "trays/draggable/draggable_item_container_manager.h"

void DraggableScrollItemController::Describe(Fields& fields) {
    ScrollItemController::Describe(fields);
    fields.Add("m_ItemDragDeltaTolerance", m_ItemDragDeltaTolerance);
    fields.Add("m_ItemContainersManager", m_ItemContainersManager);
    fields.Add("m_ItemContainerIsDraggable", m_ItemContainerIsDraggable);
    fields.Add("m_AutoDestroyDraggableItemContainer", m_AutoDestroyDraggableItemContainer);
    fields.Add("m_HandleTouchesOutOfBounds", m_HandleTouchesOutOfBounds);
}

void DraggableScrollItemController::Initialize(bool force) {
    // A repeated call without force leaves the manager's scroller as it is.
    if ((!m_IsInitialized || force) && m_ItemContainersManager) {
        m_ItemContainersManager->SetScrollController(this);
    }
    ScrollItemController::Initialize(force);
}

void DraggableScrollItemController::OnDestroy() {
    ScrollItemController::OnDestroy();
    m_ItemContainersManager = nullptr;
}

void DraggableScrollItemController::CreateItemContainer(std::string itemContainerName) {
    if (!m_ItemContainerIsDraggable) {
        ScrollItemController::CreateItemContainer(std::move(itemContainerName));
        return;
    }
    // The manager also puts its copies under its own object, so a container and its copy share one
    // local space and MakeCopy can carry position and scale over unchanged. Without a manager the
    // containers lie under the scroller.
    SceneObject* parent = m_ItemContainersManager ? &m_ItemContainersManager->Owner() : &Owner();
    SceneObject& object = SceneObject::Create(std::move(itemContainerName), parent);
    object.GetTransform().SetLocalPosition({});
    object.GetTransform().SetLocalRotation({});
    object.GetTransform().SetLocalScale(Vector3(1.0f));
    auto& container = object.AddComponent<DraggableItemContainer>();
    container.m_IsVertical = m_IsVertical;
    container.SetTouchPriority(m_TouchPriority);
    container.SetHandleMultipleTouch(m_HandleMultipleTouch);
    container.m_DragDeltaTolerance = m_ItemDragDeltaTolerance;
    container.SetScrollController(this);
    container.SetItemContainersManager(m_ItemContainersManager);
    container.m_AutoDestroy = m_AutoDestroyDraggableItemContainer;
    container.m_HandleTouchesOutOfBounds = m_HandleTouchesOutOfBounds;
    object.AddComponent<BoxCollider>();
    m_ItemContainers.emplace_back(object);
}
