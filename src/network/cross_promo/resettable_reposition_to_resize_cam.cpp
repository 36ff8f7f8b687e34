#include "network/cross_promo/resettable_reposition_to_resize_cam.h"

#include "engine/scene/fields.h"
#include "native/device/screen_safe_area.h"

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
        size *= ScreenSafeArea::NormalizedSymmetricSize();
    }
    const Vector2 scaled = size * m_Scaler;
    if ((forceReposition || scaled != m_VisibleSize) && ShouldReposition()) {
        m_VisibleSize = scaled;
        Reposition();
    }
}

Vector3 ResettableRepositionToResizeCam::StartPosition() const {
    return m_StartPosition.value_or(GetTransform().LocalPosition());
}

void ResettableRepositionToResizeCam::SetStartPosition(Vector3 position) {
    m_StartPosition = position;
}

} // namespace Orvik::CrossPromo
