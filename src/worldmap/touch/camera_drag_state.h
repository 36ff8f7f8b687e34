#pragma once

#include "worldmap/touch/touch_state.h"

#include <optional>
#include <utility>

/// Moves the map with one finger, and lets it glide on after a quick swipe.
class CameraDragState : public TouchState {
public:
    static constexpr float CAMERA_MOMENTUM_DECELERATION = 65.0f;
    static constexpr float MAX_MOMENTUM_VELOCITY = 5.0f;
    static constexpr float SWIPE_THRESHOLD = 15.0f;
    /// The glide's first frame carries on the finger's last step as a frame of this length would have carried it.
    static constexpr float GLIDE_REFERENCE_FRAME_SECONDS = 1.0f / 60.0f;

    void Describe(Fields& fields) override;

    void OnBegin() override;
    void UpdateState() override;
    void OnTouchBegan(const TouchEvent& touchEvent) override { Reset(); }
    void OnTouchMove(const TouchEvent& touchEvent) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

    /// The finger that came down at pressedAt has moved past the drag threshold to fingerAt: once this state begins,
    /// the map is already where that finger has pulled it, so a drag of a frame or two, as on a slow machine, pans it.
    void TakeOverFinger(Vector3 pressedAt, Vector3 fingerAt);

protected:
    void OnStart() override;

private:
    void Reset();
    /// Moves the map so that what lay under the finger's last viewport position lies under this one.
    void PanTo(Vector3 finger);
    void OnCameraZoom(float zoomRatio, float zoomSpeed);

    bool m_MomentumEnabled = true;
    float m_CameraDeceleration = CAMERA_MOMENTUM_DECELERATION;
    float m_MaxMomentumVelocity = MAX_MOMENTUM_VELOCITY;

    std::optional<Vector3> m_LastViewportPosition;
    /// Viewport positions of a finger handed over by TakeOverFinger, where it came down and where it is.
    std::optional<std::pair<Vector3, Vector3>> m_TakenOverFinger;
    Vector2 m_LastCameraPosition;
    Vector2 m_CurrentCameraPosition;
    bool m_MomentumActive = false;
    /// In world units a frame.
    float m_CurrentVelocity = 0.0f;
    Vector2 m_CurrentDirection;
};
