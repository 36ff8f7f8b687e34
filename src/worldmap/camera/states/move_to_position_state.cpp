#include "worldmap/camera/states/move_to_position_state.h"

#include "engine/animation/ease.h"
#include "engine/math/math.h"
#include "engine/scene/frame.h"

namespace {

constexpr float UNSET_DISTANCE = 0.00001f;

} // namespace

void MoveToPositionState::OnBegin() {
    CameraState::OnBegin();
    m_StartPosition = m_CameraContext->m_WorldLookAtPosition;
    m_StartRatio = m_CameraContext->OrthographicSizeToZoomRatio(MapCamera().OrthographicSize());
    if (glm::length(m_TargetPosition) < UNSET_DISTANCE) {
        m_TargetPosition = m_StartPosition;
    }
    if (m_TargetRatio == KEEP_ZOOM) {
        m_TargetRatio = m_StartRatio;
    }
    const float targetSize = m_CameraContext->ZoomRatioToOrthographicSize(m_TargetRatio);
    SetTargetPosition(CameraContext::ClampToWorldMap(m_TargetPosition, targetSize));
    m_LerpValue = 0.0f;
    // The sheets that the view comes closer to are settled at the detail of the move's end from its start, rather
    // than coarser on the way and finer again at the end.
    MapCamera().SetZoomAim(targetSize);
}

void MoveToPositionState::OnEnd() {
    CameraState::OnEnd();
    MapCamera().SetZoomAim(std::nullopt);
    m_TargetPosition = {};
    m_TargetRatio = KEEP_ZOOM;
}

void MoveToPositionState::UpdateState() {
    const float eased = Ease(eEase::InOutQuad, m_LerpValue);
    m_CameraContext->m_WorldLookAtPosition = glm::mix(m_StartPosition, m_TargetPosition, eased);
    m_CameraContext->SetCameraZoomRatio(glm::mix(m_StartRatio, m_TargetRatio, eased), false);
    if (m_LerpValue >= 1.0f) {
        OnCameraMovementComplete();
    }
    m_LerpValue = std::min(1.0f, m_LerpValue + m_MoveSpeed * Time::Delta());
}

void MoveToPositionState::OnCameraMovementComplete() {
    // The callback comes last, so that it can start the next move.
    m_IsDone = true;
    std::exchange(m_OnMovementDone, nullptr)();
}
