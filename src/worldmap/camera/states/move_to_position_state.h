#pragma once

#include "worldmap/camera/states/camera_state.h"

/// Eases the view to a point and a zoom in 1 / speed seconds. With no target position it zooms on the spot.
class MoveToPositionState : public CameraState {
public:
    static constexpr float DEFAULT_MOVE_SPEED = 2.0f;
    static constexpr float KEEP_ZOOM = -1.0f;

    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;

    [[nodiscard]] Vector3 TargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vector3 position) { m_TargetPosition = AtCameraDepth(position); }
    [[nodiscard]] float MoveSpeed() const { return m_MoveSpeed; }
    void SetMoveSpeed(float speed) { m_MoveSpeed = speed; }
    [[nodiscard]] float TargetZoomRatio() const { return m_TargetRatio; }
    void SetTargetZoomRatio(float zoomRatio) { m_TargetRatio = zoomRatio; }

    /// A move that is cut short leaves it to the next one that completes.
    Callback<> m_OnMovementDone;

protected:
    virtual void OnCameraMovementComplete();

private:
    Vector3 m_TargetPosition;
    float m_MoveSpeed = DEFAULT_MOVE_SPEED;
    float m_TargetRatio = 0.0f;
    Vector3 m_StartPosition;
    float m_StartRatio = 0.0f;
    float m_LerpValue = 0.0f;
};
