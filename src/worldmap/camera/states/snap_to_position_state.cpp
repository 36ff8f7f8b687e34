/*
 * Places the context's look-at point once, when the state begins.
 */
#include "worldmap/camera/states/snap_to_position_state.h"

#include "engine/scene/fields.h"

void SnapToPositionState::Describe(Fields& fields) {
    CameraState::Describe(fields);
    // A value filled in here does not pass through AtCameraDepth, unlike one given to
    // SetTargetPosition.
    fields.Add("m_TargetPosition", m_TargetPosition);
}

void SnapToPositionState::OnBegin() {
    CameraState::OnBegin();
    m_CameraContext->m_WorldLookAtPosition = m_TargetPosition;
    m_CameraContext->m_ViewportLookFromPosition = CameraContext::VIEWPORT_CENTER;
}
