#pragma once

#include "worldmap/camera/memory/session_persistent_camera.h"

/// Chooses the framing by how the activity ended, and leaves the camera alone when the booth stored none for that.
class CustomSessionPersistentCamera : public SessionPersistentCamera {
public:
    static constexpr const char* CAKE_KEY_PREFIX = "Cake";

    void UpdateCamera() override;

protected:
    /// The cake slot that the new cake will take.
    virtual void SetCurrentKeyForCake();

private:
    void ChooseCurrentKey();
};
