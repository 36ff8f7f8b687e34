#pragma once

#include "worldmap/camera/memory/session_persistent_camera.h"

/// Chooses the framing by how the activity ended, and leaves the camera alone when the booth stored none for that.
class CustomSessionPersistentCamera : public SessionPersistentCamera {
public:
    void UpdateCamera() override;

private:
    static void ChooseCurrentKey();
};
