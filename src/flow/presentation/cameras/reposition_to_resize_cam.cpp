#include "flow/presentation/cameras/reposition_to_resize_cam.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "native/device/screen_safe_area.h"

void RepositionToResizeCam::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Camera", m_Camera);
    fields.Add("m_RepositionAxis", m_RepositionAxis);
    fields.Add("m_DefaultSize", m_DefaultSize);
    fields.Add("m_TweakOffset", m_TweakOffset);
    fields.Add("m_UseAbsolutePosition", m_UseAbsolutePosition);
    fields.Add("m_RespectSafeArea", m_RespectSafeArea);
}

void RepositionToResizeCam::OnCreate() {
    Setup();
    Reposition();
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { Refresh(); });
}

void RepositionToResizeCam::Setup() {
    if (!m_Camera) {
        m_Camera = CameraManager::Instance().GUICamera();
    }
    m_VisibleSize = CameraViewSize();
    if (!m_StartPosition) {
        m_StartPosition = GetTransform().LocalPosition();
    }
}

void RepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera) {
        Setup();
    }
    Vector2 size = CameraViewSize();
    if (m_RespectSafeArea) {
        size *= ScreenSafeArea::NormalizedSymmetricSize();
    }
    if ((forceReposition || size != m_VisibleSize) && ShouldReposition()) {
        m_VisibleSize = size;
        Reposition();
    }
}

void RepositionToResizeCam::Reposition(Vector2 visibleSize) {
    GetTransform().SetLocalPosition(GetNewPosition(visibleSize));
    PositionUpdated.Raise();
}

Vector3 RepositionToResizeCam::GetNewPosition(Vector2 visibleSize) const {
    const Vector3 start = m_StartPosition.value_or(GetTransform().LocalPosition());
    const Vector2 side(Math::Sign(start.x), Math::Sign(start.y));
    const Vector2 shift = m_UseAbsolutePosition
                              ? (visibleSize - m_DefaultSize) * 0.5f * side
                              : (visibleSize / m_DefaultSize - 1.0f) * (Vector2(start) + m_TweakOffset);
    return start + Vector3(m_RepositionAxis == eAxis::Y_ONLY ? 0.0f : shift.x,
                           m_RepositionAxis == eAxis::X_ONLY ? 0.0f : shift.y, 0.0f);
}

Vector2 RepositionToResizeCam::CameraViewSize() const {
    const float height = 2.0f * m_Camera->OrthographicSize();
    return {height * m_Camera->Aspect(), height};
}
