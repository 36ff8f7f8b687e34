#pragma once

#include "worldmap/screen/world_map_manager.h"

class Camera;

/// Also lists the map's camera in the camera registry, which fits it to the screen; on an upright screen the map
/// fills it.
class LumaGalaWorldMapManager : public WorldMapManager {
public:
    static constexpr const char* WORLD_MAP_CAMERA_NAME = "WorldMap";

    void Initialize() override;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void FitUprightScreen();
    void OnScreenResized();
    static Camera& MapCamera();
    static bool IsCameraRegistered();

    bool m_FillsScreen = false;
};
