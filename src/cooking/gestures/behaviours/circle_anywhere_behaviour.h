#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"

/// Judges, when the finger lifts, whether it drew a loop. The angle is swept around the point where it came down,
/// which on a circle is half of the arc drawn.
class CircleAnywhereBehaviour : public TouchBehaviour {
public:
    enum class eRotationDirection { CLOCKWISE, COUNTER_CLOCKWISE };

    static constexpr float REQUIRED_DEGREE_FOR_COMPLETION = 100.0f;
    /// A squared distance.
    static constexpr float MOVEMENT_THRESHOLD = 100.0f;

    using TouchBehaviour::TouchBehaviour;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    /// 1, -1 or 0: the side of the line from a to b on which c lies.
    [[nodiscard]] virtual int RotatingDirection(Vector3 a, Vector3 b, Vector3 c) const;

private:
    void FindStartDirection(Vector3 point);
    void Sweep(Vector3 point);

    eRotationDirection m_RotationDirection = eRotationDirection::CLOCKWISE;
    Vector3 m_StartingCirclePosition;
    Vector3 m_PrimaryPosition;
    Vector3 m_SecondaryPosition;
    Vector3 m_PreviousTouchDirection;
    bool m_RotationComplete = false;
    bool m_StartDirectionObtained = false;
    float m_CurrentAngle = 0.0f;
};
