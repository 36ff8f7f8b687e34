#pragma once

#include "core/observer/subject.h"
#include "input_ui/touch/touchable_component.h"

/// A hand crank: its handle follows the finger around a centre in one sense, and its turns are counted. Observers
/// hear an eStates.
class CrankingBehaviour : public Subject, public ITouchable {
public:
    enum class eStates { STOPPED, STARTED, MOVING_CLOCKWISE, MOVING_COUNTER_CLOCKWISE, COMPLETED_REQUIRED_REVOLUTIONS };
    enum class eRotationDirection { CLOCKWISE, COUNTER_CLOCKWISE };

    static constexpr float MOVING_DISTANCE_THRESHOLD = 2.0f;
    static constexpr float COMPLETE_REVOLUTION_ANGLE_IN_DEGREES = 360.0f;
    /// A resting finger sends no events, so the crank counts as stopped after this long without one.
    static constexpr float REST_SECONDS = 0.2f;

    void Describe(Fields& fields) override;

    /// A finger that is already held carries on.
    void SetEnable(bool enable) { m_IsEnabled = enable; }
    void Reset();
    [[nodiscard]] float CompletionRatio() const;
    [[nodiscard]] float LastDeltaAngle() const { return std::abs(m_LastDeltaAngle); }

    void RegisterTouchComponent();
    void UnregisterTouchComponent() { m_TouchableComponent = nullptr; }

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    /// Without one, the crank turns around where its own object stood at the start.
    Ref<SceneObject> m_CenterPositionAnchor;
    eRotationDirection m_RotationDirection = eRotationDirection::CLOCKWISE;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] float GetDistanceFromCenterToHandle() const;
    [[nodiscard]] Vector3 GetDirection(Vector3 point) const;
    [[nodiscard]] float GetAngle(Vector3 point) const;
    [[nodiscard]] static bool IsRotatingCounterClockwise(Vector3 center, Vector3 from, Vector3 to);
    [[nodiscard]] bool AcceptsMoveTo(Vector3 point) const;
    void Turn(float degrees);
    void Stop();
    void AddTotalAngle(float degrees);
    void UpdateRevolutionsCompleted(float degrees);
    void UpdateHandlePosition(float degrees);

    Ref<SceneObject> m_Handle;
    int m_NumRevolutionsToComplete = 0;
    bool m_HandleMultiTouch = false;
    Vector3 m_CenterPosition;
    Vector3 m_LastWorldPosition{0, 1, 0};
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    float m_CenterToHandleDistance = 0.0f;
    float m_LastAngle = 0.0f;
    float m_TotalAngleAccumulated = 0.0f;
    int m_RemainingRevolutionsToComplete = 0;
    bool m_IsEnabled = true;
    float m_LastDeltaAngle = 0.0f;
    /// Empty while it is stopped.
    std::optional<float> m_SecondsAtRest;
};
