/*
 * Moves an object towards a target by the part of the finger's pull that points there. The first
 * touch after a target is set measures the full distance; each move then works out the share
 * covered and either advances the object or declares the target hit. Observers on the controller
 * hear of progress, pauses and the hit, after which further moves are ignored until a new target
 * is set.
 */
#include "cooking/gestures/behaviours/drag_limited_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "cooking/gestures/touch_controller.h"
#include "engine/math/math.h"

DragLimitedBehaviour::DragLimitedBehaviour(TouchController& controller)
    : TouchBehaviour(controller), m_IsDraggable(controller.IsDraggable()) {}

void DragLimitedBehaviour::SetTargetPosition(Vector3 position) {
    m_TargetPosition = position;
    // Makes the next touch measure the way again, and clearing the hit lets moves through once
    // more.
    m_PositionSet = false;
    m_HitTarget = false;
}

bool DragLimitedBehaviour::IsPointInBounds(Vector3 point) const {
    return AngleOffCourse(point) < m_HalfAngle;
}

bool DragLimitedBehaviour::OnTouchBegan(const TouchEvent& event) {
    if (!m_IsDraggable) {
        return false;
    }
    TakeDraggingOffset(event);
    // Measured once for each target, so lifting and touching again continues the same journey
    // instead of starting a new percentage.
    if (!m_PositionSet) {
        m_TotalDistanceToTarget = glm::length(WayToTarget());
        m_StartingDirection = Math::Normalized(WayToTarget());
        m_CompletionPercentage = 0.0f;
        m_PositionSet = true;
    }
    return TouchBehaviour::OnTouchBegan(event);
}

void DragLimitedBehaviour::OnTouchMoved(const TouchEvent& event) {
    if (event.deltaTime <= 0.0f || m_HitTarget || !m_IsDraggable) {
        return;
    }
    const Vector2 pulledTo = GestureGeometry::WorldPoint(event, Touched().Position().z) + DraggingOffset();
    const float angle = Math::Angle(m_StartingDirection, Vector2(m_TargetPosition) - pulledTo);
    const float distance = glm::length(WayToTarget());
    // With 200 units to go at first and 50 left, completion is 0.75. An object that started on its
    // target counts as complete, which also avoids dividing by zero.
    m_CompletionPercentage = m_TotalDistanceToTarget > 0.0f ? 1.0f - distance / m_TotalDistanceToTarget : 1.0f;

    if (m_HitOnLeaveAngle && angle >= m_HalfAngle) {
        Advance(event, pulledTo, distance);
        OnHitTarget();
    }
    if (m_CompletionPercentage < m_HitTargetThreshold) {
        Advance(event, pulledTo, distance);
    } else {
        OnHitTarget();
    }
}

void DragLimitedBehaviour::OnTouchEnded(const TouchEvent& event) {
    if (!m_IsDraggable || m_HitTarget) {
        return;
    }
    Controller().NotifyObservers(eDragEvent::Pause);
    TouchBehaviour::OnTouchEnded(event);
}

Vector2 DragLimitedBehaviour::WayToTarget() const {
    return m_TargetPosition - Touched().Position();
}

float DragLimitedBehaviour::AngleOffCourse(Vector2 point) const {
    return Math::Angle(WayToTarget(), point - Vector2(Touched().Position()));
}

void DragLimitedBehaviour::Advance(const TouchEvent& event, Vector2 pulledTo, float distanceToBeat) {
    const Vector3 position = Touched().Position();
    const Vector2 course = Math::Normalized(m_TargetPosition - position);
    // Projects the pull onto the course: 10 units at 60 degrees off it give a reach of 5. Beyond
    // 90 degrees the reach turns negative.
    const float reach =
        glm::distance(Vector2(position), pulledTo) * std::cos(AngleOffCourse(pulledTo) * Math::DEG_TO_RAD);
    const Vector2 candidate = Vector2(position) + course * reach;
    // Only a step that ends nearer the target is taken, which rules out going back. From 10 units
    // away a reach of 15 passes, ending 5 beyond, but one of 25 would end 15 beyond and is
    // refused.
    if (glm::distance(candidate, Vector2(m_TargetPosition)) >= distanceToBeat) {
        return;
    }
    // Observers are told before the object moves, so they still find it at its old position.
    Controller().NotifyObservers(eDragEvent::MoveTowardTarget);
    Touched().SetPosition(WithZ(candidate, position.z));
    TouchBehaviour::OnTouchMoved(event);
}

void DragLimitedBehaviour::OnHitTarget() {
    m_HitTarget = true;
    Controller().NotifyObservers(eDragEvent::HitTarget);
}
