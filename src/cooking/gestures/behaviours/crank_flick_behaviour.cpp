/*
 * Measures how far and how fast a finger turns around a set centre. Each move is compared with the
 * previous sample, and only moves that are long enough and go the right way add degrees and reach
 * the base behaviour. Time runs through every move, accepted or not, and the lift adds its own
 * before the verdict.
 */
#include "cooking/gestures/behaviours/crank_flick_behaviour.h"

#include "cooking/gestures/gesture_geometry.h"
#include "engine/math/math.h"

bool CrankFlickBehaviour::OnTouchBegan(const TouchEvent& event) {
    m_TimeLength = 0.0f;
    m_TotalAngleAccumulated = 0.0f;
    m_LastWorldPosition = GestureGeometry::WorldPoint(event);
    m_LastAngle = GetAngle(m_LastWorldPosition);
    return TouchBehaviour::OnTouchBegan(event);
}

void CrankFlickBehaviour::OnTouchMoved(const TouchEvent& event) {
    m_TimeLength += event.deltaTime;
    const Vector3 point = WithZ(GestureGeometry::WorldPoint(event), 0.0f);
    const float angle = GetAngle(point);
    if (AcceptsMoveTo(point)) {
        AddTotalAngle(Math::DeltaAngle(m_LastAngle, angle));
        TouchBehaviour::OnTouchMoved(event);
    }
    // The sample advances even after a refused move, so the turn made in that move isn't added
    // later.
    m_LastWorldPosition = point;
    m_LastAngle = angle;
}

void CrankFlickBehaviour::OnTouchEnded(const TouchEvent& event) {
    TouchBehaviour::OnTouchEnded(event);
    m_TimeLength += event.deltaTime;
    ReportVerdict(IsCrankFlickSucceded());
}

bool CrankFlickBehaviour::IsCrankFlickSucceded() const {
    return m_TimeLength <= MAX_FLICK_TIME && m_TotalAngleAccumulated >= m_TotalAngleForCompletion;
}

void CrankFlickBehaviour::AddTotalAngle(float degrees) {
    // Takes the size alone, since AcceptsMoveTo has already settled the direction.
    m_TotalAngleAccumulated += std::abs(degrees);
}

Vector3 CrankFlickBehaviour::GetDirection(Vector3 point) const {
    // Depth is dropped, so the angle depends on x and y only.
    return Math::Normalized(WithZ(point - m_CenterPosition, 0.0f));
}

bool CrankFlickBehaviour::IsRotatingCounterClockwise(Vector3 center, Vector3 from, Vector3 to) const {
    return GestureGeometry::Turn(center, from, to) > 0.0f;
}

float CrankFlickBehaviour::GetAngle(Vector3 point) const {
    return GestureGeometry::Heading(GetDirection(point));
}

bool CrankFlickBehaviour::AcceptsMoveTo(Vector3 point) const {
    const bool wantsCounterClockwise = m_RotationDirection == eRotationDirection::COUNTER_CLOCKWISE;
    // A move the wrong way is ignored rather than subtracted. A turn of exactly zero counts as
    // clockwise.
    return glm::distance(m_LastWorldPosition, point) >= MOVING_DISTANCE_THRESHOLD &&
           IsRotatingCounterClockwise(m_CenterPosition, m_LastWorldPosition, point) == wantsCounterClockwise;
}
