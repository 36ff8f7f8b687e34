#pragma once

#include "core/values/loose_table.h"
#include "engine/assets/assets.h"
#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "persistence/configuration/filterable_configuration.h"

#include <optional>

namespace OrvikStudios::OrvikUI {

/// What the configuration says of one button effect.
class ButtonEffectsSettings {
public:
    ButtonEffectsSettings() = default;
    /// A table that is null gives the defaults.
    explicit ButtonEffectsSettings(const TablePtr& values);

    [[nodiscard]] const std::string& FlowAction() const { return m_FlowAction; }
    /// Writes the stored value into `value` when one is set.
    void UseAgeGate(bool& value) const;

private:
    std::string m_FlowAction;
    std::optional<bool> m_UseAgeGate;
};

/// The canvas kit's remote settings: how the buttons with a configuration id behave.
class OrvikUIConfiguration : public SwrveDynamicConfiguration {
public:
    using SettingsTable = std::map<std::string, ButtonEffectsSettings, std::less<>>;

    struct Defaults {
        static const SettingsTable BUTTON_EFFECTS;
    };

    static constexpr std::string_view BUTTON_EFFECTS_KEY = "ButtonEffects";
    static constexpr std::string_view FLOW_ACTION_KEY = "FlowAction";
    static constexpr std::string_view USE_AGE_GATE_KEY = "UseAgeGate";

    std::string Key() const override { return "OrvikUI"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] const SettingsTable& ButtonEffectsSettings() const { return m_ButtonEffectsSettings; }

private:
    SettingsTable m_ButtonEffectsSettings = Defaults::BUTTON_EFFECTS;
};

/// Loads the kit's configuration once, as the application launches, and relays its updates.
class OUIInitializer {
public:
    static constexpr std::string_view RESOURCE_PATH = "DynamicConfigs/OrvikUI";

    static void OnApplicationLaunch();
    /// Null before launch.
    [[nodiscard]] static OrvikUIConfiguration* Configuration();
    static Event<OrvikUIConfiguration*>& ConfigurationUpdated();

private:
    static void LaunchActions();
};

} // namespace OrvikStudios::OrvikUI
