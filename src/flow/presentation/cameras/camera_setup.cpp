/*
 * Adds the camera on its object to the touch manager at start and takes it out again on
 * destruction, if the setting asks for it.
 */
#include "flow/presentation/cameras/camera_setup.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/touch_manager.h"

void CameraSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AddToTouchManager", m_AddToTouchManager);
}

void CameraSetup::OnStart() {
    auto* camera = GetComponent<Camera>();
    if (m_AddToTouchManager && camera != nullptr) {
        TouchManager::Instance().AddCamera(*camera);
    }
}

void CameraSetup::OnDestroy() {
    const auto* camera = GetComponent<Camera>();
    // Find can give null, so destruction also works without a touch manager.
    TouchManager* manager = TouchManager::Find();
    if (m_AddToTouchManager && camera != nullptr && manager != nullptr) {
        manager->RemoveCamera(*camera);
    }
}
