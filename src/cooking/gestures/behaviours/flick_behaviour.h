/*
 * Adds a target on the x and y plane and a time length to the base tracking, and overrides all
 * three touch phases to judge the flick.
 */
#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"

/// Judges, when the finger lifts, whether it went quickly towards a target.
class FlickBehaviour : public TouchBehaviour {
public:
    static constexpr float MAX_FLICK_TIME = 1.0f;
    static constexpr float MAX_ANGLE_DIFFERENCE = 45.0f;

    using TouchBehaviour::TouchBehaviour;

    // Only x and y survive, because the target is kept as a Vector2.
    void SetTargetPosition(Vector3 position) { m_TargetPosition = position; }
    [[nodiscard]] bool IsFlickSucceded() const;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

private:
    float m_TimeLength = 0.0f;
    Vector2 m_TargetDirection;
    Vector2 m_TargetPosition;
};
