/*
 * Holds what the button's icon effects share: the link to the button, the one tween in flight, the
 * gate for an icon swap and the choice of clock. A derived effect calls ChangeIcon when it would
 * like a swap; CanSwitchIcon decides, and the swap itself is a SWITCH_ICON status sent to the
 * button. Waits and frame steps both ask the manager which clock to use.
 */
#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"

#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"

namespace Orvik::OrvikNetwork::Hub::Button {

void OrvikNetworkHubButtonUIEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_EaseType", m_EaseType);
    fields.Add("m_CanPause", m_CanPause);
}

void OrvikNetworkHubButtonUIEffect::OnCreate() {
    m_OrvikNetworkHubButton = GetComponent<OrvikNetworkHubButton>();
    if (!m_OrvikNetworkHubButton) {
        Deorvik::LogException("Cannot find component");
    }
}

void OrvikNetworkHubButtonUIEffect::OnDestroy() {
    KillTween();
}

void OrvikNetworkHubButtonUIEffect::KillTween() {
    m_CurrentTween.Kill();
    m_CurrentTween = {};
}

void OrvikNetworkHubButtonUIEffect::StopEffect(bool stopAnimation) {
    if (stopAnimation) {
        KillTween();
    }
}

void OrvikNetworkHubButtonUIEffect::ChangeIcon() {
    // CanSwitchIcon is asked first, even with no button, because an override may change state when
    // asked, as the spinner's does.
    if (CanSwitchIcon() && m_OrvikNetworkHubButton) {
        m_OrvikNetworkHubButton->SetCurrentStatus(eOrvikNetworkHubButtonStatus::SWITCH_ICON);
    }
}

bool OrvikNetworkHubButtonUIEffect::UseUnscaledTime() {
    const OrvikNetworkHubButtonManager* manager = OrvikNetworkHubButtonManager::Find();
    return manager && manager->UseUnscaledTime();
}

float OrvikNetworkHubButtonUIEffect::DeltaTime() {
    return UseUnscaledTime() ? Time::UnscaledDelta() : Time::Delta();
}

Routine OrvikNetworkHubButtonUIEffect::WaitFor(float seconds) {
    if (seconds <= 0.0f) {
        co_return;
    }
    // The clock is picked once, as the wait begins.
    if (UseUnscaledTime()) {
        co_await RealSeconds(seconds);
    } else {
        co_await Seconds(seconds);
    }
}

} // namespace Orvik::OrvikNetwork::Hub::Button
