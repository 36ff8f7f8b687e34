/*
 * Names the camera and the clip plane a film is drawn on, and sizes the picture through the
 * camera's orthographic size. Only the camera set in the field is measured and resized; the ones
 * TargetCamera falls back to keep their size.
 */
#include "video/output/camera_video_target.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"

namespace OrvikStudios::Videos::Output::Video {

void CameraVideoTarget::Describe(Fields& fields) {
    VideoTarget::Describe(fields);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_CameraAlpha", m_CameraAlpha);
    fields.Add("m_CameraPlane", m_CameraPlane);
}

eVideoRenderMode CameraVideoTarget::RenderMode() const {
    return m_CameraPlane == eCameraPlane::NearClip ? eVideoRenderMode::CameraNearPlane
                                                   : eVideoRenderMode::CameraFarPlane;
}

Vector2 CameraVideoTarget::GetTargetSize() const {
    if (!m_Camera) {
        return {0.0f, 0.0f};
    }
    // An orthographic size of 5 gives 10 by 5.
    return {2.0f * m_Camera->OrthographicSize(), m_Camera->OrthographicSize()};
}

void CameraVideoTarget::SetScaledSize(Vector2 size) {
    if (m_Camera) {
        // The camera holds a single size, so the width is dropped: after 6 by 4, GetTargetSize
        // answers 8 by 4.
        m_Camera->SetOrthographicSize(size.y);
    }
}

Camera* CameraVideoTarget::TargetCamera() const {
    if (m_Camera) {
        return m_Camera.Get();
    }
    if (!CameraManager::IsInstanceNull()) {
        return CameraManager::Instance().GUICamera();
    }
    return Camera::Main();
}

} // namespace OrvikStudios::Videos::Output::Video
