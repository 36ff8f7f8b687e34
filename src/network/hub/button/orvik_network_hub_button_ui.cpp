/*
 * Turns taps and slide steps into hub calls and button statuses, and places the button against a
 * corner or edge. A tap goes to the manager singleton, while the panel writes statuses straight to
 * its button: SLIDING_IN or SLIDING_OUT at the start, DISPLAYED or HIDDEN when the slide
 * completes. The anchor recomputes its offset from the button's scale at each UpdateScale.
 */
#include "network/hub/button/orvik_network_hub_button_ui.h"

#include "ads/advertisement_helper.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "input_ui/touch/touch_manager.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"

namespace Orvik::OrvikNetwork::Hub::Button {

void OrvikNetworkHubButtonUI::OnButtonFire() {
    // Checked before the base call, so a blocked tap skips the base tap handling too.
    if (Orvik::Advertisements::AdvertisementHelper::IsAttemptingToShowAd()) {
        return;
    }
    UIButton::OnButtonFire();
    OrvikNetworkHubButtonManager::Instance().OpenOrvikNetworkHub();
    // The hub is opened even when no touch manager is found; only the cancelling is skipped.
    if (TouchManager* touches = TouchManager::Find()) {
        touches->CancelAllTouches();
    }
}

void OrvikNetworkHubButtonUIPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Add("m_CustomSlideAxis", m_CustomSlideAxis);
    // Show, Hide and the completion delegate use this without a null check, so it must be set
    // before the panel moves.
    fields.Add("m_OrvikNetworkHubButton", m_OrvikNetworkHubButton, Required);
}

void OrvikNetworkHubButtonUIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Show(playSFX, canPause, useUnscaledTime);
    m_OrvikNetworkHubButton->SetCurrentStatus(eOrvikNetworkHubButtonStatus::SLIDING_IN);
    // No taps while it slides.
    m_OrvikNetworkHubButton->SetIsVisible(false);
}

void OrvikNetworkHubButtonUIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Hide(playSFX, canPause, useUnscaledTime);
    m_OrvikNetworkHubButton->SetCurrentStatus(eOrvikNetworkHubButtonStatus::SLIDING_OUT);
}

void OrvikNetworkHubButtonUIPanel::HideImmediate(bool stopAnimation) {
    UIPanel::HideImmediate(stopAnimation);
    // There is no slide to wait for, so the status goes to HIDDEN without passing SLIDING_OUT.
    m_OrvikNetworkHubButton->SetCurrentStatus(eOrvikNetworkHubButtonStatus::HIDDEN);
}

void OrvikNetworkHubButtonUIPanel::InterpolationCompleteDelegate(SceneObject& animatedObject) {
    UIPanel::InterpolationCompleteDelegate(animatedObject);
    // One delegate ends both directions, and IsHidden tells which. After a slide in, it also turns
    // back on the visibility that Show turned off.
    m_OrvikNetworkHubButton->SetCurrentStatus(IsHidden() ? eOrvikNetworkHubButtonStatus::HIDDEN
                                                         : eOrvikNetworkHubButtonStatus::DISPLAYED);
    m_OrvikNetworkHubButton->SetIsVisible(!IsHidden());
}

void OrvikNetworkHubButtonUIAnchorScale::Describe(Fields& fields) {
    ScaleByDeviceScreenSize::Describe(fields);
    fields.Add("m_ScreenPosition", m_ScreenPosition);
    fields.Add("m_OrvikNetworkHubButtonContainer", m_OrvikNetworkHubButtonContainer, Required);
    fields.Add("m_OrvikNetworkHubButtonTransform", m_OrvikNetworkHubButtonTransform, Required);
}

void OrvikNetworkHubButtonUIAnchorScale::UpdateScale() {
    // Placed first and unconditionally, so the offset is set even when there are no screen-size
    // records.
    PlaceAnchorPoint();
    // With no screen-size records the base changes nothing.
    ScaleByDeviceScreenSize::UpdateScale();
}

void OrvikNetworkHubButtonUIAnchorScale::PlaceAnchorPoint() {
    if (!m_OrvikNetworkHubButtonTransform || !m_OrvikNetworkHubButtonContainer) {
        Log::Error("OrvikNetworkHubButton button and/or the container have not been set. Check the prefab and make "
                   "sure they're set in the Editor.");
        return;
    }
    Transform& container = *m_OrvikNetworkHubButtonContainer;
    // Reset before Position() is read below, so an offset left by an earlier call cannot feed into
    // z if the button hangs under the container.
    container.SetLocalPosition({});
    const Vector3 scale = m_OrvikNetworkHubButtonTransform->LocalScale();
    // The scale serves as the size: a scale of 200 by 100 gives w = 100 and h = 50, so BOTTOM_LEFT
    // moves by (100, 50) and TOP_RIGHT by (-100, -50).
    const float w = scale.x / 2.0f;
    const float h = scale.y / 2.0f;
    const float z = m_OrvikNetworkHubButtonTransform->Position().z;
    Vector2 offset;
    // Each offset points from the named side inwards, with x to the right and y up. The four edge
    // cases leave the other axis at 0.
    switch (m_ScreenPosition) {
    case eScreenPosition::TOP_LEFT:
        offset = {w, -h};
        break;
    case eScreenPosition::TOP_RIGHT:
        offset = {-w, -h};
        break;
    case eScreenPosition::BOTTOM_RIGHT:
        offset = {-w, h};
        break;
    case eScreenPosition::BOTTOM_LEFT:
        offset = {w, h};
        break;
    case eScreenPosition::RIGHT_EDGE:
        offset = {-w, 0.0f};
        break;
    case eScreenPosition::LEFT_EDGE:
        offset = {w, 0.0f};
        break;
    case eScreenPosition::TOP_EDGE:
        offset = {0.0f, -h};
        break;
    case eScreenPosition::BOTTOM_EDGE:
        offset = {0.0f, h};
        break;
    }
    container.SetLocalPosition({offset.x, offset.y, z});
}

} // namespace Orvik::OrvikNetwork::Hub::Button
