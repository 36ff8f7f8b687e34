/*
 * Repositions a tray piece for the view size times a scaler, from a start position that callers
 * can replace.
 */
#include "network/cross_promo/resettable_reposition_to_resize_cam.h"

#include "engine/scene/fields.h"

namespace Orvik::CrossPromo {

void ResettableRepositionToResizeCam::Describe(Fields& fields) {
    RepositionToResizeCam::Describe(fields);
    fields.Add("m_Scaler", m_Scaler);
}

void ResettableRepositionToResizeCam::Refresh(bool forceReposition) {
    if (const std::optional<Vector2> size = SafeViewSize()) {
        RepositionFor(*size * m_Scaler, forceReposition);
    }
}

// Until m_Initialized is set, the object's present local position stands in for a start position.
Vector3 ResettableRepositionToResizeCam::StartPosition() const {
    return m_Initialized ? m_StartPosition : GetTransform().LocalPosition();
}

void ResettableRepositionToResizeCam::SetStartPosition(Vector3 position) {
    m_StartPosition = position;
    m_Initialized = true;
}

} // namespace Orvik::CrossPromo
