/*
 * Places an object at the world position of the touch with its id and remembers where it was a
 * frame earlier. CatchUp takes that step, and the movement queries compare the two positions.
 */
#include "input_ui/touch/finger_component.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"

void FingerComponent::SetCamera(Camera* camera) {
    m_Camera = camera;
}

void FingerComponent::SetFingerId(int id) {
    if (id >= 0) {
        m_FingerId = id;
    }
}

void FingerComponent::SetInactive() {
    m_FingerId = FREE;
    m_OnFingerEndedDelegate = {};
}

void FingerComponent::OnFingerEnded() const {
    // A copy, since the callback clears itself.
    const OnFingerEndedDelegate callback = m_OnFingerEndedDelegate;
    callback();
}

void FingerComponent::InitPosition() {
    FollowTouch();
    m_LastPosition = Position();
}

void FingerComponent::CatchUp() {
    // A second step in the same frame would overwrite the last position with the current one and
    // make the movement zero.
    if (m_LastFrame == Time::FrameCount()) {
        return;
    }
    m_LastFrame = Time::FrameCount();
    m_LastPosition = Position();
    FollowTouch();
}

void FingerComponent::FollowTouch() {
    if (!m_Camera) {
        m_Camera = Camera::Main();
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.id == m_FingerId && m_Camera) {
            // Keeps the object's present distance from the camera, as a touch has no depth. With
            // no matching touch the object stays put.
            const float depth = m_Camera->WorldToScreen(Position()).z;
            GetTransform().SetPosition(m_Camera->ScreenToWorld(WithZ(touch.position, depth)));
        }
    }
}

bool FingerComponent::IsMoving(bool useThreshold) const {
    return glm::length(DeltaPosition()) > (useThreshold ? MOVE_THRESHOLD : 0.0f);
}

bool FingerComponent::IsMovingInSameDirection(const FingerComponent& other) const {
    // Standing still or moving at a right angle gives 0, which counts as the same direction.
    return glm::dot(DeltaPosition(), other.DeltaPosition()) >= 0.0f;
}
