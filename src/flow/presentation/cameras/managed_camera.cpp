/*
 * Registers the camera beside it under a configured name on creation and withdraws that name on
 * destruction.
 */
#include "flow/presentation/cameras/managed_camera.h"

#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

void ManagedCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_CameraName", m_CameraName, Required);
}

void ManagedCamera::OnCreate() {
    CameraManager::Instance().RegisterCamera(m_CameraName, Owner().GetOrAddComponent<Camera>());
}

void ManagedCamera::OnDestroy() {
    // The manager can be gone before this object; then no registry is left to leave.
    if (!CameraManager::IsInstanceNull()) {
        CameraManager::Instance().UnregisterCamera(m_CameraName);
    }
}
