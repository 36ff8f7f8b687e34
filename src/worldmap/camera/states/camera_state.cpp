/*
 * Connects a camera state to its context and gives derived states access to the map's camera.
 */
#include "worldmap/camera/states/camera_state.h"

#include "engine/scene/fields.h"

void CameraState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Add("m_CameraStateId", m_CameraStateId);
}

void CameraState::AssignContext(Context& context) {
    State::AssignContext(context);
    // Leaves null for a context that is not a CameraContext.
    m_CameraContext = dynamic_cast<CameraContext*>(&context);
    // A later change of m_CameraStateId needs another AssignContext to take effect.
    m_StateId = m_CameraStateId;
}

Camera& CameraState::MapCamera() {
    return WorldMap::Camera::CameraManager::Instance()->Camera();
}

Vector3 CameraState::AtCameraDepth(Vector3 position) {
    return WithZ(position, MapCamera().GetTransform().Position().z);
}
