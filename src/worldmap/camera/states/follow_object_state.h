#pragma once

#include "worldmap/camera/states/camera_state.h"

/// Keeps an object in view until another state is chosen.
class FollowObjectState : public CameraState {
public:
    void UpdateState() override;

    [[nodiscard]] SceneObject* Target() const { return m_Target; }
    void SetTarget(SceneObject* target) { m_Target = target; }
    [[nodiscard]] bool Smooth() const { return m_Smooth; }
    void SetSmooth(bool isSmooth) { m_Smooth = isSmooth; }

private:
    Ref<SceneObject> m_Target;
    bool m_Smooth = true;
};
