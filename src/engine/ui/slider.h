#pragma once

#include "engine/ui/selectable.h"

#include "engine/ui/rect_transform.h"

/// A value between two bounds, set by dragging along its rectangle or by a tap on it. The fill grows from the
/// start to the value and the handle stands at it.
class Slider : public Selectable {
public:
    enum class eDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Plain multicast: a handler added twice runs twice.
    std::vector<Callback<float>> onValueChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] float Value() const { return m_Value; }
    /// Tells onValueChanged when the value, after clamping and rounding, changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    [[nodiscard]] float MinValue() const { return m_MinValue; }
    [[nodiscard]] float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    [[nodiscard]] eDirection Direction() const { return m_Direction; }
    [[nodiscard]] RectTransform* FillRect() const { return m_FillRect.Get(); }
    [[nodiscard]] RectTransform* HandleRect() const { return m_HandleRect.Get(); }

    void OnPointerDown(const PointerEventData& data) override;
    [[nodiscard]] bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float ClampValue(float value) const;
    void MoveTo(Vector2 screenPosition);
    void UpdateVisuals();
    [[nodiscard]] bool IsReversed() const;
    [[nodiscard]] int Axis() const;

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    eDirection m_Direction = eDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    /// The rectangle the handle and the fill move along; the slider's own while unset.
    Ref<RectTransform> m_TrackRect;
};
