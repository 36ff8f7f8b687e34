#pragma once

#include "worldmap/screen/world_map_manager.h"

/// Also lists the map's camera in the camera registry, which fits it to the screen.
class LumaGalaWorldMapManager : public WorldMapManager {
public:
    static constexpr const char* WORLD_MAP_CAMERA_NAME = "WorldMap";

    void Initialize() override;

protected:
    void OnDestroy() override;

private:
    static bool IsCameraRegistered();
};
