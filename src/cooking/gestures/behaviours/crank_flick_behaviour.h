/*
 * Sets the limits of a cranked flick and holds what one stroke gathers: time, degrees and the last
 * sample. Those start afresh with each touch, while the centre and the required angle carry over.
 */
#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"

/// Judges, when the finger lifts, whether it made a quick turn around a centre.
class CrankFlickBehaviour : public TouchBehaviour {
public:
    enum class eRotationDirection { CLOCKWISE, COUNTER_CLOCKWISE };

    static constexpr float DEFAULT_ANGLE_FOR_COMPLETION = 135.0f;
    // Applies to a single move between two samples, and is a plain distance, not a squared one.
    static constexpr float MOVING_DISTANCE_THRESHOLD = 2.0f;
    // Covers the whole stroke from touch to lift, slow or refused moves included; exactly 2 still
    // passes.
    static constexpr float MAX_FLICK_TIME = 2.0f;

    using TouchBehaviour::TouchBehaviour;

    void SetTotalAngleForCompletion(float degrees) { m_TotalAngleForCompletion = degrees; }
    // Set it before the touch begins, because the first angle is taken around it at that moment.
    void SetCenterPosition(Vector3 position) { m_CenterPosition = position; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    [[nodiscard]] virtual bool IsCrankFlickSucceded() const;
    virtual void AddTotalAngle(float degrees);
    [[nodiscard]] virtual Vector3 GetDirection(Vector3 point) const;
    [[nodiscard]] virtual bool IsRotatingCounterClockwise(Vector3 center, Vector3 from, Vector3 to) const;

private:
    [[nodiscard]] float GetAngle(Vector3 point) const;
    [[nodiscard]] bool AcceptsMoveTo(Vector3 point) const;

    eRotationDirection m_RotationDirection = eRotationDirection::CLOCKWISE;
    float m_TimeLength = 0.0f;
    Vector3 m_CenterPosition;
    float m_TotalAngleAccumulated = 0.0f;
    float m_TotalAngleForCompletion = DEFAULT_ANGLE_FOR_COMPLETION;
    Vector3 m_LastWorldPosition{0, 1, 0};
    float m_LastAngle = 0.0f;
};
