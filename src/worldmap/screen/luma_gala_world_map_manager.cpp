#include "worldmap/screen/luma_gala_world_map_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/screen/world_map_view.h"

#include <algorithm>

namespace {

/// With no flow, or no view opened yet, nothing covers the map.
bool IsMapOnTop() {
    const FlowManager* flow = FlowManager::Find();
    return flow == nullptr || flow->CurrentView() == nullptr || WorldMapView::IsCurrentView();
}

} // namespace

void LumaGalaWorldMapManager::Initialize() {
    WorldMapManager::Initialize();
    if (!CameraManager::IsInstanceNull() && !IsCameraRegistered()) {
        CameraManager::Instance().RegisterCamera(WORLD_MAP_CAMERA_NAME, MapCamera());
        m_FillsScreen = false;
        // The registry fits its cameras again when the screen changes shape, bars and all.
        Screen::Resized().Add(this, &LumaGalaWorldMapManager::OnScreenResized);
    }
}

void LumaGalaWorldMapManager::OnLateUpdate() {
    WorldMapManager::OnLateUpdate();
    if (WorldMap::Camera::CameraManager::IsInstanceNull() || CameraManager::IsInstanceNull() || !IsCameraRegistered()) {
        return;
    }
    FitUprightScreen();
}

void LumaGalaWorldMapManager::OnDestroy() {
    WorldMapManager::OnDestroy();
    Screen::Resized().Remove(this, &LumaGalaWorldMapManager::OnScreenResized);
    if (!CameraManager::IsInstanceNull() && IsCameraRegistered()) {
        CameraManager::Instance().UnregisterCamera(WORLD_MAP_CAMERA_NAME);
    }
}

void LumaGalaWorldMapManager::FitUprightScreen() {
    // A screen narrower than the shapes the game is laid out for gets bars above and below its screens, but the
    // festival is a place to scroll through: while the child is on it, it fills the whole screen. Its camera keeps
    // its sizes, which are half heights, so the child sees as much of the map upwards as on a wide screen, and less
    // of it sideways. Under the main menu and the other screens over it, it keeps their bars.
    Camera& camera = MapCamera();
    const bool fills = IsMapOnTop();
    if (fills == m_FillsScreen) {
        return;
    }
    m_FillsScreen = fills;
    CameraManager::Instance().ApplyAspect(camera);
    if (fills && Screen::Aspect() < camera.Aspect()) {
        camera.SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
        camera.SetAspect(std::nullopt);
    }
}

void LumaGalaWorldMapManager::OnScreenResized() {
    m_FillsScreen = false;
}

Camera& LumaGalaWorldMapManager::MapCamera() {
    return WorldMap::Camera::CameraManager::Instance()->Camera();
}

bool LumaGalaWorldMapManager::IsCameraRegistered() {
    return std::ranges::count(CameraManager::Instance().RegisteredKeys(), WORLD_MAP_CAMERA_NAME) > 0;
}
