/*
 * Holds a slider's settings and its current ratio and value, and takes fingers as the ITouchable
 * behind its TouchableComponent. Moves go straight to UpdateRatio, which subclasses may replace
 * along with SetRatio. Lifting does nothing, so the ratio reached by the last move stays.
 */
#pragma once

#include "core/observer/subject_observer.h"
#include "input_ui/touch/touchable_component.h"

class Camera;
class UIButton;

/// A thumb between two bounds, which are measured once, at creation. Observers are told the value, as a float.
class UISlider : public SubjectObserver, public ITouchable {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Ratio() const { return m_Ratio; }
    virtual void SetRatio(float ratio);
    [[nodiscard]] float CurrentValue() const { return m_CurrentValue; }
    void SetCurrentValue(float value);

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override { UpdateRatio(event); }
    // A cancelled finger arrives here too, so a cancelled drag keeps the ratio it had reached
    // instead of going back to where it began.
    void OnTouchEnded(const TouchEvent& event) override {}

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void UpdateRatio(const TouchEvent& event);

private:
    // The index of the coordinate the thumb runs along: 0 is x, 1 is y.
    [[nodiscard]] int Axis() const { return m_IsHorizontal ? 0 : 1; }
    void NudgeWith(UIButton& button, float direction);

    Ref<UIButton> m_MinButton;
    Ref<Transform> m_MinBound;
    float m_MinValue = 0.0f;
    Ref<UIButton> m_MaxButton;
    Ref<Transform> m_MaxBound;
    float m_MaxValue = 1.0f;
    /// Of the ratio, for each second of nudging.
    float m_ValueVelocity = 0.4f;
    Ref<Transform> m_Slider;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_SwallowsTouches = true;
    Ref<Camera> m_Camera;
    float m_InitialRatio = 0.5f;
    bool m_IsHorizontal = true;
    bool m_UseMultiTouches = true;

    // Owned here, so resetting it unregisters the slider from touches.
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    float m_Ratio = 0.5f;
    Vector3 m_MinLocalPosition;
    Vector3 m_MaxLocalPosition;
    float m_DistanceBetweenMinMax = 0.0f;
    float m_CurrentValue = 0.5f;
};
