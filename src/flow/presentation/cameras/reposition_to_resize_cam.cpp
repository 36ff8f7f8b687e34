/*
 * Moves an object as the camera's view changes size. The local position found at setup is the
 * fixed base, and each placement is computed from it and the current view size, so shifts don't
 * add up. Refresh runs every frame and on the camera manager's size event; it measures the view,
 * less the safe area if asked, and moves the object only if that size is new or the move is
 * forced.
 */
#include "flow/presentation/cameras/reposition_to_resize_cam.h"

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
    if (m_Camera) {
        Reposition();
    }
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { Refresh(); });
}

void RepositionToResizeCam::Setup() {
    // Setup may run again, but the base is taken once; a second reading would take an already
    // shifted position as the start.
    if (!m_Initialized) {
        m_StartPosition = GetTransform().LocalPosition();
        m_Initialized = true;
    }
    // Without a camera yet the object stays where it was made, and no size counts as placed for: the first refresh
    // that finds one places it.
    if (FindCamera()) {
        // This is the whole view, without safe area ratios. Where those are respected and below 1,
        // the next refresh sees a different size and places the object again.
        const Vector2 size = CameraViewSize();
        m_ScreenWidth = size.x;
        m_ScreenHeight = size.y;
    }
}

bool RepositionToResizeCam::FindCamera() {
    if (!m_Camera) {
        m_Camera = CameraManager::Instance().GUICamera();
    }
    return static_cast<bool>(m_Camera);
}

void RepositionToResizeCam::Refresh(bool forceReposition) {
    if (const std::optional<Vector2> size = SafeViewSize()) {
        RepositionFor(*size, forceReposition);
    }
}

std::optional<Vector2> RepositionToResizeCam::SafeViewSize() {
    if (!FindCamera()) {
        return std::nullopt;
    }
    Vector2 size = CameraViewSize();
    if (m_RespectSafeArea) {
        const Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        m_SafeAreaRatioX = ratios.x;
        m_SafeAreaRatioY = ratios.y;
        size *= ratios;
    }
    return size;
}

void RepositionToResizeCam::RepositionFor(Vector2 size, bool forceReposition) {
    const bool changed = size.x != m_ScreenWidth || size.y != m_ScreenHeight;
    if ((forceReposition || changed) && ShouldReposition()) {
        // Stored first, because Reposition() without arguments reads these fields. When
        // ShouldReposition() refuses, the old size stays, so a later refresh tries again.
        m_ScreenWidth = size.x;
        m_ScreenHeight = size.y;
        Reposition();
    }
}

void RepositionToResizeCam::Reposition(float screenWidth, float screenHeight) {
    GetTransform().SetLocalPosition(GetNewPosition(screenWidth, screenHeight));
    PositionUpdated.Raise();
}

Vector3 RepositionToResizeCam::GetNewPosition(float screenWidth, float screenHeight) const {
    // With a default width of 1024, a view 1280 wide and a start x of 400, the absolute way shifts
    // by 128 to 528, still 112 from the edge. The scaling way, without tweak, shifts by 0.25 * 400
    // to 500. A start coordinate of 0 counts as positive.
    const bool alongX = m_RepositionAxis != eAxis::Y_ONLY;
    const bool alongY = m_RepositionAxis != eAxis::X_ONLY;
    Vector3 shift;
    if (m_UseAbsolutePosition) {
        // Half of the growth lies on each side, so the object keeps its distance to the edge it is nearer.
        const float towardsX = m_StartPosition.x < 0.0f ? -1.0f : 1.0f;
        const float towardsY = m_StartPosition.y < 0.0f ? -1.0f : 1.0f;
        shift.x = alongX ? (screenWidth - m_DefaultSize.x) * 0.5f * towardsX : 0.0f;
        shift.y = alongY ? (screenHeight - m_DefaultSize.y) * 0.5f * towardsY : 0.0f;
    } else {
        // The default size is a divisor here, so neither side may be zero.
        shift.x = alongX ? (screenWidth / m_DefaultSize.x - 1.0f) * (m_StartPosition.x + m_TweakOffset) : 0.0f;
        shift.y = alongY ? (screenHeight / m_DefaultSize.y - 1.0f) * (m_StartPosition.y + m_TweakOffset) : 0.0f;
    }
    return m_StartPosition + shift;
}

Vector2 RepositionToResizeCam::GetSafeAreaRatiosForSymmetricInsets() {
    return ScreenSafeArea::NormalizedSymmetricSize();
}

Vector2 RepositionToResizeCam::CameraViewSize() const {
    // The orthographic size is half the view's height: 384 with an aspect of 4:3 gives 1024 by
    // 768. The camera must have been found before.
    const float height = 2.0f * m_Camera->OrthographicSize();
    return {height * m_Camera->Aspect(), height};
}
