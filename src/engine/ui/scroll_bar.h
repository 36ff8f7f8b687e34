#pragma once

#include "engine/ui/track_control.h"

/// Shows how much of a scroll view's content is in sight and where, with a handle as long as the share in sight.
/// Dragging the handle scrolls the view; a tap on the track beside the handle moves the handle there. Its value runs
/// from 0 at the start of its direction to 1.
class ScrollBar : public TrackControl {
public:
    ScrollBar() : TrackControl(eDirection::BottomToTop) {}

    void Describe(Fields& fields) override;

    /// The handle's share of the track, from 0 to 1.
    [[nodiscard]] float Size() const { return m_Size; }
    void SetSize(float size);
    /// 0 or 1: any value; more: the value snaps to that many evenly spaced stops.
    [[nodiscard]] int NumberOfSteps() const { return m_NumberOfSteps; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    [[nodiscard]] float ClampValue(float value) const override;
    void UpdateVisuals() override;

private:
    /// Places the handle so that its centre stands at `along` (0 to 1 along the track).
    void MoveHandleCentreTo(float along);

    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    /// Where on the handle, along the track, the finger took hold.
    float m_GrabOffset = 0.0f;
    bool m_IsDragging = false;
};
