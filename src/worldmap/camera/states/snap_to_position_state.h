#pragma once

#include "worldmap/camera/states/camera_state.h"

/// Shows its target in the middle of the screen at once, and stays until another state is chosen.
class SnapToPositionState : public CameraState {
public:
    void Describe(Fields& fields) override;
    void OnBegin() override;

    [[nodiscard]] Vector3 TargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vector3 position) { m_TargetPosition = AtCameraDepth(position); }

private:
    Vector3 m_TargetPosition;
};
