#pragma once

#include "input_ui/touch/touch_event.h"
#include "worldmap/touch/touch_state.h"

/// Zooms round the point that lay between two fingers when they came down.
class PinchZoomState : public TouchState {
public:
    static constexpr float PINCH_ZOOM_SPEED = 100.0f;
    /// The frame the zoom speed is measured in: a longer frame zooms no further for the same spread of the fingers.
    static constexpr float PINCH_REFERENCE_FRAME_SECONDS = 1.0f / 60.0f;

    void OnBegin() override;
    void OnEnd() override;
    void OnTouchMove(const TouchEvent& touchEvent) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

    void SetFirstFinger(const TouchEvent& finger) { m_FirstFinger = finger; }
    void SetSecondFinger(const TouchEvent& finger) { m_SecondFinger = finger; }

private:
    [[nodiscard]] float FingerDistance() const;

    TouchEvent m_FirstFinger;
    TouchEvent m_SecondFinger;
    float m_InitialDistance = 0.0f;
};
