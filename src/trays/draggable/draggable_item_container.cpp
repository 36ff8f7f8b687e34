/*
 * Runs a tray item's drag from the first touch to its removal. Until the finger has crossed the
 * tolerance, moves are just measured; then the manager makes a copy for the list, and later moves
 * carry this container along. Touch end marks a pulled-out container for destruction, tells the
 * observers and resets the touch state. Items that are not draggable go through ItemContainer's
 * move and end handling instead. m_HasBeenCloned separates the two phases, and both the end of a
 * touch and the return from an application pause depend on it.
 */
#include "trays/draggable/draggable_item_container.h"

#include "audio/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "trays/draggable/draggable_item_container_manager.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/scroller/scroll_item_controller.h"

#include <cmath>

void DraggableItemContainer::Describe(Fields& fields) {
    ItemContainer::Describe(fields);
    fields.Add("m_DragDeltaTolerance", m_DragDeltaTolerance);
    fields.Add("m_AutoDestroy", m_AutoDestroy);
    fields.Add("m_HandleTouchesOutOfBounds", m_HandleTouchesOutOfBounds);
}

void DraggableItemContainer::SetTrayPair(SceneObject* copy) {
    m_OriginalContainer = copy;
    // A null copy means that cloning failed: the container stays in its first phase and a later
    // move can try again.
    m_HasBeenCloned = copy != nullptr;
}

bool DraggableItemContainer::OnTouchBegan(const TouchEvent& event) {
    if (!m_HandleTouchesOutOfBounds && m_AssignedCamera &&
        !IsInsideClippingWindow(m_AssignedCamera->ScreenToWorld(event.position))) {
        return false;
    }
    return ItemContainer::OnTouchBegan(event);
}

void DraggableItemContainer::OnTouchMoved(const TouchEvent& event) {
    if (!IsDraggableItem()) {
        ItemContainer::OnTouchMoved(event);
        return;
    }
    // Once set, the flag survives later moves that find the scroller at rest.
    m_WasScrolledDuringTouch = m_WasScrolledDuringTouch || IsScrollerMoving();
    const bool isScrollerBusy = m_ScrollController && (m_ScrollController->IsItemControllerMoved() ||
                                                       m_ScrollController->IsScrollingMomentum());
    // These conditions also hold back an item that is already out, not just one still in the list.
    if (m_IsAnimating || isScrollerBusy || m_TouchSubState == TouchSubStates::TouchTap || !m_AssignedCamera) {
        return;
    }
    const Vector3 dragPosition = m_AssignedCamera->ScreenToWorld(WithZ(event.position, m_ScreenPoint.z)) + m_OffSet;
    m_CurrentTouchedPosition = m_AssignedCamera->ScreenToWorld(event.position);
    if (m_HasBeenCloned) {
        Transform& transform = GetTransform();
        // Only x and y follow the finger; the item keeps its own depth.
        transform.SetPosition({dragPosition.x, dragPosition.y, transform.Position().z});
        NotifyObservers();
        return;
    }
    if (IsBeyondTolerance(m_CurrentTouchedPosition - m_LastTouchedPosition) && m_ItemContainersManager) {
        // Raised before the state changes, so on a first pull handlers find no copy yet. The drag
        // state is set before Clone because the listeners notified there may ask IsDragging.
        OnItemDraggedOut.Raise(this);
        m_TouchState = TouchStates::TouchMove;
        m_TouchSubState = TouchSubStates::TouchDrag;
        Clone(Owner());
    }
}

void DraggableItemContainer::OnTouchEnded(const TouchEvent& event) {
    if (!IsDraggableItem()) {
        ItemContainer::OnTouchEnded(event);
        return;
    }
    if (m_IsAnimating) {
        return;
    }
    if (m_AssignedCamera) {
        m_CurrentTouchedPosition = m_AssignedCamera->ScreenToWorld(event.position);
    }
    // A touch that moved the list counts neither as a tap nor as a drop, so both the tap check and
    // the sound are skipped.
    if (m_ScrollController && !m_ScrollController->IsItemControllerMoved()) {
        CheckEndTapAction(event);
        if (IsDragging() && m_SFXTouchEnded) {
            AudioManager::Instance().PlaySFX(m_SFXTouchEnded);
        }
    }
    if (m_HasBeenCloned) {
        // Destruction waits for the end of the frame: the listeners below still get this container.
        MarkReadyForDestruction();
    }
    m_TouchState = TouchStates::TouchEnd;
    // A cancelled touch is marked as failed before the observers hear of it, so they can tell it
    // from a normal release.
    if (event.phase == eTouchPhase::Canceled) {
        m_TouchSubState = TouchSubStates::TouchFail;
    }
    NotifyObservers();
    // Comes last, because observers read the touch state during the notification.
    ResetTouchStates();
}

void DraggableItemContainer::DestroyDraggableContainer() {
    // A container the manager knows must be removed through it; any other is destroyed directly.
    if (m_ItemContainersManager && m_ItemContainersManager->IsManaged(&Owner())) {
        m_ItemContainersManager->DestroyDraggableItemContainer(&Owner());
    } else {
        Destroy(&Owner());
    }
}

void DraggableItemContainer::Clone(SceneObject& source) {
    if (!m_ItemContainersManager) {
        return;
    }
    SceneObject* copy = m_ItemContainersManager->Clone(&source);
    // The pair is stored before the listeners run, so they can already reach the copy through
    // TrayPair.
    SetTrayPair(copy);
    if (copy != nullptr) {
        OnContainerCloned(*copy);
    }
}

void DraggableItemContainer::OnContainerCloned(SceneObject& clone) {
    m_HasBeenCloned = true;
    if (m_SFXTouchBegin) {
        AudioManager::Instance().PlaySFX(m_SFXTouchBegin);
    }
    NotifyObservers();
    ContainerCloned.Raise(&clone);
}

void DraggableItemContainer::CancelDragging() {
    if (m_TouchableComponent) {
        m_TouchableComponent->getTouchHandler().CancelAllTouches();
    }
    // Unlike MarkReadyForDestruction, this removes a pulled-out container even when m_AutoDestroy
    // is off.
    if (m_HasBeenCloned && m_ItemContainersManager) {
        DestroyDraggableContainer();
    }
}

bool DraggableItemContainer::IsDragging() const {
    return m_TouchState == TouchStates::TouchMove && m_TouchSubState == TouchSubStates::TouchDrag;
}

void DraggableItemContainer::OnUpdate() {
    Transform& transform = GetTransform();
    // A NaN position would spread through later calculations, so the container returns to the
    // position saved by the last good update.
    if (std::isnan(transform.Position().x)) {
        transform.SetPosition(m_LastValidPosition);
    } else {
        m_LastValidPosition = transform.Position();
    }
}

void DraggableItemContainer::OnDestroy() {
    ItemContainer::OnDestroy();
    m_ItemContainersManager = nullptr;
}

void DraggableItemContainer::OnApplicationPause(bool isPaused) {
    // Acts on the return from a pause, not on its start, and drops an item that was still pulled
    // out.
    if (isPaused || !m_HasBeenCloned || m_IsAnimating || !IsDraggableItem()) {
        return;
    }
    // Fetched first, because MarkReadyForDestruction can destroy this container and OnDestroy
    // clears the manager.
    ScrollItemController* scroller = m_ItemContainersManager ? m_ItemContainersManager->ScrollController() : nullptr;
    MarkReadyForDestruction();
    if (m_AutoDestroy && scroller != nullptr) {
        scroller->ResetScrollController();
    }
}

bool DraggableItemContainer::IsInsideClippingWindow(Vector3 worldPoint) const {
    // Without a scroller or either of its clipping points there is no window to test, so each
    // point counts as inside.
    if (!m_ScrollController || !m_ScrollController->BeginClippingPoint() || !m_ScrollController->EndClippingPoint()) {
        return true;
    }
    const Vector3 begin = m_ScrollController->BeginClippingPoint()->Position();
    const Vector3 end = m_ScrollController->EndClippingPoint()->Position();
    if (m_ScrollController->IsVertical()) {
        // In a vertical list the window begins at the top. With begin at y 4 and end at y -4, a
        // point at 3 is inside and one at 5 is outside; the edges belong to the window.
        return end.y <= worldPoint.y && worldPoint.y <= begin.y;
    }
    return begin.x <= worldPoint.x && worldPoint.x <= end.x;
}

bool DraggableItemContainer::IsDraggableItem() const {
    // A missing item, or one of another type, counts as not draggable.
    const auto* item = dynamic_cast<const DraggableScrollDataItem*>(m_ScrollDataItem.Get());
    return item != nullptr && item->m_IsDraggable;
}

bool DraggableItemContainer::IsBeyondTolerance(Vector3 delta) const {
    // Travel along the list scrolls it; only travel across it pulls the item out.
    const bool isVertical = m_ScrollController ? m_ScrollController->IsVertical() : m_IsVertical;
    // With a tolerance of 30 in a vertical list, a travel of (10, 80) leaves the item in place and
    // (31, 0) pulls it out; exactly 30 is not enough.
    return isVertical ? std::abs(delta.x) > m_DragDeltaTolerance.x : std::abs(delta.y) > m_DragDeltaTolerance.y;
}

void DraggableItemContainer::MarkReadyForDestruction() {
    // Set even without automatic destruction, so that other code can ask IsReadyForDestruction and
    // remove the container itself.
    m_IsReadyForDestruction = true;
    if (m_AutoDestroy && m_ItemContainersManager) {
        DestroyDraggableContainer();
    }
}
