#include "worldmap/screen/luma_gala_world_map_manager.h"

#include "flow/presentation/cameras/camera_manager.h"
#include "worldmap/camera/camera_manager.h"

#include <algorithm>

void LumaGalaWorldMapManager::Initialize() {
    WorldMapManager::Initialize();
    if (!CameraManager::IsInstanceNull() && !IsCameraRegistered()) {
        Camera& camera = WorldMap::Camera::CameraManager::Instance()->Camera();
        CameraManager::Instance().RegisterCamera(WORLD_MAP_CAMERA_NAME, camera);
    }
}

void LumaGalaWorldMapManager::OnDestroy() {
    WorldMapManager::OnDestroy();
    if (!CameraManager::IsInstanceNull() && IsCameraRegistered()) {
        CameraManager::Instance().UnregisterCamera(WORLD_MAP_CAMERA_NAME);
    }
}

bool LumaGalaWorldMapManager::IsCameraRegistered() {
    return std::ranges::count(CameraManager::Instance().RegisteredKeys(), WORLD_MAP_CAMERA_NAME) > 0;
}
