/*
 * Turns finger movement around a centre into rotation of a handle and a count of full revolutions.
 * A touch first records a position and heading; each later move is tested for length and
 * direction, then either turns the crank by the change in heading or stops it. A rest timer, run
 * by the frame update, stops the crank when moves cease. Progress is a countdown of whole turns
 * plus the degrees of the present one.
 */
#include "cooking/gestures/cranking_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

void CrankingBehaviour::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_Handle", m_Handle, Required);
    fields.Add("m_NumRevolutionsToComplete", m_NumRevolutionsToComplete);
    fields.Add("m_CenterPositionAnchor", m_CenterPositionAnchor);
    fields.Add("m_RotationDirection", m_RotationDirection);
    fields.Add("m_HandleMultiTouch", m_HandleMultiTouch);
}

void CrankingBehaviour::OnStart() {
    RegisterTouchComponent();
    const SceneObject& center = m_CenterPositionAnchor ? *m_CenterPositionAnchor : Owner();
    m_CenterPosition = center.GetTransform().Position();
    // Put on the handle's depth before measuring, so that the arm is its length in the plane: a
    // centre at (0, 0, 5) and a handle at (3, 4, 0) give 5, not 7.07.
    m_CenterPosition.z = m_Handle->GetTransform().Position().z;
    m_CenterToHandleDistance = GetDistanceFromCenterToHandle();
    Reset();
}

void CrankingBehaviour::OnUpdate() {
    if (!m_SecondsAtRest) {
        return;
    }
    *m_SecondsAtRest += Time::Delta();
    if (*m_SecondsAtRest >= REST_SECONDS) {
        Stop();
    }
}

void CrankingBehaviour::OnDestroy() {
    Subject::OnDestroy();
    UnregisterTouchComponent();
}

void CrankingBehaviour::RegisterTouchComponent() {
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, true);
    m_TouchableComponent->RegisterTouchComponent(TouchHandler::Priority::Medium);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouch;
}

void CrankingBehaviour::Reset() {
    m_TotalAngleAccumulated = 0.0f;
    m_RemainingRevolutionsToComplete = m_NumRevolutionsToComplete;
}

float CrankingBehaviour::CompletionRatio() const {
    if (m_NumRevolutionsToComplete < 1) {
        return 1.0f;
    }
    // With 4 turns wanted, 3 remaining and 90 degrees gathered, the result is (1 + 0.25) / 4 =
    // 0.3125.
    const auto whole = static_cast<float>(m_NumRevolutionsToComplete - m_RemainingRevolutionsToComplete);
    const float part = m_TotalAngleAccumulated / COMPLETE_REVOLUTION_ANGLE_IN_DEGREES;
    return (whole + part) / static_cast<float>(m_NumRevolutionsToComplete);
}

bool CrankingBehaviour::OnTouchBegan(const TouchEvent& event) {
    if (!m_IsEnabled) {
        return false;
    }
    m_LastWorldPosition = GestureGeometry::WorldPoint(event);
    m_LastAngle = GetAngle(m_LastWorldPosition);
    // The rest clock starts with the touch, so a finger that comes down and never moves is
    // reported as stopped after REST_SECONDS.
    m_SecondsAtRest = 0.0f;
    NotifyObservers(eStates::STARTED);
    return true;
}

void CrankingBehaviour::OnTouchMoved(const TouchEvent& event) {
    if (m_CenterPositionAnchor) {
        m_CenterPosition = m_CenterPositionAnchor->GetTransform().Position();
    }
    const Vector3 point = WithZ(GestureGeometry::WorldPoint(event), 0.0f);
    // Must come before the last position is replaced, or the distance would be zero. Position and
    // angle are then updated even for a refused move, so refused movement is not added to the next
    // one.
    const bool isAccepted = AcceptsMoveTo(point);
    const float previousAngle = std::exchange(m_LastAngle, GetAngle(point));
    m_LastWorldPosition = point;
    if (isAccepted) {
        Turn(Math::DeltaAngle(previousAngle, m_LastAngle));
    } else {
        Stop();
    }
}

void CrankingBehaviour::OnTouchEnded(const TouchEvent& event) {
    Stop();
}

// From (10, 0) to (10, 5) around the origin the turn is 50, so only a counter-clockwise crank
// accepts it. A point in line gives zero and passes as clockwise.
bool CrankingBehaviour::AcceptsMoveTo(Vector3 point) const {
    const bool wantsCounterClockwise = m_RotationDirection == eRotationDirection::COUNTER_CLOCKWISE;
    return glm::distance(m_LastWorldPosition, point) >= MOVING_DISTANCE_THRESHOLD &&
           IsRotatingCounterClockwise(m_CenterPosition, m_LastWorldPosition, point) == wantsCounterClockwise;
}

void CrankingBehaviour::Turn(float degrees) {
    m_SecondsAtRest = 0.0f;
    m_LastDeltaAngle = degrees;
    UpdateRevolutionsCompleted(degrees);
    UpdateHandlePosition(degrees);
    if (degrees != 0.0f) {
        const bool isClockwise = m_RotationDirection == eRotationDirection::CLOCKWISE;
        NotifyObservers(isClockwise ? eStates::MOVING_CLOCKWISE : eStates::MOVING_COUNTER_CLOCKWISE);
    }
}

void CrankingBehaviour::Stop() {
    // An empty timer keeps OnUpdate from reporting the same stop again on later frames.
    m_SecondsAtRest.reset();
    NotifyObservers(eStates::STOPPED);
}

void CrankingBehaviour::AddTotalAngle(float degrees) {
    m_TotalAngleAccumulated += Math::Clamp(degrees, 0.0f, COMPLETE_REVOLUTION_ANGLE_IN_DEGREES);
}

void CrankingBehaviour::UpdateRevolutionsCompleted(float degrees) {
    if (m_RemainingRevolutionsToComplete < 1) {
        return;
    }
    AddTotalAngle(std::abs(degrees));
    if (m_TotalAngleAccumulated < COMPLETE_REVOLUTION_ANGLE_IN_DEGREES) {
        return;
    }
    // At most 360 was added to a sum below 360, so one subtraction is enough. The excess carries
    // over: 350 + 20 leaves 10 towards the next turn.
    m_TotalAngleAccumulated -= COMPLETE_REVOLUTION_ANGLE_IN_DEGREES;
    // Reported once until Reset: at zero the counting returns early, though the handle still
    // turns.
    if (--m_RemainingRevolutionsToComplete == 0) {
        NotifyObservers(eStates::COMPLETED_REQUIRED_REVOLUTIONS);
    }
}

void CrankingBehaviour::UpdateHandlePosition(float degrees) {
    Transform& handle = m_Handle->GetTransform();
    // The handle turns from its own heading, not the finger's, so it does not jump to the touch:
    // at 30 degrees, a move of 15 takes it to 45.
    const Vector2 arm = Math::Rotated({m_CenterToHandleDistance, 0.0f}, GetAngle(handle.Position()) + degrees);
    handle.SetPosition(m_CenterPosition + WithZ(arm, 0.0f));
}

float CrankingBehaviour::GetDistanceFromCenterToHandle() const {
    return glm::distance(m_CenterPosition, m_Handle->GetTransform().Position());
}

Vector3 CrankingBehaviour::GetDirection(Vector3 point) const {
    return Math::Normalized(WithZ(point - m_CenterPosition, 0.0f));
}

float CrankingBehaviour::GetAngle(Vector3 point) const {
    return GestureGeometry::Heading(GetDirection(point));
}

bool CrankingBehaviour::IsRotatingCounterClockwise(Vector3 center, Vector3 from, Vector3 to) {
    return GestureGeometry::Turn(center, from, to) > 0.0f;
}
