#pragma once

#include "engine/render/camera.h"
#include "worldmap/camera/camera_context.h"

namespace WorldMap::Camera {

/// The way to the map's camera and to its scripted moves.
class CameraManager : public Component {
public:
    /// Null outside the map, so that following it there throws.
    static Ref<CameraManager> Instance();
    static bool IsInstanceNull() { return !Instance(); }

    void Describe(Fields& fields) override;

    [[nodiscard]] CameraContext& Context() const { return *m_Context; }
    [[nodiscard]] ::Camera& Camera() const { return *m_Camera; }

    virtual void Initialize();
    /// Restarts a move that is running. Without a speed the last one holds; without a zoom the view keeps its own.
    void MoveToPosition(Vector3 position, std::optional<float> speed = {}, std::optional<float> zoom = {},
                        Callback<> onComplete = {});
    void FollowObject(SceneObject& target);
    [[nodiscard]] bool IsMovingWithCallback() const;

protected:
    void OnCreate() override;

private:
    Ref<CameraContext> m_Context;
    Ref<::Camera> m_Camera;
};

} // namespace WorldMap::Camera
