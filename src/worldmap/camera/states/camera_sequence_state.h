#pragma once

#include "worldmap/camera/states/move_to_position_state.h"

#include <queue>

/// Runs the queued moves one after another, with the map blocked to touches.
class CameraSequenceState : public MoveToPositionState {
public:
    void OnBegin() override;
    void OnEnd() override;

    void AddCameraMovement(Vector3 position, float zoomRatio, float speed);

protected:
    void OnCameraMovementComplete() override;

private:
    struct sCameraMoveData {
        Vector3 position;
        float zoomRatio;
        float speed;
    };

    std::queue<sCameraMoveData> m_CameraQueue;
};
