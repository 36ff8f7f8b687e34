/*
 * Receives the touches on one object, keeps their world position and raises them as events.
 * OnStart settles the camera and registers with the touch system; a touch then runs through began,
 * moved and ended, with the offset taken at the start used to drag the object.
 */
#include "worldmap/touch/touchable_collider.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

void TouchableCollider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TargetCamera", m_TargetCamera);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_SwallowTouches", m_SwallowTouches);
    fields.Add("m_IsMultiTouch", m_IsMultiTouch);
    fields.Add("m_CancelPreviousTouches", m_CancelPreviousTouches);
    fields.Add("m_IsDraggable", m_IsDraggable);
}

bool TouchableCollider::OnTouchBegan(const TouchEvent& evt) {
    // False tells the caller that the touch was not taken, and no event is raised.
    if (!m_IsActive) {
        return false;
    }
    m_LastTouchWorldPosition = m_TargetCamera->ScreenToWorld(evt.position);
    // Keeps the object from jumping to the finger. An object at x = 5 touched at x = 4 has an
    // offset of 1, so a finger at x = 7 puts it at x = 8.
    m_DraggingOffset = WithZ(GetTransform().Position() - m_LastTouchWorldPosition, 0.0f);
    m_DeltaTime = 0.0f;
    m_OnTouchBegan.Raise(evt);
    return true;
}

void TouchableCollider::OnTouchMoved(const TouchEvent& evt) {
    // A move without elapsed time neither drags the object nor reaches the subscribers.
    if (evt.deltaTime <= 0.0f) {
        return;
    }
    m_LastTouchWorldPosition = m_TargetCamera->ScreenToWorld(evt.position);
    if (m_IsDraggable) {
        GetTransform().SetPosition(WithZ(m_LastTouchWorldPosition + m_DraggingOffset, GetTransform().Position().z));
    }
    m_DeltaTime = evt.deltaTime;
    m_OnTouchMoved.Raise(evt);
}

// Does not look at m_IsActive, so a touch that began before a deactivation can still be closed.
void TouchableCollider::OnTouchEnded(const TouchEvent& evt) {
    m_DeltaTime = evt.deltaTime;
    m_OnTouchEnded.Raise(evt);
}

void TouchableCollider::RegisterTouchableComponent() {
    // The settings are copied into the new component and its handler here, so a later change to
    // the fields needs another registration.
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, m_SwallowTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    TouchHandler& handler = m_TouchableComponent->getTouchHandler();
    handler.m_HandleMultipleTouch = m_IsMultiTouch;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void TouchableCollider::CancelOtherTouches(const TouchEvent& current) {
    // Nothing is held before registration or after unregistering.
    if (m_TouchableComponent) {
        m_TouchableComponent->getTouchHandler().CancelPreviousTouches(current);
    }
}

void TouchableCollider::SetIsActive(bool isActive) {
    m_IsActive = isActive;
    if (auto* collider = GetComponent<Collider>()) {
        collider->SetEnabled(isActive);
    }
}

void TouchableCollider::OnStart() {
    // The camera must be settled before registering, since the touch methods use it without a
    // test.
    if (!m_TargetCamera) {
        m_TargetCamera = CameraManager::Instance().MainCamera();
    }
    RegisterTouchableComponent();
}
