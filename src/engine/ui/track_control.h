#pragma once

#include "engine/ui/selectable.h"

#include "engine/ui/rect_transform.h"

/// A control whose value lies along a track, in one of four directions: what the slider and the scroll bar share.
/// A finger on the track tells the control where along it, from 0 to 1 in its direction, it lies.
class TrackControl : public Selectable {
public:
    enum class eDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Plain multicast: a handler added twice runs twice. Passes the value.
    std::vector<Callback<float>> onValueChanged;

    void Describe(Fields& fields) override;

    [[nodiscard]] float Value() const { return m_Value; }
    /// Tells onValueChanged when the value, after the control's clamping, changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] eDirection Direction() const { return m_Direction; }
    /// 0 along x, 1 along y.
    [[nodiscard]] int Axis() const;
    [[nodiscard]] RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    [[nodiscard]] bool TakesDrag() const override { return true; }

protected:
    explicit TrackControl(eDirection direction) : m_Direction(direction) {}

    void OnEnable() override;

    [[nodiscard]] virtual float ClampValue(float value) const = 0;
    virtual void UpdateVisuals() = 0;

    void Set(float value, bool notify);
    [[nodiscard]] bool IsReversed() const;
    /// The rectangle the handle moves along; the control's own while no other is set.
    [[nodiscard]] RectTransform* Track() const;
    /// Where along the track, from 0 to 1 in the control's direction, a screen point lies; none off the canvas. A
    /// point beyond either end gives a number beyond 0 or 1.
    [[nodiscard]] std::optional<float> AlongTrack(Vector2 screenPosition) const;
    /// Puts the rectangle at a point of the track's own space, keeping its depth in front of or behind the track.
    void PlaceInTrack(RectTransform& rect, Vector2 at) const;

    float m_Value = 0.0f;
    eDirection m_Direction;
    Ref<RectTransform> m_HandleRect;
    Ref<RectTransform> m_TrackRect;
};
