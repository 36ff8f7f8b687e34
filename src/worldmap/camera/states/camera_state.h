#pragma once

#include "worldmap/camera/camera_manager.h"

/// A state of the map's camera.
class CameraState : public State {
public:
    void Describe(Fields& fields) override;
    void AssignContext(Context& context) override;

    /// Whether the context zooms, places and clamps the camera while this state is current.
    [[nodiscard]] virtual bool AllowFreeMovement() const { return true; }

protected:
    static Camera& MapCamera();
    static Vector3 AtCameraDepth(Vector3 position);

    Ref<CameraContext> m_CameraContext;

private:
    WorldMap::Camera::eStateId m_CameraStateId = WorldMap::Camera::eStateId::LOADING_STATE;
};
