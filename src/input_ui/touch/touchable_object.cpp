/*
 * Moves the object with the finger that its TouchableComponent reports and notifies observers
 * after each step. The offset taken at the press is added to every later finger position, which
 * keeps the grabbed point under the finger.
 */
#include "input_ui/touch/touchable_object.h"

#include "core/display/i_camera_registry.h"
#include "core/values/boxed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

using TouchState = TouchableComponent::TouchableComponentState;

void TouchableObject::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowTouches", m_SwallowTouches);
    fields.Add("m_HandleMultipleTouch", m_HandleMultipleTouch);
    fields.Add("m_IsDraggable", m_IsDraggable);
}

void TouchableObject::SetIsActive(bool isActive) {
    m_IsActive = isActive;
    if (auto* collider = GetComponent<Collider>()) {
        collider->SetEnabled(isActive);
    }
}

// Builds the component anew from the current fields, which is how changed settings reach the touch
// handler.
void TouchableObject::RegisterTouchableComponent() {
    UnregisterTouchableComponent();
    m_Touch = std::make_unique<TouchableComponent>(*this, m_SwallowTouches);
    m_Touch->RegisterTouchComponent(m_TouchPriority);
    m_Touch->getTouchHandler().m_HandleMultipleTouch = m_HandleMultipleTouch;
}

bool TouchableObject::OnTouchBegan(const TouchEvent& touch) {
    if (!m_IsActive) {
        return false;
    }
    Track(touch);
    m_DeltaTime = 0.0f;
    // With the object at x 5 and the finger at x 4 the offset is 1, so a finger moved to 6 puts
    // the object at 7.
    m_DraggingOffset = GetTransform().Position() - FingerAtOwnDepth();
    NotifyObservers(TouchState::TouchBegan);
    return true;
}

void TouchableObject::OnTouchMoved(const TouchEvent& touch) {
    // A move without elapsed time is ignored entirely: no tracking, no notification.
    if (touch.deltaTime <= 0.0f) {
        return;
    }
    Track(touch);
    if (m_IsDraggable) {
        GetTransform().SetPosition(FingerAtOwnDepth() + m_DraggingOffset);
    }
    NotifyObservers(TouchState::TouchMoved);
}

// Also reached by a cancelled touch, so observers see TouchEnded for both. The last world position
// stays that of the previous tracked event.
void TouchableObject::OnTouchEnded(const TouchEvent& touch) {
    m_DeltaTime = touch.deltaTime;
    NotifyObservers(TouchState::TouchEnded);
}

void TouchableObject::OnStart() {
    RegisterTouchableComponent();
}

void TouchableObject::OnDestroy() {
    UnregisterTouchableComponent();
    Subject::OnDestroy();
}

void TouchableObject::Track(const TouchEvent& touch) {
    m_LastTouchWorldPosition = ICameraRegistry::Instance().MainCamera()->ScreenToWorld(touch.position);
    m_DeltaTime = touch.deltaTime;
}

Vector3 TouchableObject::FingerAtOwnDepth() const {
    return {Vector2(m_LastTouchWorldPosition), GetTransform().Position().z};
}
