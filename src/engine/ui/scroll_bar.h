#pragma once

#include "engine/ui/selectable.h"

#include "engine/ui/rect_transform.h"

/// Shows how much of a scroll view's content is in sight and where, with a handle as long as the share in sight.
/// Dragging the handle scrolls the view; a tap on the track beside the handle moves the handle there.
class ScrollBar : public Selectable {
public:
    enum class eDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Plain multicast: a handler added twice runs twice. Passes the value, 0 at the start of the direction.
    std::vector<Callback<float>> onValueChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] float Value() const { return m_Value; }
    /// Tells onValueChanged when the value, after clamping and stepping, changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track, from 0 to 1.
    [[nodiscard]] float Size() const { return m_Size; }
    void SetSize(float size);
    /// 0 or 1: any value; more: the value snaps to that many evenly spaced stops.
    [[nodiscard]] int NumberOfSteps() const { return m_NumberOfSteps; }
    [[nodiscard]] eDirection Direction() const { return m_Direction; }
    [[nodiscard]] int Axis() const;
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
    [[nodiscard]] bool IsReversed() const;
    [[nodiscard]] RectTransform* Track() const;
    /// Where along the track, from 0 to 1 in the bar's direction, a screen point lies; none off the canvas.
    [[nodiscard]] std::optional<float> AlongTrack(Vector2 screenPosition) const;
    /// Places the handle so that its centre stands at `along` (0 to 1 along the track).
    void MoveHandleCentreTo(float along);
    void UpdateVisuals();

    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    eDirection m_Direction = eDirection::BottomToTop;
    Ref<RectTransform> m_HandleRect;
    /// The rectangle the handle moves along; the bar's own while unset.
    Ref<RectTransform> m_TrackRect;
    /// Where on the handle, along the track, the finger took hold.
    float m_GrabOffset = 0.0f;
    bool m_IsDragging = false;
};
