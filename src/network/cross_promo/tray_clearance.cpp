#include "network/cross_promo/tray_clearance.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/cameras/reposition_to_resize_cam.h"
#include "network/cross_promo/cross_promo_drawer.h"

void TrayClearance::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Offset", m_Offset);
    fields.Add("m_Scale", m_Scale);
    fields.Add("m_Duration", m_Duration);
}

void TrayClearance::OnStart() {
    m_OwnScale = GetTransform().LocalScale();
    // A repositioner puts the object back in its own place when the screen changes size; the offset is then made
    // again from there.
    m_Repositioner = Owner().GetComponent<RepositionToResizeCam>();
    if (m_Repositioner) {
        m_Repositioner->PositionUpdated.Add(this, &TrayClearance::ForgetAppliedOffset);
    }
}

bool TrayClearance::IsTrayOpenAtTop() {
    using Orvik::CrossPromo::CrossPromoDrawer;
    using Orvik::CrossPromo::CrossPromoUI;
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    const CrossPromoUI* tray = drawer ? drawer->UI() : nullptr;
    return tray != nullptr && tray->IsVisible() && tray->IsTrayOpen() &&
           tray->CurrentPosition() == CrossPromoUI::eScreenPosition::TOP;
}

// The tray is asked each frame rather than followed by its events: it is made, opened and destroyed by the drawer on
// its own schedule, and may already hang open when this object starts.
void TrayClearance::OnUpdate() {
    const float target = IsTrayOpenAtTop() ? 1.0f : 0.0f;
    if (target == m_Amount && !m_IsOffsetLost) {
        return;
    }
    m_IsOffsetLost = false;
    const float step = m_Duration > 0.0f ? Time::UnscaledDelta() / m_Duration : 1.0f;
    m_Amount = target > m_Amount ? std::min(target, m_Amount + step) : std::max(target, m_Amount - step);
    Apply();
}

void TrayClearance::Apply() {
    const float eased = Ease(eEase::InOutQuad, m_Amount);
    Transform& transform = GetTransform();
    const Vector3 offset = m_Offset * eased;
    transform.SetLocalPosition(transform.LocalPosition() - m_AppliedOffset + offset);
    m_AppliedOffset = offset;
    if (m_Scale != 1.0f) {
        transform.SetLocalScale(m_OwnScale * (1.0f + (m_Scale - 1.0f) * eased));
    }
}
