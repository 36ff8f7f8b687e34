/*
 * Adds up the angle a finger sweeps around its landing point and reports on lifting whether it
 * reached the goal. The first move away from that point fixes the starting direction, and later
 * moves add or take away degrees according to which way the path bends. Once the goal is reached,
 * sweeping stops, so the success holds until the lift.
 */
#include "cooking/gestures/behaviours/circle_anywhere_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "engine/math/math.h"

bool CircleAnywhereBehaviour::OnTouchBegan(const TouchEvent& event) {
    m_CurrentAngle = 0.0f;
    m_StartingCirclePosition = GestureGeometry::WorldPoint(event);
    return TouchBehaviour::OnTouchBegan(event);
}

void CircleAnywhereBehaviour::OnTouchMoved(const TouchEvent& event) {
    const Vector3 point = GestureGeometry::WorldPoint(event);
    if (!m_StartDirectionObtained) {
        FindStartDirection(point);
    } else if (!m_RotationComplete) {
        Sweep(point);
    }
    TouchBehaviour::OnTouchMoved(event);
}

void CircleAnywhereBehaviour::OnTouchEnded(const TouchEvent& event) {
    TouchBehaviour::OnTouchEnded(event);
    ReportVerdict(m_RotationComplete);
    // Cleared only after the verdict has used it; a new touch resets the angle but not these two
    // flags.
    m_RotationComplete = false;
    m_StartDirectionObtained = false;
}

int CircleAnywhereBehaviour::RotatingDirection(Vector3 a, Vector3 b, Vector3 c) const {
    return static_cast<int>(glm::sign(GestureGeometry::Turn(a, b, c)));
}

void CircleAnywhereBehaviour::FindStartDirection(Vector3 point) {
    m_PreviousTouchDirection = Math::Normalized(point - m_StartingCirclePosition);
    // The finger hasn't left its landing point, so there is no direction yet and the next move
    // tries again.
    if (m_PreviousTouchDirection == Vector3(0.0f)) {
        return;
    }
    m_StartDirectionObtained = true;
    m_PrimaryPosition = m_StartingCirclePosition;
    m_SecondaryPosition = point;
}

void CircleAnywhereBehaviour::Sweep(Vector3 point) {
    const Vector3 step = point - m_SecondaryPosition;
    // The limit is squared, so 100 means 10 units. Shorter steps leave m_SecondaryPosition in
    // place and can add up: 6 and 6 in a line make 12 and pass.
    if (glm::dot(step, step) < MOVEMENT_THRESHOLD) {
        return;
    }
    const int bend = RotatingDirection(m_SecondaryPosition, m_PrimaryPosition, point);
    m_PrimaryPosition = std::exchange(m_SecondaryPosition, point);
    // On a straight stretch the points move on but the previous direction stays, so its angle is
    // counted at the next bend.
    if (bend == 0) {
        return;
    }
    const Vector3 direction = Math::Normalized(point - m_StartingCirclePosition);
    const float swept = Math::Angle(m_PreviousTouchDirection, direction);
    const bool isForward = (bend > 0) == (m_RotationDirection == eRotationDirection::CLOCKWISE);
    // Turning back never leaves a debt: 20 degrees forward and 30 back give 0, not -10.
    m_CurrentAngle = std::max(0.0f, m_CurrentAngle + (isForward ? swept : -swept));
    m_PreviousTouchDirection = direction;
    m_RotationComplete = m_CurrentAngle >= REQUIRED_DEGREE_FOR_COMPLETION;
}
