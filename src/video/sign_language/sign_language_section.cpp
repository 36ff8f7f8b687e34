/*
 * Ties one settings toggle to the sign-language window: the row reads its state from
 * VideoWindowManager and writes each change back there, so it keeps no copy of the setting.
 */
#include "video/sign_language/sign_language_section.h"

#include "engine/scene/fields.h"
#include "flow/minigames/generic_functions.h"
#include "input_ui/canvas/toggles/oui_toggle_switch.h"
#include "telemetry/telemetry.h"
#include "video/sign_language/video_window_manager.h"

void SignLanguageSection::Describe(Fields& fields) {
    SettingsSection::Describe(fields);
    fields.Add("m_SignLanguageToggle", m_SignLanguageToggle);
}

bool SignLanguageSection::IsSectionEnabled() const {
    // A switch for a window that has nothing to show would only confuse.
    return SettingsSection::IsSectionEnabled() && VideoWindowManager::HasAnyASLVideo();
}

void SignLanguageSection::OnCreate() {
    SettingsSection::OnCreate();
    InitializeValues();
}

void SignLanguageSection::RegisterDelegates() {
    SettingsSection::RegisterDelegates();
    if (m_SignLanguageToggle) {
        m_SignLanguageToggle->AddValueChanged({this, &SignLanguageSection::OnSignLanguageToggleValueChanged});
    }
}

// Mirrors RegisterDelegates(): the handler is named by the same owner and method, which is how the
// toggle can match it for removal.
void SignLanguageSection::UnregisterDelegates() {
    SettingsSection::UnregisterDelegates();
    if (m_SignLanguageToggle) {
        m_SignLanguageToggle->RemoveValueChanged({this, &SignLanguageSection::OnSignLanguageToggleValueChanged});
    }
}

// A notifying setter would run the handler below, saving the setting again and sending telemetry
// for a choice nobody made.
void SignLanguageSection::InitializeValues() {
    if (!m_SignLanguageToggle) {
        return;
    }
    // Showing the setting is no change of it.
    m_SignLanguageToggle->SetIsOnWithoutNotify(VideoWindowManager::Instance().UseVideoWindow());
}

// The narrator delay is set to false whichever way the switch went; only the window setting and
// the telemetry text follow isOn.
void SignLanguageSection::OnSignLanguageToggleValueChanged(bool isOn) {
    VideoWindowManager::Instance().EnableVideoWindow(isOn);
    GenericFunctions::SetVODelayForASL(false);
    Telemetry::InfoASLSettings(isOn ? "True" : "False");
}
