#pragma once

#include "cooking/gestures/behaviours/touch_behaviour.h"

/// Lets the finger push the object along the line to a target, and never back.
class DragLimitedBehaviour : public TouchBehaviour {
public:
    enum class eDragEvent { HitTarget, MoveTowardTarget, Pause };

    static constexpr float HIT_TARGET_THRESHOLD = 1.0f;

    explicit DragLimitedBehaviour(TouchController& controller);

    [[nodiscard]] bool IsDraggable() const { return m_IsDraggable; }
    void SetIsDraggable(bool isDraggable) { m_IsDraggable = isDraggable; }
    /// The way there is measured at the next touch.
    void SetTargetPosition(Vector3 position);
    [[nodiscard]] float HitTargetThreshold() const { return m_HitTargetThreshold; }
    void SetHitTargetThreshold(float completion) { m_HitTargetThreshold = completion; }
    /// The full width of the cone.
    void SetAngle(float degrees) { m_HalfAngle = degrees / 2.0f; }
    [[nodiscard]] bool HitOnLeaveAngle() const { return m_HitOnLeaveAngle; }
    void SetHitOnLeaveAngle(bool hits) { m_HitOnLeaveAngle = hits; }
    /// From 0 to 1, as it stood before the last move.
    [[nodiscard]] float CompletionPercentage() const { return m_CompletionPercentage; }
    [[nodiscard]] bool HitTarget() const { return m_HitTarget; }
    [[nodiscard]] bool IsPointInBounds(Vector3 point) const;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

private:
    [[nodiscard]] Vector2 WayToTarget() const;
    [[nodiscard]] float AngleOffCourse(Vector2 point) const;
    void Advance(const TouchEvent& event, Vector2 pulledTo, float distanceToBeat);
    void OnHitTarget();

    bool m_IsDraggable;
    Vector3 m_TargetPosition;
    bool m_HitTarget = false;
    float m_HitTargetThreshold = HIT_TARGET_THRESHOLD;
    float m_TotalDistanceToTarget = 0.0f;
    bool m_PositionSet = false;
    float m_CompletionPercentage = 0.0f;
    Vector2 m_StartingDirection;
    bool m_HitOnLeaveAngle = false;
    float m_HalfAngle = 45.0f;
};
