/*
 * Takes touches from the collider, decides whether a new finger starts a single touch or joins a
 * pinch, and hands the events to the context's current state. OnStart subscribes to the collider,
 * and Initialize puts the context in its loading state. m_Fingers keeps the event with which each
 * held finger came down, for TryPinch to read, while m_LastWorldThresholdPosition is the point
 * from which a drag is measured.
 */
#include "worldmap/touch/touch_manager.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/touch/pinch_zoom_state.h"

namespace WorldMap::Touch {

namespace {

Vector3 WorldPositionOf(const TouchEvent& evt) {
    return Camera::CameraManager::Instance()->Camera().ScreenToWorld(evt.position);
}

} // namespace

Ref<TouchManager> TouchManager::Instance() {
    return PerApp<Ref<TouchManager>>::Get();
}

void TouchManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Context", m_Context, Required);
    fields.Add("m_TouchableCollider", m_TouchableCollider, Required);
    fields.Add("m_CameraDragThreshold", m_CameraDragThreshold);
    fields.Add("m_EntityDragThreshold", m_EntityDragThreshold);
}

void TouchManager::Initialize() {
    m_Context->SetCurrentState(eStateId::LOADING_STATE);
}

void TouchManager::OnCreate() {
    PerApp<Ref<TouchManager>>::Get() = this;
}

void TouchManager::OnStart() {
    m_TouchableCollider->m_OnTouchBegan.Add(this, &TouchManager::OnTouchBegan);
    m_TouchableCollider->m_OnTouchMoved.Add(this, &TouchManager::OnTouchMoved);
    m_TouchableCollider->m_OnTouchEnded.Add(this, &TouchManager::OnTouchEnded);
}

void TouchManager::OnTouchBegan(const TouchEvent& evt) {
    m_Fingers.insert_or_assign(evt.fingerId, evt);
    // Finger 0 always starts a single touch. A later one goes no further while the map is blocked
    // or once it has joined a pinch; otherwise it replaces the fingers before it.
    if (evt.fingerId >= 1 && (m_Context->IsIn(eStateId::BLOCK_STATE) || TryPinch(evt))) {
        return;
    }
    SetLastWorldPosition(evt, true);
}

void TouchManager::OnTouchMoved(const TouchEvent& evt) {
    const Vector3 position = WorldPositionOf(evt);
    m_Context->OnTouchMove(evt);
    // Tested after OnTouchMove, as the state may change the threshold or turn the event off there.
    // With a threshold of 10, a finger from x = 0 fires at 10.5 but not at 10, and next beyond
    // 20.5.
    if (m_Context->SendThresholdEvent() &&
        glm::distance(m_LastWorldThresholdPosition, position) > m_Context->TouchThreshold()) {
        m_Context->OnMoveThresholdExceeded(m_LastWorldThresholdPosition, position);
        m_LastWorldThresholdPosition = position;
    }
}

void TouchManager::OnTouchEnded(const TouchEvent& evt) {
    m_Fingers.erase(evt.fingerId);
    m_Context->OnTouchEnded(evt);
}

bool TouchManager::TryPinch(const TouchEvent& evt) {
    // The partner is the finger with the next lower id, so finger 2 pairs with finger 1 and not
    // with finger 0.
    const auto partner = m_Fingers.find(evt.fingerId - 1);
    if (partner == m_Fingers.end()) {
        return false;
    }
    const Vector3 span = TouchState::ViewportPositionOf(evt) - TouchState::ViewportPositionOf(partner->second);
    if (glm::length(span) > MAXIMUM_DISTANCE_BETWEEN_FINGERS) {
        return false;
    }
    const Ref pinch = dynamic_cast<PinchZoomState*>(m_Context->GetState(eStateId::PINCHZOOM_STATE));
    pinch->SetFirstFinger(partner->second);
    pinch->SetSecondFinger(evt);
    // A pinch already under way gets the new fingers without being begun again.
    if (!m_Context->IsIn(eStateId::PINCHZOOM_STATE)) {
        m_Context->SetCurrentState(eStateId::PINCHZOOM_STATE);
    }
    return true;
}

void TouchManager::SetLastWorldPosition(const TouchEvent& evt, bool cancelPreviousTouches) {
    if (cancelPreviousTouches) {
        // Must come before the new touch begins, because the other fingers are reported as ended
        // and the state could take those ends for the new finger's.
        m_TouchableCollider->CancelOtherTouches(evt);
    }
    m_LastWorldThresholdPosition = WorldPositionOf(evt);
    m_Context->OnTouchBegan(evt);
}

} // namespace WorldMap::Touch
