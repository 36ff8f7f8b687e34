#pragma once

#include "input_ui/scene_ui/ui_button.h"
#include "settings/age_gates/age_gate_types.h"

namespace OrvikStudios::Settings {

/// The scene button that opens the settings screen, behind the parental gate unless the configuration says not.
class InfoMenuButton : public UIButton {
public:
    static constexpr std::string_view GATE_TYPE_NAME = "Settings";

    void Describe(Fields& fields) override;
    void OnButtonFire() override;

    /// Bound by the scene to the opening and closing of the cross-promotion drawer.
    void OnMoreAppsTapped() { m_IsMoreAppsNotOpened = false; }
    void OnMoreAppsClosed() { m_IsMoreAppsNotOpened = true; }
    [[nodiscard]] bool IsMoreAppsNotOpened() const { return m_IsMoreAppsNotOpened; }

private:
    void ShowAgeGate();
    void OnAgeGateClosed(AgeGates::eResult result);
    void TriggerAction() const;

    AgeGates::eChallengeType m_AgeGateChallengeType = AgeGates::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
    bool m_IsMoreAppsNotOpened = true;
};

} // namespace OrvikStudios::Settings
