#pragma once

#include "engine/ui/track_control.h"

/// A value between two bounds, set by dragging along its rectangle or by a tap on it. The fill grows from the
/// start to the value and the handle stands at it.
class Slider : public TrackControl {
public:
    Slider() : TrackControl(eDirection::LeftToRight) {}

    void Describe(Fields& fields) override;

    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    [[nodiscard]] float MinValue() const { return m_MinValue; }
    [[nodiscard]] float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    /// Whether the value is rounded to a whole number.
    [[nodiscard]] bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    [[nodiscard]] RectTransform* FillRect() const { return m_FillRect.Get(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    [[nodiscard]] float ClampValue(float value) const override;
    void UpdateVisuals() override;

private:
    void MoveTo(Vector2 screenPosition);

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    Ref<RectTransform> m_FillRect;
};
