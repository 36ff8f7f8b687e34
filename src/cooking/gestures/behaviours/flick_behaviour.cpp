/*
 * Judges on lifting whether a stroke was quick and headed for the target. Only its two ends give
 * the direction, so a curved path between them makes no difference.
 */
#include "cooking/gestures/behaviours/flick_behaviour.h"

#include "cooking/gestures/touch_controller.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"

bool FlickBehaviour::IsFlickSucceded() const {
    const Vector2 stroke = EndPosition() - StartPosition();
    return m_TimeLength <= MAX_FLICK_TIME && Math::Angle(stroke, m_TargetDirection) <= MAX_ANGLE_DIFFERENCE;
}

bool FlickBehaviour::OnTouchBegan(const TouchEvent& event) {
    const Ref<Collider> collider = Controller().GetComponent<Collider>();
    m_TimeLength = 0.0f;
    // Aimed afresh at each touch from the collider's centre, so an object that has moved is still
    // judged by its present place.
    m_TargetDirection = m_TargetPosition - Vector2(collider->WorldBounds().center);
    return TouchBehaviour::OnTouchBegan(event);
}

void FlickBehaviour::OnTouchMoved(const TouchEvent& event) {
    m_TimeLength += event.deltaTime;
    TouchBehaviour::OnTouchMoved(event);
}

void FlickBehaviour::OnTouchEnded(const TouchEvent& event) {
    TouchBehaviour::OnTouchEnded(event);
    ReportVerdict(IsFlickSucceded());
}
