/*
 * Chooses between two orthographic sizes by scene key and hands the choice to the camera manager.
 * When changes are switched off or the screen has exactly the reference aspect, it leaves the
 * cameras alone.
 */
#include "flow/presentation/cameras/scene_camera_setup.h"

#include "engine/assets/assets.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

#include <algorithm>

std::shared_ptr<SceneCameraSetup> SceneCameraSetup::GetCameraSetup() {
    return Assets::Load<SceneCameraSetup>(PATH);
}

void SceneCameraSetup::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_RespectSafeAreas", m_RespectSafeAreas);
    fields.Add("m_DefaultCameraOrthographicSize", m_DefaultCameraOrthographicSize);
    fields.Add("m_MinSupportAspectRatio", m_MinSupportAspectRatio);
    fields.Add("m_OrthographicSize", m_OrthographicSize);
    fields.Add("m_SceneKeys", m_SceneKeys);
}

void SceneCameraSetup::RefreshCamerasForScene(std::string_view sceneKey) const {
    if (!ShouldApplyCameraChanges()) {
        return;
    }
    if (ContainsKeyForScene(sceneKey)) {
        CameraManager::Instance().ChangeOrthographicSize(m_OrthographicSize);
    } else {
        // An unlisted scene must restore the default, or the closer view of a listed scene would
        // remain.
        ReloadDefaults();
    }
}

bool SceneCameraSetup::ShouldApplyCameraChanges() const {
    return m_RespectSafeAreas && Screen::Aspect() != m_MinSupportAspectRatio;
}

bool SceneCameraSetup::ContainsKeyForScene(std::string_view sceneKey) const {
    return std::ranges::find(m_SceneKeys, sceneKey) != m_SceneKeys.end();
}

void SceneCameraSetup::ReloadDefaults() const {
    // At the initial values a view is 768 units high by default and 640 for listed scenes, so
    // things look 1.2 times larger there.
    CameraManager::Instance().ChangeOrthographicSize(m_DefaultCameraOrthographicSize);
}
