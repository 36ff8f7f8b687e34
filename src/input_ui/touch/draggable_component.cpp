/*
 * Moves the owner's object with one finger. The start of a drag stores the object's screen depth
 * and its offset from the finger; each move adds that offset to the finger's new world position,
 * then tells the owner.
 */
#include "input_ui/touch/draggable_component.h"

#include "engine/render/camera.h"

namespace {

Vector3 MaskOf(DraggableComponent::eDragAxis axis) {
    using enum DraggableComponent::eDragAxis;
    // XZ_AXIS gives (1, 0, 1), which wipes out the finger's y.
    const auto isOneOf = [axis](auto... axes) { return ((axis == axes) || ...) ? 1.0f : 0.0f; };
    return {isOneOf(X_AXIS, XY_AXIS, XZ_AXIS, ALL_AXIS), isOneOf(Y_AXIS, XY_AXIS, YZ_AXIS, ALL_AXIS),
            isOneOf(Z_AXIS, XZ_AXIS, YZ_AXIS, ALL_AXIS)};
}

} // namespace

DraggableComponent::DraggableComponent(Component& owner, Camera* camera)
    : BaseTouchComponent(owner, true),
      m_AssignedCamera(camera != nullptr ? camera : Camera::Main()),
      m_DraggableObj(Require<ITouchable>(owner, "ITouchable", "DraggableComponent")) {}

bool DraggableComponent::FingerBegin(const TouchEvent& event) {
    const Ref<DraggableComponent> self = this;
    // A second finger is refused without asking the owner.
    if (!getTouchHandler().ClaimedTouches().empty() || !m_DraggableObj->OnTouchBegan(event)) {
        return false;
    }
    // OnTouchBegan may have dropped this component or destroyed its object.
    if (self && Owner() != nullptr) {
        const Vector3 position = Owner()->GetTransform().Position();
        // Has to precede the offset, since FingerOnAxes reads m_Depth.
        m_Depth = m_AssignedCamera->WorldToScreen(position).z;
        // On X_AXIS, an object at (5, 2, 0) grabbed at (4, 1, 0) gets the offset (1, 2, 0). A
        // finger at x = 7 then puts it at (8, 2, 0), with y unchanged.
        m_Offset = position - FingerOnAxes(event);
    }
    return true;
}

void DraggableComponent::FingerMove(const TouchEvent& event) {
    if (Owner() == nullptr || !m_DraggableObj) {
        return;
    }
    // Moved before the owner is told, so the owner sees the new position and can correct it.
    Owner()->GetTransform().SetPosition(m_Offset + FingerOnAxes(event));
    m_DraggableObj->OnTouchMoved(event);
}

void DraggableComponent::FingerEnd(const TouchEvent& event) {
    m_DraggableObj->OnTouchEnded(event);
}

void DraggableComponent::FingerCancel(const TouchEvent& event) {
    m_DraggableObj->OnTouchEnded(event);
}

Vector3 DraggableComponent::FingerOnAxes(const TouchEvent& event) const {
    return m_AssignedCamera->ScreenToWorld(WithZ(event.position, m_Depth)) * MaskOf(m_Axis);
}
