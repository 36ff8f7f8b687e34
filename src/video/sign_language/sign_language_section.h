#pragma once

#include "settings/screen/settings_sections.h"

/// The settings row that switches the sign-language window; hidden while no clip is installed.
class SignLanguageSection : public OrvikStudios::Settings::SettingsSection {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsSectionEnabled() const override;

    void InitializeValues();
    void OnSignLanguageToggleValueChanged(bool isOn);

protected:
    void OnCreate() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    Ref<OrvikStudios::OrvikUI::OUIToggleSwitch> m_SignLanguageToggle;
};
