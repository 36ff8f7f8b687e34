/*
 * Hides the icon swap behind a scale change: shrink, swap at the smallest size, then return to the
 * scale recorded in OnStart. Each step is a tween whose completion callback starts the next, and
 * all of them last m_Duration. m_IsSpinning is set when a shrink starts and must still be set when
 * it ends for the swap to go through.
 */
#include "network/hub/button/effects/orvik_network_hub_button_ui_scales.h"

#include "engine/scene/fields.h"

namespace Orvik::OrvikNetwork::Hub::Button {

void OrvikNetworkHubButtonUISpinner::Describe(Fields& fields) {
    OrvikNetworkHubButtonUIEffect::Describe(fields);
    fields.Add("m_SpinScaleThreshold", m_SpinScaleThreshold);
    fields.Add("m_Duration", m_Duration);
}

void OrvikNetworkHubButtonUISpinner::OnStart() {
    m_OriginalScale = GetTransform().LocalScale();
}

void OrvikNetworkHubButtonUISpinner::ScaleTo(Vector3 target, const Callback<>& onComplete) {
    m_CurrentTween = Tween::Scale(GetTransform(), target, m_Duration).InRealTime(UseUnscaledTime());
    if (onComplete) {
        m_CurrentTween.OnComplete(onComplete);
    }
}

void OrvikNetworkHubButtonUISpinner::StartEffect() {
    // Only x changes: an original scale of (1, 1, 1) with the default threshold gives (0.15, 1,
    // 1).
    m_TragetScale = {m_SpinScaleThreshold, m_OriginalScale.y, m_OriginalScale.z};
    m_IsSpinning = true;
    ScaleTo(m_TragetScale, {this, &OrvikNetworkHubButtonUISpinner::OnShrinkComplete});
}

void OrvikNetworkHubButtonUISpinner::OnShrinkComplete() {
    ChangeIcon();
    ScaleBack();
}

void OrvikNetworkHubButtonUISpinner::ScaleBack() {
    ScaleTo(m_OriginalScale, {});
}

// The margin admits a shrink that ends a hair above the threshold, such as 0.15005 against 0.15.
bool OrvikNetworkHubButtonUISpinner::CanSwitchIcon() {
    // The check clears the flag, so a shrink that a stop cut short does not switch.
    const bool canSwitch = m_IsSpinning && GetTransform().LocalScale().x <= m_SpinScaleThreshold + 1e-4f;
    m_IsSpinning = false;
    return canSwitch;
}

void OrvikNetworkHubButtonUISpinner::StopEffect(bool stopAnimation) {
    GetTransform().SetLocalScale(m_OriginalScale);
    m_IsSpinning = false;
}

void OrvikNetworkHubButtonUIPunchScale::Describe(Fields& fields) {
    OrvikNetworkHubButtonUISpinner::Describe(fields);
    fields.Add("m_MaxScaleUp", m_MaxScaleUp);
}

void OrvikNetworkHubButtonUIPunchScale::StartEffect() {
    m_TragetScale = Vector3(m_SpinScaleThreshold);
    m_IsSpinning = true;
    ScaleTo(m_TragetScale, {this, &OrvikNetworkHubButtonUIPunchScale::OnShrinkComplete});
}

void OrvikNetworkHubButtonUIPunchScale::OnShrinkComplete() {
    const bool canSwitch = m_IsSpinning && GetTransform().LocalScale().x <= m_SpinScaleThreshold + 1e-4f;
    // With an original scale of 1 and the default 0.3 the icon overshoots to 1.3. ChangeIcon below
    // tests flag and scale again through CanSwitchIcon, so the flag must stay set until then.
    ScaleTo(m_OriginalScale + Vector3(m_MaxScaleUp), {this, &OrvikNetworkHubButtonUIPunchScale::OnGrowComplete});
    if (canSwitch) {
        ChangeIcon();
    } else {
        m_IsSpinning = false;
    }
}

void OrvikNetworkHubButtonUIPunchScale::OnGrowComplete() {
    ScaleTo(m_OriginalScale, {});
}

} // namespace Orvik::OrvikNetwork::Hub::Button
