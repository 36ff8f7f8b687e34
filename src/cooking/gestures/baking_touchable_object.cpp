/*
 * Turns touches on a kitchen object into dragging and into notices for its observers. A touch
 * records where the finger landed and how far the object's origin lay from it; later moves keep
 * that offset, so the object doesn't jump to the finger. The finger position and elapsed time are
 * stored before observers are told, so they can read them from the object while handling the
 * notice.
 */
#include "cooking/gestures/baking_touchable_object.h"

#include "cooking/gestures/gesture_geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

using enum TouchableComponent::TouchableComponentState;

void BakingTouchableObject::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_HandleMultiTouch", m_HandleMultiTouch);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowTouches", m_SwallowTouches);
    fields.Add("m_IsUniqueSelectableObject", m_IsUniqueSelectableObject);
    fields.Add("m_IsDraggable", m_IsDraggable);
    fields.Add("m_LockToAxis", m_LockToAxis);
}

void BakingTouchableObject::OnStart() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouch;
}

void BakingTouchableObject::OnDestroy() {
    Subject::OnDestroy();
    UnregisterTouchableComponent();
}

void BakingTouchableObject::SetIsActive(bool isActive) {
    // A 3D collider takes precedence; a 2D one is switched only when there is no 3D one.
    if (auto* solid = GetComponent<Collider3D>()) {
        solid->SetEnabled(isActive);
    } else if (auto* flat = GetComponent<Collider2D>()) {
        flat->SetEnabled(isActive);
    }
    m_IsActive = isActive;
}

bool BakingTouchableObject::OnTouchBegan(const TouchEvent& event) {
    // An inactive object refuses the touch before anything is recorded, and its observers hear
    // nothing.
    if (!m_IsActive) {
        return false;
    }
    m_LastTouchWorldPosition = GestureGeometry::WorldPoint(event);
    // An object at x = 10 grabbed at x = 7 gets an offset of 3, so a finger at 12 puts it at 15.
    m_DraggingOffset = WithZ(GetTransform().Position() - m_LastTouchWorldPosition, 0.0f);
    m_DeltaTime = 0.0f;
    NotifyObservers(TouchBegan);
    return true;
}

void BakingTouchableObject::OnTouchMoved(const TouchEvent& event) {
    m_LastTouchWorldPosition = GestureGeometry::WorldPoint(event);
    if (m_IsDraggable) {
        // Moves before the notice goes out, so observers see the new position.
        Follow(m_LastTouchWorldPosition);
    }
    m_DeltaTime = event.deltaTime;
    NotifyObservers(TouchMoved);
}

void BakingTouchableObject::OnTouchEnded(const TouchEvent& event) {
    m_DeltaTime = event.deltaTime;
    NotifyObservers(TouchEnded);
}

void BakingTouchableObject::Follow(Vector2 finger) {
    Vector3 position = GetTransform().Position();
    // Each test rules out the one lock that freezes that coordinate; with X_AND_Y both pass.
    if (m_LockToAxis != eAxis::Y_ONLY) {
        position.x = finger.x + m_DraggingOffset.x;
    }
    if (m_LockToAxis != eAxis::X_ONLY) {
        position.y = finger.y + m_DraggingOffset.y;
    }
    GetTransform().SetPosition(position);
}
