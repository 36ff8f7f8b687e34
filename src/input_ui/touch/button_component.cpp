/*
 * Translates finger events into IButton calls by testing whether held fingers are over the owner's
 * object. Several fingers can share one press, which ends when the last one over the button lifts.
 */
#include "input_ui/touch/button_component.h"

#include "input_ui/touch/touch_manager.h"

#include <algorithm>

ButtonComponent::ButtonComponent(Component& owner)
    : BaseTouchComponent(owner, true), m_ButtonObj(Require<IButton>(owner, "IButton", "ButtonComponent")) {}

bool ButtonComponent::FingerBegin(const TouchEvent& event) {
    m_FingerBeginPosition = event.position;
    return m_ButtonObj->OnButtonDown();
}

void ButtonComponent::FingerMove(const TouchEvent& event) {
    // With a threshold of 10, a finger going from (0, 0) to (6, 8) has moved exactly 10 and
    // cancels.
    if (m_CancelThreshold > 0.0f && glm::distance(m_FingerBeginPosition, event.position) >= m_CancelThreshold) {
        // Cancelling reaches OnButtonCancel, where the owner may drop this component; the Ref then
        // turns null and no member may be touched.
        const Ref<ButtonComponent> self = this;
        getTouchHandler().CancelAllTouches();
        if (!self) {
            return;
        }
    }
    if (IsUnderHeldFinger()) {
        m_ButtonObj->OnButtonDown();
    } else {
        m_ButtonObj->OnButtonUp();
    }
}

void ButtonComponent::FingerEnd(const TouchEvent& event) {
    // The lifting finger is left out, so only another one still on the button keeps the press
    // going.
    if (IsUnderHeldFinger(event.fingerId)) {
        return;
    }
    if (IsUnder(event.fingerId)) {
        m_ButtonObj->OnButtonFire();
    } else {
        m_ButtonObj->OnButtonCancel();
    }
}

void ButtonComponent::FingerCancel(const TouchEvent& event) {
    m_ButtonObj->OnButtonCancel();
}

bool ButtonComponent::IsUnder(int fingerId) const {
    // Any hit counts, not just the first in the list.
    return std::ranges::any_of(TouchManager::Instance().GetRaycastHitsList(fingerId),
                               [this](const sTouchHit& hit) { return hit.HitObject() == Owner(); });
}

bool ButtonComponent::IsUnderHeldFinger(std::optional<int> exceptFingerId) const {
    // With no exception given, the empty optional equals no id, so every held finger is tested.
    return std::ranges::any_of(getTouchHandler().ClaimedTouches(), [&](const auto& claim) {
        return claim.first != exceptFingerId && IsUnder(claim.first);
    });
}
