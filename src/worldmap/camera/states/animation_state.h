#pragma once

#include "core/timing/timer.h"
#include "worldmap/camera/states/camera_state.h"

namespace WorldMap::Camera {

/// Leaves the camera to a clip of its own player for as long as that lasts.
class AnimationState : public CameraState {
public:
    Event<> OnAnimationCompleted;

    void OnBegin() override;
    void UpdateState() override { m_AnimationTimer.Update(); }
    [[nodiscard]] bool AllowFreeMovement() const override { return false; }

    [[nodiscard]] const std::string& ClipName() const { return m_ClipName; }
    void SetClipName(std::string name) { m_ClipName = std::move(name); }

protected:
    void OnCreate() override;
    void OnAnimationEnd();

private:
    std::string m_ClipName;
    Timer m_AnimationTimer;
};

} // namespace WorldMap::Camera
