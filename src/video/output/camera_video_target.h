#pragma once

#include "video/output/video_target.h"

class Camera;

namespace OrvikStudios::Videos::Output::Video {

/// Draws the picture on a camera's far or near plane.
class CameraVideoTarget : public VideoTarget {
public:
    enum class eCameraPlane { FarClip = 0, NearClip = 1 };

    void Describe(Fields& fields) override;

    [[nodiscard]] eVideoRenderMode RenderMode() const override;
    /// Twice the orthographic size across, not the camera's aspect; nothing without a camera.
    [[nodiscard]] Vector2 GetTargetSize() const override;
    /// The orthographic size becomes the height.
    void SetScaledSize(Vector2 size) override;

    /// The camera set, else the interface camera, else the main one.
    [[nodiscard]] Camera* TargetCamera() const;
    [[nodiscard]] float TargetCameraAlpha() const { return m_CameraAlpha; }

private:
    Ref<Camera> m_Camera;
    float m_CameraAlpha = 1.0f;
    eCameraPlane m_CameraPlane = eCameraPlane::FarClip;
};

} // namespace OrvikStudios::Videos::Output::Video
