/*
 * Starts the camera module: it makes the manager, then the overlay objects if they are enabled,
 * and reports success last.
 */
#include "flow/presentation/cameras/camera_manager_initializer.h"

#include "core/startup/initializer_utility.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

void CameraManagerSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_IsOverlayEnabled", m_IsOverlayEnabled);
    fields.Add("m_OverlayTemplates", m_OverlayTemplates);
}

void CameraManagerInitializer::InitializeModule() {
    // Does nothing when a manager already exists.
    CameraManager::Init();
    if (m_Settings->IsOverlayEnabled()) {
        // The new objects are kept across scene loads.
        InitializerUtility::DontDestroyOnLoad(InitializerUtility::Instantiate(m_Settings->OverlayTemplates()));
    }
    OnSuccess();
}

bool CameraManagerInitializer::IsModuleInitialized() const {
    return !CameraManager::IsInstanceNull();
}
