/*
 * Turns touch events into world points and keeps where the finger began, last moved and ended.
 * Derived gestures can build on these values and send their result back through the controller
 * that feeds them.
 */
#include "cooking/gestures/behaviours/touch_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "cooking/gestures/touch_controller.h"

TouchBehaviour::TouchBehaviour(TouchController& controller) : m_TouchController(controller) {}

void TouchBehaviour::Initialize(TouchController& controller) {
    m_TouchController = controller;
}

bool TouchBehaviour::OnTouchBegan(const TouchEvent& event) {
    m_StartPosition = GestureGeometry::WorldPoint(event);
    m_DeltaTime = 0.0f;
    return true;
}

void TouchBehaviour::OnTouchMoved(const TouchEvent& event) {
    const Vector3 point = GestureGeometry::WorldPoint(event);
    m_DeltaTime = event.deltaTime;
    // Taken before the last point is overwritten, or it would be zero. From (3, 1) to (5, 4) it is
    // (2, 3).
    m_DeltaPosition = Vector2(point - m_LastTouchWorldPosition);
    m_LastTouchWorldPosition = point;
}

void TouchBehaviour::OnTouchEnded(const TouchEvent& event) {
    m_DeltaTime = event.deltaTime;
    m_EndPosition = GestureGeometry::WorldPoint(event);
}

TouchController& TouchBehaviour::Controller() const {
    return *m_TouchController;
}

Transform& TouchBehaviour::Touched() const {
    return m_TouchController->GetTransform();
}

void TouchBehaviour::TakeDraggingOffset(const TouchEvent& event) {
    // Added to a later finger point, this keeps the grip: an object at x 10 held at x 7 stays 3
    // ahead.
    m_DraggingOffset = WithZ(Touched().Position() - GestureGeometry::WorldPoint(event), 0.0f);
}

void TouchBehaviour::ReportVerdict(bool hasSucceeded) const {
    using Verdict = TouchController::eTouchBehaviourSuccessEvent;
    m_TouchController->Notify(hasSucceeded ? Verdict::SUCCESS : Verdict::FAIL);
}
