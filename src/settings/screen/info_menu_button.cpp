/*
 * Decides, when the button fires, whether to ignore the press, raise the flow action at once or
 * put the age gate in front of it. The gate reports back through OnAgeGateClosed, so both routes
 * meet in TriggerAction.
 */
#include "settings/screen/info_menu_button.h"

#include "core/singletons/core_services.h"
#include "engine/scene/fields.h"
#include "flow/menus/i_advertisement_activity.h"
#include "flow/navigation/flow_manager.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/age_gates/age_gate_view.h"
#include "settings/preferences/settings_configuration.h"

namespace OrvikStudios::Settings {

using AgeGates::eResult;
using Configurations::SettingsInitializer;

void InfoMenuButton::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_AgeGateChallengeType", m_AgeGateChallengeType);
    fields.Add("m_ShowLeavingAgeGate", m_ShowLeavingAgeGate);
    // Starts as true, and a false value blocks the button until OnMoreAppsClosed runs, so the two
    // bound methods have to be called in pairs.
    fields.Add("m_IsMoreAppsNotOpened", m_IsMoreAppsNotOpened);
    fields.AddMethod("OnMoreAppsTapped", this, &InfoMenuButton::OnMoreAppsTapped);
    fields.AddMethod("OnMoreAppsClosed", this, &InfoMenuButton::OnMoreAppsClosed);
}

void InfoMenuButton::OnButtonFire() {
    UIButton::OnButtonFire();
    // An ad on screen or the open drawer has the child's attention; the grown-ups' door stays shut meanwhile.
    if (const auto* ads = CoreServices::Get<IAdvertisementActivity>();
        (ads && ads->IsAttemptingToShowAd()) || !m_IsMoreAppsNotOpened) {
        return;
    }
    const std::shared_ptr<Configurations::SettingsConfiguration> configuration = SettingsInitializer::Configuration();
    // The gate is skipped only when a configuration exists and says so; a missing configuration
    // leads to the gate.
    if (configuration && !configuration->ShouldUseAgeGate()) {
        TriggerAction();
        return;
    }
    ShowAgeGate();
}

void InfoMenuButton::ShowAgeGate() {
    AgeGates::AgeGateBuilder gate;
    gate.SetChallengeType(m_AgeGateChallengeType);
    gate.SetShowLeavingAgeGate(m_ShowLeavingAgeGate);
    gate.Closed().Add(this, &InfoMenuButton::OnAgeGateClosed);
    // Both properties are raised before the gate is shown, so listeners have them by the time it
    // opens.
    AgeGates::AgeGateView::GatePropertyNoted().Raise("entry_point", GATE_TYPE_NAME);
    AgeGates::AgeGateView::GatePropertyNoted().Raise("app_name", GATE_TYPE_NAME);
    gate.ShowAgeGate();
}

void InfoMenuButton::OnAgeGateClosed(eResult result) {
    // Any result other than SUCCESS leaves the user where they are, with no action raised.
    if (result == eResult::SUCCESS) {
        TriggerAction();
    }
}

void InfoMenuButton::TriggerAction() const {
    if (!FlowManager::IsInstanceNull() && !m_ActionKey.empty()) {
        FlowManager::Instance().TriggerAction(m_ActionKey);
    }
}

} // namespace OrvikStudios::Settings
