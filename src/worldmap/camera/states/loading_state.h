#pragma once

#include "worldmap/camera/states/camera_state.h"

namespace WorldMap::Camera {

/// Makes the camera see as deep as the map is high, since a thing's depth is its height on the map.
class LoadingState : public CameraState {
public:
    void OnBegin() override;
    [[nodiscard]] bool AllowFreeMovement() const override { return false; }
};

class CustomLoadingState : public LoadingState {};

} // namespace WorldMap::Camera
