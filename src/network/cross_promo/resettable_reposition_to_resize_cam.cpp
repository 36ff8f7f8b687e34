#include "network/cross_promo/resettable_reposition_to_resize_cam.h"

#include "engine/scene/fields.h"

namespace Orvik::CrossPromo {

void ResettableRepositionToResizeCam::Describe(Fields& fields) {
    RepositionToResizeCam::Describe(fields);
    fields.Add("m_Scaler", m_Scaler);
}

void ResettableRepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera) {
        Setup();
    }
    Vector2 size = CameraViewSize();
    if (m_RespectSafeArea) {
        const Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        m_SafeAreaRatioX = ratios.x;
        m_SafeAreaRatioY = ratios.y;
        size *= ratios;
    }
    const Vector2 scaled = size * m_Scaler;
    const bool changed = scaled.x != m_ScreenWidth || scaled.y != m_ScreenHeight;
    if ((forceReposition || changed) && ShouldReposition()) {
        m_ScreenWidth = scaled.x;
        m_ScreenHeight = scaled.y;
        Reposition();
    }
}

Vector3 ResettableRepositionToResizeCam::StartPosition() const {
    return m_Initialized ? m_StartPosition : GetTransform().LocalPosition();
}

void ResettableRepositionToResizeCam::SetStartPosition(Vector3 position) {
    m_StartPosition = position;
    m_Initialized = true;
}

} // namespace Orvik::CrossPromo
