/*
 * Chains queued camera moves by beginning the same state again for each one, and passes completion
 * to the base class only after the last.
 */
#include "worldmap/camera/states/camera_sequence_state.h"

#include "worldmap/touch/touch_manager.h"

namespace MapTouch = WorldMap::Touch;

void CameraSequenceState::OnBegin() {
    // With nothing queued, the move keeps the target, zoom and speed it already has.
    if (!m_CameraQueue.empty()) {
        const sCameraMoveData leg = m_CameraQueue.front();
        m_CameraQueue.pop();
        SetTargetPosition(leg.position);
        SetTargetZoomRatio(leg.zoomRatio);
        SetMoveSpeed(leg.speed);
    }
    MapTouch::TouchManager::Instance()->Context().SetCurrentState(MapTouch::eStateId::BLOCK_STATE);
    MoveToPositionState::OnBegin();
}

void CameraSequenceState::OnEnd() {
    MapTouch::TouchManager::Instance()->Context().SetCurrentState(MapTouch::eStateId::SELECTION_STATE);
    MoveToPositionState::OnEnd();
}

void CameraSequenceState::AddCameraMovement(Vector3 position, float zoomRatio, float speed) {
    m_CameraQueue.push({position, zoomRatio, speed});
}

void CameraSequenceState::OnCameraMovementComplete() {
    if (m_CameraQueue.empty()) {
        MoveToPositionState::OnCameraMovementComplete();
    } else {
        // OnEnd() is not run between moves, so touches stay blocked until the whole sequence ends.
        OnBegin();
    }
}
